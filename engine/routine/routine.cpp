/*
 * Links nested routines into a chain and records what the innermost one waits for. Awaiting a
 * child makes it the task's leaf and starts it at once; when it ends, its final awaiter makes the
 * parent the leaf again and resumes it. The wait functions only fill in a RoutineWait, which
 * reaches the task when the routine suspends.
 */
#include "engine/routine/routine.hpp"

#include "engine/core/time.hpp"
#include "engine/routine/routine_scheduler.hpp"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        if (p.task) p.task->leaf = p.continuation;
        return p.continuation;
    }
    // Without a continuation this is the outermost routine, so its end finishes the task, and the
    // no-op handle returns control to whoever resumed it.
    if (p.task) p.task->finished = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    child.continuation = parent;
    // The child needs the task before it runs, because its own waits are stored there.
    child.task = parent.promise().task;
    if (child.task) child.task->leaf = handle_;
    return handle_;
}

void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
    if (RoutineTask* task = h.promise().task) task->wait = std::move(wait);
}

WaitAwaiter Wait(float seconds) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::ScaledTime;
    w.until = Time::time() + double(seconds);
    w.frame = Time::frameCount() + 1;  // never resumes within the frame that started the wait
    return {std::move(w)};
}

WaitAwaiter WaitRealtime(float seconds) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::UnscaledTime;
    w.until = Time::unscaledTime() + double(seconds);
    w.frame = Time::frameCount() + 1;
    return {std::move(w)};
}

WaitAwaiter NextFrame() {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Frame;
    w.frame = Time::frameCount() + 1;
    return {std::move(w)};
}

WaitAwaiter Until(std::function<bool()> predicate) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Predicate;
    w.frame = Time::frameCount() + 1;
    w.predicate = std::move(predicate);
    return {std::move(w)};
}

}  // namespace engine
