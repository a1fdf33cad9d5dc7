#pragma once
// UiImage: an interface element that shows a sprite stretched over its rect, or a plain colour
// rectangle when it has no sprite. It can be partly filled (progress bars, timers).
#include "engine/sprite/sprite.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

enum class FillMethod {
    Horizontal,  // grows from the left edge
    Vertical,    // grows from the bottom edge
    Radial360,   // drawn as Horizontal: the renderer clips to axis-aligned rectangles only
};

class UiImage : public Graphic {
  public:
    /// The picture; null draws a rectangle of `color`.
    SpriteRef sprite;
    /// Fits the sprite inside the rect at its own aspect ratio instead of stretching it (placed by the
    /// pivot).
    bool preserveAspect = false;
    /// How much of the image shows, [0, 1].
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;

    /// Sets the rect to the sprite's natural size in pixels, taken as canvas units.
    void SetNativeSize();
    /// The part of the local rect that is drawn: after preserveAspect and before the fill.
    Rect DrawnRect(const Rect& rect) const;
    void Draw(Renderer& renderer, const UiDrawContext& context) override;
};

}  // namespace engine
