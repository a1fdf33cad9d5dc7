/*
 * Pairs one picture in memory with an upload per renderer, each stamped with the version of the
 * pixels it was made from. TextureFor makes a new texture when that stamp is out of date, and a
 * shared list of live objects lets ReleaseAll reach them all.
 */
#include "engine/render/dynamic_texture.hpp"

#include <algorithm>

namespace engine {
namespace {
std::vector<DynamicTexture*>& Live() {
    static std::vector<DynamicTexture*> live;
    return live;
}
}  // namespace

DynamicTexture::DynamicTexture(int width, int height)
    : image_(Image::Blank(std::max(1, width), std::max(1, height))) {
    Live().push_back(this);
}

DynamicTexture::~DynamicTexture() {
    // Uploads hold plain renderer pointers, so a renderer must outlive this object or have been
    // passed to ReleaseAll first.
    for (const Upload& u : uploads_)
        if (u.id) u.renderer->DestroyTexture(u.id);
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

TextureId DynamicTexture::TextureFor(Renderer& renderer) {
    auto it = std::find_if(uploads_.begin(), uploads_.end(),
                           [&](const Upload& u) { return u.renderer == &renderer; });
    // A failed upload leaves id 0, so the next call tries again even at the same version.
    if (it != uploads_.end() && it->version == version_ && it->id) return it->id;
    if (it == uploads_.end()) it = uploads_.insert(uploads_.end(), Upload{&renderer, 0, 0});
    if (it->id) renderer.DestroyTexture(it->id);
    it->id = renderer.CreateTexture(image_);
    it->version = version_;
    return it->id;
}

void DynamicTexture::ReleaseAll(Renderer& renderer) {
    for (DynamicTexture* t : Live()) {
        auto& ups = t->uploads_;
        for (const Upload& u : ups)
            if (u.renderer == &renderer && u.id) renderer.DestroyTexture(u.id);
        ups.erase(
            std::remove_if(ups.begin(), ups.end(), [&](const Upload& u) { return u.renderer == &renderer; }),
            ups.end());
    }
}

}  // namespace engine
