// The level screen as a player sees it: the board fitted inside the screen and every control of the
// interface clear of it, on every portrait shape from 3:4 to 9:21, for both board sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text_label.hpp"
#include "game/puzzle/board_fitting.hpp"
#include "game/puzzle/tile.hpp"
#include "tests/support/game_harness.hpp"

using namespace engine;

namespace {
struct Screen {
    int width, height;
};
struct Case {
    Screen screen;
    int level;
    // Defaults to 0, so cases without system bars can leave it out.
    int safeBottom = 0;  // pixels the system's bars cover at the bottom of a phone's screen
};
// Pack 1: level 3 is a 4x4 board, level 57 the first 5x5 one.
constexpr int LEVEL_4X4 = 3;
constexpr int LEVEL_5X5 = 57;

// Smallest rectangle around both. An accumulator of zero width counts as empty and yields b;
// otherwise a fresh Rect{} would pull the origin into the result. Joining {0, 0, 1, 1} with {2, 0,
// 1, 1} gives {0, 0, 3, 1}.
Rect Union(const Rect& a, const Rect& b) {
    if (a.width <= 0) return b;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Screen rectangle (top-left origin) of world bounds.
Rect ToScreen(testsupport::GameHarness& h, const Rect& world) {
    // The upper world edge becomes the smaller screen y, so this corner takes y + height. The min
    // and fabs below keep the size positive whichever way the axes run.
    const Vector2 a = h.WorldToScreen({world.x, world.y + world.height, 0});
    const Vector2 b = h.WorldToScreen({world.x + world.width, world.y, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// Sends all four corners through the element's transform and takes their bounding box, so a turned
// or flipped control is still covered: a 100 x 20 element turned by 90 degrees gives a box 20 wide
// and 100 high.
Rect ControlOnScreen(GameObject& g) {
    RectTransform& rt = RectTransform::Of(g);
    const Rect r = rt.Rect();
    const Transform2D m = rt.LocalToScreen();
    const Vector2 p[] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}), m.Apply({r.x, r.y + r.height}),
                         m.Apply({r.x + r.width, r.y + r.height})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vector2& q : p) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The comparisons are strict, so rectangles that merely share an edge don't overlap. With a
// spanning 0 to 10 and b spanning 10 to 20, b.x < a.x + a.width is 10 < 10 and the result is
// false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Failures name the case by its screen and level rather than by its bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.screen.width << "x" << c.screen.height << " level " << c.level << " safe bottom " << c.safeBottom;
}

// Builds the test name suffix from the parameter. GoogleTest needs these to be unique and made of
// letters, digits and underscores, so the safe area is appended when it isn't zero:
// 1080x2340_level3 and 1080x2340_level3_safe132 stay apart.
struct Named {
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        const Case& c = info.param;
        return std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height) + "_level" + std::to_string(c.level) +
               (c.safeBottom ? "_safe" + std::to_string(c.safeBottom) : "");
    }
};

class LevelScreenTest : public ::testing::TestWithParam<Case> {};
}  // namespace

TEST_P(LevelScreenTest, TheBoardFitsBetweenTheControlsAndTheBannerStrip) {
    const Case c = GetParam();
    testsupport::GameHarnessOptions options;
    // Screen size and safe area go into the options first, since the harness is constructed from
    // them.
    options.app.width = c.screen.width;
    options.app.height = c.screen.height;
    options.app.safeBottom = c.safeBottom;
    testsupport::GameHarness h(options);
    ASSERT_TRUE(h.OpenLevel(1, c.level));
    h.RunSeconds(1.0);  // every tile has grown in
    // Ties the two level constants to the board sizes they stand for; if the pack's levels were
    // reordered, this would fail before the layout checks could mislead.
    EXPECT_EQ(h.BoardSize().col, c.level == LEVEL_5X5 ? 5 : 4);

    // Starts with zero width, which Union treats as empty, and grows over the bounds of each tile
    // that has a sprite.
    Rect tiles{};
    for (GameObject* tile : GameObject::FindGameObjectsWithTag("Tile"))
        if (auto* r = tile->GetComponent<SpriteRenderer>()) tiles = Union(tiles, r->Bounds());
    const Rect grid = ToScreen(h, tiles);
    const Rect frame = ToScreen(h, GameObject::Find("board-image")->GetComponent<SpriteRenderer>()->Bounds());
    const float w = float(c.screen.width), hgt = float(c.screen.height);
    // Turns canvas units into screen pixels; the banner strip's height is given in canvas units,
    // while the frame is measured in pixels.
    const float unit = GameObject::Find("Canvas")->GetComponent<engine::Canvas>()->ScaleFactor();

    // The whole frame on the screen, above the banner strip, and centred.
    EXPECT_GE(frame.x, 0) << "the frame's left edge is on the screen";
    EXPECT_LE(frame.x + frame.width, w) << "and its right edge";
    EXPECT_GE(frame.y, 0);
    // The room ends where the safe area and the strip begin. On a 1080x1920 screen with 96 pixels
    // of bars, the limit is 1920 - 96 = 1824 less the scaled strip, plus half a pixel for
    // rounding.
    EXPECT_LE(frame.y + frame.height, hgt - float(c.safeBottom) - game::kBannerStripHeight * unit + 0.5f)
        << "clear of the banner strip, which lies above the bottom safe area";
    EXPECT_NEAR(frame.x + frame.width / 2, w / 2, 2.f) << "the frame is centred";
    // Every tile inside the frame, the grid centred in it.
    EXPECT_GE(grid.x, frame.x);
    EXPECT_LE(grid.x + grid.width, frame.x + frame.width + 0.5f);
    EXPECT_GE(grid.y, frame.y);
    EXPECT_LE(grid.y + grid.height, frame.y + frame.height + 0.5f);
    // The tolerance follows the frame: a frame 1000 pixels wide lets the centres differ by 20.
    EXPECT_NEAR(grid.x + grid.width / 2, frame.x + frame.width / 2, frame.width * 0.02f) << "the grid is centred in its frame";
    // A lower bound, because a tiny board would pass the checks above as well. On a screen 1080
    // wide the frame must be wider than 648 pixels.
    EXPECT_GT(frame.width, w * 0.6f) << "the board uses the room it has";

    for (const char* name : {"Home-Button", "Restart-Button", "CoinCounter", "LevelCaption", "GhostTally", "Hint-Button",
                             "HintBadge", "Skip-Button"}) {
        GameObject* g = GameObject::Find(name);
        ASSERT_NE(g, nullptr) << name;
        // Measured in the same top-left screen pixels as frame, so the two can be compared
        // directly.
        const Rect control = ControlOnScreen(*g);
        EXPECT_FALSE(Overlap(control, frame)) << name << " covers the board";
        EXPECT_GE(control.x, 0) << name;
        EXPECT_LE(control.x + control.width, w) << name;
    }
}

// Five screens, each with both board sizes, then three cases with system bars at the bottom.
// 1200x1600 and 1536x2048 are the 3:4 end of the range and 1080x2520 the 9:21 end.
INSTANTIATE_TEST_SUITE_P(Screens, LevelScreenTest,
                         ::testing::Values(Case{{1080, 1920}, LEVEL_4X4}, Case{{1080, 1920}, LEVEL_5X5},
                                           Case{{1080, 2340}, LEVEL_4X4}, Case{{1080, 2340}, LEVEL_5X5},
                                           Case{{1080, 2520}, LEVEL_4X4}, Case{{1080, 2520}, LEVEL_5X5},
                                           Case{{1200, 1600}, LEVEL_4X4}, Case{{1200, 1600}, LEVEL_5X5},
                                           Case{{1536, 2048}, LEVEL_4X4}, Case{{1536, 2048}, LEVEL_5X5},
                                           Case{{1080, 2340}, LEVEL_4X4, 132}, Case{{1080, 2340}, LEVEL_5X5, 132},
                                           Case{{1080, 1920}, LEVEL_5X5, 96}),
                         Named());

TEST(LevelCoinsTest, TheCounterShowsTheStoredCoinsAndFollowsThem) {
    testsupport::GameHarness h;
    ASSERT_TRUE(h.OpenLevel(1, 3));
    h.RunFrames(1);
    // Looks the label up on each call, so it reads the text shown at that moment.
    auto text = [] { return GameObject::Find("CoinText")->GetComponent<TextLabel>()->text(); };
    EXPECT_EQ(text(), "500") << "the first launch's coins, though the label was built before they were stored";
    h.store().SetInt("PlayerCoins", 1234);
    // The store is written behind the label's back; one frame is all the label gets to pick up the
    // new value.
    h.RunFrames(1);
    EXPECT_EQ(text(), "1234");
}
