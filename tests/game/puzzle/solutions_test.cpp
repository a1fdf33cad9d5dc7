#include <gtest/gtest.h>

#include "game/puzzle/level_pack.hpp"
#include "tests/game/puzzle/puzzle_game.hpp"

namespace puzzletest {
namespace {

// Every shipped layout is played with its stored solution through pointer input on the real game.
TEST(ShippedSolutionsTest, EveryLayoutOfPackOneIsSolvedByItsStoredSolution) {
    PuzzleGame g;
    game::LevelPack::SetDirectory(std::string(GT_SOURCE_DIR) + "/assets/levels");
    const auto layouts = game::LevelPack::Layouts(1);
    ASSERT_FALSE(layouts.empty());
    for (const game::LevelLayout& l : layouts) {
        ASSERT_TRUE(g.Open(1, l.level)) << "level " << l.level;
        EXPECT_EQ(ReplaySolution(g, l), "") << "level " << l.level;
    }
}

}  // namespace
}  // namespace puzzletest
