/*
 * Passes the same size and centre pivot to ScreenQuad for culling and for drawing, so both start
 * from the same local rectangle.
 */
#include "engine/render/shape_renderer.hpp"

#include "engine/render/screen_quad.hpp"

namespace engine {

Rect ShapeRenderer::WorldBounds(const Transform2D& m) const {
    return ScreenQuad::WorldBounds(m, size, {0.5f, 0.5f});
}

void ShapeRenderer::Draw(Renderer& renderer, const CameraView& view, const Transform2D& m) {
    const ScreenQuad q = ScreenQuad::Place(m, view, size, {0.5f, 0.5f}, false, false);
    renderer.FillRect(q.dst, color, q.angleClockwise);
}

}  // namespace engine
