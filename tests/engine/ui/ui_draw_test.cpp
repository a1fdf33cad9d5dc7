// Drawing canvases: order, group alpha, the flip from y-up canvas units to y-down pixels, turns, fills
// and button tints, as seen by a renderer that records its calls.
#include "engine/sprite/sprite.hpp"
#include "engine/ui/rect_mask.hpp"
#include "tests/engine/ui/ui_test_support.hpp"

using namespace engine;
using uitest::RecordingRenderer;
using uitest::UiFixture;

// Builds small canvases, draws them through the event system into a renderer that stores its
// calls, and checks the stored rectangles, turns, colours and clips against values worked out by
// hand. A test changes its objects, calls Redraw, then reads the calls, either directly or through
// OnlyCall. Elements are placed in canvas units counted up from the bottom, while recorded
// rectangles are pixels counted down from the top, so the expected y values are written as the
// screen height minus a distance.
class UiDraw : public UiFixture {
  protected:
    // The renderer dies with the fixture object after TearDown, so both texture releases, which
    // need it, have to run here.
    void TearDown() override {
        TextLabel::ReleaseTextures(renderer);
        SpriteTextures::Clear(renderer);
        UiFixture::TearDown();
    }
    // The anchor serves as the pivot too: {0, 0} with position {100, 100} puts the lower-left
    // corner of the image at (100, 100).
    UiImage& MakeImage(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                       Vector2 size, Color color) {
        UiImage& image = MakeBox(name, parent, anchor, position, size)->AddComponent<UiImage>();
        image.color = color;
        return image;
    }
    // A wrong count is a non-fatal failure, so the function still has to return something: an
    // empty static call when nothing was drawn, otherwise the last one. The reference points into
    // the renderer's list and is good only until the next Redraw.
    const uitest::DrawCall& OnlyCall() {
        EXPECT_EQ(renderer.calls.size(), 1u);
        static const uitest::DrawCall none{};
        return renderer.calls.empty() ? none : renderer.calls.back();
    }
    // Clearing first makes the list hold one frame only, which is what lets OnlyCall count calls.
    void Redraw() {
        renderer.calls.clear();
        events->Draw(renderer);
    }
    RecordingRenderer renderer;
};

namespace {
// Uses EXPECT for each side so that one failure still reports the others. The 0.02 pixel tolerance
// absorbs float rounding from scales such as 4/3.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.02f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.02f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.02f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.02f) << what;
}
}  // namespace

// Each colour holds the expected place in the drawing order in its blue channel. Top is created
// first but sorts at 3, after Bottom at 1, so creation order alone would fail.
TEST_F(UiDraw, CanvasesDrawBySortingOrderAndElementsInHierarchyOrder) {
    GameObject* top = &MakeCanvas("Top", 3).gameObject();
    GameObject* bottom = &MakeCanvas("Bottom", 1).gameObject();
    MakeImage("T", top, {0.5f, 0.5f}, {}, {10, 10}, Color::Hex(0x000005));
    UiImage& parent = MakeImage("P", bottom, {0.5f, 0.5f}, {}, {10, 10}, Color::Hex(0x000001));
    MakeImage("C1", &parent.gameObject(), {0.5f, 0.5f}, {}, {10, 10}, Color::Hex(0x000002));
    MakeImage("C2", &parent.gameObject(), {0.5f, 0.5f}, {}, {10, 10}, Color::Hex(0x000003));
    MakeImage("S", bottom, {0.5f, 0.5f}, {}, {10, 10}, Color::Hex(0x000004));
    // If the inactive image were drawn, a 9 would turn up in the list.
    GameObject* hidden =
        &MakeImage("H", bottom, {0.5f, 0.5f}, {}, {10, 10}, Color::Hex(0x000009)).gameObject();
    hidden->SetActive(false);
    Redraw();
    std::vector<int> order;
    // Turns the colour back into its number: 0x000003 is stored as 3/255 and comes back as 3.
    // Rounding matters because the product can land just under the whole number.
    for (const auto& call : renderer.calls) order.push_back(int(std::lround(call.color.b * 255)));
    EXPECT_EQ(order, std::vector<int>({1, 2, 3, 4, 5}));
}

TEST_F(UiDraw, GroupAlphaMultipliesThroughTheSubtree) {
    GameObject* canvas = &MakeCanvas("Canvas").gameObject();
    GameObject* outer = GameObject::Create("Outer", canvas);
    auto& outerGroup = outer->AddComponent<CanvasGroup>();
    outerGroup.alpha = 0.5f;
    GameObject* inner = GameObject::Create("Inner", outer);
    inner->AddComponent<CanvasGroup>().alpha = 0.5f;
    MakeImage("Image", inner, {0.5f, 0.5f}, {}, {10, 10}, {1, 1, 1, 0.8f});
    Redraw();
    // 0.5 from the outer group, 0.5 from the inner one and 0.8 from the image give 0.2.
    EXPECT_NEAR(OnlyCall().color.a, 0.2f, 1e-5f);

    outerGroup.alpha = 0;
    Redraw();
    EXPECT_TRUE(renderer.calls.empty()) << "a fully faded group draws nothing";
    outerGroup.SetEnabled(false);  // a disabled group has no say
    Redraw();
    // The outer alpha is still 0 here, yet only the inner group counts: 0.5 * 0.8 = 0.4.
    EXPECT_NEAR(OnlyCall().color.a, 0.4f, 1e-5f);
}

TEST_F(UiDraw, CanvasUnitsBecomeFlippedScaledPixelsAndTurnsClockwiseOnScreen) {
    Screen::SetSize(1440, 2560);  // 4/3 pixels a unit
    GameObject* canvas = &MakeCanvas("Canvas").gameObject();
    UiImage& corner = MakeImage("Corner", canvas, {0, 0}, {0, 0}, {120, 60}, {});
    Redraw();
    // 120 x 60 units at 4/3 are 160 x 80 pixels, and a box standing on the bottom edge has its top
    // at 2560 - 80.
    ExpectRect(OnlyCall().dst, {0, 2560 - 80, 160, 80},
               "lower-left corner lands at the bottom of the screen");
    EXPECT_EQ(OnlyCall().angleClockwise, 0);

    // A counter-clockwise turn about the lower-left pivot: the centre swings up and to the left.
    corner.gameObject().SetLocalEulerAngles({0, 0, 90});
    Redraw();
    // Euler z is counter-clockwise with y up, while the recorded angle is clockwise, hence the
    // minus sign.
    EXPECT_NEAR(OnlyCall().angleClockwise, -90, 1e-3f);
    const Rect dst = OnlyCall().dst;
    EXPECT_NEAR(dst.x + dst.width / 2, -40, 0.02f);  // centre (60, 30) turned to (-30, 60), in pixels
    EXPECT_NEAR(dst.y + dst.height / 2, 2560 - 80, 0.02f);
    EXPECT_NEAR(dst.width, 160, 0.02f) << "the unturned size: the renderer turns it";

    // A mirrored picture is drawn flipped, not turned by half a circle.
    corner.sprite = SpriteLibrary::FromSvg(
        "box",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="60"><rect width="120" height="60"/></svg>)");
    // Undoes the quarter turn so that only the mirroring is measured.
    corner.gameObject().SetLocalEulerAngles({});
    corner.gameObject().SetLocalScale({-1, 1, 1});
    Redraw();
    EXPECT_TRUE(OnlyCall().flipX);
    EXPECT_NEAR(OnlyCall().angleClockwise, 0, 1e-3f);
    // Scaling x by -1 about the left edge moves the span 0..160 to -160..0.
    ExpectRect(OnlyCall().dst, {-160, 2560 - 80, 160, 80}, "mirrored about the pivot");
}

TEST_F(UiDraw, FillAmountCropsFromTheLeftOrTheBottom) {
    GameObject* canvas = &MakeCanvas("Canvas").gameObject();
    UiImage& bar = MakeImage("Bar", canvas, {0, 0}, {100, 100}, {200, 40}, {});
    bar.fillAmount = 0.25f;
    Redraw();
    // The whole bar would be 200 x 40 with its top at 1920 - 140; a quarter of the width is 50.
    ExpectRect(OnlyCall().dst, {100, 1920 - 140, 50, 40}, "a quarter from the left");

    bar.fillMethod = FillMethod::Vertical;
    bar.fillAmount = 0.5f;
    Redraw();
    // Half of 40 is 20, and the bottom edge stays at 1920 - 100, so the top moves down to 1920 -
    // 120.
    ExpectRect(OnlyCall().dst, {100, 1920 - 120, 200, 20}, "the lower half");

    bar.fillAmount = 0;
    Redraw();
    // An empty fill issues no call at all, not a call with a rectangle of zero width or height.
    EXPECT_TRUE(renderer.calls.empty());

    // With a sprite, the source rectangle is cropped the same way: the bottom rows of the picture.
    bar.sprite = SpriteLibrary::FromSvg(
        "bar",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="40"><rect width="200" height="40"/></svg>)");
    // The fill method is still Vertical from the step above.
    bar.fillAmount = 0.5f;
    Redraw();
    const auto& call = OnlyCall();
    ASSERT_FALSE(call.filled);
    // The source rectangle means something only when this flag is set, so the test stops here
    // otherwise.
    ASSERT_TRUE(call.hasSrc);
    // The expected source is in texture pixels, so it comes from the real texture size and not
    // from the 200 x 40 of the SVG. Rows count from the top, so the lower half starts at tex.y /
    // 2.
    const Vector2 tex = renderer.TextureSize(call.texture);
    ExpectRect(call.src, {0, tex.y / 2, tex.x, tex.y / 2}, "source: lower half of the texture");
    ExpectRect(call.dst, {100, 1920 - 120, 200, 20}, "destination: lower half of the rect");
}

TEST_F(UiDraw, ButtonTintsItsImageByState) {
    GameObject* canvas = &MakeCanvas("Canvas").gameObject();
    int clicks = 0;
    Button& button = MakeButton("Button", canvas, {0.5f, 0.5f}, {0, 0}, {200, 100}, &clicks);
    UiImage& image = *button.gameObject().GetComponent<UiImage>();
    // The half green shows whether a tint multiplies the image's colour or replaces it.
    image.color = {1, 0.5f, 1, 1};
    GameObject* group = canvas;
    auto& canvasGroup = group->AddComponent<CanvasGroup>();

    Redraw();
    EXPECT_EQ(OnlyCall().color, image.color) << "normal";
    Press({540, 960});
    Redraw();
    const Color p = button.pressedColor;
    EXPECT_EQ(OnlyCall().color, Color(p.r, 0.5f * p.g, p.b, 1)) << "pressed";
    Release({540, 960});
    Redraw();
    EXPECT_EQ(OnlyCall().color, image.color) << "released";
    canvasGroup.interactable = false;
    Redraw();
    const Color d = button.disabledColor;
    // The button's own flag is untouched; the group on the canvas is enough to bring in the
    // disabled tint, including its alpha.
    EXPECT_EQ(OnlyCall().color, Color(d.r, 0.5f * d.g, d.b, d.a)) << "disabled by the group";
}

TEST_F(UiDraw, AMaskClipsItsSubtreeToItsRectAndNestedMasksToBoth) {
    GameObject* canvas = &MakeCanvas("Canvas").gameObject();
    // A 400x300 viewport at the lower-left corner: screen x 0..400, y 1620..1920.
    UiImage& view = MakeImage("View", canvas, {0, 0}, {0, 0}, {400, 300}, Color::Hex(0x000001));
    view.gameObject().AddComponent<RectMask>();
    // Lies at x 500..600, wholly outside the 400-wide viewport. It is still recorded with the
    // clip, so cutting it away is left to the renderer.
    MakeImage("Inside", &view.gameObject(), {0, 0}, {500, 0}, {100, 100}, Color::Hex(0x000002));
    UiImage& inner = MakeImage("Inner", &view.gameObject(), {0, 0}, {300, 200}, {300, 300}, Color::Hex(0x000003));
    inner.gameObject().AddComponent<RectMask>();
    MakeImage("Deep", &inner.gameObject(), {0, 0}, {0, 0}, {50, 50}, Color::Hex(0x000004));
    MakeImage("After", canvas, {0, 0}, {600, 0}, {10, 10}, Color::Hex(0x000005));
    Redraw();
    // Expected order: View, Inside, Inner, Deep, After. The assertion also protects the indexing
    // below.
    ASSERT_EQ(renderer.calls.size(), 5u);
    const Rect viewport{0, 1620, 400, 300};
    for (int i : {0, 1}) {
        ASSERT_TRUE(renderer.calls[size_t(i)].clip) << i;
        ExpectRect(*renderer.calls[size_t(i)].clip, viewport, "the viewport and what lies in it");
    }
    // Inner covers x 300..600 and 200..500 up from the bottom. Cut by the viewport, that leaves x
    // 300..400 and 200..300 up, so the top is at 1920 - 300 = 1620.
    for (int i : {2, 3}) {
        ASSERT_TRUE(renderer.calls[size_t(i)].clip) << i;
        ExpectRect(*renderer.calls[size_t(i)].clip, {300, 1620, 100, 100}, "an inner mask is cut by the outer one");
    }
    EXPECT_FALSE(renderer.calls[4].clip) << "the clip is lifted after the masked subtree";

    view.gameObject().GetComponent<RectMask>()->SetEnabled(false);
    Redraw();
    EXPECT_FALSE(renderer.calls[1].clip) << "a disabled mask clips nothing";
}

TEST_F(UiDraw, NoPressOutsideAMaskReachesWhatItHolds) {
    GameObject* canvas = &MakeCanvas("Canvas").gameObject();
    GameObject* view = MakeBox("View", canvas, {0, 0}, {0, 0}, {400, 300});
    view->AddComponent<RectMask>();
    int inside = 0, below = 0;
    // A button behind the view, and one in the view reaching far above it (as a scrolled list does).
    MakeButton("Below", canvas, {0, 0}, {0, 400}, {400, 200}, &below).gameObject().SetAsFirstSibling();
    MakeButton("Scrolled", view, {0, 0}, {0, 0}, {400, 800}, &inside);
    // 500 up from the bottom is within Scrolled (0..800) and Below (400..600) but past the view's
    // top at 300, so the press has to fall through to Below.
    Tap({200, 1920 - 500});  // above the view, over the button behind it
    EXPECT_EQ(inside, 0);
    EXPECT_EQ(below, 1);
    Tap({200, 1920 - 100});  // inside the view
    EXPECT_EQ(inside, 1);
}
