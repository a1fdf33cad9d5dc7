#pragma once
// Text: lines of UTF-8 shaped with HarfBuzz (through SDL_ttf) and rasterised. A string is split into runs
// of one script and every run is drawn with the font that has its glyphs: Noto Sans for Latin, Noto Sans
// Devanagari for Hindi, Noto Sans Bengali for Bangla.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/image.hpp"

namespace engine {

enum class Script { Latin, Devanagari, Bengali };
enum class TextAlign { Left, Center, Right };

struct TextStyle {
    int pixelSize = 32;
    bool bold = false;
    Color color{};
};

struct TextRun {
    std::string utf8;
    Script script = Script::Latin;
};

/// A glyph as HarfBuzz placed it: font glyph index and the cluster (byte offset of its source text).
struct ShapedGlyph {
    uint32_t glyph = 0;
    uint32_t cluster = 0;
};

/// Splits text into runs of one script. Digits, spaces and punctuation join the run they stand in.
std::vector<TextRun> SplitScriptRuns(std::string_view utf8);

class TextEngine {
public:
    virtual ~TextEngine() = default;
    /// The text engine of the running app (the fonts are found once, at start-up). Without one set, a
    /// NullTextEngine (fixed metrics, no ink) answers.
    static TextEngine& Instance();
    /// Makes engine the one Instance() returns; not owned (the app keeps it alive), null clears it.
    static void SetInstance(TextEngine* engine);
    /// Whether an engine has been set with SetInstance.
    static bool HasInstance();

    /// Pixel size of text laid out in lines: split at '\n' and, when maxWidth > 0, wrapped at spaces to
    /// stay within maxWidth pixels.
    virtual Vector2 Measure(std::string_view utf8, const TextStyle& style, float maxWidth) = 0;
    /// The laid-out text as a picture of exactly the measured size.
    virtual Image Render(std::string_view utf8, const TextStyle& style, float maxWidth, TextAlign align) = 0;
    /// The glyphs HarfBuzz makes of one run in one script; for checks of shaping.
    virtual std::vector<ShapedGlyph> Shape(std::string_view utf8, Script script, int pixelSize) = 0;
};

}  // namespace engine
