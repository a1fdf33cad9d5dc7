#include "engine/ui/ui_image.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.hpp"

namespace engine {

void UiImage::SetNativeSize() {
    if (sprite) rectTransform().SetSize(sprite->PixelSize());
}

Rect UiImage::DrawnRect(const Rect& rect) const {
    if (!preserveAspect || !sprite) return rect;
    const Vector2 natural = sprite->PixelSize();
    if (natural.x <= 0 || natural.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    const float aspect = natural.x / natural.y;
    Rect r = rect;
    const Vector2 pivot = rectTransform().pivot;
    if (rect.width / rect.height > aspect) {
        r.width = rect.height * aspect;
        r.x += (rect.width - r.width) * pivot.x;
    } else {
        r.height = rect.width / aspect;
        r.y += (rect.height - r.height) * pivot.y;
    }
    return r;
}

void UiImage::Draw(Renderer& renderer, const UiDrawContext& context) {
    const Color tint = MultiplyColors(color, context.tint);
    if (tint.a <= 0) return;
    const float fill = Mathf::Clamp01(fillAmount);
    if (fill <= 0) return;
    const Rect whole = DrawnRect(context.rect);
    Rect local = whole;
    const bool vertical = fillMethod == FillMethod::Vertical;
    if (fill < 1) {
        if (vertical) {
            local.height *= fill;
        } else {
            local.width *= fill;
        }
    }
    if (!sprite) {
        DrawLocalRect(renderer, context, local, 0, nullptr, tint);
        return;
    }
    // Rasterise at the size the whole image covers, so that a fill in motion reuses one texture.
    const Vector2 px = ScreenSizeOf(context, whole);
    const int w = std::max(1, int(std::lround(px.x)));
    const int h = std::max(1, int(std::lround(px.y)));
    const TextureId texture = SpriteTextures::Get(renderer, *sprite, w, h);
    if (!texture) return;
    if (fill >= 1) {
        DrawLocalRect(renderer, context, local, texture, nullptr, tint);
        return;
    }
    const Vector2 texSize = renderer.TextureSize(texture);
    // Texture rows run top to bottom, so a fill from the bottom keeps the lower rows.
    const Rect src = vertical ? Rect{0, texSize.y * (1 - fill), texSize.x, texSize.y * fill}
                              : Rect{0, 0, texSize.x * fill, texSize.y};
    DrawLocalRect(renderer, context, local, texture, &src, tint);
}

}  // namespace engine
