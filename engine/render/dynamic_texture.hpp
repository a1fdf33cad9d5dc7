#pragma once
// DynamicTexture: a picture the program changes while it is shown (a scratch cover, a paint layer).
// The pixels live in memory; after a change, Apply marks them dirty and the next draw on a renderer
// uploads them once, replacing that renderer's old texture. Every live DynamicTexture drops its textures
// when a renderer goes away (ReleaseAll), so nothing dangles.
#include <cstdint>
#include <vector>

#include "engine/render/image.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class DynamicTexture {
  public:
    /// A texture of width x height pixels, all transparent black.
    DynamicTexture(int width, int height);
    ~DynamicTexture();
    DynamicTexture(const DynamicTexture&) = delete;
    DynamicTexture& operator=(const DynamicTexture&) = delete;

    int Width() const { return image_.width; }
    int Height() const { return image_.height; }
    /// The pixels, rows top to bottom; call Apply after changing them.
    Image& pixels() { return image_; }
    const Image& pixels() const { return image_; }
    /// Marks the pixels changed: the next draw uploads them.
    void Apply() { ++version_; }
    /// How many times Apply was called.
    uint64_t version() const { return version_; }
    /// The texture on renderer holding the current pixels, uploaded when they changed since the last
    /// call; 0 when it cannot be made. Valid until the next Apply or this object goes away.
    TextureId TextureFor(Renderer& renderer);
    /// Drops the textures every live DynamicTexture made on renderer (before it goes away).
    static void ReleaseAll(Renderer& renderer);

  private:
    struct Upload {
        Renderer* renderer;
        TextureId id;
        uint64_t version;
    };
    Image image_;
    uint64_t version_ = 1;
    std::vector<Upload> uploads_;
};

}  // namespace engine
