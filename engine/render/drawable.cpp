/*
 * Ties a drawable to the RenderSystem registry through its enabled state and lifetime, and caches
 * the index of its sorting layer until the layer list or its own layer name changes.
 */
#include "engine/render/drawable.hpp"

#include "engine/render/render_system.hpp"
#include "engine/render/sorting_layers.hpp"

namespace engine {
namespace {
uint64_t nextSequence = 1;
}

Drawable::Drawable() : sequence_(nextSequence++) {}
Drawable::~Drawable() {
    RenderSystem::Unregister(*this);
}

void Drawable::SetSortingLayerName(const std::string& name) {
    if (name == layerName_) return;
    layerName_ = name;
    // SortingLayers starts counting at 1, so 0 marks the cached index as stale.
    layerVersion_ = 0;
}

int Drawable::SortingLayerIndex() const {
    if (layerVersion_ != SortingLayers::Version()) {
        layerIndex_ = SortingLayers::IndexOf(layerName_);
        layerVersion_ = SortingLayers::Version();
    }
    return layerIndex_;
}

void Drawable::OnEnable() {
    RenderSystem::Register(*this);
}
void Drawable::OnDisable() {
    RenderSystem::Unregister(*this);
}

}  // namespace engine
