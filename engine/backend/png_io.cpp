#include "engine/backend/png_io.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine {

Image ImageFromSurface(SDL_Surface* surface, std::string* error) {
    if (!surface) {
        if (error) *error = "no surface";
        return {};
    }
    SDL_Surface* rgba = surface;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        if (!rgba) {
            if (error) *error = std::string("pixel conversion failed: ") + SDL_GetError();
            return {};
        }
    }
    Image image = Image::Blank(rgba->w, rgba->h);
    if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
    const size_t row = size_t(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.At(0, y),
                    static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch), row);
    if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
    if (rgba != surface) SDL_FreeSurface(rgba);
    return image;
}

bool SavePng(const Image& image, const std::string& path, std::string* error) {
    if (image.Empty() || image.rgba.size() < size_t(image.width) * size_t(image.height) * 4) {
        if (error) *error = "cannot save an empty picture to " + path;
        return false;
    }
    // The surface borrows the picture's bytes; IMG_SavePNG only reads them.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height,
                                           32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        if (error) *error = std::string("cannot wrap the picture: ") + SDL_GetError();
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok && error) *error = "cannot write " + path + ": " + IMG_GetError();
    return ok;
}

Image LoadPng(const std::string& path, std::string* error) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        if (error) *error = "cannot read " + path + ": " + IMG_GetError();
        return {};
    }
    Image image = ImageFromSurface(surface, error);
    SDL_FreeSurface(surface);
    return image;
}

}  // namespace engine
