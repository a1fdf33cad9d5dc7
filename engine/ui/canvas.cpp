/*
 * Converts between screen pixels and canvas units. The scale factor comes from the current screen
 * size on each call, and size, safe area and point mapping all derive from it, so nothing needs
 * refreshing after a resize. The safe-area insets are one static value shared by all canvases and
 * kept in pixels.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/runtime.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {
namespace {
SafeAreaInsets& Insets() {
    static SafeAreaInsets insets;
    return insets;
}
}  // namespace

void Canvas::Awake() {
    RectTransform::Of(gameObject());
}

float Canvas::ScaleFactorFor(Vector2 screen, Vector2 reference, float match) {
    // Keeps zero or negative sizes away from the logarithms below.
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.f;
    const float m = Mathf::Clamp01(match);
    const float logW = std::log2(screen.x / reference.x);
    const float logH = std::log2(screen.y / reference.y);
    // Blending logarithms makes opposite ratios cancel out: twice the reference width and half its
    // height at match 0.5 give 2^0 = 1, where a plain average would give 1.25.
    return std::exp2(Mathf::Lerp(logW, logH, m));
}

float Canvas::ScaleFactor() const {
    return ScaleFactorFor({float(Screen::width()), float(Screen::height())}, referenceResolution,
                          matchWidthOrHeight);
}

Vector2 Canvas::Size() const {
    const float s = ScaleFactor();
    return {float(Screen::width()) / s, float(Screen::height()) / s};
}

void Canvas::SetSafeAreaInsets(SafeAreaInsets insets) {
    Insets() = {std::max(0.f, insets.top), std::max(0.f, insets.bottom)};
}

SafeAreaInsets Canvas::safeAreaInsets() { return Insets(); }

Rect Canvas::SafeRect() const {
    const float s = ScaleFactor();
    const Vector2 size = Size();
    // Insets taller than the screen leave an empty band in the middle rather than a negative one.
    const float bottom = std::min(Insets().bottom / s, size.y);
    // The bottom inset is served first; the top one gets at most what is left.
    const float top = std::min(Insets().top / s, size.y - bottom);
    return {0, bottom, size.x, size.y - bottom - top};
}

Transform2D Canvas::CanvasToScreen() const {
    const float s = ScaleFactor();
    Transform2D t;
    t.a = s;
    // Negative to flip y: canvas y 0 lands on the screen height, the bottom row, and canvas y
    // Size().y lands on 0.
    t.d = -s;
    t.ty = float(Screen::height());
    return t;
}

std::vector<Canvas*> Canvas::ActiveInDrawOrder() {
    std::vector<Canvas*> out;
    if (!Runtime::Exists()) return out;
    Runtime& runtime = Runtime::Instance();
    for (Scene* scene : {&runtime.ActiveScene(), &runtime.PersistentScene()})
        for (const auto& root : scene->roots())
            for (Canvas* c : root->GetComponentsInChildren<Canvas>())
                if (c->enabled()) out.push_back(c);
    // Must be stable: equal sortingOrder keeps the collection order, with the active scene before
    // the persistent one.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

Vector2 Canvas::ScreenToCanvasPoint(Vector2 screen) const {
    return CanvasToScreen().Inverse().Apply(screen);
}

}  // namespace engine
