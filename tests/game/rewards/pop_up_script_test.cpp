/*
 * Drives the pop-up scheduler through its one shared instance inside a dialog fixture. CheckPopUp
 * is the chain under test: it does nothing while boolPopup is set, ends at a step that opens its
 * own pop-up, and otherwise moves the static current level on and requests the next scene. The
 * tests therefore set GameManager's statics and the flags before calling it, then read the level,
 * the counters and the scene.
 */
#include "game/rewards/pop_up_script.hpp"

#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "game/core/game_manager.hpp"
#include "engine/ui/button.hpp"
#include "game/puzzle/skip_level_script.hpp"
#include "game/shell/tutorial_popup.hpp"
#include "tests/game/shell/dialog_fixture.hpp"

using namespace engine;
using game::GameManager;
using game::PopUpScript;

namespace {

class PopUpScriptTest : public testsupport::DialogTest {
protected:
    PopUpScript& pop() { return *PopUpScript::instance; }
    // A requested scene change shows as pending before it becomes active, so a pending name wins;
    // an empty one means no change is waiting.
    std::string SceneInPlay() {
        const std::string pending = SceneManager::PendingScene();
        return pending.empty() ? harness->ActiveScene() : pending;
    }
};

TEST_F(PopUpScriptTest, IsOneLongLivedInstanceWithItsTemplates) {
    ASSERT_NE(PopUpScript::instance, nullptr);
    EXPECT_EQ(pop().showRevealGhostPanelCount, 5);
    for (const Template* t : {&pop().Level1popUp, &pop().ghostMissedPopUp, &pop().skipLevelPanel,
                              &pop().revealGhostPanelTemplate, &pop().ghostConfirmationCaughtPanel,
                              &pop().unlockGhostPanel, &pop().BuyPremiumGhostPanel})
        EXPECT_TRUE(bool(*t));
    GameObject::Create("SecondScheduler")->AddComponent<PopUpScript>();
    harness->RunFrames(1);
    // Only the copy bears this name, so finding nothing shows that the whole object went, not just
    // the component.
    EXPECT_EQ(harness->FindAny("SecondScheduler"), nullptr) << "a second copy removes itself";
    EXPECT_NE(PopUpScript::instance, nullptr);
}

TEST_F(PopUpScriptTest, NextLevelStepAdvancesAndCountsOnlyWhenNothingIsPending) {
    GameManager::currentPack = 2;
    GameManager::currentLevel = 7;
    pop().boolPopup = true;
    pop().CheckPopUp();
    EXPECT_EQ(GameManager::currentLevel, 7) << "a pop-up in progress blocks the chain";
    EXPECT_EQ(harness->Int("NextLevelClicked"), 0);

    pop().boolPopup = false;
    // Read after the blocked call and compared as a difference, so the test does not depend on the
    // starting count.
    const int sessions = pop().rateSessionCount;
    pop().CheckPopUp();
    EXPECT_FALSE(pop().boolPopup);
    EXPECT_EQ(GameManager::currentLevel, 8);
    EXPECT_EQ(harness->Int("NextLevelClicked"), 1);
    EXPECT_EQ(pop().rateSessionCount, sessions - 1);
    EXPECT_EQ(SceneInPlay(), "LP2_level-8");
}

TEST_F(PopUpScriptTest, AStepThatOpensItsPopUpEndsTheChainThere) {
    GameManager::currentPack = 1;
    GameManager::currentLevel = 14;
    int asked = 0;
    pop().rewardGameStep = [&](PopUpScript&) {
        ++asked;
        // Returning true tells the chain that this step opened its pop-up, so the level stays at
        // 14.
        return true;
    };
    pop().CheckPopUp();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(pop().boolPopup);
    EXPECT_EQ(GameManager::currentLevel, 14);
    // The hook holds a reference to the local counter, so it must be cleared before the test
    // returns.
    pop().rewardGameStep = nullptr;
}

TEST_F(PopUpScriptTest, SkipOfferOpensOnTheCanvasWithItsScript) {
    GameObject* panel = pop().SkipLevelPopUp();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->parent(), &Canvas());
    auto* skip = panel->GetComponent<game::SkipLevelScript>();
    ASSERT_NE(skip, nullptr);
    EXPECT_TRUE(skip->yesButton && skip->backButton);
}

TEST_F(PopUpScriptTest, FirstLevelPopUpTakesThePlayerToLevelTwo) {
    GameManager::currentPack = 1;
    GameManager::currentLevel = 1;
    GameObject* popUp = pop().OpenPopUp(pop().Level1popUp);
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->name(), "Level1popUp");
    harness->RunFrames(1);
    ASSERT_TRUE(harness->Click("PlayOnButton"));
    EXPECT_EQ(GameManager::currentLevel, 2);
    EXPECT_EQ(GameManager::currentPack, 1);
    EXPECT_EQ(SceneInPlay(), "LP1_level-2");
}

}  // namespace
