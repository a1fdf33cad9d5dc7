/*
 * Hands a component's switching, routines and delayed calls to two singletons: the Runtime and the
 * RoutineScheduler. Each scheduler call passes this component as the owner, except StopCoroutine,
 * which goes by id alone.
 */
#include "engine/core/component.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/routine/routine_scheduler.hpp"

namespace engine {

Component::~Component() {
    if (Runtime::Exists()) Runtime::Instance().OnComponentGone(*this);
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    // enabled_ is not written here, so the runtime sees the old value when the call begins.
    Runtime::Instance().SetComponentEnabled(*this, on);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy() && !destroyed_; }

uint64_t Component::StartCoroutine(Routine routine, std::string name) {
    // The returned 0 means nothing was started, and the routine is dropped rather than kept for
    // later.
    if (!isActiveAndEnabled()) {
        Log::Warning("routine '" + name + "' not started: '" + owner_->name() + "' is inactive");
        return 0;
    }
    return RoutineScheduler::Instance().Start(*this, std::move(routine), std::move(name));
}

void Component::StopCoroutine(uint64_t id) { RoutineScheduler::Instance().Stop(id); }
void Component::StopAllCoroutines() { RoutineScheduler::Instance().StopAll(*this); }
void Component::Invoke(float delaySeconds, std::function<void()> fn) {
    RoutineScheduler::Instance().Invoke(*this, delaySeconds, std::move(fn));
}
void Component::CancelInvoke() { RoutineScheduler::Instance().CancelInvokes(*this); }

}  // namespace engine
