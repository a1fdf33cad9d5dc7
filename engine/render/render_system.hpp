#pragma once
// Draws the world: every registered Drawable, culled against the main camera's view and sorted by
// sorting layer, sortingOrder, depth and creation order. Drawables register themselves while active and
// enabled, so drawing never walks the scene tree. The UI canvas is drawn on top afterwards.
#include <cstddef>

#include "engine/render/renderer.hpp"

namespace engine {

class Drawable;

class RenderSystem {
  public:
    /// Clears to the main camera's background and draws the world for it (only clears, to black, when
    /// there is no camera). Reuses its buffers: no allocation per frame once warmed up.
    static void DrawWorld(Renderer& renderer);
    /// Called by Drawable on enable and disable.
    static void Register(Drawable& drawable);
    static void Unregister(Drawable& drawable);
    /// Drawables registered now.
    static size_t RegisteredCount();
    /// Drawables that passed culling in the last DrawWorld.
    static size_t LastDrawnCount();
};

}  // namespace engine
