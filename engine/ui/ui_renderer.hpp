#pragma once
// UiRenderer: draws every canvas over the world, in canvas order, each element after its parent and
// earlier siblings, with the alpha of the groups above it and the turn and scale of its transform.
#include "engine/render/renderer.hpp"

namespace engine {

class UiRenderer {
  public:
    /// Draws all active canvases on renderer (screen size from Screen).
    static void Draw(Renderer& renderer);
};

}  // namespace engine
