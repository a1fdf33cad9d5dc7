/*
 * Checks that a level scene builds its board once and accepts touch only after a delay, and that a
 * scene without a loader does neither. Both tests load a scene through the harness, let time pass
 * and look at the objects and at GameManager.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "game/core/game_bootstrap.hpp"
#include "game/core/game_manager.hpp"
#include "game/puzzle/level_completed_dialog.hpp"
#include "tests/support/game_harness.hpp"

using testsupport::GameHarness;
using game::GameManager;

TEST(LevelLoaderTest, BuildsTheLevelOnceAndArmsTouchAfterThreeQuarterSeconds) {
    GameHarness h;
    h.LoadScene("LP1_level-2");
    h.RunFrames(1);
    GameManager& gm = h.gm();
    ASSERT_TRUE(gm.ball) << "the level was built";
    EXPECT_FALSE(gm.boolTouchActive);
    // Taken right after the build, so that a second build in later frames would show as a higher
    // count.
    const size_t cells = h.FindAll("boardRect").size();
    EXPECT_GT(cells, 0u);
    EXPECT_EQ(gm.inGameGhostList.size(), engine::GameObject::FindGameObjectsWithTag("star-collectable").size());
    // The checks at about 0.6 and 0.9 seconds lie on either side of the 0.75 second mark.
    h.RunSeconds(0.6);
    EXPECT_FALSE(gm.boolTouchActive);
    h.RunSeconds(0.3);
    EXPECT_TRUE(gm.boolTouchActive);
    h.RunFrames(30);
    EXPECT_EQ(h.FindAll("boardRect").size(), cells) << "built once only";
    EXPECT_TRUE(gm.levelCompletedDialog);
    EXPECT_FALSE(gm.levelCompletedDialog->gameObject().activeSelf());
}

TEST(LevelLoaderTest, ASceneWithoutALoaderIsNeverBuilt) {
    GameHarness h;
    engine::SceneManager::RegisterScene("Bare", [](engine::Scene&) {
        game::EnsureGameServices();
        engine::GameObject::Create("Canvas");
    });
    h.LoadScene("Bare");
    // One second is longer than the touch delay, so touch would be active by now if anything had
    // armed it.
    h.RunSeconds(1);
    EXPECT_TRUE(h.FindAll("boardRect").empty());
    EXPECT_TRUE(h.gm().inGameGhostList.empty());
    EXPECT_FALSE(h.gm().boolTouchActive);
}
