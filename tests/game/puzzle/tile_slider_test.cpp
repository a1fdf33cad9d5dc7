/*
 * Drives tiles with simulated presses, drags and taps on a fixture level and checks position,
 * angle, sound count and board state. The fixture opens the level with touch already live; the
 * last test loads the scene itself so that it can act before that. Tiles are compared by object
 * pointer, which shows that the same tile moved and not merely that some tile stands on the cell.
 * Sound counts are compared with a value read beforehand.
 */
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "game/core/game_manager.hpp"
#include "game/puzzle/ball.hpp"
#include "game/puzzle/tile.hpp"
#include "tests/game/puzzle/fixtures.hpp"
#include "tests/game/puzzle/puzzle_game.hpp"

namespace puzzletest {
namespace {
using engine::Vector2;
using engine::Vector3;
using game::Cell;

class TileSliderTest : public ::testing::Test {
protected:
    // The pack has to be loaded before Open, which looks the level up by its pack number.
    void SetUp() override {
        PuzzleGame::UseFixturePack(FIXTURE_LEVELS);
        ASSERT_TRUE(g.Open(FIXTURE_PACK, 1));
    }
    // The cell must hold a tile, as the result of TileAt is used unchecked.
    float AngleAt(Cell c) { return g.TileAt(c)->GetLocalEulerAngles().z; }
    PuzzleGame g;
};

TEST_F(TileSliderTest, ADragSlidesOneCellAndBackWhileHeld) {
    engine::GameObject* tile = g.TileAt({3, 1});
    ASSERT_NE(tile, nullptr);
    const int before = g.Played("moveTileSound");
    const Vector2 from = g.Screen({3, 1}), to = g.Screen({4, 1});
    g.h().Press(from);
    // Six steps of a sixth of the distance each, so the slider sees a moving finger and not one
    // jump. The last step lands exactly on the target centre.
    for (int i = 1; i <= 6; ++i) g.h().MoveTo(from + (to - from) * (float(i) / 6));
    g.h().RunSeconds(0.3);
    EXPECT_EQ(g.TileAt({4, 1}), tile) << "the slide to the uncovered neighbour";
    EXPECT_EQ(g.Played("moveTileSound"), before + 1);
    // Still held: back into the cell it came from.
    for (int i = 1; i <= 6; ++i) g.h().MoveTo(to + (from - to) * (float(i) / 6));
    g.h().RunSeconds(0.3);
    g.h().Release();
    g.h().RunSeconds(0.2);
    EXPECT_EQ(g.TileAt({3, 1}), tile);
    EXPECT_EQ(g.TileAt({4, 1}), nullptr);
    EXPECT_EQ(g.Played("moveTileSound"), before + 2);
    EXPECT_FLOAT_EQ(AngleAt({3, 1}), 0) << "a drag is not a tap";
    EXPECT_EQ(g.h().gm().boardState, game::GameManager::NO_MOVE);
}

TEST_F(TileSliderTest, ADiagonalDragMovesNothingAndTurnsNothing) {
    engine::GameObject* tile = g.TileAt({3, 1});
    const Vector3 at = tile->GetPosition();
    const int before = g.Played("moveTileSound");
    g.Drag({3, 1}, {4, 2});
    EXPECT_EQ(tile->GetPosition(), at);
    EXPECT_FLOAT_EQ(AngleAt({3, 1}), 0);
    EXPECT_EQ(g.Played("moveTileSound"), before);
}

// Clockwise is negative z, so a full quarter turn ends at -90. The first check comes at 0.05 s,
// inside the turn; the second at 0.15 s, past its 0.1 s.
TEST_F(TileSliderTest, ATapTurnsARotatableTileClockwiseInATenthOfASecond) {
    const int before = g.Played("moveTileSound");
    g.h().Press(g.Screen({3, 1}));
    g.h().Release();
    game::Tile* t = g.TileAt({3, 1})->GetComponent<game::Tile>();
    EXPECT_TRUE(t->rotating);
    g.h().RunSeconds(0.05);
    EXPECT_LT(AngleAt({3, 1}), 0);
    EXPECT_GT(AngleAt({3, 1}), -90) << "half way after 0.05 s";
    g.h().RunSeconds(0.1);
    EXPECT_FLOAT_EQ(AngleAt({3, 1}), -90);
    EXPECT_FALSE(t->rotating);
    EXPECT_EQ(g.Played("moveTileSound"), before + 1);
    g.Tap({1, 0});  // not rotatable
    EXPECT_FLOAT_EQ(AngleAt({1, 0}), 0);
}

TEST_F(TileSliderTest, TheStartTileRefusesToSlideButStillSoundsAndRetraces) {
    engine::GameObject* start = g.TileAt({0, 0});
    const Vector3 at = start->GetPosition();
    const int before = g.Played("moveTileSound");
    g.Drag({0, 0}, {0, 1});
    EXPECT_EQ(start->GetPosition(), at);
    // The sound counts the attempt, even though the tile has not moved.
    EXPECT_EQ(g.Played("moveTileSound"), before + 1);
    EXPECT_FALSE(g.h().gm().targetTile);
}

TEST(TileSliderTouchTest, TouchIsIgnoredFor075SecondsAfterTheBoardIsFitted) {
    PuzzleGame g;
    PuzzleGame::UseFixturePack(FIXTURE_LEVELS);
    g.h().LoadScene("LP90_level-1");
    // Too early for the 0.75 s gate. The further 0.5 s after the release brings the total to about
    // 1 s, when touch must be live.
    g.h().RunSeconds(0.5);
    // Full size already, so only the touch gate can refuse the drag.
    for (engine::GameObject* t : engine::GameObject::FindGameObjectsWithTag("Tile")) t->SetLocalScale({1, 1, 1});
    engine::GameObject* tile = g.TileAt({3, 1});
    ASSERT_NE(tile, nullptr);
    EXPECT_FALSE(g.h().gm().boolTouchActive);
    const Vector2 from = g.Screen({3, 1}), to = g.Screen({3, 0});
    g.h().Press(from);
    for (int i = 1; i <= 6; ++i) g.h().MoveTo(from + (to - from) * (float(i) / 6));
    g.h().Release();
    g.h().RunSeconds(0.5);
    // The early drag must not be remembered and carried out once the gate opens.
    EXPECT_EQ(g.TileAt({3, 1}), tile);
    EXPECT_TRUE(g.h().gm().boolTouchActive);
    g.Drag({3, 1}, {3, 0});
    EXPECT_EQ(g.TileAt({3, 0}), tile) << "the same drag works once touch is live";
}

}  // namespace
}  // namespace puzzletest
