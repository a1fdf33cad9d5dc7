/*
 * Draws frames through an SDL_Renderer, onto a window or an offscreen surface. Clear, DrawTexture,
 * FillRect and SetClip only record commands in frame_; Present compares them with screen_, the
 * frame before, and has Execute replay them only when they differ. ReadPixels may execute the
 * recorded frame early and sets frameExecuted_, so that Present does not replay it. Textures are
 * kept by id, and one destroyed while a recorded frame may still draw it waits in doomed_ until
 * that frame is finished or dropped.
 */
#include "engine/backend/sdl_renderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl_video.hpp"
#include "engine/render/dynamic_texture.hpp"
#include "engine/sprite/sprite.hpp"

namespace engine {
namespace {
Uint8 Channel(float v) {
    // The clamp comes first because a value above 255 would wrap round in a Uint8. A channel of
    // 0.5 gives 127.5, rounded to 128.
    return Uint8(std::lround(Mathf::Clamp01(v) * 255.f));
}

SDL_Rect ToSdlRect(const Rect& r) {
    const int x0 = int(std::lround(r.x)), y0 = int(std::lround(r.y));
    return {x0, y0, int(std::lround(r.x + r.width)) - x0, int(std::lround(r.y + r.height)) - y0};
}

void Fail(std::string* error, const std::string& what) {
    // SDL_GetError holds the latest error, so Fail has to run before another SDL call replaces it.
    if (error) *error = what + ": " + SDL_GetError();
}
}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::CreateWindow(const std::string& title, int logicalW, int logicalH,
                                                       int windowW, int windowH, bool vsync,
                                                       std::string* error) {
    if (logicalW <= 0 || logicalH <= 0 || windowW <= 0 || windowH <= 0) {
        if (error) *error = "window and logical sizes must be positive";
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // From here on, each early return leaves the cleaning up to the destructor, which frees
    // whatever r holds by then. videoHeld_ is therefore set as soon as Acquire succeeds, so that
    // Release matches it.
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    if (!SdlVideo::Acquire(error)) return nullptr;
    r->videoHeld_ = true;
    r->window_ = SdlVideo::CreateWindow(title, windowW, windowH, error);
    if (!r->window_) return nullptr;
    r->renderer_ = SDL_CreateRenderer(r->window_, -1,
                                      SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    // Without an accelerated renderer the game still runs on the software one, which is asked for
    // without vsync.
    if (!r->renderer_) r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!r->renderer_) {
        Fail(error, "cannot create a renderer for the window");
        return nullptr;
    }
    SDL_RendererInfo info{};
    // The flags are read back because an accelerated request does not show which kind of renderer
    // was granted.
    if (SDL_GetRendererInfo(r->renderer_, &info) == 0)
        r->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // The game always draws at its logical size; SDL scales it into the window and maps mouse events back.
    if (SDL_RenderSetLogicalSize(r->renderer_, logicalW, logicalH) != 0) {
        Fail(error, "cannot set the logical size");
        return nullptr;
    }
    r->width_ = logicalW;
    r->height_ = logicalH;
    SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int w, int h, std::string* error) {
    if (w <= 0 || h <= 0) {
        if (error)
            *error = "offscreen size must be positive, not " + std::to_string(w) + "x" + std::to_string(h);
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!r->surface_) {
        Fail(error, "cannot create an offscreen surface");
        return nullptr;
    }
    // The renderer draws straight into surface_, which must outlive it; the destructor frees them
    // in that order.
    r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
    if (!r->renderer_) {
        Fail(error, "cannot create an offscreen renderer");
        return nullptr;
    }
    r->software_ = true;
    r->width_ = w;
    r->height_ = h;
    SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
    return r;
}

// The order matters: the sprite and dynamic textures are let go while the renderer and the texture
// table still work, then the remaining textures, the renderer they belong to, the surface or
// window it draws on, and the video subsystem last.
SdlRenderer::~SdlRenderer() {
    if (renderer_) {
        SpriteTextures::Clear(*this);
        DynamicTexture::ReleaseAll(*this);
        // Textures waiting in doomed_ are still in this table, so they are freed here as well.
        for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
        SDL_DestroyRenderer(renderer_);
    }
    textures_.clear();
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoHeld_) SdlVideo::Release();
}

TextureId SdlRenderer::CreateTexture(const Image& image) {
    // SDL will read width * height * 4 bytes, so a shorter buffer is refused with id 0.
    if (image.Empty() || image.rgba.size() < size_t(image.width) * size_t(image.height) * 4) return 0;
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         image.width, image.height);
    if (!tex) return 0;
    // SDL copies the pixels here; the image need not outlive the call.
    if (SDL_UpdateTexture(tex, nullptr, image.rgba.data(), image.width * 4) != 0) {
        SDL_DestroyTexture(tex);
        return 0;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    TextureId id = nextTexture_++;
    if (id == 0) id = nextTexture_++;  // 0 means no texture, also after wrapping
    textures_[id] = Texture{tex, image.width, image.height};
    return id;
}

void SdlRenderer::DestroyTexture(TextureId id) {
    // A call recorded earlier in this frame may draw it: it goes once the frame is made.
    if (!frame_.Empty() && !frameExecuted_) {
        doomed_.push_back(id);
        return;
    }
    DestroyNow(id);
}

void SdlRenderer::DestroyNow(TextureId id) {
    auto it = textures_.find(id);
    // An unknown id is ignored, so a texture listed twice in doomed_ is destroyed once.
    if (it == textures_.end()) return;
    SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
}

float SdlRenderer::PixelScale() const {
    // A window scales the logical frame into itself (see CreateWindow); offscreen it is drawn 1:1.
    float sx = 1, sy = 1;
    if (window_) SDL_RenderGetScale(renderer_, &sx, &sy);
    const float k = std::min(sx, sy);
    // Only shrinking is reported: a logical width of 1280 shown 640 pixels wide gives 0.5, while
    // an enlarged frame gives 1.
    return k > 0 && k < 1 ? k : 1.f;
}

Vector2 SdlRenderer::TextureSize(TextureId id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? Vector2{} : Vector2{float(it->second.width), float(it->second.height)};
}

void SdlRenderer::Clear(Color color) {
    // A clear starts the frame's picture afresh: what was recorded before it will never be made.
    frame_.Reset();
    // The commands these textures were waiting for have just been dropped.
    for (TextureId id : doomed_) DestroyNow(id);
    doomed_.clear();
    frameExecuted_ = false;
    frame_.AddClear(color);
}

void SdlRenderer::DrawTexture(TextureId id, const DrawParams& params) {
    // An unknown id or an empty rectangle is left out of the list, so it cannot make the frame
    // differ from the one before. A texture waiting in doomed_ still counts as known.
    if (textures_.count(id) && params.dst.width > 0 && params.dst.height > 0) frame_.AddTexture(id, params);
}

void SdlRenderer::FillRect(Rect dst, Color color, float angleClockwise) {
    if (dst.width > 0 && dst.height > 0 && color.a > 0) frame_.AddFill(dst, color, angleClockwise);
}

// The clip is recorded among the draws and applies to the commands that follow it.
void SdlRenderer::SetClip(const Rect* screen) { frame_.AddClip(screen); }

// Replays the commands in the order they were recorded, which decides what covers what.
void SdlRenderer::Execute(const DrawList& list) {
    for (const DrawList::Command& c : list.commands()) {
        switch (c.kind) {
            case DrawList::Kind::Clear:
                SDL_SetRenderDrawColor(renderer_, Channel(c.color.r), Channel(c.color.g), Channel(c.color.b),
                                       Channel(c.color.a));
                SDL_RenderClear(renderer_);
                break;
            case DrawList::Kind::Texture: ExecuteTexture(c); break;
            case DrawList::Kind::Fill: ExecuteFill(c.rect, c.color, c.angleClockwise); break;
            case DrawList::Kind::Clip: ExecuteClip(&c.rect); break;
            case DrawList::Kind::NoClip: ExecuteClip(nullptr); break;
        }
    }
    // The next frame starts without a clip, as a frame drawn directly would.
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Nothing is left to replay that could need these textures.
    for (TextureId id : doomed_) DestroyNow(id);
    doomed_.clear();
}

void SdlRenderer::ExecuteTexture(const DrawList::Command& c) {
    auto it = textures_.find(c.texture);
    // The texture may have been destroyed since the command was recorded; the draw is then
    // skipped.
    if (it == textures_.end()) return;
    SDL_Texture* tex = it->second.texture;
    // Colour and alpha stay set on an SDL texture, so they are set for each draw; otherwise the
    // tint of the previous one would carry over.
    SDL_SetTextureColorMod(tex, Channel(c.color.r), Channel(c.color.g), Channel(c.color.b));
    SDL_SetTextureAlphaMod(tex, Channel(c.color.a));
    SDL_Rect src{};
    const SDL_Rect* srcPtr = nullptr;
    if (c.hasSrc) {
        // The source is snapped to whole texels, while the destination keeps its fractions.
        src = ToSdlRect(c.src);
        srcPtr = &src;
    }
    const SDL_FRect dst{c.rect.x, c.rect.y, c.rect.width, c.rect.height};
    const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
    // The plain copy serves the unturned, unflipped case. In the other call, the null centre makes
    // SDL turn the picture about the middle of dst.
    if (c.angleClockwise == 0 && flip == 0)
        SDL_RenderCopyF(renderer_, tex, srcPtr, &dst);
    else
        SDL_RenderCopyExF(renderer_, tex, srcPtr, &dst, c.angleClockwise, nullptr, SDL_RendererFlip(flip));
}

void SdlRenderer::ExecuteFill(Rect dst, Color color, float angleClockwise) {
    if (dst.width <= 0 || dst.height <= 0 || color.a <= 0) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    if (angleClockwise == 0) {
        const SDL_FRect r{dst.x, dst.y, dst.width, dst.height};
        SDL_RenderFillRectF(renderer_, &r);
        return;
    }
    // Turned rectangles are two triangles; with y down, a positive angle turns clockwise on screen.
    const float rad = angleClockwise * Mathf::Deg2Rad, cs = std::cos(rad), sn = std::sin(rad);
    const Vector2 c = dst.Center();
    const float hw = dst.width / 2, hh = dst.height / 2;
    const SDL_Color col{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    SDL_Vertex v[4];
    const float corners[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    for (int i = 0; i < 4; ++i) {
        const float dx = corners[i][0], dy = corners[i][1];
        // At 90 degrees cs is 0 and sn is 1, so the top left corner of a 4x2 rectangle, (-2, -1)
        // from the centre, moves to (1, -2): the top right of the turned shape.
        v[i].position = {c.x + dx * cs - dy * sn, c.y + dx * sn + dy * cs};
        v[i].color = col;
        v[i].tex_coord = {0, 0};
    }
    // The corners run clockwise from the top left, and the two triangles share the diagonal from
    // corner 0 to corner 2.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

void SdlRenderer::ExecuteClip(const Rect* screen) {
    if (!screen) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Rounding can empty a thin clip: x = 10.1 with width 0.3 has both edges at 10 and so hides
    // everything.
    SDL_Rect r = ToSdlRect(*screen);
    // SDL reads an empty clip rectangle as "no clip"; a one-pixel box off screen clips everything.
    if (r.w <= 0 || r.h <= 0) r = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

// Finishes the frame and tells whether it was sent out; a frame equal to the one before is neither
// replayed nor presented. The caller records the complete picture each time, since the next frame
// starts from an empty list.
bool SdlRenderer::Present() {
    // While screenValid_ is false, the frame is drawn even if the two lists match.
    const bool same = screenValid_ && frame_ == screen_;
    if (!same && !frameExecuted_) Execute(frame_);
    // A frame that ReadPixels has executed is presented even when it is unchanged, because it has
    // already been drawn into the target.
    if (!same || frameExecuted_) {
        if (window_)
            SDL_RenderPresent(renderer_);
        else
            SDL_RenderFlush(renderer_);
    }
    // Execute does this too, but it did not run for an unchanged frame, whose textures would
    // otherwise keep waiting.
    for (TextureId id : doomed_) DestroyNow(id);
    doomed_.clear();
    const bool shown = !same || frameExecuted_;
    // The frame just finished becomes the one the next is compared with.
    screen_.Swap(frame_);
    frame_.Reset();
    frameExecuted_ = false;
    screenValid_ = true;
    return shown;
}

Image SdlRenderer::ReadPixels() {
    // The picture asked for is the frame recorded so far.
    if (!frameExecuted_ && !frame_.Empty()) {
        Execute(frame_);
        // Stays set until Present or Clear; in the meantime DestroyTexture need not wait and
        // destroys at once.
        frameExecuted_ = true;
    }
    if (!window_) {
        Image image = Image::Blank(width_, height_);
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), width_ * 4) !=
            0)
            return {};
        return image;
    }
    // The window's pixels are at its own size: lift the logical mapping for the read, then put it back.
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    int w = 0, h = 0;
    Image image;
    // The picture has the window's real size: a 1280x720 frame in a window of 1920x1080 pixels is
    // read as 1920x1080.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) {
        image = Image::Blank(w, h);
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), w * 4) != 0)
            image = {};
    }
    // Also done after a failed read, since later draws and mouse positions rely on the logical
    // size.
    SDL_RenderSetLogicalSize(renderer_, width_, height_);
    return image;
}

std::unique_ptr<Renderer> CreateWindowRenderer(const std::string& title, int logicalW, int logicalH,
                                               int windowW, int windowH, std::string* error) {
    // Windows made through this function ask for vsync.
    return SdlRenderer::CreateWindow(title, logicalW, logicalH, windowW, windowH, true, error);
}

std::unique_ptr<Renderer> CreateOffscreenRenderer(int w, int h, std::string* error) {
    return SdlRenderer::CreateOffscreen(w, h, error);
}

}  // namespace engine
