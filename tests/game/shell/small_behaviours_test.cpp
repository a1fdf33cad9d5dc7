/*
 * Checks two lifetime rules: a second UIManager gives way to the first, and DestroyObjects clears
 * its object after a delay. Both tests let the harness run frames or seconds and then look at what
 * is left.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "game/shell/destroy_objects.hpp"
#include "game/shell/ui_manager.hpp"
#include "tests/support/game_harness.hpp"

using namespace engine;

TEST(UIManagerTest, TheFirstManagerSurvivesLoadsAndALaterCopyRemovesItself) {
    testsupport::GameHarness h;
    ASSERT_NE(game::UIManager::instance, nullptr) << "the services create one";
    Ref<game::UIManager> first = game::UIManager::instance;
    GameObject* copy = GameObject::Create("UIManager copy");
    // A Ref turns false once its object is destroyed, which makes it possible to ask after the
    // frame; the raw pointer copy must not be used by then.
    Ref<GameObject> copyRef = copy;
    copy->AddComponent<game::UIManager>();
    h.RunFrames(1);
    EXPECT_FALSE(copyRef);
    h.LoadScene("HomeScene");
    EXPECT_TRUE(first);
    EXPECT_EQ(game::UIManager::instance, first.Get());
}

TEST(DestroyObjectsTest, ClearsTheCoverFiveSecondsAfterItIsShown) {
    struct Scratch : Component {};
    testsupport::GameHarness h;
    GameObject* card = GameObject::Create("Card");
    auto& scratch = card->AddComponent<Scratch>();
    GameObject* cover = GameObject::Create("Cover", card);
    cover->SetActive(false);
    GameObject::Create("Layer 1", cover);
    GameObject::Create("Layer 2", cover);
    auto& clear = cover->AddComponent<game::DestroyObjects>();
    clear.scratch = &scratch;
    cover->SetActive(true);
    // The delay is bracketed from both sides: nothing has changed after 4.9 seconds, and
    // everything is cleared at 5.1.
    h.RunSeconds(4.9);
    EXPECT_EQ(cover->ChildCount(), 2);
    EXPECT_TRUE(scratch.enabled());
    h.RunSeconds(0.2);
    EXPECT_EQ(cover->ChildCount(), 0);
    EXPECT_FALSE(scratch.enabled());
    EXPECT_FALSE(clear.enabled());
    EXPECT_FALSE(cover->activeSelf());
}
