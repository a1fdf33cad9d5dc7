#pragma once
// Base of the components the world is drawn from (sprites, shapes). While active and enabled it is
// registered with the RenderSystem, which sorts by sorting layer, then sortingOrder, then depth (larger
// world z first, so smaller z ends up on top), then creation order.
#include <cstdint>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform2d.hpp"
#include "engine/render/camera_view.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class Drawable : public Component {
  public:
    ~Drawable() override;

    /// Order within the sorting layer: higher is drawn later, on top.
    int sortingOrder = 0;

    /// Names the sorting layer (see SortingLayers); an unknown name counts as "Default".
    void SetSortingLayerName(const std::string& name);
    const std::string& sortingLayerName() const { return layerName_; }
    /// Index of the layer in SortingLayers::Names(), looked up again when the list changes.
    int SortingLayerIndex() const;

    /// The axis-aligned world box of what is drawn, from the current transform; needs no renderer.
    Rect Bounds() const { return WorldBounds(gameObject().LocalToWorld()); }

    /// World box for a given local-to-world map.
    virtual Rect WorldBounds(const Transform2D& localToWorld) const = 0;
    /// False when there is nothing to draw (no sprite, fully transparent).
    virtual bool HasContent() const = 0;
    /// Draws with a given local-to-world map; the render system has already culled it.
    virtual void Draw(Renderer& renderer, const CameraView& view, const Transform2D& localToWorld) = 0;

    /// Creation order among drawables; the last tie-breaker of the draw order.
    uint64_t drawSequence() const { return sequence_; }

    void OnEnable() final;
    void OnDisable() final;

  protected:
    Drawable();

  private:
    friend class RenderSystem;
    std::string layerName_ = "Default";
    mutable int layerIndex_ = 0;
    mutable uint32_t layerVersion_ = 0;
    uint64_t sequence_;
    size_t registryIndex_ = SIZE_MAX;
};

}  // namespace engine
