/*
 * Presses the hint button on the second fixture level and checks what a hint costs, what it
 * records and how its markers appear. Both tests count the lit markers through LitMarkers, which
 * reads the live scene, so game time has to run between a press and a check.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.hpp"
#include "game/core/game_manager.hpp"
#include "game/progress/prefs_keys.hpp"
#include "tests/game/puzzle/fixtures.hpp"
#include "tests/game/puzzle/puzzle_game.hpp"

namespace puzzletest {
namespace {
using engine::GameObject;

// Counts the children of the Hint object whose alpha is above 0.4; with no such object the loop
// never starts and the count is 0.
int LitMarkers() {
    GameObject* hint = GameObject::Find("Hint");
    int lit = 0;
    for (int i = 0; hint && i < hint->ChildCount(); ++i)
        lit += hint->GetChild(i)->GetComponent<engine::SpriteRenderer>()->color.a > 0.4f;
    return lit;
}

TEST(HintTest, TheFirstHintOfALevelNumberCostsOneAndLaterOnesAreFree) {
    struct Case {
        int stock;
        bool takenBefore;
        int presses;
        bool shown;
        int stockAfter;
    };
    // In the second row the first press takes the stock from 5 to 4 and sets the flag, so the
    // second press is free and the stock stays at 4.
    const Case cases[] = {
        {5, false, 1, true, 4}, {5, false, 2, true, 4}, {5, true, 1, true, 5},
        {0, true, 1, true, 0},  {0, false, 1, false, 0},
    };
    PuzzleGame::UseFixturePack(FIXTURE_LEVELS);
    for (const Case& c : cases) {
        PuzzleGame g;
        PuzzleGame::UseFixturePack(FIXTURE_LEVELS);
        g.h().store().SetInt(game::PrefsKeys::HINTS, c.stock);
        g.h().store().SetInt(game::PrefsKeys::HintUsed(2), c.takenBefore ? 1 : 0);
        ASSERT_TRUE(g.Open(FIXTURE_PACK, 2));
        for (int i = 0; i < c.presses; ++i) {
            ASSERT_TRUE(g.h().Click("Hint-Button"));
            // Long enough for all five markers, which the timing test below sees lit after 0.62
            // seconds.
            g.h().RunSeconds(0.8);
        }
        const std::string what = "stock " + std::to_string(c.stock) + (c.takenBefore ? ", taken" : ", fresh") +
                                 ", presses " + std::to_string(c.presses);
        EXPECT_EQ(LitMarkers(), c.shown ? 5 : 0) << what;
        EXPECT_EQ(g.h().Int(game::PrefsKeys::HINTS), c.stockAfter) << what;
        // A refused press must leave the flag unset, or the next hint would come free.
        EXPECT_EQ(g.h().Int(game::PrefsKeys::HintUsed(2)), c.shown || c.takenBefore ? 1 : 0) << what;
        EXPECT_EQ(g.Played("hintSound"), c.shown ? c.presses : 0) << what;
    }
}

TEST(HintTest, MarkersLightOneATenthApartOnTheirCellsAndAPressHidesThem) {
    PuzzleGame g;
    PuzzleGame::UseFixturePack(FIXTURE_LEVELS);
    ASSERT_TRUE(g.Open(FIXTURE_PACK, 2));
    ASSERT_TRUE(g.h().Click("Hint-Button"));
    // The checks fall between the steps: at 0.12 s one marker is lit, at 0.32 s three, at 0.62 s
    // all five.
    g.h().RunSeconds(0.12);
    EXPECT_EQ(LitMarkers(), 1);
    g.h().RunSeconds(0.2);
    EXPECT_EQ(LitMarkers(), 3);
    g.h().RunSeconds(0.3);
    EXPECT_EQ(LitMarkers(), 5);
    GameObject* hint = GameObject::Find("Hint");
    const game::Cell path[] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}};
    for (int i = 0; i < 5; ++i)
        EXPECT_LT(engine::Vector2::Distance(hint->GetChild(i)->GetPosition().XY(),
                                            g.h().CellCenter({path[i].col, path[i].row}).XY()),
                  1e-3f)
            << "marker " << i << " on its cell";
    // Cell (3,3) has no tile in this level and is off the hint path, so the press itself hides the
    // markers and not a move.
    g.h().Tap(g.Screen({3, 3}));
    EXPECT_EQ(LitMarkers(), 0);
}

}  // namespace
}  // namespace puzzletest
