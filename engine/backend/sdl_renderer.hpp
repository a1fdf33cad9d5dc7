#pragma once
// The Renderer over SDL_Renderer: a window (accelerated, with a software fallback) drawn at a fixed
// logical size whatever the window's size, or an offscreen software surface that needs no display.
// The header names SDL types only as opaque ones, so the app can hold a renderer without SDL headers.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.hpp"
#include "engine/render/renderer.hpp"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class SdlRenderer final : public Renderer {
  public:
    /// A window of windowW x windowH pixels that the game sees as logicalW x logicalH (letterboxed to keep
    /// the aspect ratio; mouse events arrive in logical pixels). Null, with *error, when it cannot be made.
    static std::unique_ptr<SdlRenderer> CreateWindow(const std::string& title, int logicalW, int logicalH,
                                                     int windowW, int windowH, bool vsync,
                                                     std::string* error);
    /// A software renderer drawing into a w x h picture in memory; no video subsystem needed.
    static std::unique_ptr<SdlRenderer> CreateOffscreen(int w, int h, std::string* error);
    ~SdlRenderer() override;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    float PixelScale() const override;
    TextureId CreateTexture(const Image& image) override;
    void DestroyTexture(TextureId id) override;
    Vector2 TextureSize(TextureId id) const override;
    void Clear(Color color) override;
    void DrawTexture(TextureId id, const DrawParams& params) override;
    void FillRect(Rect dst, Color color, float angleClockwise = 0) override;
    void SetClip(const Rect* screen) override;
    /// Draws the frame's calls, unless they are the same as those of the frame on screen: a window then
    /// shows nothing new (returns false) and draws nothing.
    bool Present() override;
    void RedrawNextFrame() override { screenValid_ = false; }
    /// Offscreen: the picture at its logical size. Window: the back buffer at the window's pixel size; call
    /// it before Present.
    Image ReadPixels() override;

    /// The window, or null offscreen. Owned by this renderer.
    SDL_Window* window() const { return window_; }
    /// True when drawing goes through SDL's software renderer.
    bool IsSoftware() const { return software_; }
    /// Number of live textures.
    size_t TextureCount() const { return textures_.size(); }

  private:
    SdlRenderer() = default;
    // The frame's calls are recorded and made on SDL here, at Present or ReadPixels.
    void Execute(const DrawList& list);
    void ExecuteTexture(const DrawList::Command& c);
    void ExecuteFill(Rect dst, Color color, float angleClockwise);
    void ExecuteClip(const Rect* screen);
    void DestroyNow(TextureId id);
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen target
    SDL_Renderer* renderer_ = nullptr;
    bool videoHeld_ = false;
    bool software_ = false;
    int width_ = 0;
    int height_ = 0;
    TextureId nextTexture_ = 1;
    std::unordered_map<TextureId, Texture> textures_;
    DrawList frame_;   // calls since the last Present
    DrawList screen_;  // the calls of the picture on screen
    bool screenValid_ = false;
    bool frameExecuted_ = false;           // frame_ was already made on SDL (a picture was read)
    std::vector<TextureId> doomed_;        // destroyed while frame_ may still draw them
};

/// A window renderer (see SdlRenderer::CreateWindow) with vsync; null and *error when it cannot be made.
std::unique_ptr<Renderer> CreateWindowRenderer(const std::string& title, int logicalW, int logicalH,
                                               int windowW, int windowH, std::string* error);
/// An offscreen software renderer of w x h pixels for screenshots; works headless.
std::unique_ptr<Renderer> CreateOffscreenRenderer(int w, int h, std::string* error);

}  // namespace engine
