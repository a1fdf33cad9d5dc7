/*
 * Shapes, measures and draws text in Latin, Devanagari and Bengali with real fonts. Exact pixels
 * depend on the installed fonts, so the tests mostly compare results with each other: measured
 * against rendered size, bold against regular, one alignment against another. Where pixels matter,
 * the bounds of the visible ink are searched. The fixture's tests share one engine, while the last
 * test works on the global engine instance and puts the earlier one back.
 */
#include "engine/backend/sdl_text_engine.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/text/null_text_engine.hpp"
#include "engine/text/utf8.hpp"
#include "engine/backend/png_io.hpp"

namespace {

using engine::Image;
using engine::Script;
using engine::TextAlign;
using engine::TextStyle;

// Finding fonts and opening them is the slow part: one engine serves the whole suite.
class SdlTextEngineTest : public ::testing::Test {
protected:
    // Keeps the error text when creation fails, so that SetUp can report it for each test.
    static void SetUpTestSuite() {
        std::string error;
        engine_ = engine::SdlTextEngine::Create(&error).release();
        if (!engine_) setupError_ = error;
    }
    // The pointer was released from its unique_ptr, so the suite owns the engine and must delete
    // it here.
    static void TearDownTestSuite() {
        delete engine_;
        engine_ = nullptr;
    }
    // A fatal failure in SetUp keeps the test body from running, so Text() can dereference the
    // pointer without a check.
    void SetUp() override { ASSERT_NE(engine_, nullptr) << setupError_; }
    engine::SdlTextEngine& Text() { return *engine_; }

    // Static because GoogleTest builds a new fixture object for each test, while the engine has to
    // outlive them.
    static engine::SdlTextEngine* engine_;
    static std::string setupError_;
};
engine::SdlTextEngine* SdlTextEngineTest::engine_ = nullptr;
std::string SdlTextEngineTest::setupError_;

TextStyle Style(int size, uint32_t rgb = 0xFFFFFF) { return TextStyle{size, false, engine::Color::Hex(rgb)}; }

struct InkBox {
    int left = -1, top = -1, right = -1, bottom = -1;  // inclusive; -1 when there is no ink
    bool Any() const { return left >= 0; }
};

// Finds the bounds of all pixels with alpha above 96 in the columns from fromX up to but not
// including toX; a negative toX means the full width. The threshold leaves out faint antialiased
// edges.
InkBox Ink(const Image& image, int fromX = 0, int toX = -1) {
    if (toX < 0) toX = image.width;
    InkBox box;
    for (int y = 0; y < image.height; ++y)
        for (int x = fromX; x < toX; ++x)
            if (image.At(x, y)[3] > 96) {
                // The first ink pixel sets all four sides. Without this step the -1 markers would
                // win each std::min, and left and top would never move.
                if (!box.Any()) box = {x, y, x, y};
                box.left = std::min(box.left, x), box.right = std::max(box.right, x);
                box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
            }
    return box;
}

TEST_F(SdlTextEngineTest, ShapesIndicConjunctsIntoClustersAndLatinLetterByLetter) {
    struct Case {
        const char* text;
        Script script;
        bool fewerGlyphsThanCodePoints;
    };
    // Conjuncts and vowel signs merge when shaped, so the Indic words must give fewer glyphs than
    // code points; "क्षत्रिय" has eight code points. The Latin words must keep one glyph per
    // letter, "Ghost" five.
    const std::vector<Case> cases = {
        {"क्षत्रिय", Script::Devanagari, true},
        {"हिन्दी", Script::Devanagari, true},
        {"ক্ষমা", Script::Bengali, true},
        {"বন্ধু", Script::Bengali, true},
        {"Ghost", Script::Latin, false},
        {"Tracks", Script::Latin, false},
    };
    for (const Case& c : cases) {
        const std::vector<engine::ShapedGlyph> glyphs = Text().Shape(c.text, c.script, 32);
        const size_t codePoints = engine::CountCodePoints(c.text);
        ASSERT_FALSE(glyphs.empty()) << c.text;
        if (c.fewerGlyphsThanCodePoints)
            EXPECT_LT(glyphs.size(), codePoints) << c.text;
        else
            EXPECT_EQ(glyphs.size(), codePoints) << c.text;
        // A cluster is the byte offset in the source that a glyph came from. Several glyphs may
        // share one, so the offsets may repeat but must not go back.
        uint32_t lastCluster = 0;
        for (const engine::ShapedGlyph& g : glyphs) {
            EXPECT_NE(g.glyph, 0u) << c.text << ": a .notdef box at byte " << g.cluster;
            EXPECT_LT(g.cluster, std::string_view(c.text).size()) << c.text;
            EXPECT_GE(g.cluster, lastCluster) << c.text << ": clusters run left to right";
            lastCluster = g.cluster;
        }
    }
}

TEST_F(SdlTextEngineTest, ShapingWithTheWrongScriptsFontGivesBoxes) {
    // The check above means something only if a font without the glyphs shows up as .notdef.
    const std::vector<engine::ShapedGlyph> glyphs = Text().Shape("हिन्दी", Script::Latin, 32);
    ASSERT_FALSE(glyphs.empty());
    EXPECT_EQ(glyphs.front().glyph, 0u);
}

// Layout relies on Measure while drawing uses Render, so the two must agree to the pixel, even
// when several fonts meet in one line.
TEST_F(SdlTextEngineTest, RendersMixedScriptsAtExactlyTheMeasuredSize) {
    const std::vector<std::string> texts = {"Level 12", "स्तर 12 पूरा", "খেলোয়াড় John", "Hi हिन्दी বাংলা!",
                                            "Ghosts: ৩ / भूत $5"};
    for (const std::string& text : texts) {
        const TextStyle style = Style(28);
        const engine::Vector2 size = Text().Measure(text, style, 0);
        const Image image = Text().Render(text, style, 0, TextAlign::Left);
        EXPECT_GT(size.x, 0) << text;
        EXPECT_EQ(image.width, int(size.x)) << text;
        EXPECT_EQ(image.height, int(size.y)) << text;
        ASSERT_EQ(image.rgba.size(), size_t(image.width) * size_t(image.height) * 4) << text;
        EXPECT_TRUE(Ink(image).Any()) << text;
    }
    // Empty text has no size at all, not the height of one blank line.
    EXPECT_TRUE(Text().Render("", Style(28), 0, TextAlign::Left).Empty());
    EXPECT_EQ(Text().Measure("", Style(28), 0), engine::Vector2(0, 0));
}

// The size triples from 16 to 48; asking only for more than double leaves room for rounding.
TEST_F(SdlTextEngineTest, BiggerPixelSizesMakeBiggerText) {
    const engine::Vector2 small = Text().Measure("ক্ষমা Ghost", Style(16), 0);
    const engine::Vector2 large = Text().Measure("ক্ষমা Ghost", Style(48), 0);
    EXPECT_GT(large.x, small.x * 2);
    EXPECT_GT(large.y, small.y * 2);
}

TEST_F(SdlTextEngineTest, WrapsAtMaxWidthIntoMoreLines) {
    const std::string text = "The ball rolls along the track and catches every ghost on its way";
    const TextStyle style = Style(24);
    const engine::Vector2 oneLine = Text().Measure(text, style, 0);
    // The text is 2.5 times as wide as the limit, so two lines cannot hold it and at least three
    // are needed.
    const float limit = oneLine.x / 2.5f;
    const engine::Vector2 wrapped = Text().Measure(text, style, limit);
    EXPECT_LE(wrapped.x, limit);
    EXPECT_GE(wrapped.y, 3 * oneLine.y);
    const Image image = Text().Render(text, style, limit, TextAlign::Left);
    EXPECT_EQ(image.width, int(wrapped.x));
    EXPECT_EQ(image.height, int(wrapped.y));
    // Explicit line breaks count too, in Hindi as well.
    EXPECT_EQ(Text().Measure("नमस्ते\nदुनिया", style, 0).y, 2 * Text().Measure("नमस्ते दुनिया", style, 0).y);
}

TEST_F(SdlTextEngineTest, AlignsShortLinesLeftCentreOrRight) {
    // The wide second line sets the image width and so gives the "i" room to move. Its own ink has
    // to be cut away before measuring.
    const std::string text = "i\nWWWWWWWW";
    const TextStyle style = Style(30);
    const int lineHeight = int(Text().Measure("i", style, 0).y);
    const auto firstLineInk = [&](TextAlign align) {
        Image image = Text().Render(text, style, 0, align);
        // Rows are stored from the top down, so shortening the height and the pixel data together
        // leaves just the first line.
        image.height = lineHeight;  // only the first line's rows
        image.rgba.resize(size_t(image.width) * size_t(lineHeight) * 4);
        return std::make_pair(Ink(image), image.width);
    };
    const auto [left, width] = firstLineInk(TextAlign::Left);
    const auto [centre, width2] = firstLineInk(TextAlign::Center);
    const auto [right, width3] = firstLineInk(TextAlign::Right);
    ASSERT_TRUE(left.Any() && centre.Any() && right.Any());
    EXPECT_LT(left.right, width / 4);
    EXPECT_NEAR((centre.left + centre.right) / 2.0, width / 2.0, width / 10.0);
    EXPECT_GT(right.left, width * 3 / 4);
}

TEST_F(SdlTextEngineTest, RunsInDifferentFontsShareOneBaseline) {
    // H, म and ম all stand on the baseline: their ink must end on the same row although their fonts
    // have different ascents.
    const TextStyle style = Style(40);
    const std::string latin = "H", hindi = "म", bangla = "ম";
    // The measured widths split the picture into columns, one per letter: H lies before x1, the
    // Hindi letter between x1 and x2, the Bangla one from x2 on.
    const int x1 = int(Text().Measure(latin, style, 0).x);
    const int x2 = x1 + int(Text().Measure(hindi, style, 0).x);
    const Image image = Text().Render(latin + hindi + bangla, style, 0, TextAlign::Left);
    const InkBox h = Ink(image, 0, x1), m = Ink(image, x1, x2), b = Ink(image, x2);
    ASSERT_TRUE(h.Any() && m.Any() && b.Any());
    // Two rows of tolerance allow for antialiasing and for curves that dip slightly below the
    // baseline.
    EXPECT_NEAR(h.bottom, m.bottom, 2);
    EXPECT_NEAR(h.bottom, b.bottom, 2);
}

TEST_F(SdlTextEngineTest, TakesColourFromTheStyleAndCachesPerStyle) {
    const Image red = Text().Render("Ghost हि", Style(32, 0xFF0000), 0, TextAlign::Left);
    const Image blue = Text().Render("Ghost हि", Style(32, 0x0000FF), 0, TextAlign::Left);
    ASSERT_EQ(red.rgba.size(), blue.rgba.size());
    bool sawRed = false, sawBlue = false;
    // Only fully opaque pixels are judged, four bytes at a time as R, G, B, A. A cache that
    // ignored the colour would return the red picture for the blue request, and sawBlue would stay
    // false.
    for (size_t i = 0; i < red.rgba.size(); i += 4) {
        if (red.rgba[i + 3] == 255) sawRed = sawRed || (red.rgba[i] == 255 && red.rgba[i + 2] == 0);
        if (blue.rgba[i + 3] == 255) sawBlue = sawBlue || (blue.rgba[i + 2] == 255 && blue.rgba[i] == 0);
    }
    EXPECT_TRUE(sawRed);
    EXPECT_TRUE(sawBlue);
    // Repeats the first request after another colour was drawn; the result must match byte for
    // byte, whether it is cached or drawn anew.
    const Image again = Text().Render("Ghost हि", Style(32, 0xFF0000), 0, TextAlign::Left);
    EXPECT_EQ(again.rgba, red.rgba);
    // Half-transparent style: the strongest ink is half covered.
    TextStyle faint = Style(32, 0xFF0000);
    faint.color.a = 0.5f;
    const Image half = Text().Render("Ghost हि", faint, 0, TextAlign::Left);
    uint8_t strongest = 0;
    for (size_t i = 3; i < half.rgba.size(); i += 4) strongest = std::max(strongest, half.rgba[i]);
    // Half of 255 is 127.5, so either rounding passes.
    EXPECT_NEAR(strongest, 128, 2);
}

TEST_F(SdlTextEngineTest, BoldIsWider) {
    TextStyle bold = Style(32);
    bold.bold = true;
    for (const char* text : {"Ghost Tracks", "हिन्दी", "বাংলা"})
        EXPECT_GT(Text().Measure(text, bold, 0).x, Text().Measure(text, Style(32), 0).x) << text;
}

TEST_F(SdlTextEngineTest, WritesASampleOfEveryScript) {
    const std::string sample = "Ghost Tracks: Level 12\nहिन्दी: क्षत्रिय स्तर 12\nবাংলা: ক্ষমা খেলোয়াড় John";
    const Image image = Text().Render(sample, Style(36, 0x202020), 0, TextAlign::Left);
    // Lay it on white so the picture is easy to look at.
    Image shown = Image::Blank(image.width + 20, image.height + 20);
    // Fills the alpha bytes as well, which makes the background opaque white.
    for (size_t i = 0; i < shown.rgba.size(); ++i) shown.rgba[i] = 255;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* s = image.At(x, y);
            uint8_t* d = shown.At(x + 10, y + 10);
            // Blends the ink over white by its alpha: a value of 32 stays 32 at alpha 255, becomes
            // 143 at alpha 128, and turns into 255 at alpha 0. Only the three colour bytes are
            // written, so the result stays opaque.
            for (int c = 0; c < 3; ++c) d[c] = uint8_t((s[c] * s[3] + 255 * (255 - s[3])) / 255);
        }
    // The environment variable chooses where the picture goes; without it the file lands in the
    // test's temporary directory.
    const char* wanted = std::getenv("GT_TEXT_SAMPLE");
    const std::string path =
        wanted ? wanted
               : (std::filesystem::path(::testing::TempDir()) / "ghosttracks_text_sample.png").string();
    std::string error;
    ASSERT_TRUE(engine::SavePng(shown, path, &error)) << path << ": " << error;
    // The file read back is the picture drawn, and each of its three lines (Latin, Devanagari,
    // Bengali) left dark ink in its own third.
    const Image back = engine::LoadPng(path, &error);
    ASSERT_EQ(back.width, shown.width) << error;
    ASSERT_EQ(back.height, shown.height);
    EXPECT_TRUE(back.rgba == shown.rgba) << "the file holds other pixels than those drawn";
    // The bands start at row 10 because of the white margin and split the text height evenly into
    // thirds. Full ink is 32 and the background 255, so a red value under 128 means mostly
    // covered; the text is grey, so one channel is enough.
    for (int band = 0; band < 3; ++band) {
        int dark = 0;
        for (int y = 10 + band * image.height / 3; y < 10 + (band + 1) * image.height / 3; ++y)
            for (int x = 0; x < back.width; ++x) dark += back.At(x, y)[0] < 128;
        EXPECT_GT(dark, 200) << "line " << band + 1 << " of the sample is blank";
    }
}

TEST(TextEngineInstance, FallsBackToFixedMetricsUntilAnEngineIsSet) {
    // Another suite may have left its engine in place: put it back afterwards.
    engine::TextEngine* previous = engine::TextEngine::HasInstance() ? &engine::TextEngine::Instance() : nullptr;
    engine::TextEngine::SetInstance(nullptr);
    engine::TextEngine& fallback = engine::TextEngine::Instance();
    // The fallback counts half the size per code point and 1.25 times the size per line. At size
    // 20, "abcd" is 4 x 10 = 40 wide, the three code points of the second line only 30, and two
    // lines are 2 x 25 = 50 high.
    EXPECT_EQ(fallback.Measure("abcd\nक्ष", Style(20), 0), engine::Vector2(40, 50));
    // The fallback's picture has the measured width but is fully transparent or nearly so: no
    // pixel counts as ink.
    const Image blank = fallback.Render("abcd", Style(20), 0, TextAlign::Left);
    EXPECT_EQ(blank.width, 40);
    EXPECT_FALSE(Ink(blank).Any());

    std::string error;
    // Creating the engine also makes it the instance; no SetInstance call is needed.
    std::unique_ptr<engine::TextEngine> real = engine::CreateSdlTextEngine(&error);
    ASSERT_TRUE(real) << error;
    EXPECT_EQ(&engine::TextEngine::Instance(), real.get());
    EXPECT_TRUE(Ink(engine::TextEngine::Instance().Render("abcd", Style(20), 0, TextAlign::Left)).Any());
    // Destroyed before the previous engine is restored, so the next check sees what destruction
    // itself did to the instance.
    real.reset();
    EXPECT_FALSE(engine::TextEngine::HasInstance()) << "a destroyed engine must not stay the instance";
    engine::TextEngine::SetInstance(previous);
}

}  // namespace
