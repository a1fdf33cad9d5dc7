#pragma once
// SVG to pixels through SDL_image's SVG loader. This header is SDL-free so that the sprite cache can use it.
#include <string>

#include "engine/core/math.hpp"
#include "engine/render/image.hpp"

namespace engine {

class SvgRasterizer {
  public:
    /// Rasterises an SVG document to fit width x height pixels, keeping its aspect ratio (so one side may
    /// come out smaller); a document whose root sets preserveAspectRatio="none" fills the box exactly.
    /// Straight-alpha RGBA. Empty image, with the reason in *error, when it fails.
    static Image Rasterize(const std::string& svgText, int width, int height, std::string* error);
    /// Whether the document's markup holds together: one root element, every tag closed by its own end
    /// tag, every quoted value and comment closed. The loader draws whatever it could read of a file cut
    /// short or mangled, so this is checked first. False with "line N: what is wrong" in *error.
    static bool CheckMarkup(const std::string& svgText, std::string* error);
    /// Rows [firstRow, firstRow + rows) of the picture Rasterize(svgText, width, height) makes, as a picture
    /// of their own (fewer rows at the bottom edge), so that a large picture can be made a band at a time;
    /// *size gets the size of the whole picture. Empty, with the reason in *error, when it fails or the
    /// document cannot be cut into bands (a view box of other proportions than the document's size).
    static Image RasterizeRows(const std::string& svgText, int width, int height, int firstRow, int rows,
                               Vector2* size, std::string* error);
};

}  // namespace engine
