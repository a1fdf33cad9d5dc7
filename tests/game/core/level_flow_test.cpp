/*
 * Checks how GameManager turns a pack and level into one running number and back, and how it moves
 * on, continues and restarts. Levels are numbered through all packs as (pack - 1) * 60 + level, up
 * to 1260 for level 60 of pack 21. The tests for continuing and for the next level set the stored
 * values and the current position, make one call and read the pending scene without running it.
 * The restart test has to run frames, because it checks that the scene really was replaced.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/level_loader.hpp"
#include "game/progress/save_manager.hpp"
#include "tests/support/game_harness.hpp"

using testsupport::GameHarness;
using game::GameManager;

TEST(LevelFlowTest, CurrentLevelNumberCountsSixtyLevelsInEveryPack) {
    GameHarness h;
    // For example pack 3 level 10 is 2 * 60 + 10 = 130. Level 60 of pack 17 and level 1 of pack 18
    // are neighbours at 1020 and 1021, so a pack of any other length would show.
    const struct {
        int pack, level, number;
    } cases[] = {{1, 1, 1},       {3, 10, 130},     {17, 60, 1020},   {18, 1, 1021},
                 {18, 45, 1065},  {19, 10, 1090},   {20, 1, 1141},    {21, 60, 1260}};
    for (const auto& c : cases) {
        GameManager::currentPack = c.pack;
        GameManager::currentLevel = c.level;
        EXPECT_EQ(h.gm().GetCurrentLevelNumber(), c.number) << "pack " << c.pack << " level " << c.level;
    }
}

TEST(LevelFlowTest, DirectToGamePlayContinuesAtTheFurthestLevel) {
    // The way back from number to position: 121 is two full packs and one level, so pack 3 level
    // 1, while 60 is still the last level of pack 1 and not a level 0 of pack 2.
    const struct {
        int maxLevel;
        const char* scene;
        int level, pack;
    } cases[] = {{60, "LP1_level-60", 60, 1},
                 {121, "LP3_level-1", 1, 3},
                 {1, "LP1_level-1", 1, 1},
                 {1062, "LP18_level-42", 42, 18},
                 {1261, "LP21_level-60", 60, 21}};  // past the last level: the last one
    for (const auto& c : cases) {
        // A new harness for each case keeps stored locks and values from reaching the next one.
        GameHarness h;
        h.store().SetInt("MaxLevel", c.maxLevel);
        // The target has to be unlocked (0) first, since a locked furthest level is refused.
        game::SaveManager::instance->SetLock(c.level, c.pack, 0);
        // Set to pack 1 so that the expected pack must be worked out from MaxLevel.
        GameManager::currentPack = 1;
        h.gm().DirectToGamePlay();
        EXPECT_EQ(engine::SceneManager::PendingScene(), c.scene) << c.maxLevel;
        EXPECT_EQ(h.Int("LevelSnap"), std::min(c.maxLevel, 1260));
        EXPECT_EQ(GameManager::currentLevel, c.level);
        EXPECT_EQ(GameManager::currentPack, c.pack);
    }
}

TEST(LevelFlowTest, ALockedFurthestLevelIsNotOpened) {
    GameHarness h;
    // Number 67 is pack 2 level 7, still locked on a fresh save. No scene is requested and
    // LevelSnap keeps its first-launch value of 1.
    h.store().SetInt("MaxLevel", 67);
    h.gm().DirectToGamePlay();
    EXPECT_EQ(engine::SceneManager::PendingScene(), "");
    EXPECT_EQ(h.Int("LevelSnap"), 1);
}

TEST(LevelFlowTest, NextLevelAdvancesWithinAndAcrossPacks) {
    // In the first three cases the current level is also the furthest, so MaxLevel rises by one.
    // The last replays level 3 with 9 already reached, and MaxLevel stays.
    const struct {
        int pack, level, maxLevel;
        const char* next;
        int maxAfter;
    } cases[] = {{2, 60, 120, "LP3_level-1", 121},
                 {17, 60, 1020, "LP18_level-1", 1021},
                 {18, 45, 1065, "LP18_level-46", 1066},
                 {1, 3, 9, "LP1_level-4", 9}};
    for (const auto& c : cases) {
        GameHarness h;
        h.store().SetInt("MaxLevel", c.maxLevel);
        // LevelSnap starts at 40, away from every MaxLevel here, to show that it goes up by one on
        // its own, even on a replay.
        h.store().SetInt("LevelSnap", 40);
        GameManager::currentPack = c.pack;
        GameManager::currentLevel = c.level;
        h.gm().PlayNextLevel();
        EXPECT_EQ(engine::SceneManager::PendingScene(), c.next);
        EXPECT_EQ(h.Int("MaxLevel"), c.maxAfter);
        EXPECT_EQ(h.Int("LevelSnap"), 41);
    }
}

TEST(LevelFlowTest, NextAfterTheLastLevelPlaysTheEndingAndNoLevelBeyond) {
    // Both counters already stand at the last number, so any step past the end would show as 1261
    // or as a changed pack or level.
    GameHarness h;
    h.store().SetInt("MaxLevel", 1260);
    h.store().SetInt("LevelSnap", 1260);
    GameManager::currentPack = 21;
    GameManager::currentLevel = 60;
    h.gm().PlayNextLevel();
    EXPECT_EQ(engine::SceneManager::PendingScene(), "EndingScene");
    EXPECT_EQ(h.Int("MaxLevel"), 1260);
    EXPECT_EQ(h.Int("LevelSnap"), 1260);
    EXPECT_EQ(GameManager::currentPack, 21);
    EXPECT_EQ(GameManager::currentLevel, 60);
}

TEST(LevelFlowTest, RestartCountsPerLevelNumberAndReloadsTheLevel) {
    GameHarness h;
    ASSERT_TRUE(h.OpenLevel(1, 4));
    engine::GameObject* firstLoader = h.Find("LevelLoader");
    ASSERT_NE(firstLoader, nullptr);
    // The reference turns false once its object is destroyed, which tells a reloaded scene from
    // the old one that merely kept running.
    engine::Ref<engine::GameObject> before(firstLoader);
    GameManager::currentPack = 2;  // the counter has no pack: level 4 of every pack shares it
    h.gm().RestartLevelW();
    h.RunFrames(2);
    EXPECT_FALSE(before) << "the scene was reloaded";
    h.gm().RestartLevelW();
    h.RunFrames(2);
    EXPECT_EQ(h.Int("Level_4_Restart_Count_"), 2);
    EXPECT_EQ(h.Int("RestartLevel"), 2);
    // The level has to be built again and accept touch before the new loader and ball are checked.
    ASSERT_TRUE(h.WaitForTouch());
    engine::GameObject* loader = h.Find("LevelLoader");
    ASSERT_NE(loader, nullptr);
    EXPECT_TRUE(loader->GetComponent<game::LevelLoader>()->built());
    EXPECT_TRUE(h.gm().ball) << "the level was built again";
}
