#pragma once
// The drawing surface the engine draws a frame on. Screen coordinates are pixels with the origin at
// the top-left corner and y growing downwards. Backends: an SDL window, an offscreen software surface
// (screenshots, also headless) and none (the app simply has no Renderer).
#include <cstdint>

#include "engine/core/math.hpp"
#include "engine/render/image.hpp"

namespace engine {

using TextureId = uint32_t;  // 0 is no texture

struct DrawParams {
    Rect dst;                   // screen pixels, top-left origin
    const Rect* src = nullptr;  // part of the texture in its pixels; null: all of it
    float angleClockwise = 0;   // degrees, about the centre of dst
    bool flipX = false;
    bool flipY = false;
    Color tint{};  // multiplies the texture; alpha multiplies its alpha
};

class Renderer {
public:
    virtual ~Renderer() = default;
    /// Output size in pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    /// Pixels shown per output pixel, at most 1: a window smaller than the output size shows the frame
    /// scaled down, and pictures are then made at the size they are shown, not at the output size.
    virtual float PixelScale() const { return 1.f; }
    /// Uploads a picture; returns 0 when it cannot. The renderer owns the texture until DestroyTexture.
    virtual TextureId CreateTexture(const Image& image) = 0;
    virtual void DestroyTexture(TextureId id) = 0;
    /// Size in pixels of a texture (0, 0 when unknown).
    virtual Vector2 TextureSize(TextureId id) const = 0;
    virtual void Clear(Color color) = 0;
    virtual void DrawTexture(TextureId id, const DrawParams& params) = 0;
    /// A filled rectangle, turned by angleClockwise degrees about its centre.
    virtual void FillRect(Rect dst, Color color, float angleClockwise = 0) = 0;
    /// Limits drawing to a screen rectangle; null lifts the limit.
    virtual void SetClip(const Rect* screen) = 0;
    /// Shows the frame (a window) or keeps it for ReadPixels (offscreen). Returns whether a new picture went
    /// out: a window leaves a frame that draws exactly what is on screen unshown.
    virtual bool Present() = 0;
    /// The next Present shows its frame even when it is unchanged (the window's contents were lost).
    virtual void RedrawNextFrame() {}
    /// The last drawn frame as a picture.
    virtual Image ReadPixels() = 0;
};

}  // namespace engine
