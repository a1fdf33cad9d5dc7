/*
 * Plays named states by turning each key of a state into one tween. Play looks the state up, stops
 * what was running, then StartKeys creates the tweens and counts them in pending_. Each tween's
 * completion comes back to KeyEnded, which counts down and, at zero, schedules the loop or the
 * follow-up state. Stop raises generation_, and a completion carrying an older number is ignored,
 * so keys of a state that was left cannot advance the current one.
 */
#include "engine/ui/animator.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {
namespace {

// Falls back to opaque when the object has nothing to fade. With both a graphic and a sprite
// renderer the graphic's alpha is the one read, though SetAlpha writes both.
float AlphaOf(const GameObject& g) {
    if (auto* graphic = g.GetComponent<Graphic>()) return graphic->color.a;
    if (auto* sprite = g.GetComponent<SpriteRenderer>()) return sprite->color.a;
    return 1.f;
}

void SetAlpha(GameObject& g, float a) {
    if (auto* graphic = g.GetComponent<Graphic>()) graphic->color.a = a;
    if (auto* sprite = g.GetComponent<SpriteRenderer>()) sprite->color.a = a;
}

}  // namespace

void Animator::AddState(AnimatorState state) {
    for (auto& s : states_)
        if (s.name == state.name) {
            // Replaced in place, so a name stays unique in states_ and FindState's first match is
            // the only one.
            s = std::move(state);
            return;
        }
    states_.push_back(std::move(state));
}

void Animator::AddTransition(std::string trigger, std::string to, std::string from) {
    // The arguments come as trigger, to, from, while Transition is declared trigger, from, to; the
    // order in the braces follows the struct.
    transitions_.push_back({std::move(trigger), std::move(from), std::move(to)});
}

// The pointer leads into states_, so it holds only until AddState next changes the list.
const AnimatorState* Animator::FindState(const std::string& name) const {
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

bool Animator::Play(const std::string& name) {
    const AnimatorState* state = FindState(name);
    if (!state) {
        Log::Warning("Animator on " + gameObject().name() + ": no state \"" + name + "\"");
        return false;
    }
    // Stopping comes after the lookup, so an unknown name leaves the running state untouched. It
    // must come before StartKeys, which appends to running_ and takes the generation that Stop has
    // just raised.
    Stop();
    current_ = name;
    started_ = true;
    if (onStateEntered) onStateEntered(name);
    StartKeys(*state);
    return true;
}

bool Animator::SetTrigger(const std::string& trigger) {
    // Transitions are tried in the order they were added, so one with an empty from hides later
    // ones for the same trigger.
    for (auto& t : transitions_)
        if (t.trigger == trigger && (t.from.empty() || t.from == current_)) return Play(t.to);
    return false;
}

void Animator::ResetToDefault() {
    if (!defaultState_.empty()) Play(defaultState_);
}

void Animator::Stop() {
    started_ = true;  // stopped before its first run: the default state does not start by itself
    ++generation_;
    // Killed without completing: values stay where they stand and OnComplete is not called.
    // current_ is kept, so transitions leaving that state still match afterwards.
    for (TweenId id : running_) TweenManager::Instance().Kill(id);
    running_.clear();
    pending_ = 0;
}

bool Animator::IsPlaying() const {
    // running_ keeps the ids of ended tweens until the next Stop, so each one is asked; a
    // non-empty list alone does not mean playing.
    for (TweenId id : running_)
        if (TweenManager::Instance().IsRunning(id)) return true;
    return false;
}

void Animator::StartKeys(const AnimatorState& state) {
    const uint64_t generation = generation_;
    // Every key is counted up front and those without a target are taken off again. With three
    // keys and one missing child, pending_ goes from 3 to 2, and the second completion brings it
    // to 0.
    pending_ = int(state.keys.size());
    for (const AnimatorKey& key : state.keys) {
        GameObject* target = key.target.empty() ? &gameObject() : gameObject().FindChild(key.target);
        if (!target) {
            Log::Warning("Animator on " + gameObject().name() + ": no child \"" + key.target + "\"");
            --pending_;
            continue;
        }
        // Snap to the start values now, so a state replayed during its delay starts from them too.
        if (key.from) {
            switch (key.property) {
                case AnimatedProperty::LocalPosition:
                    target->SetLocalPosition(*key.from);
                    break;
                case AnimatedProperty::Scale:
                    target->SetLocalScale(*key.from);
                    break;
                case AnimatedProperty::Rotation: {
                    Vector3 e = target->GetLocalEulerAngles();
                    // Only the angle about z is replaced; x and y keep what the object has.
                    target->SetLocalEulerAngles({e.x, e.y, key.from->x});
                    break;
                }
                case AnimatedProperty::Alpha:
                    SetAlpha(*target, key.from->x);
                    break;
            }
        }
        Tween* tween = nullptr;
        switch (key.property) {
            case AnimatedProperty::LocalPosition:
                tween = &TweenLocalMove(*target, key.to, key.duration);
                break;
            case AnimatedProperty::Scale:
                tween = &TweenScale(*target, key.to, key.duration);
                break;
            case AnimatedProperty::Rotation:
                tween = &TweenRotate(*target, key.to.x, key.duration);
                break;
            case AnimatedProperty::Alpha: {
                Ref<GameObject> ref(target);
                // TweenFloat needs its start value now, so without key.from the alpha is read when
                // the state is entered, not when the key's delay is over.
                const float from = key.from ? key.from->x : AlphaOf(*target);
                tween = &TweenFloat(*target, from, key.to.x, key.duration, [ref](float a) {
                    if (GameObject* g = ref.Get()) SetAlpha(*g, a);
                });
                break;
            }
        }
        Ref<Animator> self(this);
        // The callback holds a Ref rather than this, because the tween belongs to the target and
        // can outlast the animator.
        tween->SetEase(key.ease).SetDelay(key.delay).OnComplete([self, generation] {
            if (Animator* a = self.Get()) a->KeyEnded(generation);
        });
        running_.push_back(tween->id());
    }
    // With no keys, or no target found for any of them, no completion will ever arrive, so the
    // state is ended here to let a follow-up state still run.
    if (pending_ == 0) KeyEnded(generation);
}

void Animator::KeyEnded(uint64_t generation) {
    if (generation != generation_) return;  // a key of a state that has been left
    // Already zero when StartKeys calls directly for a state without tweens; the guard keeps the
    // count from going negative.
    if (pending_ > 0) --pending_;
    if (pending_ > 0) return;
    const AnimatorState* state = FindState(current_);
    if (!state) return;
    // A looping state without keys does not replay, which would repeat on every step with nothing
    // to show; it falls through to next if one is set.
    if (state->loop && !state->keys.empty()) {
        // Replay on the next tween step rather than inside this completion.
        Invoke(0, [this, name = current_] {
            if (current_ == name) Play(name);
        });
    } else if (!state->next.empty()) {
        // Put off too, so a chain of states without keys advances through Invoke instead of
        // recursing through Play.
        Invoke(0, [this, next = state->next, from = current_] {
            if (current_ == from) Play(next);
        });
    }
}

void Animator::OnEnable() {
    // started_ is set by Play and Stop and not cleared here, so showing the animator again does
    // not restart the default state.
    if (!started_ && !defaultState_.empty()) Play(defaultState_);
}

void Animator::Start() {
    OnEnable();
}

void Animator::OnDestroy() {
    // Tweens are tied to their target objects, so removing just the animator would otherwise leave
    // them running.
    Stop();
}

}  // namespace engine
