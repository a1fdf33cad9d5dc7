/*
 * Turns UTF-8 text into sizes, pictures and glyph lists. Measure and Render take the same path:
 * they clamp the style, build a cache key, and on a miss let LayOut break the text into lines,
 * with Pieces cutting each line into stretches that one font can draw. Render then blends those
 * pieces onto a blank image. Shape goes its own way, through a HarfBuzz font kept per script.
 * SDL_ttf must be running while a TTF_Font exists, so Create starts it before a font is opened and
 * Impl closes the fonts before stopping it.
 */
#include "engine/backend/sdl_text_engine.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "engine/core/log.hpp"
#include "engine/text/line_breaker.hpp"
#include "engine/text/lru_cache.hpp"
#include "engine/text/script_runs.hpp"
#include "engine/text/utf8.hpp"

namespace engine {
namespace {

// Also the order in which Pieces tries substitute fonts, Latin first. The values index hb[3] and
// used[3], so another script needs those arrays enlarged too.
constexpr Script SCRIPTS[] = {Script::Latin, Script::Devanagari, Script::Bengali};

struct FontCloser {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

struct SurfaceFreer {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFreer>;

// One HarfBuzz font per script, made from the regular face's file, for Shape().
struct HbFont {
    hb_blob_t* blob = nullptr;
    hb_face_t* face = nullptr;
    hb_font_t* font = nullptr;
    HbFont() = default;
    HbFont(const HbFont&) = delete;
    HbFont& operator=(const HbFont&) = delete;
    ~HbFont() {
        if (font) hb_font_destroy(font);
        if (face) hb_face_destroy(face);
        if (blob) hb_blob_destroy(blob);
    }
};

const char* LanguageTag(Script script) {
    switch (script) {
        case Script::Latin: return "en";
        case Script::Devanagari: return "hi";
        case Script::Bengali: return "bn";
    }
    return "en";
}

// Characters that draw nothing and steer shaping: they stay with their neighbours' font.
bool IsDefaultIgnorable(uint32_t cp) {
    return cp == 0x00AD || (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x2060 && cp <= 0x2064) ||
           (cp >= 0xFE00 && cp <= 0xFE0F) || cp == 0xFEFF;
}

// Clamps before scaling, because a channel above 1 would otherwise not fit the byte; 0.5 gives
// 127.5 and rounds to 128.
uint8_t ToByte(float channel) { return uint8_t(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f)); }

// A stretch of one line drawn with one font.
struct Piece {
    std::string text;
    Script script;
    // Borrowed from the font cache, which closes it on eviction, so a piece must not outlive the
    // call that made it.
    TTF_Font* font;
};

}  // namespace

struct SdlTextEngine::Impl {
    FontCatalog catalog;
    // Set only after TTF_Init succeeds, so an Impl dropped earlier does not call TTF_Quit.
    bool ttfStarted = false;
    LruCache<FontPtr> fonts{FONT_CACHE_ENTRIES};
    LruCache<Vector2> measures{MEASURE_CACHE_ENTRIES};
    LruCache<Image> renders{RENDER_CACHE_ENTRIES, RENDER_CACHE_BYTES};
    std::unique_ptr<HbFont> hb[3];
    std::set<std::string> reportedFailures;

    ~Impl() {
        // Members are destroyed only after this body, so the fonts are cleared by hand:
        // TTF_CloseFont must not run after TTF_Quit.
        fonts.Clear();
        if (ttfStarted) TTF_Quit();
    }

    // The set remembers each message already logged. A font that fails to open is not cached and
    // is tried again at each use, which would otherwise flood the log.
    void ReportOnce(const std::string& message) {
        if (reportedFailures.insert(message).second) Log::Error(message);
    }

    TTF_Font* Font(Script script, bool bold, int pixelSize) {
        char key[32];
        std::snprintf(key, sizeof key, "%d|%d|%d", int(script), bold ? 1 : 0, pixelSize);
        if (const FontPtr* found = fonts.Find(key)) return found->get();
        const FontFile& file = catalog.Of(script, bold);
        FontPtr font(TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.index));
        if (!font) {
            ReportOnce("cannot open font " + file.path + ": " + TTF_GetError());
            return nullptr;
        }
        TTF_SetFontScriptName(font.get(), ScriptTag(script));
        TTF_SetFontDirection(font.get(), TTF_DIRECTION_LTR);
        // Thickens the regular outline only where the catalog has no real bold file; a real bold
        // face would be emboldened twice.
        if (bold && !file.realBold) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
        return fonts.Put(key, std::move(font)).get();
    }

    // The pieces of one line: its script runs, each cut further where its font lacks a character that
    // another of the fonts has (Noto Sans Devanagari has no '$', Noto Sans no danda).
    std::vector<Piece> Pieces(std::string_view line, const TextStyle& style) {
        std::vector<Piece> pieces;
        for (TextRun& run : SplitScriptRuns(line)) {
            TTF_Font* own = Font(run.script, style.bold, style.pixelSize);
            // A run whose own font will not open is dropped, adding neither width nor glyphs.
            if (!own) continue;
            for (size_t pos = 0; pos < run.utf8.size();) {
                const size_t start = pos;
                const uint32_t cp = DecodeUtf8(run.utf8, pos);
                Script script = run.script;
                TTF_Font* font = own;
                // When no font has the character it stays with the run's own font. In a Devanagari
                // run, a '$' found only in the Latin font gives three pieces if letters stand on
                // both sides: Devanagari, Latin, Devanagari.
                if (!IsDefaultIgnorable(cp) && !TTF_GlyphIsProvided32(own, cp)) {
                    for (Script other : SCRIPTS) {
                        TTF_Font* f =
                            other == run.script ? nullptr : Font(other, style.bold, style.pixelSize);
                        if (f && TTF_GlyphIsProvided32(f, cp)) {
                            script = other, font = f;
                            break;
                        }
                    }
                }
                // Neighbours with the same font are joined, even across runs, so that SDL_ttf
                // shapes them as one string; conjuncts and vowel signs need their whole cluster.
                if (pieces.empty() || pieces.back().font != font)
                    pieces.push_back({std::string(), script, font});
                pieces.back().text.append(run.utf8, start, pos - start);
            }
        }
        return pieces;
    }

    static int PieceWidth(const Piece& piece) {
        int w = 0, h = 0;
        if (piece.text.empty() || TTF_SizeUTF8(piece.font, piece.text.c_str(), &w, &h) != 0) return 0;
        return w;
    }

    // Adds up piece widths just as Render advances x, so line breaking and drawing agree.
    int LineWidth(std::string_view line, const TextStyle& style) {
        int w = 0;
        for (const Piece& p : Pieces(line, style)) w += PieceWidth(p);
        return w;
    }

    struct Layout {
        std::vector<std::string> lines;
        std::vector<int> widths;
        int width = 0;
        int ascent = 0;   // above the baseline, shared by every line
        int descent = 0;  // below it
        int LineHeight() const { return ascent + descent; }
        int Height() const { return LineHeight() * int(lines.size()); }
    };

    // Breaks the text, then measures each final line again to collect its width and the fonts it
    // uses. The lines and widths vectors stay parallel; text with no lines gives a 0 x 0 layout.
    Layout LayOut(std::string_view utf8, const TextStyle& style, float maxWidth) {
        Layout layout;
        layout.lines = BreakLines(utf8, maxWidth, [&](std::string_view line) {
            return float(LineWidth(line, style));
        });
        // Lines share the metrics of every font the text uses, so they are evenly spaced and the
        // baselines of runs in different fonts line up.
        bool used[3] = {false, false, false};
        for (const std::string& line : layout.lines) {
            int w = 0;
            for (const Piece& p : Pieces(line, style)) {
                used[size_t(p.script)] = true;
                w += PieceWidth(p);
            }
            layout.widths.push_back(w);
            layout.width = std::max(layout.width, w);
        }
        if (layout.lines.empty()) return layout;
        used[size_t(Script::Latin)] = true;  // an empty line still has the height of a Latin one
        for (Script s : SCRIPTS) {
            TTF_Font* f = used[size_t(s)] ? Font(s, style.bold, style.pixelSize) : nullptr;
            if (!f) continue;
            layout.ascent = std::max(layout.ascent, TTF_FontAscent(f));
            // TTF_FontDescent is negative below the baseline, hence the sign. Fonts with ascents
            // 20 and 22 and descents -5 and -8 give 22 + 8 = 30 pixels a line.
            layout.descent = std::max(layout.descent, -TTF_FontDescent(f));
        }
        return layout;
    }

    // Draws one piece's glyphs over the picture with its top-left corner at x, y (straight alpha).
    void Composite(Image& image, const Piece& piece, int x, int y, const TextStyle& style) {
        // Drawn opaque here; the style's alpha is applied once, through alphaScale below.
        const SDL_Color colour{ToByte(style.color.r), ToByte(style.color.g), ToByte(style.color.b), 255};
        SurfacePtr rendered(TTF_RenderUTF8_Blended(piece.font, piece.text.c_str(), colour));
        if (!rendered) return;  // nothing to draw (a run of zero width)
        SurfacePtr rgba(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!rgba) {
            ReportOnce(std::string("cannot convert rendered text: ") + SDL_GetError());
            return;
        }
        const float alphaScale = std::clamp(style.color.a, 0.f, 1.f);
        for (int sy = 0; sy < rgba->h; ++sy) {
            const int dy = y + sy;
            if (dy < 0 || dy >= image.height) continue;
            const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(sy) * size_t(rgba->pitch);
            for (int sx = 0; sx < rgba->w; ++sx) {
                const int dx = x + sx;
                if (dx < 0 || dx >= image.width) continue;
                const uint8_t* src = row + size_t(sx) * 4;
                const float sa = src[3] / 255.f * alphaScale;
                if (sa <= 0) continue;
                uint8_t* dst = image.At(dx, dy);
                const float da = dst[3] / 255.f;
                // Source-over for straight alpha. With sa and da both 0.5, a channel of 255 over 0
                // gives outA 0.75, colour 127.5 / 0.75 = 170 and an alpha byte of 191. The
                // division by outA below is sound because sa is above zero here.
                const float outA = sa + da * (1 - sa);
                for (int c = 0; c < 3; ++c)
                    dst[c] = uint8_t(std::lround((src[c] * sa + dst[c] * da * (1 - sa)) / outA));
                dst[3] = uint8_t(std::lround(outA * 255.f));
            }
        }
    }

    // Builds a script's HarfBuzz font on first use. The slot is filled only on success, so a
    // failed read is tried again at the next call.
    HbFont* Harfbuzz(Script script) {
        std::unique_ptr<HbFont>& slot = hb[size_t(script)];
        if (slot) return slot.get();
        const FontFile& file = catalog.Of(script, false);
        auto made = std::make_unique<HbFont>();
        made->blob = hb_blob_create_from_file_or_fail(file.path.c_str());
        if (!made->blob) {
            ReportOnce("HarfBuzz cannot read font " + file.path);
            return nullptr;
        }
        made->face = hb_face_create(made->blob, unsigned(file.index));
        made->font = hb_font_create(made->face);
        slot = std::move(made);
        return slot.get();
    }
};

namespace {

// Layout and caching key: the same text in the same style and width gives the same result.
std::string CacheKey(std::string_view utf8, const TextStyle& style, float maxWidth, int align) {
    char head[96];
    // The text goes last, after a fixed number of fields, so a '|' inside it cannot make two keys
    // alike. Widths of zero or below all become 0.000.
    std::snprintf(head, sizeof head, "%d|%d|%02x%02x%02x%02x|%.3f|%d|", style.pixelSize, style.bold ? 1 : 0,
                  ToByte(style.color.r), ToByte(style.color.g), ToByte(style.color.b), ToByte(style.color.a),
                  double(maxWidth > 0 ? maxWidth : 0), align);
    std::string key(head);
    key.append(utf8);
    return key;
}

TextStyle Sanitised(const TextStyle& style) {
    TextStyle s = style;
    s.pixelSize = std::max(1, s.pixelSize);
    return s;
}

}  // namespace

std::unique_ptr<SdlTextEngine> SdlTextEngine::Create(std::string* error) {
    FontLocator locator;
    std::optional<FontCatalog> catalog = locator.FindScriptFonts(error);
    if (!catalog) return nullptr;
    auto impl = std::make_unique<Impl>();
    if (TTF_Init() != 0) {
        if (error) *error = std::string("SDL_ttf could not start: ") + TTF_GetError();
        return nullptr;
    }
    impl->ttfStarted = true;
    impl->catalog = std::move(*catalog);
    for (Script s : SCRIPTS) {
        const FontFile& f = impl->catalog.Of(s, false);
        Log::Info("font for " + std::string(ScriptTag(s)) + ": " + f.family + " (" + f.path + ")");
    }
    return std::unique_ptr<SdlTextEngine>(new SdlTextEngine(std::move(impl)));
}

SdlTextEngine::SdlTextEngine(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlTextEngine::~SdlTextEngine() {
    // Unregisters only itself: if another engine has become the instance, that one stays.
    if (HasInstance() && &Instance() == this) SetInstance(nullptr);
}

Vector2 SdlTextEngine::Measure(std::string_view utf8, const TextStyle& rawStyle, float maxWidth) {
    const TextStyle style = Sanitised(rawStyle);
    // Alignment does not change the size, so -1 stands in its place.
    const std::string key = CacheKey(utf8, style, maxWidth, -1);
    if (const Vector2* found = impl_->measures.Find(key)) return *found;
    const Impl::Layout layout = impl_->LayOut(utf8, style, maxWidth);
    return impl_->measures.Put(key, Vector2(float(layout.width), float(layout.Height())));
}

Image SdlTextEngine::Render(std::string_view utf8, const TextStyle& rawStyle, float maxWidth,
                            TextAlign align) {
    const TextStyle style = Sanitised(rawStyle);
    const std::string key = CacheKey(utf8, style, maxWidth, int(align));
    if (const Image* found = impl_->renders.Find(key)) return *found;
    const Impl::Layout layout = impl_->LayOut(utf8, style, maxWidth);
    // Nothing to draw returns an empty image, which is not cached.
    if (layout.width <= 0 || layout.Height() <= 0) return {};
    Image image = Image::Blank(layout.width, layout.Height());
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        int x = 0;
        // A 60-pixel line in a 100-pixel layout starts at 20 when centred and at 40 when
        // right-aligned.
        if (align == TextAlign::Center) x = (layout.width - layout.widths[i]) / 2;
        if (align == TextAlign::Right) x = layout.width - layout.widths[i];
        const int baseline = int(i) * layout.LineHeight() + layout.ascent;
        for (const Piece& piece : impl_->Pieces(layout.lines[i], style)) {
            // Each piece is placed by its own ascent so that baselines meet. With line height 30
            // and shared ascent 22, the second line's baseline is 52, and a font of ascent 20
            // starts at y = 32.
            impl_->Composite(image, piece, x, baseline - TTF_FontAscent(piece.font), style);
            x += Impl::PieceWidth(piece);
        }
    }
    const size_t bytes = image.rgba.size();
    return impl_->renders.Put(key, std::move(image), bytes);
}

std::vector<ShapedGlyph> SdlTextEngine::Shape(std::string_view utf8, Script script, int pixelSize) {
    std::vector<ShapedGlyph> glyphs;
    HbFont* font = impl_->Harfbuzz(script);
    if (!font || utf8.empty()) return glyphs;
    // HarfBuzz units become 1/64 pixel: 24 pixels give 1536. The font is shared by every size of
    // its script, so the scale is set on each call.
    const int scale = std::max(1, pixelSize) * 64;
    hb_font_set_scale(font->font, scale, scale);
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, utf8.data(), int(utf8.size()), 0, int(utf8.size()));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, hb_script_from_string(ScriptTag(script), -1));
    hb_buffer_set_language(buffer, hb_language_from_string(LanguageTag(script), -1));
    hb_shape(font->font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    // After hb_shape, codepoint holds a glyph index, not a character. The array belongs to the
    // buffer, so it is copied before the buffer is destroyed.
    for (unsigned i = 0; i < count; ++i) glyphs.push_back({info[i].codepoint, info[i].cluster});
    hb_buffer_destroy(buffer);
    return glyphs;
}

const FontCatalog& SdlTextEngine::Fonts() const { return impl_->catalog; }

size_t SdlTextEngine::CachedRenderCount() const { return impl_->renders.Size(); }

std::unique_ptr<TextEngine> CreateSdlTextEngine(std::string* error) {
    std::unique_ptr<SdlTextEngine> engine = SdlTextEngine::Create(error);
    // The instance is a bare pointer, while the caller holds the ownership; a failed creation
    // leaves the current instance in place.
    if (engine) TextEngine::SetInstance(engine.get());
    return engine;
}

}  // namespace engine
