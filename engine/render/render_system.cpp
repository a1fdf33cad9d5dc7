/*
 * Keeps a flat registry of drawables and turns it, once per DrawWorld call, into a sorted list of
 * items to draw. Culling and sorting finish before the first Draw call, and each item carries the
 * world transform used for culling, so drawing uses that same placement. Each drawable remembers
 * its own registry slot, which lets it leave without a search.
 */
#include "engine/render/render_system.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/raster_budget.hpp"

namespace engine {
namespace {
struct DrawItem {
    int layer;
    int order;
    float z;
    uint64_t sequence;
    Drawable* drawable;
    Transform2D world;
};
struct SystemState {
    std::vector<Drawable*> registry;
    std::vector<DrawItem> items;
    size_t lastDrawn = 0;
};
SystemState& State() {
    static SystemState state;
    return state;
}

bool Overlaps(const Rect& a, const Rect& b) {
    // Touching edges count as overlap, so a box that ends exactly on the view's border is still
    // drawn.
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

bool DrawnBefore(const DrawItem& p, const DrawItem& q) {
    if (p.layer != q.layer) return p.layer < q.layer;
    if (p.order != q.order) return p.order < q.order;
    if (p.z != q.z) return p.z > q.z;  // farther (larger z) first
    // Sequence numbers differ between drawables, so equal items keep one fixed order even though
    // std::sort is not stable.
    return p.sequence < q.sequence;
}
}  // namespace

void RenderSystem::Register(Drawable& d) {
    auto& reg = State().registry;
    if (d.registryIndex_ != SIZE_MAX) return;
    d.registryIndex_ = reg.size();
    reg.push_back(&d);
}

void RenderSystem::Unregister(Drawable& d) {
    if (d.registryIndex_ == SIZE_MAX) return;
    auto& reg = State().registry;
    const size_t i = d.registryIndex_;
    // The last entry fills the freed slot and learns its new index. If d is itself the last entry,
    // the next line writes its old index back, so d's index may be set to SIZE_MAX only
    // afterwards.
    reg[i] = reg.back();
    reg[i]->registryIndex_ = i;
    reg.pop_back();
    d.registryIndex_ = SIZE_MAX;
}

size_t RenderSystem::RegisteredCount() {
    return State().registry.size();
}
size_t RenderSystem::LastDrawnCount() {
    return State().lastDrawn;
}

void RenderSystem::DrawWorld(Renderer& renderer) {
    SystemState& s = State();
    s.lastDrawn = 0;
    RasterBudget::BeginFrame();
    renderer.SetClip(nullptr);
    Camera* camera = Camera::main();
    if (!camera) {
        renderer.Clear(Color{0, 0, 0, 1});
        return;
    }
    const CameraView view = camera->ViewFor(float(renderer.Width()), float(renderer.Height()));
    renderer.Clear(camera->backgroundColor);
    const Rect visible = view.WorldRect();
    s.items.clear();
    // Nothing called in this loop may enable or disable a drawable, since that would change the
    // vector being walked.
    for (Drawable* d : s.registry) {
        if (!d->isActiveAndEnabled() || !d->HasContent()) continue;
        const Transform2D world = d->gameObject().LocalToWorld();
        if (!Overlaps(d->WorldBounds(world), visible)) continue;
        s.items.push_back({d->SortingLayerIndex(), d->sortingOrder, world.z, d->drawSequence(), d, world});
    }
    std::sort(s.items.begin(), s.items.end(), DrawnBefore);
    for (DrawItem& item : s.items) item.drawable->Draw(renderer, view, item.world);
    s.lastDrawn = s.items.size();
}

}  // namespace engine
