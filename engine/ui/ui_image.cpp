#include "engine/ui/ui_image.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.hpp"

namespace engine {

void UiImage::SetNativeSize() {
    if (sprite) rectTransform().SetSize(sprite->PixelSize());
}

void UiImage::SetSliced(SliceBorder slice, float scale) {
    border = slice;
    borderScale = scale > 0 ? scale : 1;
}

float UiImage::EffectiveBorderScale(const Rect& rect) const {
    const float l = border.left * borderScale, r = border.right * borderScale;
    const float b = border.bottom * borderScale, t = border.top * borderScale;
    float k = 1;
    if (l + r > rect.width) k = std::min(k, rect.width / (l + r));
    if (b + t > rect.height) k = std::min(k, rect.height / (b + t));
    return borderScale * std::max(0.f, k);
}

std::vector<UiImage::SlicePart> UiImage::SliceParts(const Rect& rect, float scale) const {
    std::vector<SlicePart> parts;
    if (!sprite || rect.width <= 0 || rect.height <= 0) return parts;
    const Vector2 natural = sprite->PixelSize();
    if (natural.x <= 0 || natural.y <= 0) return parts;
    float l = border.left * scale, r = border.right * scale;
    float b = border.bottom * scale, t = border.top * scale;
    // A part of the image (a bar being filled) may be narrower than the borders: those then share it.
    if (l + r > rect.width) {
        const float k = rect.width / (l + r);
        l *= k;
        r *= k;
    }
    if (b + t > rect.height) {
        const float k = rect.height / (b + t);
        b *= k;
        t *= k;
    }
    // Column and row edges in the rect and in the sprite (fractions, y up).
    const float xs[4] = {rect.x, rect.x + l, rect.x + rect.width - r, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + b, rect.y + rect.height - t, rect.y + rect.height};
    const float us[4] = {0, border.left / natural.x, 1 - border.right / natural.x, 1};
    const float vs[4] = {0, border.bottom / natural.y, 1 - border.top / natural.y, 1};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const Rect local{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            const Rect source{us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]};
            if (local.width <= 0 || local.height <= 0 || source.width <= 0 || source.height <= 0) continue;
            parts.push_back({local, source});
        }
    return parts;
}

void UiImage::DrawSliced(Renderer& renderer, const UiDrawContext& context, const Rect& whole, const Rect& local,
                         Color tint) {
    // The sprite is rasterised once, evenly, at the scale its borders are drawn at, so corners stay round;
    // the scale comes from the whole rect so that a fill in motion reuses one texture.
    const float scale = EffectiveBorderScale(whole);
    if (scale <= 0) return;
    const Vector2 natural = sprite->PixelSize();
    const Vector2 perUnit = ScreenSizeOf(context, Rect{0, 0, 1, 1});
    const float k = scale * std::max(perUnit.x, perUnit.y);
    const int w = std::max(1, int(std::lround(natural.x * k)));
    const int h = std::max(1, int(std::lround(natural.y * k)));
    const TextureId texture = SpriteTextures::Get(renderer, *sprite, w, h);
    if (!texture) return;
    const Vector2 tex = renderer.TextureSize(texture);
    for (const SlicePart& part : SliceParts(local, scale)) {
        // Texture rows run top to bottom.
        // On whole texels too (the renderer takes whole-pixel source rects).
        const float sx0 = std::round(part.source.x * tex.x), sx1 = std::round((part.source.x + part.source.width) * tex.x);
        const float sy0 = std::round((1 - part.source.y - part.source.height) * tex.y);
        const float sy1 = std::round((1 - part.source.y) * tex.y);
        if (sx1 <= sx0 || sy1 <= sy0) continue;
        const Rect src{sx0, sy0, sx1 - sx0, sy1 - sy0};
        // On whole screen pixels, so that neighbouring parts meet without a seam.
        DrawLocalRect(renderer, context, part.local, texture, &src, tint, true);
    }
}

Rect UiImage::DrawnRect(const Rect& rect) const {
    if (!preserveAspect || !sprite || border.Any()) return rect;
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
    if (border.Any()) {
        DrawSliced(renderer, context, whole, local, tint);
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
