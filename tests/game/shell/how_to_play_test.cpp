/*
 * Plays the two tutorial levels through real drags and checks what the player may touch at each
 * step. The tutorial limits touches by switching colliders off, and gives them back once its last
 * move is made. Instructions come from the level's layout, and nextId tells which one is being
 * taught. The first test follows two instructions to the goal, the second tries a wrong tile
 * before playing the single right move.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "game/core/game_manager.hpp"
#include "game/puzzle/ball.hpp"
#include "game/puzzle/level_pack.hpp"
#include "game/rewards/pop_up_script.hpp"
#include "game/shell/how_to_play_script.hpp"
#include "tests/game/puzzle/puzzle_game.hpp"

using namespace engine;
using game::Cell;
using game::HowToPlayScript;

namespace {

// One disabled collider is enough for false. An object without colliders counts as taking touches,
// since the loop finds nothing against it.
bool TakesTouches(const GameObject& g) {
    for (Collider2D* c : g.GetComponents<Collider2D>())
        if (!c->enabled()) return false;
    return true;
}

// Counts the direct children from index from onwards that take touches. The board is counted from
// 1, which leaves out its first child, so its full count is ChildCount() - 1.
int TouchableChildren(const GameObject& parent, int from = 0) {
    int n = 0;
    for (int i = from; i < parent.ChildCount(); ++i) n += TakesTouches(*parent.GetChild(i));
    return n;
}

}  // namespace

TEST(HowToPlayTest, OnlyTheInstructedTileMovesAndEachMoveAdvancesWithinACycle) {
    puzzletest::PuzzleGame g;
    auto& h = g.h();
    ASSERT_TRUE(g.Open(1, 2));
    HowToPlayScript* tut = HowToPlayScript::instance;
    ASSERT_NE(tut, nullptr);
    const game::LevelLayout* layout = game::LevelPack::Find(1, 2, nullptr);
    ASSERT_EQ(layout->tutorial.size(), 2u);
    // The instructions are the stored solution's moves, in order.
    ASSERT_EQ(layout->solution.size(), layout->tutorial.size());
    for (size_t i = 0; i < layout->tutorial.size(); ++i) {
        EXPECT_EQ(layout->tutorial[i].from, layout->solution[i].from);
        EXPECT_EQ(layout->tutorial[i].to, layout->solution[i].to);
    }
    EXPECT_TRUE(tut->hand->activeInHierarchy());
    EXPECT_EQ(TouchableChildren(*tut->tiles), 1) << "only the instructed tile";
    EXPECT_EQ(TouchableChildren(*tut->board, 1), 2) << "only its cell and the target cell";
    for (const auto& star : tut->stars) EXPECT_FALSE(TakesTouches(*star));

    const Cell first = layout->tutorial[0].from, target = layout->tutorial[0].to;
    // The instructed move: the next instruction is taught within one cycle.
    g.Drag(first, target);
    ASSERT_NE(g.TileAt(target), nullptr);
    // The limit is one hand cycle turned into frames at 60 a second, with two frames to spare.
    EXPECT_TRUE(h.RunUntil([&] { return tut->nextId == 1; }, int(60 * HowToPlayScript::CYCLE_SECONDS) + 2));
    EXPECT_EQ(TouchableChildren(*tut->tiles), 1);
    EXPECT_TRUE(TakesTouches(*g.TileAt(layout->tutorial[1].from)));

    // The last move completes the path: the next frame everything takes touches again.
    g.Drag(layout->tutorial[1].from, layout->tutorial[1].to);
    // The ball is already on its way when the drag returns, so the checks after it see the state
    // right after the path was completed.
    ASSERT_TRUE(h.gm().ballScript->move);
    EXPECT_TRUE(tut->boolInstructionEnd);
    EXPECT_EQ(TouchableChildren(*tut->tiles), tut->tiles->ChildCount());
    EXPECT_EQ(TouchableChildren(*tut->board, 1), tut->board->ChildCount() - 1);
    for (const auto& star : tut->stars) EXPECT_TRUE(TakesTouches(*star));
    EXPECT_FALSE(tut->gameObject().activeSelf());
    ASSERT_TRUE(h.RunUntil([&] { return h.gm().goalAchieved; }, 60 * 20));
    EXPECT_EQ(h.gm().stars, 3) << "the collectables took their contacts again in time";
}

TEST(HowToPlayTest, LevelOneTeachesItsOneMoveAndEndsOnTheFirstLevelPopUp) {
    puzzletest::PuzzleGame g;
    auto& h = g.h();
    // Set to true beforehand so that finding it false after Open proves the tutorial cleared it.
    // Otherwise the check would also pass on a flag that was never set.
    game::PopUpScript::instance->boolLevel1 = true;  // as after an earlier first level in this run
    ASSERT_TRUE(g.Open(1, 1));
    HowToPlayScript* tut = HowToPlayScript::instance;
    ASSERT_NE(tut, nullptr);
    EXPECT_FALSE(game::PopUpScript::instance->boolLevel1)
        << "the tutorial clears it, so the pop-up comes again";
    const game::LevelLayout* layout = game::LevelPack::Find(1, 1, nullptr);
    ASSERT_EQ(layout->tutorial.size(), 1u);
    // A drag of another tile into the empty target cell does nothing.
    const Cell target = layout->tutorial[0].to;
    // The tile one column beside the target. The two ASSERTs below make sure there is a tile to
    // drag and an empty cell to receive it, so the drag fails because of the tutorial and not
    // because of the board.
    const Cell other = {target.col + 1, target.row};
    GameObject* otherTile = g.TileAt(other);
    ASSERT_NE(otherTile, nullptr);
    ASSERT_EQ(g.TileAt(target), nullptr);
    g.Drag(other, target);
    EXPECT_EQ(g.TileAt(other), otherTile) << "a tile other than the instructed one does not move";
    EXPECT_EQ(g.TileAt(target), nullptr);
    // A one-move tutorial: the hand keeps gliding the same way.
    h.RunSeconds(2);
    // With a single instruction there is no next one to go on to, so the index stays at 0.
    EXPECT_EQ(tut->nextId, 0);
    EXPECT_TRUE(tut->hand->activeInHierarchy());
    // An empty string means that the replay met no problem. The stored solution still fits because
    // the refused drag left the board as it was.
    EXPECT_EQ(puzzletest::ReplaySolution(g, *layout), "");
    EXPECT_TRUE(tut->boolInstructionEnd);
    ASSERT_TRUE(h.RunUntil([&] { return h.Find("Level1popUp") != nullptr; }, 60 * 5));
    EXPECT_TRUE(game::PopUpScript::instance->boolLevel1);
}
