#pragma once
// Canvas: the root of an interface drawn over the whole screen. Its space is measured in units of the
// reference resolution: the origin is the lower-left corner of the screen and y grows upwards. One
// canvas unit is ScaleFactor() screen pixels.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform2d.hpp"

namespace engine {

/// The parts of the screen at the top and bottom that a notch, a camera cut-out or the system's bars
/// cover, in screen pixels. The backend fills them where the platform reports them; 0 on the desktop.
struct SafeAreaInsets {
    float top = 0;
    float bottom = 0;
    constexpr bool operator==(const SafeAreaInsets&) const = default;
};

class Canvas : public Component {
  public:
    /// The screen size the interface was designed for, pixels.
    Vector2 referenceResolution{1080, 1920};
    /// 0 scales with the screen width, 1 with the height, in between a logarithmic blend.
    float matchWidthOrHeight = 0;
    /// Canvases draw in increasing order; the highest is on top and gets the pointer first.
    int sortingOrder = 0;

    void Awake() override;

    /// Screen pixels per canvas unit for the current screen size.
    float ScaleFactor() const;
    /// The whole screen in canvas units.
    Vector2 Size() const;
    /// Maps canvas units (origin lower-left, y up) to screen pixels (origin top-left, y down).
    Transform2D CanvasToScreen() const;
    /// Screen pixels to canvas units.
    Vector2 ScreenToCanvasPoint(Vector2 screen) const;

    /// The screen clear of the safe-area insets, in canvas units (origin lower-left, y up).
    Rect SafeRect() const;

    /// The insets every canvas keeps clear of; negative values count as 0.
    static void SetSafeAreaInsets(SafeAreaInsets insets);
    static SafeAreaInsets safeAreaInsets();

    /// Every enabled canvas active in the hierarchy (loaded scene, then persistent root), in drawing order:
    /// by sortingOrder, ties in scene order. The pointers are for this frame only.
    static std::vector<Canvas*> ActiveInDrawOrder();
    /// 2^lerp(log2(screen.x / reference.x), log2(screen.y / reference.y), match).
    static float ScaleFactorFor(Vector2 screen, Vector2 reference, float match);
};

}  // namespace engine
