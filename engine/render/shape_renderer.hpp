#pragma once
// A filled rectangle centred on its object, for plain boards and debugging.
#include "engine/render/drawable.hpp"

namespace engine {

class ShapeRenderer final : public Drawable {
  public:
    ShapeRenderer() = default;
    ShapeRenderer(Vector2 sizeUnits, Color fill) : size(sizeUnits), color(fill) {}

    /// Size in world units before the transform's scale.
    Vector2 size{1, 1};
    Color color{};

    Rect WorldBounds(const Transform2D& localToWorld) const override;
    bool HasContent() const override { return color.a > 0 && size.x > 0 && size.y > 0; }
    void Draw(Renderer& renderer, const CameraView& view, const Transform2D& localToWorld) override;
};

}  // namespace engine
