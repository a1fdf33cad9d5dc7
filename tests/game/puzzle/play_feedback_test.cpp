// What the player sees and touches during play: ghosts upright on turned tiles, the catch feedback,
// one tile per cell while tiles grow in, the touch delay of each level load, and the hint markers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/scene.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_image.hpp"
#include "game/core/game_manager.hpp"
#include "game/puzzle/ball.hpp"
#include "game/puzzle/board_fitting.hpp"
#include "game/puzzle/catch_feedback.hpp"
#include "game/puzzle/level_pack.hpp"
#include "game/puzzle/tile.hpp"
#include "tests/game/puzzle/puzzle_game.hpp"

namespace puzzletest {
namespace {
using engine::GameObject;
using engine::Vector2;

// 4x4: start, straight, a rotatable straight standing upright in the gap, the goal along the top row;
// one tap lays the gap's tile flat and completes the path. A curve turned a quarter holds the third
// ghost below the straight, with a straight under it.
constexpr const char* PLAY_LEVELS = R"([
  {"level": 1, "grid": [4, 4], "cellSize": 160,
   "tiles": [{"cell": [0, 0], "kind": "start"}, {"cell": [1, 0], "kind": "straight"},
             {"cell": [2, 0], "kind": "straight", "angle": 90, "rotatable": true},
             {"cell": [3, 0], "kind": "goal"}, {"cell": [1, 1], "kind": "curve", "angle": 90},
             {"cell": [1, 2], "kind": "straight"}, {"cell": [3, 3], "kind": "solid"}],
   "collectables": [[1, 0], [2, 0], [1, 1]],
   "hint": [[0, 0], [1, 0], [2, 0], [3, 0]],
   "solution": [{"turn": [2, 0]}], "solutionLength": 1}
])";

// Returns the first object under the tile's ghost spot, or null when the tile is null, has no spot
// or its spot is empty. Callers can therefore pass the result of a lookup straight in and test
// once.
GameObject* GhostOn(GameObject* tile) {
    GameObject* spot = tile ? tile->FindChild("star-collectable") : nullptr;
    return spot && spot->ChildCount() > 0 ? spot->GetChild(0) : nullptr;
}

// Takes the centre in the element's own space and maps it to the screen, so the result doesn't
// depend on where the pivot lies.
Vector2 ScreenCentre(GameObject& element) {
    engine::RectTransform& rt = engine::RectTransform::Of(element);
    const engine::Rect r = rt.Rect();
    return rt.LocalToScreen().Apply(r.Center());
}

class PlayFeedbackTest : public ::testing::Test {
  protected:
    // Replaces the pack text before any test opens a level; g already exists at this point.
    void SetUp() override { PuzzleGame::UseFixturePack(PLAY_LEVELS); }
    PuzzleGame g;
};

// Covers two cases: a curve that is laid out at 90 degrees from the start, and a straight that
// turns from 90 to 0 during the test. The ghost on each must keep a world rotation of 0.
TEST_F(PlayFeedbackTest, GhostsStayUprightOnTurnedTilesAndWhileTheirTileTurns) {
    ASSERT_TRUE(g.Open(FIXTURE_PACK, 1));
    GameObject* curve = g.TileAt({1, 1});
    GameObject* turning = g.TileAt({2, 0});
    ASSERT_NE(GhostOn(curve), nullptr);
    ASSERT_NE(GhostOn(turning), nullptr);
    EXPECT_NEAR(curve->GetRotation(), 90, 1e-3f) << "the tile itself is turned";
    for (GameObject* tile : {curve, turning})
        EXPECT_NEAR(GhostOn(tile)->GetRotation(), 0, 0.01f) << tile->name();

    GameObject* ghost = GhostOn(turning);
    // Taken before the tap. Drift is measured against this offset, since a ghost needn't stand
    // exactly on its tile's centre.
    const Vector2 offset = ghost->GetPosition().XY() - turning->GetPosition().XY();
    g.h().Tap(g.Screen({2, 0}));
    float worstTilt = 0, worstDrift = 0;
    int turningFrames = 0;
    g.h().RunUntil(
        [&] {
            if (!ghost->activeInHierarchy()) return true;  // caught by the ball once the path is complete
            // Adds 1 for each sampled frame in which the tile is rotating. Without this count the
            // tilt check could pass on a tile that never turned.
            turningFrames += turning->GetComponent<game::Tile>()->rotating;
            // Keeps the worst values over the whole turn, because a ghost that tilts halfway and
            // is upright again at the end would pass a check of the final state.
            worstTilt = std::fmax(worstTilt, std::fabs(ghost->GetRotation()));
            worstDrift = std::fmax(
                worstDrift, (ghost->GetPosition().XY() - turning->GetPosition().XY() - offset).Magnitude());
            return false;
        },
        120);
    EXPECT_GT(turningFrames, 0) << "the tile turned in view";
    // The single tap takes the straight from 90 degrees to 0, which closes the path along the top
    // row.
    EXPECT_NEAR(turning->GetRotation(), 0, 1e-3f);
    EXPECT_LT(worstTilt, 0.01f) << "the ghost turned with its tile";
    EXPECT_LT(worstDrift, 1e-3f) << "the ghost stays where it stands on the tile";
}

TEST_F(PlayFeedbackTest, ACaughtGhostPuffsAndFliesToTheTallyWhichCountsIt) {
    ASSERT_TRUE(g.Open(FIXTURE_PACK, 1));
    game::CatchFeedback* tally = game::CatchFeedback::Find();
    ASSERT_NE(tally, nullptr);
    GameObject* tallyObject = &tally->gameObject();
    // Reads the label anew on each call, so the same lambda serves before and after the catches.
    auto text = [&] {
        return tallyObject->FindChild("GhostTallyText")->GetComponent<engine::TextLabel>()->text();
    };
    g.h().RunFrames(1);
    EXPECT_EQ(text(), "0/3");

    GameObject* first = GhostOn(g.TileAt({1, 0}));
    ASSERT_NE(first, nullptr);
    const auto* picture = first->GetComponentInChildren<engine::SpriteRenderer>();
    // Position and sprite are noted while the ghost is still on its tile; after the catch it is
    // inactive. The centre of the sprite's bounds is used because that is where the picture is
    // seen, which may differ from the object's own position.
    const Vector2 ghostAt = picture->Bounds().Center();
    const engine::SpriteRef ghostSprite = picture->sprite;
    const Vector2 ghostOnScreen = g.h().WorldToScreen({ghostAt.x, ghostAt.y, 0});
    g.h().Tap(g.Screen({2, 0}));
    game::GameManager& gm = g.h().gm();
    // Stops at the first catch, while the puff and the flying ghost are still there to be
    // examined.
    ASSERT_TRUE(g.h().RunUntil([&] { return gm.stars == 1; }, 120));
    EXPECT_FALSE(first->activeInHierarchy()) << "the ghost left its tile";
    GameObject* poof = g.h().Find("CatchPoof");
    GameObject* flying = g.h().Find("FlyingGhost");
    ASSERT_NE(poof, nullptr) << "a puff where the ghost stood";
    ASSERT_NE(flying, nullptr) << "a ghost on its way to the tally";
    // The puff lives in the world and is compared in world units; the flying ghost is a UI element
    // and is compared in screen pixels, hence the two very different tolerances.
    EXPECT_LT((poof->GetPosition().XY() - ghostAt).Magnitude(), 0.05f);
    EXPECT_LT((ScreenCentre(*flying) - ghostOnScreen).Magnitude(), 40.f) << "the flight starts at the ghost";
    EXPECT_EQ(flying->GetComponent<engine::UiImage>()->sprite, ghostSprite) << "it is the caught ghost";

    // It heads for the tally's ghost icon and the tally counts it on landing, with a pop.
    const Vector2 icon = ScreenCentre(*tallyObject->FindChild("GhostTallyIcon"));
    float lastDistance = (ScreenCentre(*flying) - icon).Magnitude();
    bool closing = true;
    // A Ref tests false once its object is destroyed, which is how the loop below learns that the
    // flight is over. The plain pointers above can't tell, so they aren't used after this.
    engine::Ref<GameObject> flight = flying, puff = poof;
    int frames = 0;
    g.h().RunUntil(
        [&] {
            if (!flight) return true;
            // Counts just the frames in which the flight still exists. Divided by 60 this gives
            // seconds, so 30 frames would be a flight of 0.5 s.
            ++frames;
            const float d = (ScreenCentre(*flight) - icon).Magnitude();
            // Each step may end at most one pixel further from the icon than the last, which
            // absorbs rounding. A single larger step away leaves closing false.
            closing &= d <= lastDistance + 1;
            // After the loop this holds the distance in the last frame before the flying ghost was
            // removed, which is what the landing check needs.
            lastDistance = d;
            return false;
        },
        120);
    EXPECT_TRUE(closing) << "the flight never turns back";
    EXPECT_LT(lastDistance, 40.f) << "it ends on the icon";
    EXPECT_NEAR(frames / 60.f, game::CatchFeedback::FLIGHT_TIME, 0.1f);
    EXPECT_FALSE(puff) << "the puff is gone";
    // Reaching the goal isn't enough: the tally counts a ghost on landing, so its text lags behind
    // gm.stars while one is still in the air.
    g.h().RunUntil([&] { return gm.goalAchieved && tally->flying() == 0; }, 300);
    // The ghosts at (1,0) and (2,0) lie on the ball's way; the third sits on the curve at (1,1),
    // off the path.
    EXPECT_EQ(text(), "2/3") << "two ghosts on the path";
    EXPECT_EQ(tally->landed(), gm.stars);
}

// A tile must own its cell from the moment it exists, not from the moment it reaches full size.
// Otherwise another tile could be dropped on a cell that looks empty, and two would end up in it.
TEST_F(PlayFeedbackTest, ATileStillGrowingInKeepsItsCell) {
    g.h().LoadScene("LP" + std::to_string(FIXTURE_PACK) + "_level-1");
    // The curve is the last to appear: it starts growing 0.6 s in and is still small when touch
    // comes alive at 0.75 s.
    game::Tile* growing = g.TileAt({1, 1})->GetComponent<game::Tile>();
    // Has to be set right after the load, before the tile begins to grow. With 0.6 s here and
    // touch active at 0.75 s, the curve has had about 0.15 s to grow.
    growing->randomTime = 0.6f;
    ASSERT_TRUE(g.h().WaitForTouch());
    // Checks that the situation under test was really reached; with a fully grown curve the rest
    // would prove nothing.
    ASSERT_LT(growing->gameObject().GetLocalScale().x, 1) << "the curve is still growing";
    GameObject* below = g.TileAt({1, 2});
    // A short drag from the straight below into the curve's cell, stopping past the cell's edge.
    const Vector2 from = g.Screen({1, 2}), to = g.Screen({1, 1});
    g.h().Press(from);
    // The shared edge lies halfway between the two centres, so 0.55 of the way is just beyond it:
    // with centres 100 pixels apart the edge is at 50 and the finger stops at 55.
    g.h().MoveTo(from + (to - from) * 0.55f);
    g.h().Release();
    g.h().RunSeconds(0.5);
    EXPECT_EQ(g.TileAt({1, 2}), below) << "the straight stays in its cell";
    EXPECT_EQ(g.TileAt({1, 1}), &growing->gameObject());
    // A tile counts when it maps to the curve's cell and also lies within half a unit of its
    // centre.
    int onCurveCell = 0;
    for (GameObject* t : GameObject::FindGameObjectsWithTag("Tile"))
        onCurveCell += g.h().CellAt(t->GetPosition()) == game::Cell{1, 1} &&
                       (t->GetPosition() - g.h().CellCenter({1, 1})).Magnitude() < 0.5f;
    EXPECT_EQ(onCurveCell, 1) << "one tile in the curve's cell";
    // Into a free cell the same tile still slides.
    g.Drag({1, 2}, {2, 2});
    // Shows that the straight could move all along, so it was the growing curve that kept it out
    // above.
    EXPECT_EQ(g.TileAt({2, 2}), below);
}

TEST_F(PlayFeedbackTest, EveryLevelLoadWaitsItsOwnTouchDelay) {
    const std::string scene = "LP" + std::to_string(FIXTURE_PACK) + "_level-1";
    g.h().LoadScene(scene);
    // Bound once and read across all the loads below, so the test relies on the manager staying
    // the same object when scenes change.
    game::GameManager& gm = g.h().gm();
    struct Leave {
        const char* how;
        double after;  // seconds into the level
    };
    // Each round leaves before touch is active, so part of the old wait is still open. Leaving at
    // 0.5 s leaves 0.25 s of it; were that carried into the next load, touch would wake after
    // about 15 frames instead of the 42 or more demanded below.
    for (const Leave leave :
         {Leave{"Restart-Button", 0.5}, Leave{"Restart-Button", 0.1}, Leave{"Home-Button", 0.6}}) {
        SCOPED_TRACE(std::string(leave.how) + " after " + std::to_string(leave.after) + " s");
        g.h().RunSeconds(leave.after);
        // If touch were already active here, there would be no unfinished wait to carry over.
        ASSERT_FALSE(gm.boolTouchActive);
        ASSERT_TRUE(g.h().Click(leave.how));
        // The restart button brings the level back by itself. The home button leaves it, so the
        // test gives that two frames and then loads the level again.
        if (std::string(leave.how) == "Home-Button") {
            g.h().RunFrames(2);
            g.h().LoadScene(scene);
        }
        int frames = 0;
        g.h().RunUntil(
            [&] {
                ++frames;
                return gm.boolTouchActive;
            },
            120);
        // The slack of 0.05 s is three frames at 60 per second.
        EXPECT_GE(frames / 60.f, game::TOUCH_DELAY - 0.05f) << "touch came alive early";
        // Needed besides the lower bound: if touch never woke, the loop would run to its limit and
        // the high frame count alone would look like a pass.
        EXPECT_TRUE(gm.boolTouchActive);
        g.h().LoadScene(scene);  // the next round starts on a fresh load
    }
}

// Maps two opposite corners, which is enough for elements that aren't rotated. The min and fabs
// put the result in order when the transform flips an axis.
engine::Rect ScreenRect(GameObject& element) {
    engine::RectTransform& rt = engine::RectTransform::Of(element);
    const engine::Rect r = rt.Rect();
    const engine::Transform2D m = rt.LocalToScreen();
    const Vector2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.width, r.y + r.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// Strict comparisons, so a tile that just touches the bar's edge isn't counted as being in its
// band.
bool Meets(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Allows half a pixel on each side for rounding: an inner rectangle starting at 9.6 is still held
// by an outer one starting at 10, while one starting at 9.4 isn't.
bool Holds(const engine::Rect& outer, const engine::Rect& inner) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.width <= outer.x + outer.width + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

// A plain TEST without the fixture class, because it plays a level from the game's own assets and
// must not have the small fixture pack installed first.
TEST(PlayTopBarTest, TilesFlyingOffAtTheGoalPassUnderTheTopBar) {
    PuzzleGame g;
    game::LevelPack::SetDirectory(std::string(GT_SOURCE_DIR) + "/assets/levels");
    // The layout is fetched as well as the level being opened, since ReplaySolution needs it to
    // know the moves.
    const game::LevelLayout* layout = game::LevelPack::Find(1, 7, nullptr);  // most of its tiles fly off
    ASSERT_NE(layout, nullptr);
    ASSERT_TRUE(g.Open(1, 7));
    GameObject* bar = g.h().Find("TopBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->parent()->GetChild(0), bar) << "drawn first, under every control";
    const engine::Rect barRect = ScreenRect(*bar);
    const char* names[] = {"Home-Button", "Restart-Button", "CoinCounter", "LevelCaption",
                           "GhostTally",  "Hint-Button",    "Skip-Button"};
    for (const char* name : names)
        EXPECT_TRUE(Holds(barRect, ScreenRect(*g.h().Find(name)))) << name << " sticks out of the bar";

    // An empty string means the replay succeeded; any other text appears in the failure message.
    ASSERT_EQ(ReplaySolution(g, *layout), "");
    int intoBar = 0;
    // The callback returns false every time, so the loop runs to its limit and watches the whole
    // of the tiles' flight instead of stopping at the first meeting.
    g.h().RunUntil(
        [&] {
            for (GameObject* t : GameObject::FindGameObjectsWithTag("Tile")) {
                const engine::Rect world = t->GetComponent<engine::SpriteRenderer>()->Bounds();
                const Vector2 a = g.h().WorldToScreen({world.x, world.y + world.height, 0});
                const Vector2 b = g.h().WorldToScreen({world.x + world.width, world.y, 0});
                // Sums over tiles and frames, so one tile that stays in the band for ten frames
                // adds 10. Just whether the sum is above zero matters.
                intoBar += Meets({a.x, a.y, b.x - a.x, b.y - a.y}, barRect);
            }
            return false;
        },
        90);
    // Proves that tiles do reach the bar; without that, the question of what is drawn on top would
    // never arise.
    EXPECT_GT(intoBar, 0) << "the tiles fly up into the bar's band";
    // The world is drawn first and every canvas over it: a tile is under the bar unless it is on one.
    EXPECT_EQ(g.h().Find("Tiles")->GetComponentInChildren<engine::Canvas>(), nullptr);
}

TEST_F(PlayFeedbackTest, HintMarkersShowClearlyUnderTheGhostsAndTheBall) {
    // Stored before the level opens, so there are hints to spend when the button is clicked.
    g.h().store().SetInt("Hints", 3);
    ASSERT_TRUE(g.Open(FIXTURE_PACK, 1));
    ASSERT_TRUE(g.h().Click("Hint-Button"));
    // Gives the markers time to finish appearing before their opacity and size are measured.
    g.h().RunSeconds(2);
    GameObject* hint = g.h().Find("Hint");
    ASSERT_NE(hint, nullptr);
    // Starts above any order expected here, so the first ghost found replaces it. The lowest order
    // among the ghosts is kept, because a marker has to be under every one of them.
    int ghostOrder = 1 << 30;
    for (GameObject* t : GameObject::FindGameObjectsWithTag("Tile"))
        if (GameObject* ghost = GhostOn(t))
            ghostOrder =
                std::min(ghostOrder, ghost->GetComponentInChildren<engine::SpriteRenderer>()->sortingOrder);
    // Goes over all the renderers of the ball, since it has several figures and the markers must
    // lie under the lowest.
    int ballOrder = 1 << 30;
    for (auto* r : g.h().gm().ball->GetComponentsInChildren<engine::SpriteRenderer>(true))
        ballOrder = std::min(ballOrder, r->sortingOrder);
    // One marker for each of the four cells in the level's hint list.
    ASSERT_EQ(hint->ChildCount(), 4);
    for (int i = 0; i < hint->ChildCount(); ++i) {
        auto* r = hint->GetChild(i)->GetComponent<engine::SpriteRenderer>();
        EXPECT_GE(r->color.a, 0.95f) << "marker " << i << " is shown at full strength";
        // Together with the two checks after it this fixes the layers from bottom to top: tiles,
        // markers, then ghosts and ball.
        EXPECT_GT(r->sortingOrder, 0) << "over the tiles";
        EXPECT_LT(r->sortingOrder, ghostOrder) << "under the ghosts";
        EXPECT_LT(r->sortingOrder, ballOrder) << "under the ball";
        // Large enough to ring the piece on its cell, not a dot hidden under the ghost.
        EXPECT_GT(r->Bounds().width, game::GameManager::tileSize.x * 0.8f);
    }
}

}  // namespace
}  // namespace puzzletest
