/*
 * Drives the ball along finished and broken paths and checks its waypoints, its facing, the
 * sounds, the ghosts caught and the pop-up for missed ones. A drag or tap changes the tiles, which
 * makes the game trace the path again; a complete trace fills the ball's waypoints and starts it
 * moving, and a broken one leaves them empty. The tests then run the game until GameManager
 * reports the goal, sampling the ball on the way. The delayed effects are checked afterwards, by
 * running the clock past their waiting times.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/runtime.hpp"
#include "game/core/game_manager.hpp"
#include "game/ghosts/ghost_missed_panel_script.hpp"
#include "game/puzzle/ball.hpp"
#include "game/puzzle/tile.hpp"
#include "tests/game/puzzle/fixtures.hpp"
#include "tests/game/puzzle/puzzle_game.hpp"

namespace puzzletest {
namespace {
using engine::GameObject;
using game::Ball;
using game::Cell;

// Which figure of the ball shows, and whether the side one is mirrored (heading right).
struct Facing {
    // -1 means that no single figure is showing.
    int child = -1;
    bool mirrored = false;
};

// Demands exactly one active child. With none or several active it returns {-1, false}, which
// matches no figure, so a half-finished switch fails the caller's comparison. Mirroring is read
// from the world transform, so a flip on a parent counts too.
Facing FacingOf(const GameObject& ball) {
    Facing f;
    int shown = 0;
    for (int i = 0; i < ball.ChildCount(); ++i)
        if (ball.GetChild(i)->activeSelf()) {
            f.child = i;
            ++shown;
        }
    if (shown != 1) return {-1, false};
    f.mirrored = ball.GetChild(f.child)->LocalToWorld().Mirrored();
    return f;
}

// Searches the whole active scene from its roots, so a panel is found wherever it is attached.
std::vector<GameObject*> MissedPanels() {
    std::vector<GameObject*> out;
    for (auto& root : engine::SceneManager::GetActiveScene().roots())
        for (auto* p : root->GetComponentsInChildren<game::GhostMissedPanelScript>(true)) out.push_back(&p->gameObject());
    return out;
}

class PathBallTest : public ::testing::Test {
protected:
    // Runs after g has been constructed and before the test body opens a level.
    void SetUp() override { PuzzleGame::UseFixturePack(FIXTURE_LEVELS); }
    PuzzleGame g;
};

TEST_F(PathBallTest, ACompletedTraceGivesTheBallThePathAndAStraightRunKeepsItsFacing) {
    ASSERT_TRUE(g.Open(FIXTURE_PACK, 1));
    game::GameManager& gm = g.h().gm();
    GameObject* ballObject = gm.ball.Get();
    ASSERT_NE(ballObject, nullptr);
    EXPECT_EQ(ballObject->tag(), "Player");
    const Facing first = FacingOf(*ballObject);
    EXPECT_EQ(first.child, Ball::FIGURE_SIDE);
    EXPECT_TRUE(first.mirrored) << "the path leaves to the right";

    // The start tile isn't a waypoint; the list begins with the next tile and ends with the goal.
    // It is built before the drag, so the third entry is looked up at (3,1), although that tile
    // will lie at (3,0) when the ball passes it.
    std::vector<GameObject*> expected{g.TileAt({1, 0}), g.TileAt({2, 0}), g.TileAt({3, 1}), g.TileAt({4, 0})};
    // A baseline, so that the drag is charged with just its own sound.
    const int moves = g.Played("moveTileSound");
    g.Drag({3, 1}, {3, 0});
    Ball& ball = *gm.ballScript;
    ASSERT_EQ(ball.waypoints.size(), 4u);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(ball.waypoints[i].Get(), expected[i]) << i;
    EXPECT_EQ(g.Played("moveTileSound"), moves + 1);
    EXPECT_EQ(g.Played("pathCompletedSound"), 1);

    // One sample with another figure or without the mirroring turns this false for good, so even a
    // brief flicker on the straight run is noticed.
    bool kept = true;
    g.h().RunUntil([&] {
        const Facing f = FacingOf(*ballObject);
        kept &= f.child == Ball::FIGURE_SIDE && f.mirrored;
        return gm.goalAchieved;
    });
    EXPECT_TRUE(gm.goalAchieved);
    EXPECT_TRUE(kept);
    EXPECT_EQ(ballObject->GetPosition().XY(), g.TileAt({4, 0})->GetPosition().XY());
    EXPECT_EQ(gm.stars, 3);
    EXPECT_EQ(gm.collectedGhostList.size(), 3u);
    EXPECT_EQ(g.Played("scoreSound"), 3);
    EXPECT_EQ(g.Played("goalSound"), 1);
    // Longer than the 1.5 s the pop-up waits, so an empty list means it isn't coming rather than
    // that it is still due.
    g.h().RunSeconds(2);
    EXPECT_TRUE(MissedPanels().empty()) << "every ghost caught: nothing missed";
    // Off the path the tiles fly off and settle below the screen; the path stays.
    g.h().RunSeconds(4);
    EXPECT_NE(g.TileAt({1, 0}), nullptr);
    int fallen = 0;
    // Each comparison adds 1 for a tile that has come to rest at FALL_FLOOR; a tile still in
    // flight adds nothing.
    for (GameObject* t : GameObject::FindGameObjectsWithTag("Tile")) fallen += std::fabs(t->GetPosition().y - game::Tile::FALL_FLOOR) < 1e-3f;
    EXPECT_EQ(fallen, 2) << "the solid and the curve off the path";
}

TEST_F(PathBallTest, ABrokenTraceClearsTheWaypointsAndLeavesTheBallIdle) {
    ASSERT_TRUE(g.Open(FIXTURE_PACK, 1));
    game::GameManager& gm = g.h().gm();
    gm.ballScript->AddWaypoint(g.TileAt({4, 0}));  // left over from nothing: the trace must clear it
    g.Tap({3, 1});  // a turn re-traces: start, (1,0), (2,0) and then a gap
    EXPECT_TRUE(gm.ballScript->waypoints.empty());
    EXPECT_FALSE(gm.ballScript->move);
    EXPECT_EQ(g.Played("pathCompletedSound"), 0);
    // The trace marks tiles as it goes: (1,0) leads on to (2,0) and counts as connected, while
    // (2,0) faces the gap and doesn't.
    EXPECT_TRUE(g.TileAt({1, 0})->GetComponent<game::Tile>()->connected);
    EXPECT_FALSE(g.TileAt({2, 0})->GetComponent<game::Tile>()->connected);
}

TEST_F(PathBallTest, AnLShapedRunTurnsTheBallAtTheBendAndReportsTheMissedGhost) {
    ASSERT_TRUE(g.Open(FIXTURE_PACK, 2));
    game::GameManager& gm = g.h().gm();
    GameObject* ballObject = gm.ball.Get();
    EXPECT_EQ(FacingOf(*ballObject).child, Ball::FIGURE_SIDE);
    GameObject* bend = g.TileAt({2, 0});
    g.Drag({1, 1}, {2, 1});
    ASSERT_TRUE(gm.ballScript->move);
    std::vector<int> seen;
    g.h().RunUntil([&] {
        const int c = FacingOf(*ballObject).child;
        // Stores a figure just when it differs from the last one, so side, side, down, down
        // becomes {side, down}. Flickering at the bend would add entries and fail the comparison.
        if (seen.empty() || seen.back() != c) seen.push_back(c);
        return gm.goalAchieved;
    });
    EXPECT_EQ(seen, (std::vector<int>{Ball::FIGURE_SIDE, Ball::FIGURE_DOWN})) << "one switch, at the bend";
    EXPECT_EQ(gm.ballScript->currentWayPoint.Get(), gm.ballScript->waypoints.back().Get());
    EXPECT_NE(bend, nullptr);
    EXPECT_EQ(gm.stars, 2);
    EXPECT_TRUE(MissedPanels().empty()) << "the pop-up waits 1.5 s";
    // 1.6 s is just past the 1.5 s wait, and the check before it ran as soon as the goal was
    // reached, so the two enclose the delay.
    g.h().RunSeconds(1.6);
    const auto panels = MissedPanels();
    ASSERT_EQ(panels.size(), 1u);
    // The level has three ghosts: two were caught, as the stars show, and one is reported missed.
    EXPECT_EQ(panels[0]->GetComponent<game::GhostMissedPanelScript>()->ghostMissedCount, 1);
    EXPECT_EQ(gm.inGameGhostList.size(), 1u) << "left holding the ghost that got away";
    g.h().RunSeconds(0.5);
    EXPECT_EQ(MissedPanels().size(), 1u) << "shown once";
}

}  // namespace
}  // namespace puzzletest
