/*
 * Checks the rules behind unlocking ghosts, mostly without going through the screens: which ones
 * are open at first launch, which comes next, how the unlock bar fills and how kills are counted.
 * Several tests swap in a small catalogue whose mix of kinds is known, so that the expected
 * indexes can be worked out by hand. The last one loads the shipped catalogue from disk.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/ui_image.hpp"

#include "engine/core/game_object.hpp"
#include "game/core/game_manager.hpp"
#include "game/ghosts/ghost_catalogue.hpp"
#include "game/ghosts/ghost_progress.hpp"
#include "tests/support/game_harness.hpp"

using game::EnemyType;
using game::GameManager;
using game::GhostCatalogue;
using testsupport::GameHarness;
using testsupport::GameHarnessOptions;

namespace {
// A small catalogue: 8 starters (one premium among them), then premium, normal, premium, normal.
std::vector<engine::Template> SmallCatalogue() {
    std::vector<engine::Template> out;
    const EnemyType kinds[] = {EnemyType::Normal,  EnemyType::Normal, EnemyType::Premium, EnemyType::Normal,
                               EnemyType::Normal,  EnemyType::Normal, EnemyType::Normal,  EnemyType::Normal,
                               EnemyType::Premium, EnemyType::Normal, EnemyType::Premium, EnemyType::Normal};
    for (int i = 0; i < 12; ++i) {
        game::GhostRecord r;
        r.enemyType = kinds[i];
        // Ids run 300, 307, 314 and so on, far from the indexes 0 to 11, so code that mixes up the
        // two gives a visibly wrong answer.
        r.ghostId = 300 + i * 7;
        r.ghostName = "Test" + std::to_string(i);
        r.sprite = "ghosts/ghost-01";
        out.push_back(GhostCatalogue::MakeTemplate(r));
    }
    return out;
}

GameHarnessOptions WithSmallCatalogue() {
    GameHarnessOptions o;
    // The list is replaced in this hook while the harness starts up, early enough for the
    // first-launch unlocking to work on the small catalogue.
    o.onServicesReady = [] { GameManager::instance->totalGhostList = SmallCatalogue(); };
    return o;
}
}  // namespace

TEST(GhostProgressTest, FirstLaunchUnlocksTheFirstEightWhateverTheirKind) {
    GameHarness h(WithSmallCatalogue());
    GameManager& gm = h.gm();
    EXPECT_EQ(gm.unlockedGhosts.size(), 8u);
    EXPECT_FALSE(GhostCatalogue::RecordOf(gm.totalGhostList[2])->IsGhostLocked()) << "a premium starter too";
    // The next ghost is kept as a catalogue index, and 8 is the first entry after the starters.
    EXPECT_EQ(h.Int("GhostUnlockId"), 8);
}

TEST(GhostProgressTest, NextGhostToUnlockSkipsPremiumAndUnlockedEntries) {
    GameHarness h(WithSmallCatalogue());
    GameManager& gm = h.gm();
    // The search passes over premium and open entries. From 8 it goes to 9, and once 9 is open it
    // skips premium 10 and stops at 11. With 11 open too it ends at 12, one past the last index,
    // which UnlockGhost refuses.
    gm.CheckExistingID();
    EXPECT_EQ(gm.unlockGhostId, 9) << "entry 8 is premium";
    EXPECT_EQ(h.Int("GhostUnlockId"), 9);
    // Takes the catalogue index, not the ghostId.
    ASSERT_TRUE(game::GhostProgress::UnlockGhost(gm, 9));
    EXPECT_EQ(gm.unlockedGhosts.size(), 9u);
    gm.CheckExistingID();
    EXPECT_EQ(gm.unlockGhostId, 11);
    ASSERT_TRUE(game::GhostProgress::UnlockGhost(gm, 11));
    gm.CheckExistingID();
    EXPECT_EQ(gm.unlockGhostId, 12) << "none left: the catalogue's size";
    EXPECT_FALSE(game::GhostProgress::LockedNormalRemains(gm));
    EXPECT_FALSE(game::GhostProgress::UnlockGhost(gm, 12)) << "no entry there";
    EXPECT_EQ(game::GhostProgress::LockedPremiumGhosts(gm), (std::vector<int>{8, 10}));
}

TEST(GhostProgressTest, GetGhostIdFindsTheIndexOrFallsBackToZero) {
    GameHarness h(WithSmallCatalogue());
    EXPECT_EQ(h.gm().GetGhostId(300 + 5 * 7), 5);
    // Index 0 is a true match here, while the unknown id below gives 0 as well. The result alone
    // does not tell a caller whether the id was found.
    EXPECT_EQ(h.gm().GetGhostId(300), 0);
    EXPECT_EQ(h.gm().GetGhostId(12345), 0);
}

TEST(GhostProgressTest, UnlockBarFillsOverEachBlockOfTenFurthestLevels) {
    GameHarness h;
    ASSERT_TRUE(h.OpenLevel(1, 2));
    GameManager& gm = h.gm();
    // The bar is the place of the level within its block of ten: level 7 gives 0.7 and 11 gives
    // 0.1, but 10 gives a full 1.0 and not 0. The last row replays level 3 with 11 as the
    // furthest, so the 0.1 from the row before must stay. The rows therefore depend on their
    // order.
    const struct {
        int level, maxLevel;
        float stored, inMemory;
    } finishes[] = {
        {7, 7, 0.7f, 0.7f},    // the furthest level: stored
        {10, 10, 1.0f, 1.0f},  // full at a multiple of ten
        {11, 11, 0.1f, 0.1f},  // a new block starts, whatever happened at 10
        {3, 11, 0.1f, 0.1f},   // a replay stores nothing
    };
    for (const auto& f : finishes) {
        GameManager::currentPack = 1;
        GameManager::currentLevel = f.level;
        gm.SetMaxLevel(f.maxLevel);
        gm.GhostUnlockingBar();
        EXPECT_FLOAT_EQ(h.Float("GhostUnlockBar"), f.stored) << f.level;
        EXPECT_FLOAT_EQ(gm.unlockBar, f.inMemory) << f.level;
    }
    EXPECT_EQ(h.Int("GhostUnlockId"), 8) << "the furthest finishes chose the next ghost";
}

TEST(GhostProgressTest, TheBarOnTheRevealPanelTweensForTheFurthestLevelOnly) {
    GameHarness h;
    ASSERT_TRUE(h.OpenLevel(1, 2));
    GameManager& gm = h.gm();
    ASSERT_TRUE(gm.revealGhostPanel);
    engine::GameObject* barObject = gm.revealGhostPanel->FindChild("ghostBar");
    if (!barObject) GTEST_SKIP() << "the reveal panel has no ghostBar image yet";
    auto* bar = barObject->GetComponent<engine::UiImage>();
    ASSERT_NE(bar, nullptr);
    GameManager::currentLevel = 7;
    gm.SetMaxLevel(7);
    // The tween starts from 0.6, the value after level 6, and heads for 0.7. It is still on its
    // way after 1.5 s and has arrived by 3.5 s.
    gm.unlockBar = 0.6f;
    gm.GhostUnlockingBar();
    h.RunSeconds(1.5);
    EXPECT_GT(bar->fillAmount, 0.6f);
    EXPECT_LT(bar->fillAmount, 0.7f);
    h.RunSeconds(2);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.7f);
    GameManager::currentLevel = 3;
    // 0.25 differs from the 0.7 on the bar and from the 0.3 that level 3 would give, so only
    // reading the stored value can pass.
    h.store().SetFloat("GhostUnlockBar", 0.25f);
    gm.GhostUnlockingBar();
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.25f) << "a replay shows the stored value at once";
}

TEST(GhostProgressTest, KillsNeverExceedTheCatches) {
    GameHarness h(WithSmallCatalogue());
    GameManager& gm = h.gm();
    engine::GameObject* caught = engine::Instantiate(gm.totalGhostList[4], nullptr);
    // The same ghost caught twice. Three kills are then reported for two catches, and only two may
    // be counted; with an empty list nothing is added.
    gm.collectedGhostList = {caught, caught};
    gm.AddCollectedGhosts(3);
    EXPECT_EQ(GhostCatalogue::RecordOf(gm.totalGhostList[4])->GhostKillCount(), 2);
    gm.collectedGhostList.clear();
    gm.AddCollectedGhosts(2);
    EXPECT_EQ(GhostCatalogue::RecordOf(gm.totalGhostList[4])->GhostKillCount(), 2);
}

TEST(GhostCatalogueTest, LoadsTheShippedCatalogueInOrderWithDistinctIds) {
    std::string error;
    const std::vector<engine::Template> all = GhostCatalogue::Load(GT_SOURCE_DIR "/assets", &error);
    EXPECT_EQ(error, "");
    ASSERT_EQ(all.size(), 32u);
    std::set<int> ids;
    int premium = 0;
    for (auto& t : all) {
        const game::GhostRecord* r = GhostCatalogue::RecordOf(t);
        ASSERT_NE(r, nullptr);
        ids.insert(r->ghostId);
        premium += r->enemyType == EnemyType::Premium;
    }
    // A set drops duplicates, so 32 ids here mean that no two ghosts share one. Looking up a ghost
    // by its id depends on that.
    EXPECT_EQ(ids.size(), 32u);
    EXPECT_EQ(premium, 8);
}
