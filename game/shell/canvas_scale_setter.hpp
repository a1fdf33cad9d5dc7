#pragma once
// CanvasScaleSetter: fits the interface canvas on its object to tall screens. When it first runs it
// measures the screen's height-to-width ratio, tells the listeners of OnScreenAsectDetected, and on a
// screen taller than 1.86 makes the canvas scale with the screen width alone, so that nothing is cut at
// the sides; other screens keep the canvas's own factor.
#include "engine/core/component.hpp"
#include "engine/event/event.hpp"

namespace game {

class CanvasScaleSetter : public engine::Component {
public:
    /// Ratios above this count as tall.
    static constexpr float TALL_ASPECT = 1.86f;
    /// Height over width; 1.775 until measured.
    float screenAspect = 1.775f;
    /// Listeners get the measured ratio when a canvas first runs (a static list, as a notice to all).
    static inline engine::Event<float> OnScreenAsectDetected;

    /// The match factor for a screen of that ratio, given the canvas's own factor.
    static float MatchFor(float aspect, float sceneFactor);

    void Start() override;
};

}  // namespace game
