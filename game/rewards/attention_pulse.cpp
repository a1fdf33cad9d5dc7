/*
 * Swells an object's scale in rounds: Swell tweens one period and queues the next, until OnDisable
 * clears playing_ and resets the scale.
 */
#include "game/rewards/attention_pulse.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/tween/tween.hpp"

namespace game {

void AttentionPulse::Play() {
    if (playing_ || !isActiveAndEnabled()) return;
    playing_ = true;
    Swell();
}

void AttentionPulse::Swell() {
    if (!playing_) return;
    engine::Ref<engine::GameObject> self(&gameObject());
    const float top = peak;
    engine::TweenFloat(gameObject(), 0, 1, period, [self, top](float t) {
        // The sine goes 0, 1, 0 over a period, so a peak of 1.15 gives scales 1, 1.15, 1 and
        // rounds join without a jump.
        const float s = 1 + (top - 1) * std::sin(t * engine::Mathf::PI);
        if (self) self->SetLocalScale({s, s, 1});
    }).SetEase(engine::Ease::Linear);
    Invoke(period, [this] { Swell(); });
}

void AttentionPulse::OnDisable() {
    playing_ = false;
    gameObject().SetLocalScale({1, 1, 1});
}

}  // namespace game
