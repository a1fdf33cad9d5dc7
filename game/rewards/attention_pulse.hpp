#pragma once
// AttentionPulse: the spin-wheel button's call for attention, a gentle swell of its picture that
// repeats until the object goes away. Play() starts it; playing again changes nothing.
#include "engine/core/component.hpp"

namespace game {

class AttentionPulse : public engine::Component {
public:
    /// Seconds of one swell and back.
    float period = 1.2f;
    /// Scale at the top of a swell.
    float peak = 1.15f;

    /// Starts the repeating swell (no effect while it plays).
    void Play();
    bool IsPlaying() const { return playing_; }

    void OnDisable() override;

private:
    void Swell();
    bool playing_ = false;
};

}  // namespace game
