#include <algorithm>
#include <unordered_map>

#include "engine/backend/svg_rasterizer.hpp"
#include "engine/core/log.hpp"
#include "engine/sprite/sprite.hpp"

namespace engine {
namespace {
constexpr int MAX_SIDE = 4096;

struct Key {
    Renderer* renderer;
    uint64_t sprite;
    int width;
    int height;
    bool operator==(const Key&) const = default;
};
struct KeyHash {
    size_t operator()(const Key& k) const {
        size_t h = std::hash<const void*>()(k.renderer);
        h = h * 1000003u ^ std::hash<uint64_t>()(k.sprite);
        h = h * 1000003u ^ size_t(uint32_t(k.width) << 16 | uint32_t(k.height));
        return h;
    }
};
struct Entry {
    TextureId texture = 0;  // 0: rasterisation failed, remembered so it is reported once
    size_t bytes = 0;
    uint64_t lastUse = 0;
};
struct CacheState {
    std::unordered_map<Key, Entry, KeyHash> entries;
    size_t bytes = 0;
    size_t budget = SpriteTextures::DEFAULT_BUDGET_BYTES;
    uint64_t clock = 0;
};
CacheState& State() {
    static CacheState state;
    return state;
}

// Evicts the least recently used textures until the cache fits its budget; keep is never evicted.
void Trim(const Key& keep) {
    CacheState& s = State();
    while (s.bytes > s.budget) {
        auto victim = s.entries.end();
        for (auto it = s.entries.begin(); it != s.entries.end(); ++it)
            if (it->second.bytes > 0 && !(it->first == keep) &&
                (victim == s.entries.end() || it->second.lastUse < victim->second.lastUse))
                victim = it;
        if (victim == s.entries.end()) return;
        victim->first.renderer->DestroyTexture(victim->second.texture);
        s.bytes -= victim->second.bytes;
        s.entries.erase(victim);
    }
}
}  // namespace

int SpriteTextures::BucketSize(int pixels) {
    if (pixels <= 0) return 0;
    pixels = std::min(pixels, MAX_SIDE);
    const int step = pixels > 256 ? 8 : 4;
    return std::min((pixels + step - 1) / step * step, MAX_SIDE);
}

TextureId SpriteTextures::Get(Renderer& renderer, const Sprite& sprite, int width, int height) {
    // Very large requests shrink uniformly so the aspect ratio survives the cap.
    if (width > MAX_SIDE || height > MAX_SIDE) {
        const float f = float(MAX_SIDE) / float(std::max(width, height));
        width = std::max(1, int(float(width) * f));
        height = std::max(1, int(float(height) * f));
    }
    const int bw = BucketSize(width), bh = BucketSize(height);
    if (bw == 0 || bh == 0) return 0;
    CacheState& s = State();
    const Key key{&renderer, sprite.id(), bw, bh};
    if (auto it = s.entries.find(key); it != s.entries.end()) {
        it->second.lastUse = ++s.clock;
        return it->second.texture;
    }
    // Rasterised at the size first asked for within the bucket: a sprite that is not tweened is drawn 1:1.
    std::string error;
    Image image = SvgRasterizer::Rasterize(sprite.svg(), width, height, &error);
    Entry entry;
    entry.lastUse = ++s.clock;
    if (!image.Empty()) entry.texture = renderer.CreateTexture(image);
    if (entry.texture == 0) {
        Log::Error("sprite '" + sprite.name() + "' cannot be drawn at " + std::to_string(width) + "x" +
                   std::to_string(height) +
                   (error.empty() ? std::string(": texture upload failed") : ": " + error));
    } else {
        entry.bytes = size_t(image.width) * size_t(image.height) * 4;
        s.bytes += entry.bytes;
    }
    const TextureId texture = entry.texture;
    s.entries.emplace(key, entry);
    Trim(key);
    return texture;
}

void SpriteTextures::Clear(Renderer& renderer) {
    CacheState& s = State();
    for (auto it = s.entries.begin(); it != s.entries.end();) {
        if (it->first.renderer != &renderer) {
            ++it;
            continue;
        }
        if (it->second.texture) renderer.DestroyTexture(it->second.texture);
        s.bytes -= it->second.bytes;
        it = s.entries.erase(it);
    }
}

void SpriteTextures::SetBudget(size_t bytes) {
    State().budget = bytes;
    Trim(Key{nullptr, 0, 0, 0});
}

size_t SpriteTextures::CachedBytes() {
    return State().bytes;
}

size_t SpriteTextures::CachedTextures(const Renderer& renderer) {
    size_t n = 0;
    for (auto& [key, entry] : State().entries)
        if (key.renderer == &renderer && entry.texture) ++n;
    return n;
}

}  // namespace engine
