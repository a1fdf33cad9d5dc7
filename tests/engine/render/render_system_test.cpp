// The world drawn offscreen: which sprite wins a pixel, where turned and mirrored sprites land, culling,
// tint, shapes and SVG gradients. Pixels are read back from the software renderer.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/shape_renderer.hpp"
#include "tests/engine/render/world_fixture.hpp"

namespace {
using engine::GameObject;
using engine::SpriteRenderer;
using rendertest::Rgba;

// Alpha is 255 throughout because Near compares it too, and the frames read back are opaque.
const Rgba RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255}, WHITE{255, 255, 255, 255},
    BLACK{0, 0, 0, 255};

class RenderSystemTest : public rendertest::WorldFixture {};

// Both sprites are one unit square at the origin, so each fills the whole screen and the middle
// pixel shows the one drawn last. Red is made first and blue second, so with no change blue wins.
// A case that expects red therefore proves that its setup overturned the tie. New sorting rules
// belong here as a setup that makes the otherwise losing sprite win.
TEST_F(RenderSystemTest, TheWinnerOfAnOverlapFollowsLayerThenOrderThenDepthThenCreation) {
    struct Case {
        const char* label;
        std::function<void(SpriteRenderer& red, SpriteRenderer& blue)> setup;
        Rgba winner;
    } cases[] = {
        {"later creation wins a tie", [](SpriteRenderer&, SpriteRenderer&) {}, BLUE},
        {"higher sortingOrder", [](SpriteRenderer& r, SpriteRenderer&) { r.sortingOrder = 1; }, RED},
        {"later layer beats a higher order",
         [](SpriteRenderer& r, SpriteRenderer& b) {
             // Red's order is 15 below blue's, so only the layer can make it win.
             r.SetSortingLayerName("Foreground");
             r.sortingOrder = -5;
             b.sortingOrder = 10;
         },
         RED},
        {"earlier layer loses",
         [](SpriteRenderer&, SpriteRenderer& b) { b.SetSortingLayerName("Background"); }, RED},
        {"nearer (smaller z) wins",
         [](SpriteRenderer& r, SpriteRenderer&) {
             // The camera stays at z 0 in these cases, so z orders the sprites here and does not
             // clip them.
             r.gameObject().SetLocalPosition({0, 0, -1});
         },
         RED},
        {"depth of a parent counts",
         [](SpriteRenderer&, SpriteRenderer& b) {
             GameObject* far = GameObject::Create("far");
             far->SetLocalPosition({0, 0, 3});
             // With false the child keeps its local position, so blue's world depth becomes the
             // parent's 3 while its own local z is still 0.
             b.gameObject().SetParent(far, false);
         },
         RED},
        {"order beats depth",
         [](SpriteRenderer& r, SpriteRenderer& b) {
             // Red is nearer and would win on depth alone, so blue winning shows that order is
             // compared first.
             r.gameObject().SetLocalPosition({0, 0, -1});
             b.sortingOrder = 1;
         },
         BLUE},
        {"unknown layer counts as Default",
         [](SpriteRenderer& r, SpriteRenderer&) {
             r.SetSortingLayerName("Mystery");
             // With both sprites in Default, this order of 1 is what lifts red over blue; without
             // it the tie would go to blue.
             r.sortingOrder = 1;
         },
         RED},
        {"disabled is not drawn", [](SpriteRenderer&, SpriteRenderer& b) { b.SetEnabled(false); }, RED},
        {"inactive object is not drawn",
         [](SpriteRenderer&, SpriteRenderer& b) { b.gameObject().SetActive(false); }, RED},
        {"transparent is not drawn", [](SpriteRenderer&, SpriteRenderer& b) { b.color.a = 0; }, RED},
    };
    for (auto& c : cases) {
        MakeCamera(0.5f);  // the 100 x 100 screen is one world unit high
        SpriteRenderer& red = MakeSprite("red", rendertest::SolidSvg("#ff0000"));
        SpriteRenderer& blue = MakeSprite("blue", rendertest::SolidSvg("#0000ff"));
        c.setup(red, blue);
        const engine::Image frame = Draw(100, 100);
        ASSERT_EQ(frame.width, 100);
        EXPECT_PRED3(Near, Pixel(frame, 50, 50), c.winner, 12) << c.label;
        // Tear the scene down for the next case.
        runtime.SendQuit();
    }
}

// Each case changes the transform or the flips of one four-coloured sprite and samples the middle
// of each quarter on screen. The expected colours are listed by where they end up on the screen,
// not by where they sit in the picture.
TEST_F(RenderSystemTest, TurnsFlipsAndMirrorsPutEachQuarterWhereItBelongs) {
    // Quarters: red top-left, green top-right, blue bottom-left, white bottom-right.
    const std::string quarters =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
        <rect width="50" height="50" fill="#ff0000"/><rect x="50" width="50" height="50" fill="#00ff00"/>
        <rect y="50" width="50" height="50" fill="#0000ff"/><rect x="50" y="50" width="50" height="50" fill="#fff"/>
        </svg>)";
    struct Case {
        const char* label;
        std::function<void(SpriteRenderer&)> setup;
        Rgba topLeft, topRight, bottomLeft, bottomRight;
    } cases[] = {
        {"upright", [](SpriteRenderer&) {}, RED, GREEN, BLUE, WHITE},
        {"flipX", [](SpriteRenderer& s) { s.flipX = true; }, GREEN, RED, WHITE, BLUE},
        {"flipY", [](SpriteRenderer& s) { s.flipY = true; }, BLUE, WHITE, RED, GREEN},
        {"both flips", [](SpriteRenderer& s) { s.flipX = s.flipY = true; }, WHITE, BLUE, GREEN, RED},
        {"a quarter turn counter-clockwise",
         [](SpriteRenderer& s) {
             // A positive angle about z turns counter-clockwise: red moves from top left to bottom
             // left, and green from top right to top left.
             s.gameObject().SetLocalEulerAngles({0, 0, 90});
         },
         GREEN, WHITE, RED, BLUE},
        {"a quarter turn clockwise",
         [](SpriteRenderer& s) {
             s.gameObject().SetLocalEulerAngles({0, 0, -90});
         },
         BLUE, RED, WHITE, GREEN},
        {"half a turn",
         [](SpriteRenderer& s) {
             s.gameObject().SetLocalEulerAngles({0, 0, 180});
         },
         WHITE, BLUE, GREEN, RED},
        {"negative x scale",
         [](SpriteRenderer& s) {
             // A negative scale must look just like flipX, with left and right swapped.
             s.gameObject().SetLocalScale({-1, 1, 1});
         },
         GREEN, RED, WHITE, BLUE},
        {"turned about y",
         [](SpriteRenderer& s) {
             // Half a turn about y shows the sprite from behind; it is still drawn, mirrored from
             // left to right.
             s.gameObject().SetLocalEulerAngles({0, 180, 0});
         },
         GREEN, RED, WHITE, BLUE},
        {"turned about x",
         [](SpriteRenderer& s) {
             s.gameObject().SetLocalEulerAngles({180, 0, 0});
         },
         BLUE, WHITE, RED, GREEN},
        {"flipX then a quarter turn",
         [](SpriteRenderer& s) {
             // The flip happens in the sprite's own space, before the turn. Flipping gives green,
             // red over white, blue; the quarter turn then gives red, blue over green, white.
             // Turning first and flipping second would give white, green over blue, red instead.
             s.flipX = true;
             s.gameObject().SetLocalEulerAngles({0, 0, 90});
         },
         RED, BLUE, GREEN, WHITE},
        {"mirrored child of a turned parent",
         [](SpriteRenderer& s) {
             GameObject* parent = GameObject::Create("parent");
             parent->SetLocalEulerAngles({0, 0, 90});
             // The child's mirror is applied before the parent's turn, which is why the result
             // equals the case of flipX followed by a quarter turn.
             s.gameObject().SetParent(parent, false);
             s.gameObject().SetLocalScale({-1, 1, 1});
         },
         RED, BLUE, GREEN, WHITE},
    };
    for (auto& c : cases) {
        MakeCamera(1);  // 200 x 200 pixels show 2 x 2 units: the sprite covers 50..150
        SpriteRenderer& s = MakeSprite("quarters", quarters);
        c.setup(s);
        const engine::Image frame = Draw(200, 200);
        // The points at 75 and 125 lie 25 pixels from the nearest edge of their quarter, well away
        // from blended borders.
        EXPECT_PRED3(Near, Pixel(frame, 75, 75), c.topLeft, 12) << c.label;
        EXPECT_PRED3(Near, Pixel(frame, 125, 75), c.topRight, 12) << c.label;
        EXPECT_PRED3(Near, Pixel(frame, 75, 125), c.bottomLeft, 12) << c.label;
        EXPECT_PRED3(Near, Pixel(frame, 125, 125), c.bottomRight, 12) << c.label;
        // These two points are 10 pixels beyond the sprite's left and right edges, and untouched
        // background must match exactly, hence the tolerance of 0.
        EXPECT_PRED3(Near, Pixel(frame, 40, 100), BLACK, 0) << c.label;  // nothing outside the sprite
        EXPECT_PRED3(Near, Pixel(frame, 160, 100), BLACK, 0) << c.label;
        runtime.SendQuit();
    }
}

TEST_F(RenderSystemTest, PositionAndScaleMapThroughTheCamera) {
    engine::Camera& cam = MakeCamera(2, {0, 0, 1, 1});  // 200 px high shows 4 units: 50 px a unit
    // The sprite at (11, 1) is then one unit right of and above the camera, which is 50 pixels
    // from the middle (100, 100) both ways: (150, 50).
    cam.gameObject().SetPosition({10, 0, -10});
    SpriteRenderer& s = MakeSprite("dot", rendertest::SolidSvg("#ffffff", 20, 20), {11, 1, 0});  // 0.2 units
    s.gameObject().SetLocalScale({2, 2, 1});  // 0.4 units: 20 px, centred at (150, 50)
    const engine::Image frame = Draw(200, 200);
    EXPECT_PRED3(Near, Pixel(frame, 150, 50), WHITE, 12);
    // The scaled square covers 140..160 by 40..60, so this point is just inside its corner. At
    // scale 1 it would cover 145..155 by 45..55 and miss it. The next two points lie 4 pixels
    // outside the left and lower edges.
    EXPECT_PRED3(Near, Pixel(frame, 142, 42), WHITE, 12);
    EXPECT_PRED3(Near, Pixel(frame, 136, 50), BLUE, 12);
    EXPECT_PRED3(Near, Pixel(frame, 150, 64), BLUE, 12);
    EXPECT_PRED3(Near, Pixel(frame, 100, 100), BLUE, 0);  // cleared to the camera's background
}

// The view spans -1..1 on both axes. The middle sprite, the one at the edge (0.9..1.9 on x) and
// the turned one overlap it, which makes three; the one on the right starts at 2.5 and the one
// below ends at -1.1.
TEST_F(RenderSystemTest, OffScreenSpritesAreCulled) {
    MakeCamera(1);
    MakeSprite("in", rendertest::SolidSvg("red"), {0, 0, 0});
    MakeSprite("edge", rendertest::SolidSvg("red"), {1.4f, 0, 0});  // half a unit wide: its left edge shows
    MakeSprite("right", rendertest::SolidSvg("red"), {3, 0, 0});
    MakeSprite("below", rendertest::SolidSvg("red"), {0, -1.6f, 0});
    SpriteRenderer& turned = MakeSprite("turned", rendertest::SolidSvg("red", 300, 10), {0, 2.2f, 0});
    // Unturned, the box covers y 2.15..2.25 and is out of view. Turned, it covers 0.7..3.7, so
    // culling has to use the turned bounds, not the sprite's plain size.
    turned.gameObject().SetLocalEulerAngles({0, 0, 90});  // a tall box that now reaches into view
    Draw(200, 200);
    EXPECT_EQ(engine::RenderSystem::LastDrawnCount(), 3u);
}

TEST_F(RenderSystemTest, TintMultipliesColourAndAlpha) {
    MakeCamera(0.5f, {0, 0, 0, 1});
    SpriteRenderer& s = MakeSprite("white", rendertest::SolidSvg("#ffffff"));
    // Over black, red becomes 255 * 1 * 0.5 = 128 and green 255 * 0.5 * 0.5 = 64, rounded. The
    // frame itself stays opaque.
    s.color = {1, 0.5f, 0, 0.5f};
    const engine::Image frame = Draw(100, 100);
    EXPECT_PRED3(Near, Pixel(frame, 50, 50), (Rgba{128, 64, 0, 255}), 6);
}

TEST_F(RenderSystemTest, ShapesFillTurnedRectangles) {
    MakeCamera(1, {0, 0, 0, 1});
    GameObject* g = GameObject::Create("diamond");
    auto& shape = g->AddComponent<engine::ShapeRenderer>(engine::Vector2{1, 1}, engine::Color{0, 1, 0, 1});
    g->SetLocalEulerAngles({0, 0, 45});
    const engine::Image frame = Draw(200, 200);
    EXPECT_PRED3(Near, Pixel(frame, 100, 100 - 65), GREEN, 0);       // along the diagonal, 0.65 < 0.707 units
    // Here the offsets add up to 90 pixels, past the diamond's 70.7, although an upright square
    // reaching 50 would cover the point.
    EXPECT_PRED3(Near, Pixel(frame, 100 - 45, 100 - 45), BLACK, 0);  // the cut-off corner of the square
    EXPECT_PRED3(Near, Pixel(frame, 100 + 60, 100), GREEN, 0);
    // The same object is drawn again, now upright, so the corner that was black gets green at half
    // strength: 255 * 0.5 = 128, rounded.
    shape.color.a = 0.5f;
    g->SetLocalEulerAngles({0, 0, 0});
    const engine::Image half = Draw(200, 200);
    EXPECT_PRED3(Near, Pixel(half, 100 - 45, 100 - 45), (Rgba{0, 128, 0, 255}), 2);
}

TEST_F(RenderSystemTest, PercentageGradientsShowAcrossTheSprite) {
    MakeCamera(0.5f, {0, 0, 0, 1});
    // The raw string needs its own delimiter because the fill value contains a closing bracket
    // followed by a quote, which would end a plain one early.
    MakeSprite("gradient", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
      <defs><linearGradient id="g" x1="0%" y1="0%" x2="100%" y2="0%">
        <stop offset="0%" stop-color="#ff0000"/><stop offset="100%" stop-color="#0000ff"/>
      </linearGradient></defs>
      <rect width="100" height="100" fill="url(#g)"/></svg>)svg");
    const engine::Image frame = Draw(100, 100);
    // Near the ends, about 5% of the way in, the other colour should be near 14 of 255, so the
    // limits of 220 and 35 leave room for rasterizing differences.
    const Rgba left = Pixel(frame, 5, 50), middle = Pixel(frame, 50, 50), right = Pixel(frame, 94, 50);
    EXPECT_GT(left.r, 220) << left;
    EXPECT_LT(left.b, 35) << left;
    EXPECT_GT(right.b, 220) << right;
    EXPECT_LT(right.r, 35) << right;
    EXPECT_NEAR(middle.r, 128, 20) << middle;
    EXPECT_NEAR(middle.b, 128, 20) << middle;
    EXPECT_PRED3(Near, Pixel(frame, 50, 5), middle, 3);  // horizontal: the same down a column
}

TEST_F(RenderSystemTest, WithoutACameraTheFrameIsOnlyCleared) {
    // At the origin this sprite would cover the sampled pixel if anything were drawn.
    MakeSprite("red", rendertest::SolidSvg("#ff0000"));
    const engine::Image frame = Draw(50, 50);
    EXPECT_PRED3(Near, Pixel(frame, 25, 25), BLACK, 0);
    EXPECT_EQ(engine::RenderSystem::LastDrawnCount(), 0u);
}

}  // namespace
