/*
 * Runs the celebration scene in a test harness and drives it by screen taps, button clicks and
 * simulated seconds. The fixture loads the scene directly, which lets the timing of the skip and
 * start buttons be checked without playing a level. The last test goes through a won level
 * instead, and shows that a stored flag decides whether the scene comes up.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text_label.hpp"
#include "game/core/game_manager.hpp"
#include "game/ghosts/ghost999_caught_script.hpp"
#include "game/ghosts/ghosts999_scene.hpp"
#include "tests/support/game_harness.hpp"

using namespace engine;
using testsupport::GameHarness;

namespace {

class Ghost999ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        h = std::make_unique<GameHarness>();
        h->LoadScene("999GhostsScene");
        script = GameObject::Find("Ghost999Caught")->GetComponent<game::Ghost999CaughtScript>();
    }
    // FindAny may return an object that is switched off, so the active state is checked as well. A
    // missing button counts as not shown.
    bool Shown(const char* name) {
        GameObject* g = h->FindAny(name);
        return g && g->activeInHierarchy();
    }
    void TapScreen() { h->Tap({540, 900}); }

    std::unique_ptr<GameHarness> h;
    game::Ghost999CaughtScript* script = nullptr;
};

TEST_F(Ghost999ScreenTest, ATapBringsUpSkipOnlyOnceTheTimerHasRunOut) {
    ASSERT_NE(script, nullptr);
    EXPECT_FALSE(Shown("StartButton"));
    EXPECT_FALSE(Shown("SkipButton"));
    h->RunSeconds(0.5);
    TapScreen();
    EXPECT_FALSE(Shown("SkipButton")) << "too early";
    // 0.5 s plus 1.2 s makes 1.7 s, by which time the timer has run out. The tap made at 0.5 s
    // must not have been saved up, so a new one is needed.
    h->RunSeconds(1.2);
    EXPECT_FALSE(Shown("SkipButton")) << "nothing without a tap";
    TapScreen();
    EXPECT_TRUE(Shown("SkipButton"));
    EXPECT_TRUE(script->boolSkipButtonShow);

    ASSERT_TRUE(h->Click("SkipButton"));
    h->RunFrames(1);
    EXPECT_NE(h->ActiveScene(), "999GhostsScene") << "skip leads into play";
}

TEST_F(Ghost999ScreenTest, TheCelebrationCountsToNineHundredNinetyNineThenOffersStart) {
    h->RunSeconds(1.8);
    TapScreen();
    ASSERT_TRUE(Shown("SkipButton"));
    h->RunSeconds(game::CELEBRATION_SECONDS);
    EXPECT_EQ(GameObject::Find("Counter")->GetComponent<TextLabel>()->text(), "999");
    EXPECT_TRUE(Shown("StartButton"));
    EXPECT_FALSE(Shown("SkipButton")) << "start takes its place";

    // Read before the click, because the press leaves this scene and the level it opens is
    // compared with this value.
    const int furthest = h->gm().MaxLevel();
    ASSERT_TRUE(h->Click("StartButton"));
    h->RunFrames(2);
    EXPECT_NE(h->ActiveScene(), "999GhostsScene");
    EXPECT_EQ(h->gm().LevelSnap(), furthest) << "back at the furthest level";
}

// The ball run ends a won level with more than 998 kills: the first time the celebration plays, after
// that the game stays on the level.
TEST(Ghost999OnceTest, TheCelebrationPlaysOncePerInstallation) {
    GameHarness h;
    h.store().SetInt("TotalKills", 999);
    // Both passes share one harness and so one store: the flag written by the first pass is what
    // the second one finds.
    for (const bool expectCelebration : {true, false}) {
        SCOPED_TRACE(expectCelebration);
        ASSERT_TRUE(h.OpenLevel(1, 2));
        const std::string level = h.ActiveScene();
        h.gm().goalAchieved = true;  // the ball has reached the goal
        // On the second pass the level may simply stay, in which case the wait runs to its limit
        // of 240.
        h.RunUntil([&] { return h.ActiveScene() != level; }, 240);
        EXPECT_EQ(h.ActiveScene() == "999GhostsScene", expectCelebration);
        EXPECT_EQ(h.Int("999GhostScenePlayed"), 1);
    }
}

}  // namespace
