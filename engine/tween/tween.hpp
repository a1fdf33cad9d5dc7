#pragma once
// Tweens: a value driven from its start to its end over a duration. The base keeps the time (start
// delay, duration, scaled or unscaled) and the easing; each kind only applies eased progress t in [0, 1].
// A tween belongs to its target object and ends quietly, without its completion, when that object goes.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/routine/routine.hpp"
#include "engine/tween/easing.hpp"

namespace engine {

using TweenId = uint64_t;

class Tween {
public:
    virtual ~Tween() = default;
    /// Curve of the progress (default DEFAULT_EASE).
    Tween& SetEase(Ease ease) { ease_ = ease; return *this; }
    /// Seconds to wait before the tween starts moving.
    Tween& SetDelay(float seconds) { delay_ = seconds; return *this; }
    /// Counts unscaled time (keeps running while the game is paused).
    Tween& SetUnscaled(bool unscaled = true) { unscaled_ = unscaled; return *this; }
    /// Called after every applied step with the eased progress.
    Tween& OnStep(std::function<void(float)> fn) { onStep_ = std::move(fn); return *this; }
    /// Called once when the tween reaches its end (not when it is killed).
    Tween& OnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); return *this; }
    TweenId id() const { return id_; }
    float duration() const { return duration_; }

protected:
    Tween(GameObject& target, float duration) : target_(&target), duration_(duration) {}
    /// Called once when the delay is over, before the first Apply: capture the start value here.
    virtual void Begin(GameObject& /*target*/) {}
    /// Applies eased progress t (0 at the start, 1 at the end).
    virtual void Apply(GameObject& target, float t) = 0;

private:
    friend class TweenManager;
    Ref<GameObject> target_;
    float duration_;
    float delay_ = 0;
    float elapsed_ = 0;
    Ease ease_ = DEFAULT_EASE;
    bool unscaled_ = false;
    bool begun_ = false;
    bool done_ = false;
    TweenId id_ = 0;
    std::function<void(float)> onStep_;
    std::function<void()> onComplete_;
};

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    /// The tween manager of the running app.
    static TweenManager& Instance();

    /// Takes a tween and returns it for configuring now; do not keep the reference past this frame.
    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        auto owned = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
        T& ref = *owned;
        Adopt(std::move(owned));
        return ref;
    }
    /// Advances every tween by this frame's time (step 5).
    void Step();
    /// True while the tween has not ended.
    bool IsRunning(TweenId id) const;
    /// Ends a tween without completing it. With complete, it jumps to its end and completes.
    void Kill(TweenId id, bool complete = false);
    /// Ends every tween on the object (and, with children, on its subtree).
    void KillAll(const GameObject& target, bool complete = false);
    size_t Count() const { return tweens_.size(); }
    void Clear() { tweens_.clear(); }

private:
    void Adopt(std::unique_ptr<Tween> tween);
    void Finish(Tween& t);
    std::vector<std::unique_ptr<Tween>> tweens_;
    TweenId nextId_ = 1;
};

/// Waits, inside a routine, until the tween has ended.
WaitAwaiter WaitFor(TweenId tween);

// Kinds of tween on an object's transform.
/// Moves the local position to `to`.
Tween& TweenLocalMove(GameObject& target, Vector3 to, float duration);
/// Moves the world position to `to`.
Tween& TweenMove(GameObject& target, Vector3 to, float duration);
/// Scales the local scale to `to`.
Tween& TweenScale(GameObject& target, Vector3 to, float duration);
/// Turns the local angle about z to `toDegrees` (no wrapping: 0 to 360 is a full turn).
Tween& TweenRotate(GameObject& target, float toDegrees, float duration);
/// Drives any float from `from` to `to` through setter; the tween belongs to target.
Tween& TweenFloat(GameObject& target, float from, float to, float duration, std::function<void(float)> setter);
/// Drives an integer (rounded to nearest) from `from` to `to`; setter sees each value once.
Tween& TweenInt(GameObject& target, int from, int to, float duration, std::function<void(int)> setter);
/// Drives a colour from `from` to `to`.
Tween& TweenColor(GameObject& target, Color from, Color to, float duration, std::function<void(Color)> setter);

}  // namespace engine
