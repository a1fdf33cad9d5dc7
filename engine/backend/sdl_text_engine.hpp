#pragma once
// The text engine on SDL_ttf (shaping by HarfBuzz): every run of one script is drawn with its own font, lines
// are wrapped and aligned, and results are cached. It needs no window, so headless runs use it too. This
// header includes no SDL: the app may include it anywhere.
#include <memory>
#include <string>

#include "engine/backend/font_locator.hpp"
#include "engine/text/text_engine.hpp"

namespace engine {

class SdlTextEngine : public TextEngine {
public:
    /// Starts SDL_ttf and finds the fonts through fontconfig, once. Null, with the reason in *error (naming
    /// the missing font and its Debian package), when that fails.
    static std::unique_ptr<SdlTextEngine> Create(std::string* error);
    /// Closes the fonts and stops SDL_ttf; stops being TextEngine::Instance() if it was.
    ~SdlTextEngine() override;
    SdlTextEngine(const SdlTextEngine&) = delete;
    SdlTextEngine& operator=(const SdlTextEngine&) = delete;

    /// Pixel size of the laid-out text; {0, 0} for empty text.
    Vector2 Measure(std::string_view utf8, const TextStyle& style, float maxWidth) override;
    /// The laid-out text in the style's colour on transparency, exactly the measured size (rounded up).
    Image Render(std::string_view utf8, const TextStyle& style, float maxWidth, TextAlign align) override;
    /// HarfBuzz's glyphs for one run with the regular face of script; clusters are byte offsets into utf8.
    std::vector<ShapedGlyph> Shape(std::string_view utf8, Script script, int pixelSize) override;

    /// The font files in use.
    const FontCatalog& Fonts() const;
    /// Rendered pictures held in the cache.
    size_t CachedRenderCount() const;

    // Rendered pictures are copied into textures by the labels that draw them, so this cache only saves
    // rendering short texts again (buttons, counters, a level's heading) when a scene is built anew: a
    // small cap keeps few copies of pictures that already live as textures.
    static constexpr size_t RENDER_CACHE_ENTRIES = 64;
    static constexpr size_t RENDER_CACHE_BYTES = 2u << 20;
    static constexpr size_t MEASURE_CACHE_ENTRIES = 1024;
    static constexpr size_t FONT_CACHE_ENTRIES = 48;

private:
    struct Impl;
    explicit SdlTextEngine(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

/// Creates the SDL_ttf text engine and makes it TextEngine::Instance(); the caller owns it and keeps it
/// alive while text is drawn. Null, with the reason in *error, when fonts or SDL_ttf are missing.
std::unique_ptr<TextEngine> CreateSdlTextEngine(std::string* error);

}  // namespace engine
