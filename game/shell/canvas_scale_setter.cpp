/*
 * Measures the screen once at start, announces its height-to-width ratio, then sets the canvas's
 * match factor from it. With no screen width, nothing is announced and the canvas stays untouched.
 */
#include "game/shell/canvas_scale_setter.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"

namespace game {

// The limit itself isn't tall: 2400 / 1080 = 2.22 gives 0, while 1920 / 1080 = 1.78 keeps
// sceneFactor.
float CanvasScaleSetter::MatchFor(float aspect, float sceneFactor) { return aspect > TALL_ASPECT ? 0.f : sceneFactor; }

void CanvasScaleSetter::Start() {
    const float width = float(engine::Screen::width()), height = float(engine::Screen::height());
    if (width <= 0) return;
    screenAspect = height / width;
    OnScreenAsectDetected.Raise(screenAspect);
    if (auto* canvas = gameObject().GetComponent<engine::Canvas>())
        canvas->matchWidthOrHeight = MatchFor(screenAspect, canvas->matchWidthOrHeight);
}

}  // namespace game
