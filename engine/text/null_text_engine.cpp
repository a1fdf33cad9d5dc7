/*
 * Sizes text by counting code points instead of shaping glyphs; Render takes its size from
 * Measure, so the two agree.
 */
#include "engine/text/null_text_engine.hpp"

#include <algorithm>
#include <cmath>

#include "engine/text/line_breaker.hpp"
#include "engine/text/utf8.hpp"

namespace engine {

Vector2 NullTextEngine::Measure(std::string_view utf8, const TextStyle& style, float maxWidth) {
    // Rounded up to whole pixels: size 15 gives an advance of 8 and a line height of 19.
    const float advance = std::ceil(style.pixelSize * 0.5f);
    const auto width = [advance](std::string_view line) { return advance * float(CountCodePoints(line)); };
    const std::vector<std::string> lines = BreakLines(utf8, maxWidth, width);
    float w = 0;
    for (const std::string& line : lines) w = std::max(w, width(line));
    return {w, std::ceil(style.pixelSize * 1.25f) * float(lines.size())};
}

Image NullTextEngine::Render(std::string_view utf8, const TextStyle& style, float maxWidth, TextAlign) {
    const Vector2 size = Measure(utf8, style, maxWidth);
    // Empty text, or text of newlines alone, has no width and gives a default Image.
    if (size.x <= 0 || size.y <= 0) return {};
    return Image::Blank(int(size.x), int(size.y));
}

std::vector<ShapedGlyph> NullTextEngine::Shape(std::string_view, Script, int) { return {}; }

}  // namespace engine
