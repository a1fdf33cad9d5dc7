#pragma once
// Sprites from SVG files. A sprite knows its natural size (from the SVG's width/height or viewBox) with no
// renderer at all: bounds in world units are that size at 100 pixels per unit. With a renderer it is
// rasterised at the size it is drawn at and cached (see SpriteTextures).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class Sprite {
  public:
    /// Pixels per world unit of every sprite.
    static constexpr float PIXELS_PER_UNIT = 100.f;

    Sprite(std::string name, std::string svgText, Vector2 pixelSize, Vector2 pivot = {0.5f, 0.5f});
    const std::string& name() const { return name_; }
    /// The SVG document.
    const std::string& svg() const { return svg_; }
    /// Natural size in pixels.
    Vector2 PixelSize() const { return pixelSize_; }
    /// Natural size in world units (pixels / 100).
    Vector2 WorldSize() const { return pixelSize_ / PIXELS_PER_UNIT; }
    /// Pivot as a fraction of the size from the lower-left corner (0.5, 0.5 is the centre).
    Vector2 pivot() const { return pivot_; }
    /// Unique id for caches.
    uint64_t id() const { return id_; }

    /// Reads the natural size of an SVG document: width/height attributes (px, or unitless), else the
    /// viewBox. Returns false when neither is present or they do not parse.
    static bool ParseSvgSize(const std::string& svgText, Vector2& pixelSize);

  private:
    std::string name_;
    std::string svg_;
    Vector2 pixelSize_;
    Vector2 pivot_;
    uint64_t id_;
};

using SpriteRef = std::shared_ptr<const Sprite>;

/// Loads and keeps sprites by name from the assets folder (assets/sprites/NAME.svg), and named sprite sets
/// (a folder of sprites, e.g. a tile theme).
class SpriteLibrary {
  public:
    /// Sets the folder that holds the sprites (usually ASSETS/sprites).
    static void SetRoot(const std::string& spritesDir);
    /// The sprite "NAME" (file NAME.svg below the root, subfolders allowed: "tiles/straight").
    /// Null, with a logged error, when the file is missing or has no size. The result may be kept.
    static SpriteRef Get(const std::string& name);
    /// A sprite made from SVG text in code (not cached by the library).
    static SpriteRef FromSvg(const std::string& name, const std::string& svgText);
    /// Every sprite of a set: the .svg files of a subfolder, sorted by name.
    static std::vector<SpriteRef> LoadSet(const std::string& folder);
    /// Forgets every cached sprite.
    static void Clear();
};

/// Rasterises sprites for one renderer and caches the textures. A texture serves every drawn size from
/// about half its size up to its size (the renderer scales it down), so a sprite that scales, fades or turns
/// is rasterised near the largest size it is drawn at, not once per animated size.
class SpriteTextures {
  public:
    /// A texture of sprite drawn at about width x height pixels (times the renderer's PixelScale); 0 when
    /// it cannot be made. The texture belongs to the cache: use it for this frame's drawing only.
    static TextureId Get(Renderer& renderer, const Sprite& sprite, int width, int height);
    /// Drops every cached texture (before the renderer goes away).
    static void Clear(Renderer& renderer);

    /// Texture bytes kept before the least recently used textures are dropped. Sized for a phone: one
    /// level at 1080x1920 (background, board, top bar, tiles, ghosts, a dialog) draws about 26 MB of
    /// sprites, so 32 MB holds a scene's pictures with room for the next one's while older ones go.
    /// A window showing the frame at PixelScale k < 1 keeps k * k of it (at least 8 MB): 8 MB for the
    /// desktop's 540x960 window onto 1080x1920.
    static constexpr size_t DEFAULT_BUDGET_BYTES = size_t(32) << 20;
    /// Under a frame limit (RasterBudget), a picture of more than twice this many pixels is made a band
    /// of about this many pixels at a time, over as many frames as it takes.
    static constexpr size_t BAND_PIXELS = 64 * 1024;
    /// Sets the byte budget of the cache (all renderers together) and trims to it at once.
    static void SetBudget(size_t bytes);
    /// Bytes of texture memory the cache holds now.
    static size_t CachedBytes();
    /// Number of textures cached for one renderer.
    static size_t CachedTextures(const Renderer& renderer);
    /// The side a growing sprite is rasterised at: 8 up to 8 px, above that rounded up in steps of a quarter
    /// of the power of two below (four sizes an octave), capped at 4096.
    static int BucketSize(int pixels);

    /// What the cache has made since the program started (all renderers together).
    struct Counters {
        size_t rasterisations = 0;
        size_t rasterisedBytes = 0;
    };
    static Counters GetCounters();
};

}  // namespace engine
