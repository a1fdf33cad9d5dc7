// When the next-level chain gives a reward game or the rate prompt, and what the gift table pays.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/game_manager.hpp"
#include "game/progress/prefs_keys.hpp"
#include "game/puzzle/level_completed_dialog.hpp"
#include "game/puzzle/level_pack.hpp"
#include "game/rewards/pop_up_script.hpp"
#include "tests/game/puzzle/puzzle_game.hpp"
#include "tests/game/shell/dialog_fixture.hpp"

using namespace engine;
using game::PopUpScript;
using game::PrefsKeys;

namespace {

// Wins a level through pointer input and waits for the completed dialog's count-up to end.
void WinLevel(puzzletest::PuzzleGame& g, int pack, int level) {
    // A failed ASSERT returns from this helper only, so the calling test still runs on to its own
    // checks.
    ASSERT_TRUE(g.h().OpenLevel(pack, level));
    std::string error;
    const game::LevelLayout* layout = game::LevelPack::Find(pack, level, &error);
    ASSERT_NE(layout, nullptr) << error;
    // The replay reports a problem as text, and an empty string means the whole solution was
    // played.
    ASSERT_EQ(puzzletest::ReplaySolution(g, *layout), "");
    game::GameManager& gm = g.h().gm();
    ASSERT_TRUE(g.h().RunUntil(
        [&] {
            game::LevelCompletedDialog* d = gm.levelCompletedDialog.Get();
            // Being visible is not enough: the test goes on only once the count-up is over, as
            // PressNext expects a button that can be pressed.
            return d && d->gameObject().activeInHierarchy() && !d->IsCountingUp();
        },
        60 * 20));
}

void PressNext(puzzletest::PuzzleGame& g) {
    game::LevelCompletedDialog* d = g.h().gm().levelCompletedDialog.Get();
    // The button is taken from the dialog and clicked by its own name, so the press goes through
    // pointer input and the helper does not depend on what the button is called.
    Button* next = d->playLargeButton.Get();
    ASSERT_TRUE(next && next->IsInteractable());
    ASSERT_TRUE(g.h().Click(next->gameObject().name()));
    g.h().RunFrames(2);
}

std::string SceneInPlay(testsupport::GameHarness& h) {
    // Two frames after a press the load may still be waiting or already be done, so both places
    // are looked at.
    const std::string pending = SceneManager::PendingScene();
    return pending.empty() ? h.ActiveScene() : pending;
}

bool RewardGameOpen(testsupport::GameHarness& h) {
    // Which of the two games opens is drawn at random, so the tests accept either.
    return h.Find("PickACardPanel") || h.Find("SpinWheelPopUp");
}

TEST(RewardScheduleTest, TheChainAtLevelFifteenGivesAPickOrTheWheelOnceThenGoesOn) {
    puzzletest::PuzzleGame g;
    testsupport::GameHarness& h = g.h();
    // The highest level and the stored reward mark both stand at 15, which makes a reward due.
    // Giving it moves the mark on by 15 to 30, so the second press finds nothing due and goes on
    // to level 16.
    h.store().SetInt(PrefsKeys::MAX_LEVEL, 15);
    h.store().SetInt(PrefsKeys::REWARD_RECEIVED, 15);
    WinLevel(g, 1, 15);
    // The reward depends on this number, so the test first makes sure that winning the level has
    // not changed it.
    ASSERT_EQ(h.gm().MaxLevel(), 15);
    PressNext(g);
    ASSERT_TRUE(RewardGameOpen(h)) << "a reward game opens over the completed level";
    EXPECT_EQ(h.Int(PrefsKeys::REWARD_RECEIVED), 30);
    EXPECT_EQ(h.ActiveScene(), "LP1_level-15");
    if (h.Find("SpinWheelPopUp")) {
        EXPECT_EQ(h.Int("SpinAvailable"), 1) << "the wheel comes with a free spin";
    }

    // Closing it leaves the player on the dialog; the next press goes on to the next level.
    ASSERT_TRUE(h.Click(h.Find("PickACardPanel") ? "ContinueButton" : "NoThanksButton"));
    h.RunFrames(2);
    EXPECT_FALSE(RewardGameOpen(h));
    PressNext(g);
    EXPECT_EQ(SceneInPlay(h), "LP1_level-16");
    EXPECT_EQ(h.Int(PrefsKeys::REWARD_RECEIVED), 30);
}

TEST(RewardScheduleTest, AReplayWhileARewardIsDueGivesTheRewardGame) {
    puzzletest::PuzzleGame g;
    testsupport::GameHarness& h = g.h();
    // Level 3 is played while the highest level is 30: the reward follows the highest level
    // reached and not the one just won. The mark goes from 30 to 45.
    h.store().SetInt(PrefsKeys::MAX_LEVEL, 30);
    h.store().SetInt(PrefsKeys::REWARD_RECEIVED, 30);
    WinLevel(g, 1, 3);
    PressNext(g);
    EXPECT_TRUE(RewardGameOpen(h));
    EXPECT_EQ(h.Int(PrefsKeys::REWARD_RECEIVED), 45);
}

// Calls the chain directly, without playing a level. The set-up puts the flags and the session
// count into a known state, so that each test only changes the condition it is about.
class CheckPopUpTest : public testsupport::DialogTest {
  protected:
    PopUpScript& pop() { return *PopUpScript::instance; }
    void SetUp() override {
        DialogTest::SetUp();
        game::GameManager::currentPack = 1;
        game::GameManager::currentLevel = 20;
        pop().boolPopup = false;
        pop().boolRateUs = false;
        pop().rateSessionCount = 0;
        // An empty object under the given parent is enough for the step to count as opened, and
        // its own name lets Opened find it.
        pop().rateUsPanel = [](GameObject* parent) {
            GameObject* g = GameObject::Create("TestRatePrompt", parent);
            RectTransform::Of(*g).StretchToParent();
            return g;
        };
    }
    void TearDown() override {
        pop().rateUsPanel = nullptr;
        pop().boolPopup = false;
    }
    int Opened(const std::string& name) {
        int n = 0;
        // Panels that are on their way out are still listed, so they are left out of the count.
        for (GameObject* g : harness->FindAll(name)) n += g->IsBeingDestroyed() ? 0 : 1;
        return n;
    }
};

TEST_F(CheckPopUpTest, OverSeedsBothRewardGamesComeAndEachTimeTheRewardMovesOn) {
    std::set<std::string> seen;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Random::Seed(seed);
        // Opening a game moves the mark to 30, may give a free spin and raises boolPopup, so all
        // of this is put back in each round. Otherwise the second round would be blocked or find
        // no reward due.
        gm().SetMaxLevel(15);
        harness->store().SetInt(PrefsKeys::REWARD_RECEIVED, 15);
        harness->store().SetInt("SpinAvailable", 0);
        pop().boolPopup = false;
        pop().CheckPopUp();
        EXPECT_TRUE(pop().boolPopup) << "the chain waits for the reward game";
        EXPECT_EQ(harness->Int(PrefsKeys::REWARD_RECEIVED), 30);
        // A new pop-up is added as the last child, so the last child is the one this round opened.
        GameObject* top = Canvas().GetChild(Canvas().ChildCount() - 1);
        seen.insert(top->name());
        if (top->name() == "SpinWheelPopUp") {
            EXPECT_EQ(harness->Int("SpinAvailable"), 1);
        }
        // No frame is run between rounds in which a delayed destruction could take effect, so the
        // panel is removed at once.
        DestroyImmediate(top);
    }
    // Comparing the whole set shows that both games came up within the twelve seeds and that
    // nothing else did.
    EXPECT_EQ(seen, (std::set<std::string>{"PickACardPanel", "SpinWheelPopUp"}));
}

TEST_F(CheckPopUpTest, WhileAPopUpIsDecidingNothingChanges) {
    gm().SetMaxLevel(15);
    harness->store().SetInt(PrefsKeys::REWARD_RECEIVED, 15);
    harness->store().SetInt("SpinAvailable", 0);
    // A reward is due and the rate count is at 0, so this flag alone is what has to hold the chain
    // back.
    pop().boolPopup = true;
    const int children = Canvas().ChildCount();
    pop().CheckPopUp();
    EXPECT_TRUE(pop().boolPopup);
    EXPECT_EQ(harness->Int(PrefsKeys::REWARD_RECEIVED), 15);
    EXPECT_EQ(harness->Int("SpinAvailable"), 0);
    EXPECT_EQ(pop().rateSessionCount, 0);
    EXPECT_EQ(Canvas().ChildCount(), children);
    EXPECT_EQ(harness->Int("NextLevelClicked"), 0);
    EXPECT_TRUE(SceneManager::PendingScene().empty());
}

TEST_F(CheckPopUpTest, TheRatePromptWaitsForItsCountdownAndComesOncePerRun) {
    // A mark far above the highest levels used here means that no reward game is due, so the chain
    // gets as far as the rate step.
    harness->store().SetInt(PrefsKeys::REWARD_RECEIVED, 999);
    // The prompt needs a highest level of at least 15, a count of 0 or less, no stored rating and
    // no earlier prompt in this run. The first row meets all four, and each of the last four rows
    // breaks exactly one of them.
    const struct {
        int maxLevel, sessions, ratedStored;
        bool shownThisRun, opens;
        int sessionsAfter;
    } cases[] = {
        {15, 0, 0, false, true, 0},    // due: the prompt opens, the count is left alone
        {30, -1, 0, false, true, -1},  // the count stays at -1 once it got there
        {14, 0, 0, false, false, -1},  // before level 15: the next level, and the count goes down
        {15, 1, 0, false, false, 0},   // one more next-level step to pass
        {15, 0, 1, false, false, -1},  // the player has rated
        {15, 0, 0, true, false, 0},    // already shown in this run: the count no longer moves
    };
    for (const auto& c : cases) {
        gm().SetMaxLevel(c.maxLevel);
        harness->store().SetInt("RateUs", c.ratedStored);
        pop().rateSessionCount = c.sessions;
        pop().boolRateUs = c.shownThisRun;
        pop().boolPopup = false;
        // Prompts opened by earlier rows stay on the canvas, so each row compares the number
        // before and after its own call.
        const int before = Opened("TestRatePrompt");
        const int nextSteps = harness->Int("NextLevelClicked");
        pop().CheckPopUp();
        const std::string what =
            "max " + std::to_string(c.maxLevel) + " sessions " + std::to_string(c.sessions);
        EXPECT_EQ(Opened("TestRatePrompt") - before, c.opens ? 1 : 0) << what;
        EXPECT_EQ(pop().boolPopup, c.opens) << what;
        EXPECT_EQ(pop().rateSessionCount, c.sessionsAfter) << what;
        if (c.opens) {
            EXPECT_TRUE(pop().boolRateUs) << what;
        }
        // The chain does one thing or the other: a prompt holds the player on the level, and
        // without one the next-level step is counted.
        EXPECT_EQ(harness->Int("NextLevelClicked") - nextSteps, c.opens ? 0 : 1) << what;
    }
    // Without a rate prompt in the game the step is passed by.
    pop().rateUsPanel = nullptr;
    // The other conditions for the prompt are met again, so only the empty hook can be the reason
    // that the chain goes on.
    gm().SetMaxLevel(20);
    pop().boolRateUs = false;
    pop().rateSessionCount = 0;
    pop().boolPopup = false;
    const int nextSteps = harness->Int("NextLevelClicked");
    pop().CheckPopUp();
    EXPECT_FALSE(pop().boolPopup);
    EXPECT_EQ(harness->Int("NextLevelClicked"), nextSteps + 1);
}

// Even gifts pay hints and odd ones pay coins: gift 4 gives 4 / 2 + 1 = 3 hints, gift 5 gives (5 +
// 1) * 100 = 600 coins. The indexes 6 and -1 lie just outside the table on either side and pay
// nothing.
TEST_F(CheckPopUpTest, TheGiftTablePaysHintsOrCoinsAndNothingOutsideIt) {
    const struct {
        int gift, hints, coins;
    } cases[] = {{0, 1, 0}, {1, 0, 200}, {2, 2, 0}, {3, 0, 400},
                 {4, 3, 0}, {5, 0, 600}, {6, 0, 0}, {-1, 0, 0}};
    for (const auto& c : cases) {
        // The totals grow from row to row, so each gift is measured as a difference.
        const int hints = harness->Int(PrefsKeys::HINTS), coins = gm().PlayerCoins();
        pop().GrantGift(c.gift);
        EXPECT_EQ(harness->Int(PrefsKeys::HINTS) - hints, c.hints) << c.gift;
        EXPECT_EQ(gm().PlayerCoins() - coins, c.coins) << c.gift;
    }
}

}  // namespace
