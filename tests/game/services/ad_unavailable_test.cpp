/*
 * Checks what the player meets when no rewarded video is ready, using the full game harness. One
 * test runs without an ad network and follows a video request to the dialog page; the other uses
 * the test network and counts the videos made when the home scene opens. Both reset the ad statics
 * before building the harness, because those outlive it.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/game_manager.hpp"
#include "game/services/ad_manager.hpp"
#include "game/services/null_ad_network.hpp"
#include "game/services/test_ad_network.hpp"
#include "game/shell/generic_dialog.hpp"
#include "tests/support/game_harness.hpp"

namespace game {
namespace {

// The game as shipped has no ad network: a video button must tell the player there is no video.
TEST(AdUnavailableTest, WithoutANetworkAVideoRequestShowsTheVideoUnavailablePage) {
    AdManager::ResetStatics();
    testsupport::GameHarness h;
    AdManager* ads = AdManager::instance;
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->network().Name(), "none");
    int rewards = 0;
    engine::ScopedSubscription sub(AdManager::onRewardedFinished,
                                   AdManager::onRewardedFinished.Subscribe([&](bool) { ++rewards; }));

    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    // The dialog must exist before the request, as the test reaches it through the game manager.
    // It starts inactive, so its being active later is the request's doing.
    engine::Instantiate(BuildGenericDialogTemplate(), canvas);
    h.RunSeconds(3);  // well past the ads' set-up
    GenericDialog* dialog = h.gm().genericDialog.Get();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->gameObject().activeSelf());

    EXPECT_FALSE(ads->isRewardedAvailable());
    ads->ShowRewarded();
    h.RunFrames(2);
    EXPECT_TRUE(ads->rewardedRequested);
    EXPECT_TRUE(dialog->gameObject().activeSelf());
    engine::GameObject* page = dialog->gameObject().FindChild("VideoUnavailableDialog");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->activeSelf());

    // A resume is what pays a pending reward, so going through one shows that the failed request
    // left none behind.
    h.app().SetPaused(true);
    h.RunFrames(1);
    h.app().SetPaused(false);
    h.RunSeconds(0.5);
    EXPECT_EQ(rewards, 0);
}

// Opening the home scene asks for a new video only when none is ready.
TEST(AdUnavailableTest, TheHomeSceneAsksForAVideoOnlyWhenNoneIsReady) {
    for (const bool filled : {true, false}) {
        SCOPED_TRACE(filled ? "a video is ready" : "no video loaded");
        AdManager::ResetStatics();
        testsupport::GameHarnessOptions o;
        o.testAds = true;
        testsupport::GameHarness h(o);
        // Set before the delayed set-up runs, so it decides whether the very first video loads.
        h.testAds()->SetFill(filled);
        h.RunSeconds(2.5);  // the ads are set up
        ASSERT_EQ(AdManager::instance->isRewardedAvailable(), filled);
        // With one video made so far, the count stays 1 if it is ready and becomes 2 if it isn't.
        const int made = h.testAds()->Created(AdKind::Rewarded);
        h.LoadScene("HomeScene");
        h.RunFrames(2);
        ASSERT_EQ(h.ActiveScene(), "HomeScene");
        EXPECT_EQ(h.testAds()->Created(AdKind::Rewarded), made + (filled ? 0 : 1));
    }
    AdManager::ResetStatics();
}

}  // namespace
}  // namespace game
