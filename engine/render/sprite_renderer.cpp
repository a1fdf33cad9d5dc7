/*
 * Turns a sprite and a world transform into one tinted textured quad. ScreenQuad works out the
 * box, turn and flips, and SpriteTextures supplies a texture for the size in whole pixels.
 */
#include "engine/render/sprite_renderer.hpp"

#include <cmath>

#include "engine/render/screen_quad.hpp"

namespace engine {

Vector2 SpriteRenderer::DrawnSize() const {
    // Both sides must be positive to count, so (2, 0) falls back to the sprite's own size.
    if (size.x > 0 && size.y > 0) return size;
    return sprite ? sprite->WorldSize() : Vector2{};
}

Rect SpriteRenderer::WorldBounds(const Transform2D& m) const {
    const Vector2 pivot = sprite ? sprite->pivot() : Vector2{0.5f, 0.5f};
    return ScreenQuad::WorldBounds(m, DrawnSize(), pivot, flipX, flipY);
}

void SpriteRenderer::Draw(Renderer& renderer, const CameraView& view, const Transform2D& m) {
    if (!sprite) return;
    const ScreenQuad q = ScreenQuad::Place(m, view, DrawnSize(), sprite->pivot(), flipX, flipY);
    // Only the requested texture size is rounded: a box 99.6 wide asks for 100 but is drawn at
    // 99.6, and one 0.4 wide rounds to 0 and is skipped.
    const int w = int(std::lround(q.dst.width)), h = int(std::lround(q.dst.height));
    if (w <= 0 || h <= 0) return;
    const TextureId texture = SpriteTextures::Get(renderer, *sprite, w, h);
    if (!texture) return;
    DrawParams p;
    p.dst = q.dst;
    p.angleClockwise = q.angleClockwise;
    p.flipX = q.flipX;
    p.flipY = q.flipY;
    p.tint = color;
    renderer.DrawTexture(texture, p);
}

}  // namespace engine
