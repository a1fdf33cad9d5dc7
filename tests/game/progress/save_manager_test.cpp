/*
 * Checks saved progress both through SaveManager's calls and through the raw keys in the harness's
 * store, so the rules and the key layout are held together. Each test builds its own harness first
 * and only then dereferences the shared instance.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "game/progress/save_manager.hpp"
#include "tests/support/game_harness.hpp"

using testsupport::GameHarness;

TEST(SaveManagerTest, GhostCollectedKeepsTheBest) {
    GameHarness h;
    game::SaveManager& s = *game::SaveManager::instance;
    const struct {
        int stored, offered, kept;
    } cases[] = {{3, 2, 3}, {2, 2, 2}, {1, 2, 2}, {0, 0, 0}};
    for (const auto& c : cases) {
        // Written straight to the store, so the starting value does not pass through the rule
        // under test.
        h.store().SetInt("LevelNum_5_Pack_1_GhostCollected", c.stored);
        s.SetGhostCollected(5, c.offered, 1);
        EXPECT_EQ(s.GetGhostCollected(5, 1), c.kept) << c.stored << " then " << c.offered;
    }
}

TEST(SaveManagerTest, FreshInstallOpensOnlyTheFirstLevel) {
    GameHarness h;
    game::SaveManager& s = *game::SaveManager::instance;
    // 0 means open and 1 means locked.
    EXPECT_EQ(s.GetLock(1, 1), 0);
    EXPECT_EQ(s.GetLock(2, 1), 1);
    EXPECT_EQ(s.GetLock(12, 3), 1);
    s.SetLock(12, 3, 0);
    EXPECT_EQ(s.GetLock(3, 12), 1) << "level first, pack second in the key";
    EXPECT_EQ(h.Int("LevelNum_12_Pack_3_Locked_", 1), 0);
    // The hint flag takes no pack, so packs share it for the same level number.
    s.SetHintUsed(4, 1);
    EXPECT_EQ(s.GetHintUsed(4), 1);
    EXPECT_EQ(h.Int("LevelNum_4_HintUsed_"), 1);
}

TEST(SaveManagerTest, LoadLevelStartsOnlyOpenLevels) {
    GameHarness h;
    game::SaveManager& s = *game::SaveManager::instance;
    h.store().SetInt("MaxLevel", 80);
    s.LoadLevel(7, 2, 67);
    EXPECT_EQ(engine::SceneManager::PendingScene(), "");
    EXPECT_EQ(h.Int("LevelSnap"), 1);
    s.SetLock(7, 2, 0);
    s.LoadLevel(7, 2, 67);
    EXPECT_EQ(engine::SceneManager::PendingScene(), "LP2_level-7");
    EXPECT_EQ(h.Int("LevelSnap"), 67);
    EXPECT_EQ(h.Int("MaxLevel"), 80);
    // Above, 67 left the higher 80 alone; against 60 it has to raise the value to 67.
    h.store().SetInt("MaxLevel", 60);
    s.LoadLevel(7, 2, 67);
    EXPECT_EQ(h.Int("MaxLevel"), 67);
}
