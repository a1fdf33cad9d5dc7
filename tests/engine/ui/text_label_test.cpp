// Text labels: fitting the text to the rect, measuring only after changes, and the cached picture.
#include <memory>

#include "engine/backend/sdl_text_engine.hpp"
#include "engine/render/raster_budget.hpp"
#include "engine/ui/text_size_group.hpp"
#include "tests/engine/ui/ui_test_support.hpp"

using namespace engine;
using uitest::FixedMetricsText;
using uitest::UiFixture;

namespace {

// Measures afresh, apart from the label's own cached result. A width of 0 stands for no wrapping,
// and the 0.01 absorbs float rounding. The style is not bold, so this suits only labels that are
// not bold either.
bool FitsIn(TextEngine& engine, const std::string& text, int size, bool wrap, Vector2 box) {
    const Vector2 m = engine.Measure(text, TextStyle{size, false, Color{}}, wrap ? box.x : 0.f);
    return m.x <= box.x + 0.01f && m.y <= box.y + 0.01f;
}

}  // namespace

class TextLabelTest : public UiFixture {
  protected:
    // Labels made in one test share a canvas: the first call creates it and later calls find it by
    // name. All of them sit at its centre, one over the other.
    TextLabel& MakeLabel(Vector2 size) {
        GameObject* canvas = GameObject::Find("Canvas");
        if (!canvas) canvas = &MakeCanvas("Canvas").gameObject();
        return MakeBox("Label", canvas, {0.5f, 0.5f}, {0, 0}, size)->AddComponent<TextLabel>();
    }
};

TEST_F(TextLabelTest, AutoSizePicksTheLargestSizeThatFitsAndNeverOverflows) {
    // The expected sizes follow from characters half as wide as the size. 17 characters at 48
    // would need 408 of the 400 available, so 47 is the largest; the last text has 82 characters,
    // which need 410 at size 10 but 369 at 9.
    struct Case {
        const char* text;
        bool wrap;
        int expected;  // 0: only the fit properties are checked
    } cases[] = {
        {"Hi", false, 60},                                        // capped by maxSize
        {"Hello there world", false, 47},                         // 17 chars * 0.5 * 47 <= 400
        {"A rather longer line of forty characters", false, 20},  // 40 chars
        {"aaaa bbbb cccc dddd eeee", true, 0},
        {"aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj", true, 0},
        // Even the smallest allowed size overflows: the label goes below it rather than spill.
        {"This text is far too long for the box at any of the sizes that autoSize may choose", false, 9},
    };
    const Vector2 box{400, 100};
    // Indexed by the wrap flag, since wrapped and unwrapped texts reach different sizes. Within
    // each setting the cases must stay ordered from short to long, or the check against the
    // previous size fails.
    int previous[2] = {1000, 1000};  // per wrap setting
    for (const Case& c : cases) {
        TextLabel& label = MakeLabel(box);
        label.SetAutoSize(true, 10, 60);
        label.SetWrap(c.wrap);
        label.SetText(c.text);
        const int size = label.ResolvedFontSize();
        if (c.expected) {
            EXPECT_EQ(size, c.expected) << c.text;
        }
        EXPECT_TRUE(FitsIn(text, c.text, size, c.wrap, box)) << c.text << " at " << size;
        // At 60 the cap sets the size and not the box, so one size larger may well fit: "Hi" would
        // be only 61 wide at 61.
        if (size < 60) {
            EXPECT_FALSE(FitsIn(text, c.text, size + 1, c.wrap, box)) << c.text << " is not the largest";
        }
        const Vector2 measured = label.TextSize();
        EXPECT_LE(measured.x, box.x + 0.01f) << c.text;
        EXPECT_LE(measured.y, box.y + 0.01f) << c.text;
        // Longer text never gets a larger size.
        EXPECT_LE(size, previous[c.wrap]) << c.text;
        previous[c.wrap] = size;
        DestroyImmediate(&label.gameObject());
    }
}

TEST_F(TextLabelTest, FixedSizeShrinksOnlyWhenTheTextWouldOverflow) {
    TextLabel& label = MakeLabel({400, 100});
    label.SetWrap(false);
    label.SetFontSize(30);
    label.SetText("twenty characters!!!");
    EXPECT_EQ(label.ResolvedFontSize(), 30);
    label.SetFontSize(80);
    EXPECT_EQ(label.ResolvedFontSize(), 40);  // 20 chars * 0.5 * 40 = 400
    // Empty text cannot overflow, so the full 80 comes back. This also shows that shrinking to 40
    // did not overwrite the size that was set.
    label.SetText("");
    EXPECT_EQ(label.ResolvedFontSize(), 80);
}

TEST_F(TextLabelTest, MeasuresOnlyAfterTextStyleOrRectChanges) {
    TextLabel& label = MakeLabel({400, 100});
    label.SetAutoSize(true, 10, 60);
    label.SetText("Hello there world");
    const int first = label.ResolvedFontSize();
    // Counted once the size has been worked out; from here the number may rise only when something
    // that affects the measurement changes.
    const int calls = text.measureCalls;
    EXPECT_GT(calls, 0);

    uitest::RecordingRenderer renderer;
    for (int i = 0; i < 5; ++i) {
        Frame();
        events->Draw(renderer);
    }
    // Neither a colour nor setting the same text again counts as a change, so the size and the
    // text's extent must both come from the cache.
    label.color = {1, 0, 0, 0.5f};
    label.SetText("Hello there world");
    EXPECT_EQ(label.ResolvedFontSize(), first);
    label.TextSize();
    EXPECT_EQ(text.measureCalls, calls) << "nothing changed";

    label.SetText("Hello there, wide and wonderful world");
    EXPECT_LT(label.ResolvedFontSize(), first);
    EXPECT_GT(text.measureCalls, calls) << "new text";

    const int afterText = text.measureCalls;
    // The rect is changed behind the label's back, with no call on the label itself, so the label
    // has to notice the new size when it is next asked.
    RectTransform::Of(label.gameObject()).sizeDelta = {800, 100};
    EXPECT_GE(label.ResolvedFontSize(), first);
    EXPECT_GT(text.measureCalls, afterText) << "new rect";

    const int afterRect = text.measureCalls;
    label.SetBold(true);
    label.ResolvedFontSize();
    EXPECT_GT(text.measureCalls, afterRect) << "new style";
    TextLabel::ReleaseTextures(renderer);
}

TEST_F(TextLabelTest, PictureIsMadeOnceAndReplacedWhenTheTextOrScaleChanges) {
    uitest::RecordingRenderer renderer;
    TextLabel& label = MakeLabel({400, 100});
    label.SetText("Score");
    // Three draws give three draw calls but one rendering: the picture is kept between frames.
    for (int i = 0; i < 3; ++i) events->Draw(renderer);
    EXPECT_EQ(text.renderCalls, 1);
    ASSERT_EQ(renderer.live.size(), 1u);
    ASSERT_EQ(renderer.calls.size(), 3u);
    // The picture sits inside the label's rect on screen (centred: 540 +- 200, 960 +- 50).
    const Rect dst = renderer.calls.back().dst;
    EXPECT_GE(dst.x, 340 - 0.01f);
    EXPECT_LE(dst.x + dst.width, 740 + 0.01f);
    EXPECT_GE(dst.y, 910 - 0.01f);
    EXPECT_LE(dst.y + dst.height, 1010 + 0.01f);

    label.color = {0, 1, 0, 1};  // a tint, not a new picture
    events->Draw(renderer);
    EXPECT_EQ(text.renderCalls, 1);
    EXPECT_EQ(renderer.calls.back().color, Color(0, 1, 0, 1));

    label.SetText("Score 10");
    events->Draw(renderer);
    EXPECT_EQ(text.renderCalls, 2);
    EXPECT_EQ(renderer.live.size(), 1u) << "the old picture is destroyed";

    Screen::SetSize(2160, 3840);  // twice the pixels: drawn sharp at the new scale
    events->Draw(renderer);
    EXPECT_EQ(text.renderCalls, 3);
    EXPECT_EQ(renderer.live.size(), 1u);

    TextLabel::ReleaseTextures(renderer);
    EXPECT_TRUE(renderer.live.empty());
    // Releasing the textures does not spoil the label; the next draw simply makes its picture
    // again.
    events->Draw(renderer);
    EXPECT_EQ(renderer.live.size(), 1u);
    DestroyImmediate(&label.gameObject());
    EXPECT_TRUE(renderer.live.empty()) << "a destroyed label frees its picture";
}

TEST_F(TextLabelTest, AWindowShowingTheFrameSmallerGetsTextAtTheSizeItShows) {
    // Stands for a window that shows the frame at half size; all else is recorded as in the full
    // renderer.
    class HalfWindow : public uitest::RecordingRenderer {
        float PixelScale() const override { return 0.5f; }
    } half;
    uitest::RecordingRenderer full;
    TextLabel& label = MakeLabel({400, 100});
    label.SetText("Score");
    events->Draw(full);
    // One label drawn through two renderers needs a texture in each, as each reports one created.
    events->Draw(half);
    ASSERT_EQ(full.created, 1);
    ASSERT_EQ(half.created, 1);
    EXPECT_NEAR(half.TextureSize(1).y, full.TextureSize(1).y / 2, 1) << "half the pixels";
    ASSERT_FALSE(full.calls.empty());
    ASSERT_FALSE(half.calls.empty());
    // The destination is given in frame pixels, not window pixels, so it must agree for both
    // although one texture has half the height. The tolerance of 1 allows for pictures being whole
    // pixels in size.
    const Rect a = full.calls.back().dst, b = half.calls.back().dst;
    EXPECT_NEAR(b.width, a.width, 1) << "into the same place on the frame";
    EXPECT_NEAR(b.height, a.height, 1);
    EXPECT_NEAR(b.x, a.x, 1);
    DestroyImmediate(&label.gameObject());
}

TEST_F(TextLabelTest, AFrameOutOfPictureTimeLeavesANewTextToTheNextFrame) {
    uitest::RecordingRenderer renderer;
    TextLabel& label = MakeLabel({400, 100});
    label.SetText("Score");
    RasterBudget::SetLimit(1);
    RasterBudget::BeginFrame();
    // A charge of 5 against a limit of 1 uses up the frame, so the label must put off its
    // rendering until BeginFrame starts a new count.
    RasterBudget::Charge(5);  // a large sprite took this frame's time
    events->Draw(renderer);
    EXPECT_EQ(text.renderCalls, 0);
    EXPECT_TRUE(renderer.calls.empty()) << "nothing to show yet";
    RasterBudget::BeginFrame();
    events->Draw(renderer);
    EXPECT_EQ(text.renderCalls, 1);
    ASSERT_EQ(renderer.calls.size(), 1u);

    // The difference from the first frame is that a picture already exists: the draw calls go up
    // to 2 while the renderings stay at 1.
    label.SetText("Score 10");  // out of time again: the old picture stands in for a frame
    RasterBudget::Charge(5);
    events->Draw(renderer);
    EXPECT_EQ(text.renderCalls, 1);
    EXPECT_EQ(renderer.calls.size(), 2u);
    RasterBudget::BeginFrame();
    events->Draw(renderer);
    EXPECT_EQ(text.renderCalls, 2);
    // The limit is shared by the whole program, so it is set back to 0 before other tests draw
    // text.
    RasterBudget::SetLimit(0);
    DestroyImmediate(&label.gameObject());
}

TEST_F(TextLabelTest, PictureLargerThanMeasuredIsShrunkIntoTheRect) {
    // Glyph rasterising can make a picture wider than the measurement: it still stays in the box.
    class WideInk : public FixedMetricsText {
        // Only rendering is replaced. Measuring still uses the fixed metrics, by which "Wide"
        // fits, so the excess width first shows up when the picture is drawn.
        Image Render(std::string_view, const TextStyle&, float, TextAlign) override {
            return Image::Blank(900, 60);
        }
    } wide;
    TextEngine::SetInstance(&wide);
    uitest::RecordingRenderer renderer;
    TextLabel& label = MakeLabel({400, 100});
    label.SetText("Wide");
    label.SetAlignment(TextAlign::Left, VerticalAlign::Top);
    events->Draw(renderer);
    ASSERT_EQ(renderer.calls.size(), 1u);
    const Rect dst = renderer.calls[0].dst;
    EXPECT_NEAR(dst.x, 340, 0.01f);
    EXPECT_NEAR(dst.width, 400, 0.01f);
    // Both axes shrink by the same 400 / 900, which keeps the picture's proportions: 60 high
    // becomes about 26.7.
    EXPECT_NEAR(dst.height, 60 * 400.f / 900, 0.01f);
    EXPECT_NEAR(dst.y, 910, 0.01f) << "top-aligned";
    DestroyImmediate(&label.gameObject());
    // The engine is set by pointer and this one is local to the test, so the fixture's engine must
    // be back in place before the test returns.
    TextEngine::SetInstance(&text);
}

TEST_F(TextLabelTest, RealFontsFitLongerTextAtSmallerSizes) {
    std::string error;
    std::unique_ptr<TextEngine> real = CreateSdlTextEngine(&error);
    if (!real || !TextEngine::HasInstance()) GTEST_SKIP() << "no real text engine here: " << error;
    TextEngine::SetInstance(real.get());
    const Vector2 box{300, 80};
    int previous = 1000;
    // Each size must be strictly smaller than the one before, so the texts must grow enough that
    // no two of them end at the cap of 64.
    for (const char* s : {"Play", "Play again now", "Play again now and catch every ghost on the track"}) {
        TextLabel& label = MakeLabel(box);
        label.SetAutoSize(true, 12, 64);
        label.SetText(s);
        const int size = label.ResolvedFontSize();
        EXPECT_TRUE(FitsIn(*real, s, size, true, box)) << s << " at " << size;
        EXPECT_LT(size, previous) << s;
        previous = size;
        DestroyImmediate(&label.gameObject());
    }
    TextEngine::SetInstance(&text);
}

TEST_F(TextLabelTest, AGroupDrawsItsLabelsAtTheSizeTheLongestAllows) {
    // Fixed metrics: a character is half the size wide, so "Hello there world" fits 400 at 47.
    TextLabel& shortOne = MakeLabel({400, 100});
    TextLabel& longOne = MakeLabel({400, 100});
    TextLabel& hidden = MakeLabel({400, 100});
    for (TextLabel* l : {&shortOne, &longOne, &hidden}) {
        l->SetAutoSize(true, 10, 60);
        l->SetWrap(false);
    }
    shortOne.SetText("Play");
    longOne.SetText("Hello there world");
    hidden.SetText("A rather longer line of forty characters");
    // The hidden label still joins the group below; being inactive only keeps its text from
    // counting. Were it counted, its forty characters would pull the shared size down to 20.
    hidden.gameObject().SetActive(false);  // out of sight: it does not hold the others back
    GameObject& holder = *GameObject::Find("Canvas");
    auto& group = holder.AddComponent<TextSizeGroup>();
    for (TextLabel* l : {&shortOne, &longOne, &hidden}) group.Add(*l);
    // The group settles the shared size during a frame, so each change of text or visibility needs
    // a Frame before the labels are asked for their sizes.
    Frame();
    EXPECT_EQ(group.sharedSize(), 47);
    EXPECT_EQ(shortOne.ResolvedFontSize(), 47);
    EXPECT_EQ(longOne.ResolvedFontSize(), 47);

    // A change of text is measured again: with the long text gone both grow back to their own top.
    longOne.SetText("Levels");
    Frame();
    EXPECT_EQ(shortOne.ResolvedFontSize(), 60);
    EXPECT_EQ(longOne.ResolvedFontSize(), 60);
    // Once shown, the forty characters set the size for all.
    hidden.gameObject().SetActive(true);
    Frame();
    EXPECT_EQ(shortOne.ResolvedFontSize(), 20);
    EXPECT_EQ(hidden.ResolvedFontSize(), 20);
}
