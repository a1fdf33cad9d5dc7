#pragma once
// Easing curves: pure functions from progress t in [0, 1] to eased progress (0 at 0, 1 at 1; some
// overshoot in between). The default, OutQuad, starts fast and settles gently, which suits most of the
// game's moves and fades.
namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
};

constexpr Ease DEFAULT_EASE = Ease::OutQuad;

/// Eased progress of t (clamped to [0, 1]).
float Evaluate(Ease ease, float t);

}  // namespace engine
