/*
 * Runs timed changes of game objects and of values handed to setter functions. The Tween functions
 * at the end create a tween in the current TweenManager, which owns it; Step then advances each
 * one per frame through delay, Begin, Apply and completion. Ending a tween only sets done_, and
 * the object is freed at the end of Step, so loops over the list keep their positions. A
 * TweenManager must exist before these functions or WaitFor's condition are used.
 */
#include "engine/tween/tween.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace engine {
namespace {
// Set by the constructor of the latest manager; Instance dereferences it without a test.
TweenManager* current_tweens = nullptr;

// The starting point is read in Begin, after the delay, so a delayed move starts from where the
// object is by then.
class LocalMoveTween final : public Tween {
public:
    LocalMoveTween(GameObject& g, Vector3 to, float d) : Tween(g, d), to_(to) {}
    void Begin(GameObject& g) override { from_ = g.GetLocalPosition(); }
    void Apply(GameObject& g, float t) override { g.SetLocalPosition(Vector3::Lerp(from_, to_, t)); }

private:
    Vector3 from_, to_;
};

class MoveTween final : public Tween {
public:
    MoveTween(GameObject& g, Vector3 to, float d) : Tween(g, d), to_(to) {}
    void Begin(GameObject& g) override { from_ = g.GetPosition(); }
    void Apply(GameObject& g, float t) override { g.SetPosition(Vector3::Lerp(from_, to_, t)); }

private:
    Vector3 from_, to_;
};

class ScaleTween final : public Tween {
public:
    ScaleTween(GameObject& g, Vector3 to, float d) : Tween(g, d), to_(to) {}
    void Begin(GameObject& g) override { from_ = g.GetLocalScale(); }
    void Apply(GameObject& g, float t) override { g.SetLocalScale(Vector3::Lerp(from_, to_, t)); }

private:
    Vector3 from_, to_;
};

// Turns about z by plain interpolation of the numbers, so going from 350 to 10 runs down through
// 180 instead of taking the short way. The x and y angles found at the start are written back on
// each step.
class RotateTween final : public Tween {
public:
    RotateTween(GameObject& g, float to, float d) : Tween(g, d), to_(to) {}
    void Begin(GameObject& g) override { from_ = g.GetLocalEulerAngles(); }
    void Apply(GameObject& g, float t) override { g.SetLocalEulerAngles({from_.x, from_.y, Mathf::Lerp(from_.z, to_, t)}); }

private:
    Vector3 from_;
    float to_;
};

// The start value comes from the caller, so there is no Begin here. The object only ties the
// tween's life to its own.
class FloatTween final : public Tween {
public:
    FloatTween(GameObject& g, float from, float to, float d, std::function<void(float)> set)
        : Tween(g, d), from_(from), to_(to), set_(std::move(set)) {}
    void Apply(GameObject&, float t) override {
        if (set_) set_(Mathf::Lerp(from_, to_, t));
    }

private:
    float from_, to_;
    std::function<void(float)> set_;
};

// Calls the setter only when the rounded number changes, which spares work such as rebuilding a
// counter's text on each frame.
class IntTween final : public Tween {
public:
    IntTween(GameObject& g, int from, int to, float d, std::function<void(int)> set)
        : Tween(g, d), from_(from), to_(to), set_(std::move(set)) {}
    void Apply(GameObject&, float t) override {
        // From 0 to 10 at t = 0.26 this gives 2.6, rounded to 3.
        const int v = int(std::lround(double(from_) + double(to_ - from_) * double(t)));
        if (v != last_ && set_) set_(v);
        last_ = v;
    }

private:
    int from_, to_;
    // A start value outside normal use, so that the first step reports its number.
    int last_ = INT32_MIN;
    std::function<void(int)> set_;
};

class ColorTween final : public Tween {
public:
    ColorTween(GameObject& g, Color from, Color to, float d, std::function<void(Color)> set)
        : Tween(g, d), from_(from), to_(to), set_(std::move(set)) {}
    void Apply(GameObject&, float t) override {
        if (set_) set_(Color::Lerp(from_, to_, t));
    }

private:
    Color from_, to_;
    std::function<void(Color)> set_;
};
}  // namespace

TweenManager::TweenManager() { current_tweens = this; }
TweenManager::~TweenManager() {
    // A newer manager may have taken over, and its pointer must stay.
    if (current_tweens == this) current_tweens = nullptr;
}
TweenManager& TweenManager::Instance() { return *current_tweens; }

// The list holds pointers, so references to a tween stay valid when the list grows.
void TweenManager::Adopt(std::unique_ptr<Tween> tween) {
    tween->id_ = nextId_++;
    tweens_.push_back(std::move(tween));
}

// Jumps to the end state and runs the completion action. If the target is gone, the tween ends
// without calling either action.
void TweenManager::Finish(Tween& t) {
    GameObject* g = t.target_.Get();
    if (!g) {
        t.done_ = true;
        return;
    }
    // A tween completed during its delay has not read its start yet, and Apply needs it.
    if (!t.begun_) {
        t.begun_ = true;
        t.Begin(*g);
    }
    t.Apply(*g, 1.f);
    if (t.onStep_) t.onStep_(1.f);
    // Set before the completion action, so that code in it sees this tween as ended and KillAll
    // skips it.
    t.done_ = true;
    if (t.onComplete_) t.onComplete_();
}

void TweenManager::Step() {
    // Tweens added by a completion action start counting next frame (index walk over the old size).
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        Tween& t = *tweens_[i];
        if (t.done_) continue;
        GameObject* g = t.target_.Get();
        if (!g || g->IsBeingDestroyed()) {
            t.done_ = true;  // ended quietly with its target
            continue;
        }
        t.elapsed_ += t.unscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime();
        // Time goes on counting through the delay, so nothing is lost when it ends: with a delay
        // of 0.5, a duration of 1 and 0.75 elapsed, progress is 0.25.
        if (t.elapsed_ < t.delay_) continue;
        if (!t.begun_) {
            t.begun_ = true;
            t.Begin(*g);
        }
        // A duration of 0 completes on the first step after the delay and avoids the division.
        const float progress = t.duration_ <= 0 ? 1.f : Mathf::Clamp01((t.elapsed_ - t.delay_) / t.duration_);
        // Finish applies exactly 1, so the target value is reached whatever the frame times were.
        if (progress >= 1.f) {
            Finish(t);
            continue;
        }
        const float eased = Evaluate(t.ease_, progress);
        t.Apply(*g, eased);
        if (t.onStep_) t.onStep_(eased);
    }
    // Removal waits until the walk is over, because erasing earlier would shift the indices still
    // to be visited.
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->done_; }),
                  tweens_.end());
}

// An id that is no longer in the list counts as not running, which lets WaitFor end after the
// tween has been freed.
bool TweenManager::IsRunning(TweenId id) const {
    for (auto& t : tweens_)
        if (t->id_ == id) return !t->done_;
    return false;
}

// Without complete, the object stays where the last step left it and the completion action is not
// called. An unknown or ended id does nothing.
void TweenManager::Kill(TweenId id, bool complete) {
    for (auto& t : tweens_)
        if (t->id_ == id && !t->done_) {
            if (complete)
                Finish(*t);
            else
                t->done_ = true;
        }
}

void TweenManager::KillAll(const GameObject& target, bool complete) {
    // Walks by index and reads the size anew, since a completion action may add tweens and make
    // the list reallocate.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween& t = *tweens_[i];
        if (t.done_ || t.target_.Get() != &target) continue;
        if (complete)
            Finish(t);
        else
            t.done_ = true;
    }
}

// Takes the id rather than the tween, because Step frees a tween once it is done.
WaitAwaiter WaitFor(TweenId tween) {
    return Until([tween] { return !TweenManager::Instance().IsRunning(tween); });
}

Tween& TweenLocalMove(GameObject& g, Vector3 to, float d) { return TweenManager::Instance().Add<LocalMoveTween>(g, to, d); }
Tween& TweenMove(GameObject& g, Vector3 to, float d) { return TweenManager::Instance().Add<MoveTween>(g, to, d); }
Tween& TweenScale(GameObject& g, Vector3 to, float d) { return TweenManager::Instance().Add<ScaleTween>(g, to, d); }
Tween& TweenRotate(GameObject& g, float to, float d) { return TweenManager::Instance().Add<RotateTween>(g, to, d); }
Tween& TweenFloat(GameObject& g, float from, float to, float d, std::function<void(float)> set) {
    return TweenManager::Instance().Add<FloatTween>(g, from, to, d, std::move(set));
}
Tween& TweenInt(GameObject& g, int from, int to, float d, std::function<void(int)> set) {
    return TweenManager::Instance().Add<IntTween>(g, from, to, d, std::move(set));
}
Tween& TweenColor(GameObject& g, Color from, Color to, float d, std::function<void(Color)> set) {
    return TweenManager::Instance().Add<ColorTween>(g, from, to, d, std::move(set));
}

}  // namespace engine
