#pragma once
// The text engine of runs without fonts: fixed-width metrics (half the pixel size a character, 1.25 times
// the pixel size a line) and pictures without ink. Layout code then still gets stable sizes.
#include "engine/text/text_engine.hpp"

namespace engine {

class NullTextEngine : public TextEngine {
public:
    /// Pixel size of the text laid out with fixed-width metrics.
    Vector2 Measure(std::string_view utf8, const TextStyle& style, float maxWidth) override;
    /// A fully transparent picture of the measured size.
    Image Render(std::string_view utf8, const TextStyle& style, float maxWidth, TextAlign align) override;
    /// Nothing: without fonts there is no shaping.
    std::vector<ShapedGlyph> Shape(std::string_view utf8, Script script, int pixelSize) override;
};

}  // namespace engine
