#include "engine/backend/svg_rasterizer.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/backend/png_io.hpp"

namespace engine {

namespace {
// Replaces the value of attribute `name` inside the root tag [begin, end) of `svg`; false when absent.
bool SetRootAttribute(std::string& svg, size_t begin, size_t& end, const std::string& name, const std::string& value) {
    for (size_t at = svg.find(name + "=\"", begin); at != std::string::npos && at < end;
         at = svg.find(name + "=\"", at + 1)) {
        const char before = svg[at - 1];
        if (before != ' ' && before != '\n' && before != '\t' && before != '\r') continue;  // not stroke-width
        const size_t open = at + name.size() + 2;
        const size_t close = svg.find('"', open);
        if (close == std::string::npos || close >= end) return false;
        svg.replace(open, close - open, value);
        end = end + value.size() - (close - open);
        return true;
    }
    return false;
}

// A document whose root says preserveAspectRatio="none" asks to be stretched to any box. The loader
// scales uniformly to fit, so such a document is given the box's own size: its view box then stretches
// over exactly width x height pixels instead of leaving a thin, partly covered column at one side.
std::string StretchedToBox(const std::string& svgText, int width, int height) {
    const size_t root = svgText.find("<svg");
    if (root == std::string::npos) return svgText;
    size_t end = svgText.find('>', root);
    if (end == std::string::npos) return svgText;
    const std::string tag = svgText.substr(root, end - root);
    if (tag.find("preserveAspectRatio=\"none\"") == std::string::npos || tag.find("viewBox=") == std::string::npos)
        return svgText;
    std::string svg = svgText;
    if (!SetRootAttribute(svg, root, end, "width", std::to_string(width)) ||
        !SetRootAttribute(svg, root, end, "height", std::to_string(height)))
        return svgText;
    return svg;
}
}  // namespace

Image SvgRasterizer::Rasterize(const std::string& svgText, int width, int height, std::string* error) {
    if (width <= 0 || height <= 0) {
        if (error)
            *error = "cannot rasterise an SVG at " + std::to_string(width) + "x" + std::to_string(height);
        return {};
    }
    const std::string svg = StretchedToBox(svgText, width, height);
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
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
