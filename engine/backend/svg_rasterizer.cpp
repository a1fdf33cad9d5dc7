#include "engine/backend/svg_rasterizer.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/backend/png_io.hpp"

namespace engine {

Image SvgRasterizer::Rasterize(const std::string& svgText, int width, int height, std::string* error) {
    if (width <= 0 || height <= 0) {
        if (error)
            *error = "cannot rasterise an SVG at " + std::to_string(width) + "x" + std::to_string(height);
        return {};
    }
    SDL_RWops* rw = SDL_RWFromConstMem(svgText.data(), int(svgText.size()));
    if (!rw) {
        if (error) *error = SDL_GetError();
        return {};
    }
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    if (!surface) {
        if (error) *error = std::string("SVG rasterisation failed: ") + IMG_GetError();
        return {};
    }
    Image image = ImageFromSurface(surface, error);
    SDL_FreeSurface(surface);
    return image;
}

}  // namespace engine
