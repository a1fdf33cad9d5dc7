/*
 * Maps progress to eased progress through a table of functions indexed by Ease. Evaluate is the
 * single way in: it clamps its input and answers both ends itself, so the curves only shape what
 * lies between.
 */
#include "engine/tween/easing.hpp"

#include <cmath>

#include "engine/core/math.hpp"

namespace engine {
namespace {
// Four arcs of one parabola that meet at 1, with low points at 0.75, 0.9375 and 0.984375. For t =
// 0.5 the second arc gives 0.015625 + 0.75 = 0.765625.
float OutBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}

using Fn = float (*)(float);
// One row per Ease, in the enum's order.
constexpr Fn TABLE[] = {
    [](float t) { return t; },
    [](float t) { return t * t; },
    [](float t) { return 1 - (1 - t) * (1 - t); },
    [](float t) { return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2; },
    [](float t) { return t * t * t; },
    [](float t) { return 1 - std::pow(1 - t, 3.f); },
    [](float t) { return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2; },
    [](float t) { return 1 - std::cos(t * Mathf::PI / 2); },
    [](float t) { return std::sin(t * Mathf::PI / 2); },
    [](float t) { return -(std::cos(Mathf::PI * t) - 1) / 2; },
    [](float t) { return 2.70158f * t * t * t - 1.70158f * t * t; },
    [](float t) { return 1 + 2.70158f * std::pow(t - 1, 3.f) + 1.70158f * std::pow(t - 1, 2.f); },
    OutBounce,
    [](float t) {
        // At 1 the formula below would give about 1.0005 instead of 1.
        if (t <= 0 || t >= 1) return t;
        return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * Mathf::PI / 3)) + 1;
    },
};
// Checks the number of rows, not their order, and relies on OutElastic staying the last
// enumerator.
static_assert(sizeof(TABLE) / sizeof(TABLE[0]) == size_t(Ease::OutElastic) + 1, "one curve per Ease");
}  // namespace

float Evaluate(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    if (t == 0.f || t == 1.f) return t;  // exact ends for every curve
    return TABLE[size_t(ease)](t);
}

}  // namespace engine
