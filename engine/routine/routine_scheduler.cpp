/*
 * Drives the coroutines and delayed calls that components own. Start runs a routine to its first
 * wait. From then on each Step asks Ready whether a wait is over, lets Resume continue the
 * routine, and then fires the delayed calls that are due. Stop, StopAll and CancelInvokes only set
 * flags. Step removes the flagged entries at its end, so stopping something from inside a routine
 * does not pull a frame or list entry away under running code.
 */
#include "engine/routine/routine_scheduler.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace engine {
namespace {
RoutineScheduler* current_scheduler = nullptr;

std::string Describe(const RoutineTask& task) {
    std::string owner = "a destroyed object";
    if (Component* c = task.owner.Get()) owner = "'" + c->gameObject().name() + "'";
    return "routine " + (task.name.empty() ? std::string("#") + std::to_string(task.id) : "'" + task.name + "'") +
           " of " + owner;
}
}  // namespace

RoutineScheduler::RoutineScheduler() { current_scheduler = this; }
RoutineScheduler::~RoutineScheduler() {
    Clear();
    // A scheduler constructed later may have taken the pointer over, and its registration must
    // survive this destructor.
    if (current_scheduler == this) current_scheduler = nullptr;
}
// Needs a live scheduler, since the pointer is dereferenced unchecked. Code that may run without
// one has to ask Current() instead.
RoutineScheduler& RoutineScheduler::Instance() { return *current_scheduler; }
RoutineScheduler* RoutineScheduler::Current() { return current_scheduler; }

uint64_t RoutineScheduler::Start(Component& owner, Routine routine, std::string name) {
    // Ids count up from 1, so 0 is free to mean that nothing is left running.
    if (!routine.Valid()) return 0;
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId_++;
    task->name = std::move(name);
    task->owner = &owner;
    task->root = routine.Release();
    task->leaf = task->root;
    // The promise keeps this raw pointer. The task lives on the heap behind a unique_ptr, so its
    // address holds when tasks_ grows or is compacted.
    task->root.promise().task = task.get();
    RoutineTask& t = *task;
    tasks_.push_back(std::move(task));
    const uint64_t id = t.id;
    Resume(t);  // runs to its first wait, as a caller expects
    // A routine that ended in its first run stays in tasks_ until the next sweep in Step, but the
    // caller gets no id for it.
    return (t.finished || t.stopped) ? 0 : id;
}

void RoutineScheduler::Stop(uint64_t id) {
    // Only marks the task, so a routine may stop itself: its frame is still executing here and is
    // destroyed later by Step.
    for (auto& t : tasks_)
        if (t->id == id) t->stopped = true;
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& t : tasks_)
        if (t->owner.Get() == &owner) t->stopped = true;
}

void RoutineScheduler::Invoke(Component& owner, float delaySeconds, std::function<void()> fn) {
    // The due time is absolute scaled time, so a pause or slow motion after this call also delays
    // fn.
    delayed_.push_back({&owner, Time::time() + double(delaySeconds), nextOrder_++, std::move(fn)});
}

void RoutineScheduler::CancelInvokes(const Component& owner) {
    for (auto& d : delayed_)
        if (d.owner.Get() == &owner) d.cancelled = true;
}

bool RoutineScheduler::Ready(const RoutineTask& task) const {
    const RoutineWait& w = task.wait;
    // The frame number is a lower bound for every kind of wait, even one whose time or condition
    // is already met.
    if (Time::frameCount() < w.frame) return false;
    switch (w.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::Frame: return true;
        // The tiny tolerance keeps a rounding error in the summed time from costing a whole extra
        // frame.
        case RoutineWait::Kind::ScaledTime: return Time::time() + 1e-9 >= w.until;
        case RoutineWait::Kind::UnscaledTime: return Time::unscaledTime() + 1e-9 >= w.until;
        case RoutineWait::Kind::Predicate: return !w.predicate || w.predicate();
    }
    return true;
}

void RoutineScheduler::Resume(RoutineTask& task) {
    // Resume nests when a running routine starts another one, so the outer task is remembered and
    // put back afterwards.
    RoutineTask* outer = running_;
    running_ = &task;
    // Cleared before resuming, because the routine records its next wait during the call and a
    // later reset would erase it.
    task.wait = {};
    task.leaf.resume();
    running_ = outer;
    if (task.finished) {
        // The exception is caught and logged here, so one failing routine does not keep Step from
        // reaching the others.
        if (auto& err = task.root.promise().error) {
            try {
                std::rethrow_exception(err);
            } catch (const std::exception& e) {
                Log::Error(Describe(task) + " failed: " + e.what());
            } catch (...) {
                Log::Error(Describe(task) + " failed with an unknown exception");
            }
        }
    }
}

double RoutineScheduler::SecondsUntilDue(double checkEvery) const {
    double soonest = std::numeric_limits<double>::infinity();
    const float scale = Time::timeScale();
    // Scaled seconds ahead in real seconds; with time stopped they never come by themselves.
    const auto scaledAhead = [&](double until) {
        const double ahead = until - Time::time();
        if (ahead <= 0) return 0.0;
        // At half speed, a wait that is 2 scaled seconds ahead is 4 real seconds away.
        return scale > 0 ? ahead / scale : std::numeric_limits<double>::infinity();
    };
    for (const auto& t : tasks_) {
        if (t->finished || t->stopped || !t->owner.Get()) continue;
        const RoutineWait& w = t->wait;
        double due = 0;
        switch (w.kind) {
            case RoutineWait::Kind::None:
            case RoutineWait::Kind::Frame: due = 0; break;
            case RoutineWait::Kind::ScaledTime: due = scaledAhead(w.until); break;
            case RoutineWait::Kind::UnscaledTime: due = std::max(0.0, w.until - Time::unscaledTime()); break;
            case RoutineWait::Kind::Predicate: due = checkEvery; break;
        }
        soonest = std::min(soonest, due);
    }
    for (const Delayed& d : delayed_)
        if (!d.cancelled && d.owner.Get()) soonest = std::min(soonest, scaledAhead(d.due));
    return soonest;
}

void RoutineScheduler::Step() {
    // Routines started during this step already ran up to their first wait; the index walk picks them
    // up next frame because their wait is for a later frame.
    for (size_t i = 0; i < tasks_.size(); ++i) {
        // A resumed routine may call Start and make tasks_ reallocate. The walk therefore uses an
        // index, and this reference is to the heap task, not to the vector slot.
        RoutineTask& t = *tasks_[i];
        if (t.finished || t.stopped) continue;
        Component* owner = t.owner.Get();
        // A disabled owner ends the routine for good; enabling the component again does not
        // continue it.
        if (!owner || !owner->isActiveAndEnabled()) {
            t.stopped = true;
            continue;
        }
        if (Ready(t)) Resume(t);
    }
    // Delayed calls in due order; calls added while firing wait for their own time.
    std::vector<Delayed> due;
    // Due calls move into their own list first, because a callback may call Invoke and grow
    // delayed_ while they fire.
    for (auto& d : delayed_)
        if (!d.cancelled && Time::time() + 1e-9 >= d.due) {
            due.push_back(std::move(d));
            d.cancelled = true;
        }
    std::sort(due.begin(), due.end(), [](const Delayed& a, const Delayed& b) {
        // std::sort is not stable, so the running order number makes calls with equal due times
        // fire in the order they were scheduled.
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // The owner is looked up again for each call, as an earlier callback may have destroyed it.
    for (auto& d : due)
        if (d.owner.Get() && d.fn) d.fn();
    delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(), [](const Delayed& d) { return d.cancelled; }),
                   delayed_.end());
    // Destroy the frames of ended routines (never the one running, see Resume).
    for (auto& t : tasks_)
        if ((t->finished || t->stopped) && t.get() != running_ && t->root) {
            t->root.destroy();
            // An empty root marks the task for the erase below. A task that is still running keeps
            // its root and waits for a later Step.
            t->root = {};
        }
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->root; }), tasks_.end());
}

size_t RoutineScheduler::RunningCount() const {
    return size_t(std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->finished && !t->stopped; }));
}

void RoutineScheduler::Clear() {
    for (auto& t : tasks_)
        if (t->root) t->root.destroy();
    tasks_.clear();
    delayed_.clear();
}

}  // namespace engine
