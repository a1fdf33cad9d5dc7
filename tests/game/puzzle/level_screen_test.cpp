// The level screen as a player sees it: the board fitted inside the screen and every control of the
// interface clear of it, on a 9:16 and on a tall phone, for both board sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text_label.hpp"
#include "game/puzzle/tile.hpp"
#include "tests/support/game_harness.hpp"

using namespace engine;

namespace {
struct Screen {
    int width, height;
};
struct Case {
    Screen screen;
    int level;  // pack 1: level 3 is a 4x4 board, level 7 a 5x5 one
};
// The case's name in ctest: screen size and level.
[[maybe_unused]] void PrintTo(const Case& c, std::ostream* os) {
    *os << c.screen.width << "x" << c.screen.height << "-level-" << c.level;
}

Rect Union(const Rect& a, const Rect& b) {
    if (a.width <= 0) return b;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Screen rectangle (top-left origin) of world bounds.
Rect ToScreen(testsupport::GameHarness& h, const Rect& world) {
    const Vector2 a = h.WorldToScreen({world.x, world.y + world.height, 0});
    const Vector2 b = h.WorldToScreen({world.x + world.width, world.y, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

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

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class LevelScreenTest : public ::testing::TestWithParam<Case> {};
}  // namespace

TEST_P(LevelScreenTest, TheBoardFitsTheScreenAndNoControlCoversIt) {
    const Case c = GetParam();
    testsupport::GameHarnessOptions options;
    options.app.width = c.screen.width;
    options.app.height = c.screen.height;
    testsupport::GameHarness h(options);
    ASSERT_TRUE(h.OpenLevel(1, c.level));
    h.RunSeconds(1.0);  // every tile has grown in

    Rect board{};
    for (GameObject* tile : GameObject::FindGameObjectsWithTag("Tile"))
        if (auto* r = tile->GetComponent<SpriteRenderer>()) board = Union(board, r->Bounds());
    const Rect onScreen = ToScreen(h, board);
    EXPECT_GE(onScreen.x, 0) << "the grid's left column is on the screen";
    EXPECT_LE(onScreen.x + onScreen.width, float(c.screen.width) + 0.5f) << "and so is its right column";
    EXPECT_GE(onScreen.y, 0);
    EXPECT_LE(onScreen.y + onScreen.height, float(c.screen.height));
    const float centre = onScreen.x + onScreen.width / 2;
    EXPECT_NEAR(centre, c.screen.width / 2.f, c.screen.width * 0.02f) << "the grid is centred";

    for (const char* name : {"Home-Button", "Restart-Button", "CoinCounter", "LevelCaption", "Hint-Button",
                             "HintBadge", "Skip-Button"}) {
        GameObject* g = GameObject::Find(name);
        ASSERT_NE(g, nullptr) << name;
        EXPECT_FALSE(Overlap(ControlOnScreen(*g), onScreen)) << name << " covers the board";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelScreenTest,
                         ::testing::Values(Case{{1080, 1920}, 3}, Case{{1080, 1920}, 7}, Case{{1080, 2340}, 3},
                                           Case{{1080, 2340}, 7}));

TEST(LevelCoinsTest, TheCounterShowsTheStoredCoinsAndFollowsThem) {
    testsupport::GameHarness h;
    ASSERT_TRUE(h.OpenLevel(1, 3));
    h.RunFrames(1);
    auto text = [] { return GameObject::Find("CoinText")->GetComponent<TextLabel>()->text(); };
    EXPECT_EQ(text(), "500") << "the first launch's coins, though the label was built before they were stored";
    h.store().SetInt("PlayerCoins", 1234);
    h.RunFrames(1);
    EXPECT_EQ(text(), "1234");
}
