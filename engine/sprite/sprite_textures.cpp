#include <algorithm>
#include <chrono>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/backend/svg_rasterizer.hpp"
#include "engine/core/log.hpp"
#include "engine/render/raster_budget.hpp"
#include "engine/sprite/sprite.hpp"

namespace engine {
namespace {
constexpr int MAX_SIDE = 4096;
// A scaled-down window still keeps at least this many bytes (a few scenes' worth at a quarter of the pixels).
constexpr size_t MIN_SCALED_BUDGET_BYTES = size_t(8) << 20;

struct Key {
    Renderer* renderer;
    uint64_t sprite;
    bool operator==(const Key&) const = default;
};
struct KeyHash {
    size_t operator()(const Key& k) const {
        return std::hash<const void*>()(k.renderer) * 1000003u ^ std::hash<uint64_t>()(k.sprite);
    }
};
struct Entry {
    int width = 0;
    int height = 0;
    TextureId texture = 0;  // 0: rasterisation failed, remembered so it is reported once
    size_t bytes = 0;
    uint64_t lastUse = 0;
};
// A large picture made a band of rows at a time over several frames (see SpriteTextures::Get).
struct Pending {
    int width = 0;
    int height = 0;
    Image image;
    int nextRow = 0;
};
struct CacheState {
    // Every texture of one sprite on one renderer, at the sizes it was rasterised at.
    std::unordered_map<Key, std::vector<Entry>, KeyHash> sprites;
    std::unordered_map<Key, Pending, KeyHash> pending;
    size_t bytes = 0;
    size_t budget = SpriteTextures::DEFAULT_BUDGET_BYTES;
    uint64_t clock = 0;
    SpriteTextures::Counters counters;
};
CacheState& TheCache() {
    static CacheState state;
    return state;
}

void Drop(Renderer& renderer, const Entry& e) {
    if (e.texture) renderer.DestroyTexture(e.texture);
    TheCache().bytes -= e.bytes;
}

// A texture of side `have` serves a drawn side `want` when it is at least as large and at most about twice as
// large: scaled down by the renderer it still looks sharp.
bool Serves(int have, int want) {
    return have >= want && have <= 2 * want + 2;
}

// The side to rasterise a missing size want at, given the sprite's textures (see SpriteTextures::Get).
int RoomToGrow(const std::vector<Entry>& list, int want, int Entry::*side) {
    int smaller = 0, larger = 0;
    for (const Entry& e : list) {
        const int have = e.*side;
        if (have < want) smaller = std::max(smaller, have);
        if (have > want && (larger == 0 || have < larger)) larger = have;
    }
    int size = SpriteTextures::BucketSize(std::max(want, 2 * smaller));
    if (larger > 0) size = std::min(size, larger / 2);  // the larger texture serves from about its half up
    return std::clamp(size, want, MAX_SIDE);
}

// Evicts the least recently used textures until the cache fits its budget; keep is never evicted.
void Trim(TextureId keep, size_t budget) {
    CacheState& s = TheCache();
    while (s.bytes > budget) {
        std::vector<Entry>* victimList = nullptr;
        size_t victimIndex = 0;
        Renderer* victimRenderer = nullptr;
        for (auto& [key, list] : s.sprites)
            for (size_t i = 0; i < list.size(); ++i)
                if (list[i].bytes > 0 && list[i].texture != keep &&
                    (!victimList || list[i].lastUse < (*victimList)[victimIndex].lastUse)) {
                    victimList = &list;
                    victimIndex = i;
                    victimRenderer = key.renderer;
                }
        if (!victimList) return;
        Drop(*victimRenderer, (*victimList)[victimIndex]);
        victimList->erase(victimList->begin() + long(victimIndex));
    }
}
}  // namespace

int SpriteTextures::BucketSize(int pixels) {
    if (pixels <= 0) return 0;
    pixels = std::min(pixels, MAX_SIDE);
    if (pixels <= 8) return 8;
    // Steps of a quarter of the power of two below: four sizes an octave, at most a quarter too large.
    int octave = 8;
    while (octave * 2 <= pixels) octave *= 2;
    const int step = octave / 4;
    return std::min((pixels + step - 1) / step * step, MAX_SIDE);
}

TextureId SpriteTextures::Get(Renderer& renderer, const Sprite& sprite, int width, int height) {
    // A window that shows the frame scaled down gets pictures of the size it shows (callers take the
    // texture's own size for source rectangles).
    if (const float k = renderer.PixelScale(); k < 1) {
        width = std::max(1, int(std::lround(float(width) * k)));
        height = std::max(1, int(std::lround(float(height) * k)));
    }
    // Very large requests shrink uniformly so the aspect ratio survives the cap.
    if (width > MAX_SIDE || height > MAX_SIDE) {
        const float f = float(MAX_SIDE) / float(std::max(width, height));
        width = std::max(1, int(float(width) * f));
        height = std::max(1, int(float(height) * f));
    }
    if (width <= 0 || height <= 0) return 0;
    CacheState& s = TheCache();
    std::vector<Entry>& list = s.sprites[Key{&renderer, sprite.id()}];
    // The smallest texture that serves both sides.
    Entry* best = nullptr;
    for (Entry& e : list)
        if (Serves(e.width, width) && Serves(e.height, height) &&
            (!best || size_t(e.width) * size_t(e.height) < size_t(best->width) * size_t(best->height)))
            best = &e;
    if (best) {
        best->lastUse = ++s.clock;
        return best->texture;
    }
    // A frame that has used its time for pictures (see RasterBudget) draws this sprite from a texture of
    // another size, or not at all, and leaves the rasterising to a later frame.
    auto nearest = [&]() -> TextureId {
        Entry* n = nullptr;
        for (Entry& e : list)
            if (e.texture && (!n || std::abs(e.width - width) < std::abs(n->width - width))) n = &e;
        if (!n) return 0;
        n->lastUse = ++s.clock;
        return n->texture;
    };
    if (RasterBudget::Spent()) {
        RasterBudget::Defer();
        return nearest();
    }
    auto started = std::chrono::steady_clock::now();
    auto charge = [&] {
        RasterBudget::Charge(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
    };
    // A sprite asked for the first time is rasterised at exactly that size, so one that stays put is drawn
    // 1:1. Once it is drawn at sizes its textures do not serve (a scale tween, or many copies growing in one
    // after the other), the new texture is made with room to grow: at least twice the next smaller texture,
    // and a coarse bucket at that, but not past what the next larger texture serves. It replaces the smaller
    // textures it serves. A growing sprite is so rasterised about once an octave, not once per animated size.
    int rw = width, rh = height;
    if (!list.empty()) {
        rw = RoomToGrow(list, width, &Entry::width);
        rh = RoomToGrow(list, height, &Entry::height);
    }
    const Key key{&renderer, sprite.id()};
    std::string error;
    Image image;
    // Under a frame limit a large picture is made in bands of rows, one band at a time while the frame has
    // time, and shown once whole; until then a texture of another size stands in.
    if (RasterBudget::Limit() > 0 && size_t(rw) * size_t(rh) > 2 * BAND_PIXELS) {
        Pending& p = s.pending[key];
        if (p.width != rw || p.height != rh) p = Pending{rw, rh, Image{}, 0};
        const int rows = std::max(8, int(BAND_PIXELS / size_t(rw)));
        bool cut = true;
        do {  // bands while the frame has time, at least one
            const auto bandStarted = std::chrono::steady_clock::now();
            Vector2 whole;
            Image band = SvgRasterizer::RasterizeRows(sprite.svg(), rw, rh, p.nextRow, rows, &whole, &error);
            RasterBudget::Charge(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - bandStarted)
                    .count());
            if (band.Empty()) {
                cut = false;
                break;
            }
            if (p.nextRow == 0) p.image = Image::Blank(int(whole.x), int(whole.y));
            if (band.width == p.image.width && p.nextRow + band.height <= p.image.height)
                std::copy(band.rgba.begin(), band.rgba.end(),
                          p.image.rgba.begin() + long(size_t(p.nextRow) * size_t(band.width) * 4));
            p.nextRow += band.height;
        } while (p.nextRow < p.image.height && !RasterBudget::Spent());
        if (!cut && p.nextRow == 0) {
            s.pending.erase(key);  // not one to cut into bands: made whole below
        } else if (!cut) {
            s.pending.erase(key);
            Log::Error("sprite '" + sprite.name() + "' cannot be drawn at " + std::to_string(rw) + "x" +
                       std::to_string(rh) + ": " + error);
            return nearest();
        } else if (p.nextRow < p.image.height) {
            RasterBudget::Defer();
            return nearest();
        } else {
            image = std::move(p.image);
            s.pending.erase(key);
        }
        started = std::chrono::steady_clock::now();  // the bands are charged already
    }
    if (image.Empty()) image = SvgRasterizer::Rasterize(sprite.svg(), rw, rh, &error);
    // The new texture replaces the smaller ones it serves.
    for (size_t i = list.size(); i-- > 0;)
        if (list[i].width <= rw && list[i].height <= rh && Serves(rw, list[i].width) &&
            Serves(rh, list[i].height)) {
            Drop(renderer, list[i]);
            list.erase(list.begin() + long(i));
        }
    ++s.counters.rasterisations;
    Entry entry;
    entry.width = rw;
    entry.height = rh;
    entry.lastUse = ++s.clock;
    if (!image.Empty()) entry.texture = renderer.CreateTexture(image);
    if (entry.texture == 0) {
        Log::Error("sprite '" + sprite.name() + "' cannot be drawn at " + std::to_string(rw) + "x" +
                   std::to_string(rh) +
                   (error.empty() ? std::string(": texture upload failed") : ": " + error));
    } else {
        entry.bytes = size_t(image.width) * size_t(image.height) * 4;
        s.bytes += entry.bytes;
        s.counters.rasterisedBytes += entry.bytes;
    }
    charge();
    const TextureId texture = entry.texture;
    list.push_back(entry);
    // The cap is for a screen's worth of pixels: a window that shows the frame at a smaller scale draws
    // the same scenes with that many fewer texture bytes, and keeps as many fewer.
    const float k = renderer.PixelScale();
    const size_t least = std::min(s.budget, MIN_SCALED_BUDGET_BYTES);
    if (texture) Trim(texture, std::max(least, size_t(double(s.budget) * double(k) * double(k))));
    return texture;
}

void SpriteTextures::Clear(Renderer& renderer) {
    CacheState& s = TheCache();
    for (auto it = s.sprites.begin(); it != s.sprites.end();) {
        if (it->first.renderer != &renderer) {
            ++it;
            continue;
        }
        for (const Entry& e : it->second) Drop(renderer, e);
        it = s.sprites.erase(it);
    }
    for (auto it = s.pending.begin(); it != s.pending.end();)
        it = it->first.renderer == &renderer ? s.pending.erase(it) : std::next(it);
}

void SpriteTextures::SetBudget(size_t bytes) {
    TheCache().budget = bytes;
    Trim(0, bytes);
}

size_t SpriteTextures::CachedBytes() {
    return TheCache().bytes;
}

size_t SpriteTextures::CachedTextures(const Renderer& renderer) {
    size_t n = 0;
    for (auto& [key, list] : TheCache().sprites)
        if (key.renderer == &renderer)
            for (const Entry& e : list)
                if (e.texture) ++n;
    return n;
}

SpriteTextures::Counters SpriteTextures::GetCounters() {
    return TheCache().counters;
}

}  // namespace engine
