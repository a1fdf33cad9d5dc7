#pragma once
// Graphic: the base of interface elements that draw (images, labels) and may catch the pointer.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform2d.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class RectTransform;

/// What a graphic needs to draw itself this frame.
struct UiDrawContext {
    Transform2D localToCanvas;   // the element's local space to canvas units
    Transform2D canvasToScreen;  // canvas units to screen pixels
    Rect rect;                   // the element's local rect
    Color tint{};                // group alpha and button state, multiplied into the element's colour
    float scaleFactor = 1;       // screen pixels per canvas unit
};

class Graphic : public Component {
  public:
    /// Colour the element is drawn with (multiplies a sprite); tweens of colour and alpha drive this.
    Color color{};
    /// Whether the element catches the pointer.
    bool raycastTarget = true;

    void Awake() override;
    /// Draws the element on renderer; the renderer must outlive what the graphic caches for it.
    virtual void Draw(Renderer& renderer, const UiDrawContext& context) = 0;
    /// The element's RectTransform (added on Awake); valid for the graphic's life.
    RectTransform& rectTransform() const;

  protected:
    /// Draws the part `local` of the element's local space, filled with a texture (or, with texture 0, a
    /// plain colour). src is the part of the texture in its pixels (null: all of it).
    /// With snap, an unturned rect is put on whole screen pixels (parts that must meet without a seam).
    static void DrawLocalRect(Renderer& renderer, const UiDrawContext& context, const Rect& local,
                              TextureId texture, const Rect* src, Color color, bool snap = false);
    /// Screen size in pixels that a local rect covers (for rasterising at the drawn size).
    static Vector2 ScreenSizeOf(const UiDrawContext& context, const Rect& local);
};

/// Channel-wise product of two colours.
constexpr Color MultiplyColors(Color p, Color q) {
    return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a};
}

}  // namespace engine
