#pragma once
// Draws a sprite at its object's world transform (position, turn about z, scale, mirroring), tinted.
#include "engine/render/drawable.hpp"
#include "engine/sprite/sprite.hpp"

namespace engine {

class SpriteRenderer final : public Drawable {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(SpriteRef s) : sprite(std::move(s)) {}

    /// The sprite drawn; null draws nothing.
    SpriteRef sprite;
    /// Multiplies the sprite's colours; alpha multiplies its alpha.
    Color color{};
    /// Mirror the sprite about its pivot.
    bool flipX = false;
    bool flipY = false;
    /// Drawn size in world units before the transform's scale; (0, 0) uses the sprite's natural size.
    Vector2 size{0, 0};

    /// The size drawn in local world units: size when set, else the sprite's WorldSize (0, 0 without one).
    Vector2 DrawnSize() const;

    Rect WorldBounds(const Transform2D& localToWorld) const override;
    bool HasContent() const override { return sprite != nullptr && color.a > 0; }
    void Draw(Renderer& renderer, const CameraView& view, const Transform2D& localToWorld) override;
};

}  // namespace engine
