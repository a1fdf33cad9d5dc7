/*
 * Drives the ad facade and its BaseAdManager through a headless app, with a scripted ad network
 * and a recording analytics sink. The fixture loads a scene that makes the components, keeps raw
 * pointers to the parts they own, and measures time from that load. Tests ask for an ad, let
 * simulated time or frames pass so that loads, shows and reports can arrive, then end the ad with
 * FinishShowing. A rewarded video needs one step more: its reward is held until the app has been
 * paused and resumed.
 */
#include "game/services/ad_manager.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/store/prefs_store.hpp"
#include "game/services/analytics_controller.hpp"
#include "game/services/base_ad_manager.hpp"
#include "game/services/game_settings.hpp"
#include "game/services/recording_analytics_sink.hpp"
#include "game/services/test_ad_network.hpp"
#include "tests/support/headless_app.hpp"

namespace game {
namespace {
using engine::GameObject;

class AdManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The instance, the last ad time and the events are static and outlive a test's app, so
        // the statics are reset before the scene makes a new manager, and again in TearDown.
        AdManager::ResetStatics();
        app.AddScene("Ads", [this](engine::Scene&) {
            GameObject* g = GameObject::Create("AdManager");
            auto owned = std::make_unique<TestAdNetwork>();
            // The raw pointer has to be taken before the move, which leaves the unique_ptr empty.
            // It stays usable for as long as the component that owns the network lives.
            network = owned.get();
            g->AddComponent<AdManager>(std::move(owned));
            auto sink = std::make_unique<RecordingAnalyticsSink>();
            analytics = sink.get();
            GameObject::Create("AnalyticsController")->AddComponent<AnalyticsController>(std::move(sink));
        });
        app.LoadScene("Ads");
        ads = AdManager::instance;
        // A fatal failure in SetUp keeps the test body from running, so tests can use `ads`
        // without a null check.
        ASSERT_NE(ads, nullptr);
        // Baseline for all the pacing checks, read once the scene has loaded. It is on the
        // unscaled clock, the one lastAdsTime is compared with.
        startTime = engine::Time::unscaledTime();
    }
    void TearDown() override { AdManager::ResetStatics(); }

    // Runs until `seconds` of unscaled time have passed since the facade first ran.
    void RunUntilSinceStart(double seconds) {
        // The argument is a moment, not a length: with 2.2 s already gone, asking for 88.85 runs
        // another 86.65 s. A moment already past would give a negative length, so a test must pass
        // rising values.
        app.RunSeconds(seconds - (engine::Time::unscaledTime() - startTime));
    }
    // By 2.2 s the delayed set-up and the first loads are done; two frames after the start nothing
    // has been made yet.
    void SetUpAds() { RunUntilSinceStart(2.2); }
    // The app loses and regains the screen, as a full-screen video does to it.
    void PauseAndResume() {
        // A frame runs while paused so that the pause takes effect before the resume. None runs
        // after the resume, so the caller has to let time pass before it looks for a reward.
        app.app().SetPaused(true);
        app.RunFrames(1);
        app.app().SetPaused(false);
    }
    // Shows a rewarded video and ends it, earned or not, then comes back to the app.
    void WatchVideo(bool earned) {
        // A failed ASSERT leaves just this helper, not the test that called it.
        ASSERT_TRUE(ads->isRewardedAvailable());
        ads->ShowRewarded();
        ASSERT_EQ(network->onScreenKind(), AdKind::Rewarded);
        ASSERT_TRUE(network->FinishShowing(earned));
        app.RunFrames(1);  // the network's reports arrive
        PauseAndResume();
    }

    // The app holds the scene objects; the three pointers below own nothing and go stale when
    // their object is destroyed.
    testsupport::HeadlessApp app;
    TestAdNetwork* network = nullptr;
    RecordingAnalyticsSink* analytics = nullptr;
    AdManager* ads = nullptr;
    double startTime = 0;
};

TEST_F(AdManagerTest, NothingIsAvailableBeforeSetUpAndEveryAdIsMadeForItsUnitAfter) {
    ads->ShowBanner();
    ads->ShowRewarded();
    app.RunFrames(2);
    EXPECT_FALSE(ads->isRewardedAvailable());
    EXPECT_FALSE(ads->isInterstitialAvailable());
    EXPECT_EQ(network->Created(AdKind::Banner), 0);
    EXPECT_EQ(network->onScreen(), 0u);
    // A show request that finds no video leaves this flag set as its trace; nothing goes on
    // screen.
    EXPECT_TRUE(ads->rewardedRequested) << "asked for while none had loaded";

    SetUpAds();
    const AdUnits& units = GameSettings::Current().adUnits;
    EXPECT_TRUE(network->initialized());
    EXPECT_EQ(network->appId(), units.appId);
    EXPECT_EQ(network->LastUnit(AdKind::Banner), units.banner);
    EXPECT_EQ(network->LastUnit(AdKind::Interstitial), units.interstitial);
    EXPECT_EQ(network->LastUnit(AdKind::Rewarded), units.rewarded);
    EXPECT_TRUE(ads->isRewardedAvailable());
    EXPECT_TRUE(ads->isInterstitialAvailable());
    EXPECT_FALSE(network->BannerVisible()) << "the banner loads hidden";
    ads->ShowBanner();
    EXPECT_TRUE(network->BannerVisible());
    ads->HideBanner();
    EXPECT_FALSE(network->BannerVisible());
}

// The gap counts from the start for the first interstitial and from the last one shown after that.
// A request that comes too early also swaps the loaded ad for a fresh one.
TEST_F(AdManagerTest, InterstitialsKeepNinetySecondsApart) {
    SetUpAds();
    // Asked for 89 s after start: nothing shown, and the loaded interstitial is replaced.
    RunUntilSinceStart(88.85);
    // Asking at 88.85 s and running 0.2 s ends at 89.05 s, still under 90. The count is kept as a
    // baseline so that the check doesn't depend on how many ads were made earlier.
    const int created = network->Created(AdKind::Interstitial);
    ads->ShowInterstitial();
    app.RunSeconds(0.2);
    EXPECT_EQ(network->Shown(AdKind::Interstitial), 0);
    EXPECT_EQ(network->Created(AdKind::Interstitial), created + 1);
    // One more created but still one live: the old ad was released, not kept beside its
    // replacement.
    EXPECT_EQ(network->Live(AdKind::Interstitial), 1);

    // After 90 s: shown.
    RunUntilSinceStart(90.0);
    ads->ShowInterstitial();
    app.RunSeconds(0.2);
    ASSERT_EQ(network->Shown(AdKind::Interstitial), 1);
    // lastAdsTime is an absolute clock reading, so startTime is subtracted to get the seconds
    // since the load.
    const double shownAt = AdManager::lastAdsTime;
    EXPECT_GE(shownAt - startTime, 90.0);

    // Closing it stores the counters and loads the next one.
    ASSERT_TRUE(network->FinishShowing(false));
    app.RunSeconds(0.2);
    EXPECT_EQ(engine::PrefsStore::Instance().GetInt("adCount"), 1);
    EXPECT_EQ(engine::PrefsStore::Instance().GetInt("Interstitial Show Count"), 1);
    EXPECT_TRUE(ads->isInterstitialAvailable());

    // However often it is asked for, no second one within 90 s of the first.
    for (int i = 0; i < 8; ++i) {
        // Requests are about 10 s apart, so the eighth falls a little over 70 s after the first ad
        // was shown, and all of them are inside the 90 s gap.
        ads->ShowInterstitial();
        app.RunSeconds(10);
        app.RunFrames(1);  // let a fresh replacement load
    }
    EXPECT_EQ(network->Shown(AdKind::Interstitial), 1);
    // Runs the remaining time up to 90.5 s after the first show, half a second past the limit.
    app.RunSeconds(shownAt + 90.5 - engine::Time::unscaledTime());
    ads->ShowInterstitial();
    app.RunSeconds(0.2);
    EXPECT_EQ(network->Shown(AdKind::Interstitial), 2);
    EXPECT_GE(AdManager::lastAdsTime - shownAt, 90.0);
}

// The reward's path is: the network reports it, EligibleReward is set, the app resumes, a short
// wait passes, then the event is raised and the flag cleared. The checks below stop at each of
// these points.
TEST_F(AdManagerTest, AnEarnedVideoRewardsEverySubscriberOnceAfterTheAppResumes) {
    SetUpAds();
    std::vector<std::string> calls;
    // Declared before the lambda, which captures it by reference and needs the token's final value
    // when it unsubscribes itself.
    engine::EventToken first = 0;
    first = AdManager::onRewardedFinished.Subscribe([&](bool done) {
        calls.push_back(std::string("skip ") + (done ? "completed" : "not completed"));
        AdManager::onRewardedFinished.Unsubscribe(first);  // leaves during the raise
    });
    // Subscribed second on purpose: this is the listener that would be skipped if removing the
    // first one during the raise disturbed the walk over the list.
    engine::ScopedSubscription grid(
        AdManager::onRewardedFinished, AdManager::onRewardedFinished.Subscribe([&](bool done) {
            calls.push_back(std::string("grid ") + (done ? "completed" : "not completed"));
        }));

    ads->ShowRewarded();
    ASSERT_EQ(network->Shown(AdKind::Rewarded), 1);
    ASSERT_EQ(analytics->Of("second", "ad").size(), 1u);
    // Showing a rewarded video sends one ad record to the second service, under the name Hint.
    EXPECT_EQ(analytics->Of("second", "ad")[0].name, "Hint");
    network->FinishShowing(true);
    app.RunSeconds(1);
    EXPECT_TRUE(calls.empty()) << "the reward waits until the app comes back from the video";
    EXPECT_TRUE(ads->EligibleReward);

    PauseAndResume();
    app.RunFrames(3);
    EXPECT_TRUE(calls.empty()) << "and then 0.1 s more";
    app.RunSeconds(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"skip completed", "grid completed"}));
    EXPECT_FALSE(ads->EligibleReward);

    // Another resume pays nothing; the closed video was replaced by a fresh one that loaded.
    PauseAndResume();
    app.RunSeconds(0.5);
    EXPECT_EQ(calls.size(), 2u);
    // One video made at set-up and one after the close.
    EXPECT_EQ(network->Created(AdKind::Rewarded), 2);
    EXPECT_TRUE(ads->isRewardedAvailable());

    // The next reward reaches only the subscriber still listening.
    WatchVideo(true);
    app.RunSeconds(0.2);
    EXPECT_EQ(calls, (std::vector<std::string>{"skip completed", "grid completed", "grid completed"}));
}

TEST_F(AdManagerTest, AVideoClosedEarlyOrNeverLoadedRaisesNothing) {
    int rewards = 0;
    engine::ScopedSubscription sub(AdManager::onRewardedFinished,
                                   AdManager::onRewardedFinished.Subscribe([&](bool) { ++rewards; }));
    SetUpAds();
    WatchVideo(false);
    app.RunSeconds(0.5);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(ads->isRewardedAvailable()) << "a fresh video was set up after the close";

    // With fill off the network still takes requests but no ad loads, so the new request leaves no
    // video available.
    network->SetFill(false);
    ads->RequestRewarded();
    app.RunFrames(2);
    EXPECT_FALSE(ads->isRewardedAvailable());
    // Cleared by hand, so that the check below passes only if ShowRewarded itself sets the flag
    // again.
    ads->rewardedRequested = false;
    ads->ShowRewarded();
    EXPECT_EQ(network->onScreen(), 0u);
    EXPECT_TRUE(ads->rewardedRequested);
    // No reward is pending, so the resume that would pay one has to raise nothing.
    PauseAndResume();
    app.RunSeconds(0.5);
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdManagerTest, RewardedInterstitialRewardsAtOnceAndExitInterstitialQuits) {
    int rewards = 0;
    // The odd sum tells the cases apart: one raise with true gives 1, while a raise with false
    // would add 100.
    engine::ScopedSubscription sub(
        AdManager::onInterstitialRewardedFinished,
        AdManager::onInterstitialRewardedFinished.Subscribe([&](bool done) { rewards += done ? 1 : 100; }));
    SetUpAds();
    ads->ShowRewardedInterstitial();  // nothing held yet
    EXPECT_EQ(network->onScreen(), 0u);
    // Set-up doesn't load this kind, so it has to be requested before it can be shown.
    ads->RequestRewardedInterstitial();
    app.RunFrames(1);
    ads->ShowRewardedInterstitial();
    ASSERT_EQ(network->onScreenKind(), AdKind::RewardedInterstitial);
    network->FinishShowing(true);
    app.RunFrames(1);
    EXPECT_EQ(rewards, 1) << "raised as soon as the network reports the reward, no resume needed";

    ads->RequestInterstitialVideo();
    app.RunFrames(1);
    ads->ShowInterstitialVideo();
    app.RunSeconds(0.2);
    ASSERT_NE(network->onScreen(), 0u);
    // The exit ad is of the Interstitial kind too, so its unit is what tells it from the ordinary
    // one. It shows only seconds after the start: the 90 s gap doesn't hold it back.
    EXPECT_EQ(network->LastUnit(AdKind::Interstitial), GameSettings::Current().adUnits.exitInterstitial);
    auto adEvents = analytics->Of("second", "ad");
    ASSERT_FALSE(adEvents.empty());
    EXPECT_EQ(adEvents.back().name, "EndOfLevel");
    EXPECT_FALSE(app.app().quitting());
    network->FinishShowing(false);
    app.RunFrames(1);
    EXPECT_TRUE(app.app().quitting()) << "closing the exit interstitial quits the app";
}

TEST_F(AdManagerTest, ALaterCopyOfEitherAdComponentRemovesItsOwnObjectAndTheFirstCarryOn) {
    SetUpAds();
    BaseAdManager* base = BaseAdManager::Instance;
    ASSERT_NE(base, nullptr);
    // A later copy destroys the whole object it sits on, so the two components must live on
    // separate objects.
    ASSERT_NE(&base->gameObject(), &ads->gameObject()) << "a copy of one must not take the other with it";
    EXPECT_EQ(&base->network(), network) << "the facade handed its network over";
    // Baselines for the end of the test, where a second set-up would show up as higher counts.
    const int banners = network->Created(AdKind::Banner), videos = network->Created(AdKind::Rewarded);

    struct Copy {
        const char* name;
        std::function<void(GameObject&)> add;
    };
    const Copy copies[] = {
        {"AdManager", [](GameObject& g) { g.AddComponent<AdManager>(std::make_unique<TestAdNetwork>()); }},
        {"BaseAdManager",
         [](GameObject& g) { g.AddComponent<BaseAdManager>(std::make_unique<TestAdNetwork>()); }},
    };
    for (const Copy& copy : copies) {
        SCOPED_TRACE(copy.name);
        // The Ref turns false once its object is destroyed; a raw pointer could not be tested
        // after that.
        engine::Ref<GameObject> made;
        const std::string scene = std::string("Another ") + copy.name;
        app.AddScene(scene, [&](engine::Scene&) {
            made = GameObject::Create(copy.name);
            copy.add(*made);
        });
        app.LoadScene(scene);
        app.RunFrames(2);
        EXPECT_FALSE(made) << "the copy removed its own object";
        EXPECT_EQ(AdManager::instance, ads);
        EXPECT_EQ(BaseAdManager::Instance, base);
        EXPECT_EQ(&ads->network(), network);
    }
    // The first ones survived both scene loads and are not set up a second time.
    app.RunSeconds(3);
    EXPECT_EQ(network->Created(AdKind::Banner), banners);
    EXPECT_EQ(network->Created(AdKind::Rewarded), videos);
    EXPECT_TRUE(ads->isRewardedAvailable());
    ads->ShowRewarded();
    EXPECT_EQ(network->onScreenKind(), AdKind::Rewarded);
}

// The BaseAdManager paces, loads and pays on its own; the facade's fields are its fields.
TEST_F(AdManagerTest, TheBaseAdManagerPacesAndPaysWithoutTheFacade) {
    SetUpAds();
    BaseAdManager* base = BaseAdManager::Instance;
    // The write goes through to the base's field. It also shortens the gap from 90 s to 30 s,
    // which the times below rely on.
    ads->interval = 30;  // set through the facade, as callers did before
    EXPECT_EQ(base->interval, 30.f);
    EXPECT_EQ(ads->interstitial, base->interstitial);
    // Destruction takes effect by the next frame. The network stays alive because the base owns it
    // by now, so the fixture's pointer is still good; `ads` is not.
    engine::Destroy(&ads->gameObject());
    app.RunFrames(1);
    ASSERT_EQ(AdManager::instance, nullptr);
    ASSERT_EQ(BaseAdManager::Instance, base);

    // 29.8 s plus 0.15 s ends at 29.95 s, just under the 30 s gap.
    RunUntilSinceStart(29.8);
    base->ShowInterstitial();
    app.RunSeconds(0.15);
    EXPECT_EQ(network->Shown(AdKind::Interstitial), 0) << "too early";
    app.RunFrames(1);  // the replacement loads
    RunUntilSinceStart(30.1);
    base->ShowInterstitial();
    base->ShowInterstitial();
    app.RunSeconds(0.2);
    EXPECT_EQ(network->Shown(AdKind::Interstitial), 1) << "two calls at once show one";

    int rewards = 0;
    engine::ScopedSubscription sub(AdManager::onRewardedFinished, AdManager::onRewardedFinished.Subscribe(
                                                                      [&](bool done) { rewards += done; }));
    // The interstitial is still on screen and is closed before the video is shown.
    network->FinishShowing(false);
    app.RunFrames(1);
    ASSERT_TRUE(base->isRewardedAvailable());
    ASSERT_TRUE(base->ShowRewarded());
    network->FinishShowing(true);
    app.RunFrames(1);
    EXPECT_TRUE(base->EligibleReward);
    PauseAndResume();
    app.RunSeconds(0.2);
    EXPECT_EQ(rewards, 1) << "the events are the game's, not the facade object's";
}

// Without a BaseAdManager the facade has nothing: availability is false and showing does nothing.
TEST_F(AdManagerTest, TheFacadeWithoutItsBaseOffersNothing) {
    SetUpAds();
    // The base owns the network it was handed, so from here the test leaves the fixture's
    // `network` alone and asks the facade, which answers with a network named "none".
    engine::Destroy(&BaseAdManager::Instance->gameObject());
    app.RunFrames(1);
    ASSERT_EQ(BaseAdManager::Instance, nullptr);
    EXPECT_FALSE(ads->isRewardedAvailable());
    EXPECT_FALSE(ads->isInterstitialAvailable());
    EXPECT_FALSE(ads->rewardedRequested);
    EXPECT_EQ(ads->network().Name(), "none");
    // Nothing to compare after these calls: each must simply return with no base to pass the
    // request to.
    ads->ShowBanner();
    ads->ShowInterstitial();
    ads->ShowRewarded();
    ads->ShowRewarded10xClaimAd();
    ads->RequestRewardedInterstitial();
    ads->ShowRewardedInterstitial();
    ads->rewardedRequested = true;  // nowhere to go: ignored
    app.RunSeconds(0.5);
    EXPECT_FALSE(ads->rewardedRequested);
}

}  // namespace
}  // namespace game
