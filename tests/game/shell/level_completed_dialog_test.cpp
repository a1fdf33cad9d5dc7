/*
 * Checks the dialog shown after a won level: its buttons, caption, cages, coin count-up and ghost
 * total. ShowWon sets the current level, fills the game manager's ghost lists, builds the dialog
 * and tells it the result before any frame runs. Buttons appear with the first frame, while cages
 * and coins follow over time. Saved ghost counts, coins and the pop-up flag outlive a single
 * dialog, so tests with several cases must choose or reset them with care.
 */
#include "game/puzzle/level_completed_dialog.hpp"

#include <gtest/gtest.h>

#include "engine/sprite/sprite.hpp"
#include "game/progress/save_manager.hpp"
#include "game/rewards/pop_up_script.hpp"
#include "tests/game/shell/dialog_fixture.hpp"

using namespace engine;
using game::LevelCompletedDialog;

namespace {

class LevelCompletedDialogTest : public testsupport::DialogTest {
protected:
    // The dialog as the level shows it when it is won with n ghosts.
    LevelCompletedDialog& ShowWon(int pack, int level, int n) {
        // The level is set before the dialog is built and told its result, since the caption and
        // the saved ghost count depend on it.
        game::GameManager::currentPack = pack;
        game::GameManager::currentLevel = level;
        std::vector<Template> ghosts = {Ghost(1, "ghosts/ghost-01"), Ghost(2, "ghosts/ghost-02"), Ghost(3, "ghosts/ghost-03")};
        // The first n ghosts are caught in list order. n must be 0 to 3, as a larger one would run
        // past the end of the list.
        PlaceAndCatch(ghosts, std::vector<Template>(ghosts.begin(), ghosts.begin() + n));
        GameObject* root = Instantiate(game::BuildLevelCompletedDialogTemplate(), &Canvas());
        auto* dialog = root->GetComponent<LevelCompletedDialog>();
        dialog->ShowGhostCaughtEffect(n);
        dialog->ShowCoinScoreEffect(n);
        return *dialog;
    }
    // A reference that is not set counts as not shown.
    static bool Shown(const Ref<Button>& b) { return b && b->gameObject().activeSelf(); }
};

TEST_F(LevelCompletedDialogTest, TheLargerButtonIsRetryUntilAllThreeGhostsAreCaught) {
    const struct {
        int caught;
        bool retrySmall, retryLarge, playSmall, playLarge;
        const char* count;
    } cases[] = {{0, false, true, true, false, "0 of 3"},
                 {2, false, true, true, false, "2 of 3"},
                 {3, true, false, false, true, "3 of 3"}};
    for (auto& c : cases) {
        // The same level is won each time with 0, 2 and then 3 ghosts. The counts must not fall,
        // because the saved value is the best one and would then no longer equal the number
        // caught.
        LevelCompletedDialog& d = ShowWon(1, 4, c.caught);
        EXPECT_FALSE(Shown(d.retrySmallButton) || Shown(d.retryLargeButton) || Shown(d.playSmallButton) ||
                     Shown(d.playLargeButton))
            << "no button before the dialog's first frame";
        harness->RunFrames(1);
        EXPECT_EQ(Shown(d.retrySmallButton), c.retrySmall) << c.caught;
        EXPECT_EQ(Shown(d.retryLargeButton), c.retryLarge) << c.caught;
        EXPECT_EQ(Shown(d.playSmallButton), c.playSmall) << c.caught;
        EXPECT_EQ(Shown(d.playLargeButton), c.playLarge) << c.caught;
        EXPECT_EQ(d.ghostCaughtCount->text(), c.count);
        // GetGhostCollected takes the level first and then the pack, the other way round from
        // ShowWon.
        EXPECT_EQ(game::SaveManager::instance->GetGhostCollected(4, 1), std::max(c.caught, 0))
            << "the dialog keeps the level's best ghost count";
        Destroy(&d.gameObject());
        harness->RunFrames(1);
    }
}

TEST_F(LevelCompletedDialogTest, CaptionCountsSixtyLevelsPerPack) {
    // The number is (pack - 1) * 60 + level: pack 19, level 5 gives 18 * 60 + 5 = 1085. CaptionFor
    // takes the level before the pack.
    const struct {
        int pack, level;
        const char* caption;
    } cases[] = {{1, 1, "Level 1"}, {1, 60, "Level 60"}, {2, 1, "Level 61"}, {19, 5, "Level 1085"}, {21, 45, "Level 1245"}};
    for (auto& c : cases) EXPECT_EQ(LevelCompletedDialog::CaptionFor(c.level, c.pack), c.caption);
    LevelCompletedDialog& d = ShowWon(19, 5, 1);
    harness->RunFrames(1);
    EXPECT_EQ(d.levelText->text(), "Level 1085");
}

TEST_F(LevelCompletedDialogTest, CagesFillWithTheCaughtGhostsInCatchingOrderHalfASecondApart) {
    LevelCompletedDialog& d = ShowWon(1, 4, 3);
    ASSERT_EQ(d.cages.size(), 3u);
    auto filled = [&] {
        int n = 0;
        for (auto& cage : d.cages) n += cage->gameObject().activeSelf() ? 1 : 0;
        return n;
    };
    // Each filling is bracketed by a sample shortly before and one shortly after, such as none at
    // 0.25 s and one at 0.35 s. This pins the half-second steps without asking for an exact frame.
    const struct {
        double at;  // seconds after the dialog was told
        int filled;
    } timeline[] = {{0.25, 0}, {0.35, 1}, {0.75, 1}, {0.85, 2}, {1.25, 2}, {1.35, 3}};
    double now = 0;
    for (auto& t : timeline) {
        // The table holds times since the start, so only the difference to the last sample is run.
        harness->RunSeconds(t.at - now);
        now = t.at;
        EXPECT_EQ(filled(), t.filled) << "at " << t.at << " s";
    }
    const char* sprites[] = {"ghosts/ghost-01", "ghosts/ghost-02", "ghosts/ghost-03"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(d.cages[size_t(i)]->sprite, SpriteLibrary::Get(sprites[i])) << i;
}

TEST_F(LevelCompletedDialogTest, CoinsForGhostsBeyondTheBestAreStoredAtOnceAndCountedUp) {
    // Each ghost above the saved best is worth 150 coins: from 0 to 2 gives 300, from 2 to 3 gives
    // 150. Equalling the best or falling short of it gives nothing. Every case has its own level,
    // so a best count saved by one does not affect the next.
    const struct {
        int level, best, caught, reward;
    } cases[] = {{11, 0, 2, 300}, {12, 2, 3, 150}, {13, 3, 1, 0}, {14, 1, 1, 0}};
    for (auto& c : cases) {
        gm().SetPlayerCoins(500);
        // The old best has to be stored before the dialog is told its result, as the reward is
        // measured against it.
        game::SaveManager::instance->SetGhostCollected(c.level, c.best, 3);
        LevelCompletedDialog& d = ShowWon(3, c.level, c.caught);
        EXPECT_EQ(gm().PlayerCoins(), 500 + c.reward) << "stored before the count-up";
        harness->RunSeconds(0.5);
        if (c.reward > 0) {
            // Half a second in, the label must lie strictly between the old and the new total,
            // although the stored coins are already final. At 1.6 s the count-up has to be over.
            const int shown = std::stoi(d.coinsText->text());
            EXPECT_GT(shown, 500);
            EXPECT_LT(shown, 500 + c.reward) << "still counting";
        }
        harness->RunSeconds(1.1);
        EXPECT_EQ(d.coinsText->text(), std::to_string(500 + c.reward));
        EXPECT_FALSE(d.IsCountingUp());
        Destroy(&d.gameObject());
        harness->RunFrames(1);
    }
}

TEST_F(LevelCompletedDialogTest, GhostTotalShowsTheNextGoal) {
    // The goal moves on as soon as it is reached: 999 is shown against 3600, not against 999.
    const struct {
        int kills;
        const char* text;
    } cases[] = {{12, "12 / 999"}, {999, "999 / 3600"}, {1200, "1200 / 3600"}};
    for (auto& c : cases) {
        // Written to the store before the dialog is built. The dialog shows this total unchanged,
        // although one ghost was caught in the level.
        harness->store().SetInt("TotalKills", c.kills);
        LevelCompletedDialog& d = ShowWon(1, 3, 1);
        harness->RunFrames(1);
        EXPECT_EQ(d.ghostCapturedText->text(), c.text);
        Destroy(&d.gameObject());
        harness->RunFrames(1);
    }
}

TEST_F(LevelCompletedDialogTest, FirstLevelPopUpKeepsTheDialogQuiet) {
    // With this flag set no button may appear, even with three ghosts caught. The one frame run
    // below is enough to show the buttons when the flag is not in the way.
    game::PopUpScript::instance->boolLevel1 = true;
    LevelCompletedDialog& d = ShowWon(1, 1, 3);
    harness->RunFrames(1);
    EXPECT_FALSE(Shown(d.playLargeButton) || Shown(d.retrySmallButton) || Shown(d.playSmallButton) ||
                 Shown(d.retryLargeButton));
}

}  // namespace
