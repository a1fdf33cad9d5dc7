#include "engine/ui/safe_area_fitter.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

void SafeAreaFitter::Awake() {
    Fit();
}

// The screen size and the insets may change while the scene runs (a window resized, a device turned).
void SafeAreaFitter::Update() {
    Fit();
}

void SafeAreaFitter::Fit() {
    RectTransform& rt = RectTransform::Of(gameObject());
    const Canvas* canvas = rt.canvas();
    if (!canvas) {
        rt.StretchToParent();
        return;
    }
    const Rect safe = canvas->SafeRect();
    const Vector2 size = canvas->Size();
    rt.StretchToParent(0, safe.y, 0, size.y - safe.y - safe.height);
}

}  // namespace engine
