/*
 * Checks what a won or skipped level leaves in the saved records: best stars, pack total, kills,
 * coins, caught ghosts and the opening of the next level or pack. The win tests set the ghost
 * list, star count and goal flag on the live GameManager by hand and then call FinishLevel, so the
 * records can be read back from the store through the harness without playing. Order matters: a
 * level has to be open before its spots can be found, and any earlier best has to be in the store
 * before FinishLevel compares against it. The skip test instead goes through the buttons and the
 * rewarded video.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "game/core/game_manager.hpp"
#include "game/ghosts/ghost_catalogue.hpp"
#include "game/progress/save_manager.hpp"
#include "game/puzzle/level_completed_dialog.hpp"
#include "game/services/test_ad_network.hpp"
#include "tests/support/game_harness.hpp"

using game::GameManager;
using testsupport::GameHarness;
using testsupport::GameHarnessOptions;

namespace {
// Wins the level in play with `caught` ghosts as the ball would report them: the caught ghosts are the
// ones placed on the first spots, the records are written at the goal and the dialog shows after.
void WinWith(GameHarness& h, int caught) {
    GameManager& gm = h.gm();
    // The list is emptied first because one harness may win several times, and ghosts left from an
    // earlier run would be counted again.
    gm.collectedGhostList.clear();
    std::vector<engine::GameObject*> spots = engine::GameObject::FindGameObjectsWithTag("star-collectable");
    // The loop stops at the number of spots, so asking for more ghosts than the level holds adds
    // no more than one per spot. Child 0 of a spot is the ghost placed there.
    for (int i = 0; i < caught && i < int(spots.size()); ++i) gm.collectedGhostList.push_back(spots[size_t(i)]->GetChild(0));
    gm.stars = caught;
    gm.goalAchieved = true;
    gm.FinishLevel();
    gm.ShowLevelCompletedDialog(caught);
    // The dialog comes up some time after it is asked for, so time has to pass before a caller can
    // check that it is active and that the board is hidden.
    h.RunSeconds(3.5);
}
}  // namespace

TEST(LevelRecordsTest, BestRecordsOnlyGrowAndPayForImprovements) {
    GameHarness h;
    ASSERT_TRUE(h.OpenLevel(1, 5));
    // Coins are compared with this starting balance, so the expected gains don't depend on what a
    // new save holds.
    const int coins0 = h.Int("PlayerCoins");
    const struct {
        int caught;
        int levelStars, packStars, kills, coinsGained, collected;
    } runs[] = {
        {2, 2, 2, 2, 300, 2},  // first win
        {3, 3, 3, 3, 450, 3},  // a better replay: +1 of each, +150 coins
        {1, 3, 3, 3, 450, 3},  // a worse replay changes nothing
    };
    for (const auto& r : runs) {
        // The level is opened afresh for each run while the store carries over, so each run is
        // measured against the best of the runs before it.
        ASSERT_TRUE(h.OpenLevel(1, 5));
        WinWith(h, r.caught);
        SCOPED_TRACE("caught " + std::to_string(r.caught));
        EXPECT_EQ(h.Int("LP1_level-5stars"), r.levelStars);
        EXPECT_EQ(h.Int("LP_level_pack_1stars"), r.packStars);
        EXPECT_EQ(h.Int("TotalKills"), r.kills);
        EXPECT_EQ(GameManager::totalKills, r.kills);
        // The gains are running totals at 150 coins per new star: 2 stars give 300, the replay
        // with 3 adds one more for 450, and the run with 1 adds nothing.
        EXPECT_EQ(h.Int("PlayerCoins") - coins0, r.coinsGained);
        EXPECT_EQ(h.Int("LevelNum_5_Pack_1_GhostCollected"), r.collected);
        EXPECT_EQ(h.Int("LP1_level-6"), 1);
        // The fallback is 1, so a missing key would read as locked; only a stored 0 passes.
        EXPECT_EQ(h.Int("LevelNum_6_Pack_1_Locked_", 1), 0);
        ASSERT_TRUE(h.gm().levelCompletedDialog);
        EXPECT_TRUE(h.gm().levelCompletedDialog->gameObject().activeSelf());
        EXPECT_FALSE(h.gm().board->activeSelf()) << "the board is hidden under the dialog";
    }
}

// Every record of a won level is written at the goal, so that frame's single commit holds them all: a
// kill before the dialog shows never leaves half a level recorded.
TEST(LevelRecordsTest, TheWinsRecordsAreAllWrittenAtTheGoal) {
    GameHarness h;
    ASSERT_TRUE(h.OpenLevel(1, 5));
    GameManager& gm = h.gm();
    std::vector<engine::GameObject*> spots = engine::GameObject::FindGameObjectsWithTag("star-collectable");
    // Two spots are indexed next, so the test has to stop here if the level has fewer.
    ASSERT_GE(spots.size(), 2u);
    gm.collectedGhostList = {spots[0]->GetChild(0), spots[1]->GetChild(0)};
    gm.stars = 2;
    gm.goalAchieved = true;
    gm.FinishLevel();
    // No time has run since FinishLevel, so the dialog is either not there yet or still inactive,
    // and the values below can only come from the goal itself.
    EXPECT_FALSE(gm.levelCompletedDialog && gm.levelCompletedDialog->gameObject().activeSelf());
    EXPECT_EQ(h.Int("LP1_level-5stars"), 2);
    EXPECT_EQ(h.Int("LP_level_pack_1stars"), 2);
    EXPECT_EQ(h.Int("TotalKills"), 2);
    EXPECT_EQ(h.Int("LevelNum_5_Pack_1_GhostCollected"), 2);
    EXPECT_EQ(h.Int("LP1_level-6"), 1);
    EXPECT_EQ(h.Int("LevelNum_6_Pack_1_Locked_", 1), 0);
}

TEST(LevelRecordsTest, KillsOfAnImprovementGoToDifferentCatches) {
    GameHarness h;
    ASSERT_TRUE(h.OpenLevel(1, 7));
    // The earlier best is stored after the level opens and before the win. FinishLevel then sees 3
    // against 1 and credits the difference, 2.
    h.store().SetInt("LP1_level-7stars", 1);
    WinWith(h, 3);
    int credited = 0;
    for (auto& t : h.gm().totalGhostList) credited += game::GhostCatalogue::RecordOf(t)->GhostKillCount();
    EXPECT_EQ(credited, 2) << "3 caught over a best of 1 credits 2 kills";
}

TEST(LevelRecordsTest, ThePacksLastLevelOpensTheNextPack) {
    const struct {
        int pack;
        bool nextOpened;
    } cases[] = {{5, true}, {21, false}};
    for (const auto& c : cases) {
        GameHarness h;
        // Pack and level are set directly, without opening a scene, since FinishLevel takes its
        // position from these statics. Level 60 ends a pack.
        GameManager::currentPack = c.pack;
        GameManager::currentLevel = 60;
        h.gm().stars = 0;
        h.gm().FinishLevel();
        const std::string p = std::to_string(c.pack), q = std::to_string(c.pack + 1);
        EXPECT_EQ(h.Int("LP_level_pack_" + p + "completed"), 1) << p;
        // Pack 5 opens level 1 of pack 6. Pack 21 is the last, so the keys of pack 22 must keep
        // their fallbacks: 0 for opened and 1 for locked.
        EXPECT_EQ(h.Int("LP_level_pack_" + q), c.nextOpened ? 1 : 0) << p;
        EXPECT_EQ(h.Int("LP" + q + "_level-1"), c.nextOpened ? 1 : 0) << p;
        EXPECT_EQ(h.Int("LevelNum_1_Pack_" + q + "_Locked_", 1), c.nextOpened ? 0 : 1) << p;
        // HasKey is used here because even a stored 0 for a level 61 would be a stray record.
        EXPECT_FALSE(h.store().HasKey("LP" + p + "_level-61")) << p;
        EXPECT_FALSE(h.store().HasKey("LevelNum_61_Pack_" + p + "_Locked_")) << p;
    }
}

TEST(LevelRecordsTest, SkipAfterAWatchedVideoGivesThreeStarsAndNoCoins) {
    GameHarnessOptions o;
    o.testAds = true;
    GameHarness h(o);
    ASSERT_TRUE(h.OpenLevel(1, 9));
    // The level starts with a best of 1 star, so the checks below can tell a raise to 3 from an
    // addition of 3, which would give 4.
    h.store().SetInt("LP1_level-9stars", 1);
    h.store().SetInt("LP_level_pack_1stars", 1);
    h.store().SetInt("TotalKills", 1);
    const int coins = h.Int("PlayerCoins");
    // This is a copy, because the skip goes on to level 10 before the number of placed ghosts is
    // compared.
    const std::vector<engine::Template> placed = h.gm().inGameGhostList;
    ASSERT_FALSE(placed.empty());
    h.RunSeconds(3);  // the facade sets its ads up and the video loads
    ASSERT_TRUE(h.Click("Skip-Button")) << "the level has a skip button";
    h.RunFrames(2);
    ASSERT_TRUE(h.Find("SkipLevelPanel")) << "the skip offer is open";
    ASSERT_TRUE(h.Click("YesButton"));
    ASSERT_TRUE(h.Click("YesButton")) << "a second press before the video starts asks for nothing more";
    h.RunFrames(2);
    ASSERT_NE(h.testAds()->onScreen(), 0u) << "the rewarded video plays";
    ASSERT_TRUE(h.testAds()->FinishShowing(true));
    h.RunFrames(2);
    // The full-screen video had the app in the background; the reward comes once it is back.
    h.app().SetPaused(true);
    h.app().SetPaused(false);
    ASSERT_TRUE(h.RunUntil([&] { return h.ActiveScene() == "LP1_level-10"; }, 120));
    EXPECT_EQ(h.Int("LP1_level-9stars"), 3);
    EXPECT_EQ(h.Int("LP_level_pack_1stars"), 3);
    // Kills rise by one per placed ghost, not by the improvement in stars: 1 + 3 gives 4, while
    // the stars went from 1 to 3.
    EXPECT_EQ(h.Int("TotalKills"), 4);
    EXPECT_EQ(h.Int("PlayerCoins"), coins);
    EXPECT_EQ(h.Int("SkipLevelClicked"), 1);
    EXPECT_EQ(h.Int("LevelNum_9_Pack_1_GhostCollected"), 3);
    EXPECT_EQ(h.Int("LevelNum_10_Pack_1_Locked_", 1), 0);
    int kills = 0;
    for (auto& t : h.gm().totalGhostList) kills += game::GhostCatalogue::RecordOf(t)->GhostKillCount();
    EXPECT_EQ(kills, int(placed.size())) << "one kill for each ghost placed";
}
