// The game's own ad network behind the advertising facade, driven as a player would: levels played
// through the pointer, ads closed with their close button, the real store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/i18n/localization.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/game_manager.hpp"
#include "game/ghosts/ghost_catalogue.hpp"
#include "game/ghosts/ghost_cell_info.hpp"
#include "game/ghosts/ghost_grid_handler.hpp"
#include "game/ghosts/ghost_panel_handler.hpp"
#include "game/puzzle/level_pack.hpp"
#include "game/services/ad_manager.hpp"
#include "game/services/ads_controller.hpp"
#include "game/services/game_settings.hpp"
#include "game/services/house_ad_network.hpp"
#include "game/services/house_ad_view.hpp"
#include "tests/support/game_harness.hpp"

namespace game {
namespace {
using engine::GameObject;
using testsupport::GameHarness;
using testsupport::GameHarnessOptions;

// Counts the pause reports every component hears.
struct PauseListener : engine::Component {
    int pauses = 0, resumes = 0;
    // The conditional picks the counter itself, not its value, so one increment serves both.
    void OnApplicationPause(bool paused) override { ++(paused ? pauses : resumes); }
};

// Tests call Boot themselves instead of relying on a SetUp, since they need different fill rates
// and insets and some start the game several times. Boot refreshes ads and facade, so pointers
// taken from an earlier game must not be used after it.
class HouseAdsTest : public ::testing::Test {
  protected:
    void Boot(double fillRate = 1, int safeBottom = 0) {
        // The old game goes first, then the statics it used are reset, and only then is a new one
        // built. TearDown keeps the same order.
        h.reset();
        AdManager::ResetStatics();
        GameSettings settings = GameSettings::Current();
        // Ads load in 0.5 s, videos last 15 s and the close button comes after 3 s. The waits of
        // 0.6, 15.1 and 3.1 s in the tests are each just past one of these, so they have to change
        // together. The settings are put in place before the harness starts the game.
        settings.houseAds = {fillRate, 0.5, 15, 3};
        GameSettings::SetCurrent(settings);
        GameHarnessOptions o;
        o.houseAds = true;
        o.app.safeBottom = safeBottom;
        h = std::make_unique<GameHarness>(o);
        ads = h->houseAds();
        ASSERT_NE(ads, nullptr);
        facade = AdManager::instance;
    }
    void TearDown() override {
        h.reset();
        AdManager::ResetStatics();
    }

    void TapOn(GameObject& g) {
        const auto* rt = g.GetComponent<engine::RectTransform>();
        // Turns the centre of the object's rectangle into screen coordinates, so the tap goes
        // through the pointer input as a player's would.
        h->Tap(rt->LocalToScreen().Apply(rt->Rect().Center()));
    }
    // The player presses the close button of the ad on the screen; false when none shows.
    bool PressClose() {
        // The button is missing both when there is no ad view and while an ad may not be closed
        // yet, so false covers both.
        GameObject* close = ads->view() ? ads->view()->CloseButton() : nullptr;
        if (!close) return false;
        TapOn(*close);
        h->RunFrames(1);
        return true;
    }
    // Plays a level's stored solution through the pointer; returns once the level is finished.
    bool Solve(int pack, int level) {
        std::string error;
        // A level without a layout makes Solve return false, which the tests report as a failure.
        const LevelLayout* layout = LevelPack::Find(pack, level, &error);
        if (!layout) return false;
        for (const LayoutMove& m : layout->solution) {
            if (m.kind == LayoutMove::Kind::Turn)
                h->TapCell({m.from.col, m.from.row});
            else
                h->DragTile({m.from.col, m.from.row}, {m.to.col, m.to.row});
            // Gives the move time to play out before the next one starts.
            h->RunFrames(20);
        }
        return h->RunUntil([&] { return h->gm().goalAchieved; }, 1200);
    }

    std::unique_ptr<GameHarness> h;
    // Zero while the first finishAt measures it; the next call subtracts it from its wait.
    double finishDelay = 0;  // from the last move's start to the facade's decision
    HouseAdNetwork* ads = nullptr;
    AdManager* facade = nullptr;
};

// Aims one finish at 89 s and one at 91 s after the facade's starting time, one on each side of
// the 90 s limit. The time that solving takes is measured first, because the decision falls after
// the solving and not at its start.
TEST_F(HouseAdsTest, InterstitialsAfterFinishedLevelsKeepNinetySecondsApart) {
    // Finishing a level asks for an interstitial; the facade decides 0.1 s later. Returns the time
    // since start of that decision.
    double start = 0;
    auto finishAt = [&](double sinceStart) {
        EXPECT_TRUE(h->OpenLevel(1, 3));
        // The decision shows up in one of two counters: an ad is shown, or a new one is made. Both
        // are noted so that either change ends the wait below.
        const int made = ads->Created(AdKind::Interstitial), shown = ads->Shown(AdKind::Interstitial);
        // Waits so that the decision, not the first move, falls on the target. For a target of 89
        // s with 10 s gone and a finishDelay of 4 s it waits 75 s, and solving fills the last 4.
        h->RunSeconds(sinceStart - (engine::Time::unscaledTime() - start) - finishDelay);
        const double before = engine::Time::unscaledTime();
        EXPECT_TRUE(Solve(1, 3));
        h->RunUntil(
            [&] {
                return ads->Created(AdKind::Interstitial) != made ||
                       ads->Shown(AdKind::Interstitial) != shown;
            },
            600);
        finishDelay = engine::Time::unscaledTime() - before;
        return engine::Time::unscaledTime() - start;
    };
    for (const double target : {89.0, 91.0}) {
        SCOPED_TRACE(target);
        Boot();
        // The facade's own mark for the time since the last ad, so the targets are measured from
        // the same point as its 90 s.
        start = AdManager::lastAdsTime;
        h->RunSeconds(2.6);  // the ads are set up and loaded
        finishDelay = 0;
        finishAt(0);  // finds how long solving takes; well inside the first 90 s
        EXPECT_EQ(ads->Shown(AdKind::Interstitial), 0);
        // Read after the trial finish, which may have made an interstitial of its own.
        const int madeBefore = ads->Created(AdKind::Interstitial);
        // The tolerance of 0.3 s is well below the 1 s distance to the limit, so a target cannot
        // end up on the wrong side unnoticed.
        EXPECT_NEAR(finishAt(target), target, 0.3);
        if (target < 90) {
            EXPECT_EQ(ads->Shown(AdKind::Interstitial), 0) << "too early: nothing shows";
            EXPECT_EQ(ads->Created(AdKind::Interstitial), madeBefore + 1)
                << "and the interstitial is loaded anew";
        }
    }
    // From here on the game of the 91 s round goes on with its ad still open, so 91 has to stay
    // the last target.
    ASSERT_EQ(ads->Shown(AdKind::Interstitial), 1);
    EXPECT_EQ(ads->onScreenKind(), AdKind::Interstitial);
    EXPECT_EQ(engine::Time::timeScale(), 0.f) << "the game stands still under the ad";
    EXPECT_FALSE(PressClose()) << "the close button comes after a few seconds";
    // Just past the 3 s after which the close button appears.
    h->RunSeconds(3.1);
    ASSERT_TRUE(PressClose());
    EXPECT_EQ(ads->onScreen(), 0u);
    h->RunFrames(2);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_EQ(h->Int("adCount"), 1);
    h->RunSeconds(0.2);
    EXPECT_EQ(h->Int("Interstitial Show Count"), 1);

    // However often levels end now, the next one waits for 90 s after the one shown.
    const double shownAt = AdManager::lastAdsTime;
    // Tries both ways to an ad, by finishing a level and by asking the facade directly.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(h->OpenLevel(1, 3));
        EXPECT_TRUE(Solve(1, 3));
        h->RunSeconds(0.3);
        facade->ShowInterstitial();
        h->RunSeconds(0.3);
    }
    // Guards the test itself: if the three rounds took longer than 90 s, another ad would be
    // allowed and the next check would mean nothing.
    EXPECT_LT(engine::Time::unscaledTime() - shownAt, 90);
    EXPECT_EQ(ads->Shown(AdKind::Interstitial), 1);
}

TEST_F(HouseAdsTest, ARewardedVideoPausesTheGameAndPaysEverySubscriberOnceOnlyWhenWatchedToTheEnd) {
    Boot();
    // A component of the test's own, to see the pause reports as any part of the game would.
    auto& listener = GameObject::Create("Listener")->AddComponent<PauseListener>();
    int first = 0, second = 0;
    // The event is a static member while the callback refers to local counters, so the
    // subscription must not outlive this test. Adding the bool counts only calls that report a
    // finished video.
    engine::ScopedSubscription a(
        AdManager::OnRewardedFinishedEvent,
        AdManager::OnRewardedFinishedEvent.Subscribe([&](bool done) { first += done; }));
    engine::ScopedSubscription b(
        AdManager::OnRewardedFinishedEvent,
        AdManager::OnRewardedFinishedEvent.Subscribe([&](bool done) { second += done; }));

    // Before the ads are set up and loaded nothing plays.
    h->RunSeconds(1);
    EXPECT_FALSE(facade->isRewardedAvailable());
    facade->ShowRewarded();
    h->RunFrames(2);
    EXPECT_EQ(ads->onScreen(), 0u);
    EXPECT_EQ(listener.pauses, 0);
    h->RunSeconds(2);  // set up at 2 s, loaded half a second later
    ASSERT_TRUE(facade->isRewardedAvailable());

    // Closed early: the game pauses and resumes, and no reward comes.
    facade->ShowRewarded();
    ASSERT_EQ(ads->onScreenKind(), AdKind::Rewarded);
    EXPECT_EQ(listener.pauses, 1);
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    const double gameTime = engine::Time::time();
    // Long enough for the close button, far too short for the 15 s video.
    h->RunSeconds(3.1);
    // Compared exactly: with a time scale of 0 game time does not move at all, though unscaled
    // time goes on and lets the ad play.
    EXPECT_EQ(engine::Time::time(), gameTime) << "game time stops";
    ASSERT_TRUE(PressClose());
    h->RunFrames(1);
    EXPECT_EQ(listener.resumes, 1);
    h->RunSeconds(1);
    EXPECT_EQ(first + second, 0);

    // Watched to the end: one reward to each subscriber, 0.1 s after the game is back.
    ASSERT_TRUE(facade->isRewardedAvailable()) << "a closed video is replaced at once";
    facade->ShowRewarded();
    // Half of the video; together with the next wait it makes 15.1 s, just past the end.
    h->RunSeconds(7.5);
    EXPECT_FALSE(ads->Earned());
    h->RunSeconds(7.6);
    EXPECT_TRUE(ads->Earned());
    EXPECT_EQ(first, 0) << "nothing while the video is still on the screen";
    ASSERT_TRUE(PressClose());
    // Two frames are shorter than the tenth of a second the reward waits, so the resume is seen
    // before the reward.
    h->RunFrames(2);
    EXPECT_EQ(listener.resumes, 2);
    EXPECT_EQ(first, 0) << "the reward waits a tenth of a second after the resume";
    h->RunSeconds(0.2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // Leaves time for a second payment to show itself, if there were one.
    h->RunSeconds(2);
    EXPECT_EQ(first, 1) << "exactly once";
}

// This kind of ad has to be requested before it is shown, and it pays while still on the screen,
// unlike the rewarded video, which pays after it is closed.
TEST_F(HouseAdsTest, RewardedInterstitialPaysWhenPlayedOutAndTheExitInterstitialQuits) {
    Boot();
    int rewards = 0;
    // Counts calls and ignores the bool, so a report of failure would be counted too: 0 after the
    // early close means that the event was not raised at all.
    engine::ScopedSubscription s(
        AdManager::OnInterstitialRewardedFinishedEvent,
        AdManager::OnInterstitialRewardedFinishedEvent.Subscribe([&](bool) { ++rewards; }));
    // Past the 2 s after which the ads are set up; the 0.6 s below then cover the 0.5 s of
    // loading.
    h->RunSeconds(2.2);
    facade->RequestRewardedInterstitial();
    h->RunSeconds(0.6);
    facade->ShowRewardedInterstitial();
    ASSERT_EQ(ads->onScreenKind(), AdKind::RewardedInterstitial);
    // Between the 3 s of the close button and the 15 s of the full length, so this close is an
    // early one.
    h->RunSeconds(4);
    ASSERT_TRUE(PressClose());
    h->RunSeconds(0.5);
    EXPECT_EQ(rewards, 0) << "closed early";
    // The ad shown before is used up, so a new one is requested and loaded.
    facade->RequestRewardedInterstitial();
    h->RunSeconds(0.6);
    facade->ShowRewardedInterstitial();
    h->RunSeconds(15.1);
    EXPECT_EQ(rewards, 1) << "paid as soon as it has played out";
    ASSERT_TRUE(PressClose());
    h->RunSeconds(0.5);
    // Closing after the payment does not pay a second time.
    EXPECT_EQ(rewards, 1);

    facade->RequestInterstitialVideo();
    h->RunSeconds(0.6);
    facade->ShowInterstitialVideo();
    h->RunSeconds(3.2);
    // Showing the exit interstitial must not quit yet; only closing it does.
    EXPECT_FALSE(h->app().quitting());
    ASSERT_TRUE(PressClose());
    h->RunFrames(1);
    EXPECT_TRUE(h->app().quitting()) << "closing the exit interstitial quits";
}

TEST_F(HouseAdsTest, TheBannerTakesTheBottomStripOfLevelScenesOnly) {
    // Without insets the strip runs along the screen's bottom edge; with them it sits just above the
    // system's bars, where the level keeps its room free.
    for (const int safeBottom : {0, 96}) {
        SCOPED_TRACE(safeBottom);
        Boot(1, safeBottom);
        h->RunSeconds(3);  // set up and loaded; the level shows the banner when it opens
        ASSERT_TRUE(h->OpenLevel(1, 3));
        h->RunFrames(2);
        GameObject* banner = h->FindAny("AdBanner");
        ASSERT_NE(banner, nullptr);
        EXPECT_TRUE(banner->activeInHierarchy());
        const auto* rt = banner->GetComponent<engine::RectTransform>();
        const engine::Rect r = rt->Rect();
        // Two opposite corners are mapped to the screen. max and fabs make the checks independent
        // of which corner ends up lower, as the direction of y may differ between the two systems.
        const engine::Vector2 a = rt->LocalToScreen().Apply({r.x, r.y});
        const engine::Vector2 b = rt->LocalToScreen().Apply({r.x + r.width, r.y + r.height});
        // Screen y grows downwards here, so the larger value is the strip's lower edge: 1920
        // without an inset and 1824 with one of 96.
        EXPECT_NEAR(std::max(a.y, b.y), 1920 - safeBottom, 1) << "along the bottom edge of the safe area";
        EXPECT_NEAR(std::fabs(a.y - b.y), HouseAdView::BANNER_HEIGHT, 1);
        EXPECT_NEAR(std::fabs(a.x - b.x), 1080, 1);
        if (safeBottom == 0) {
            // Its texts follow the player's language.
            auto* tag = banner->FindChild("AdTag")->GetComponent<engine::TextLabel>();
            EXPECT_EQ(tag->text(), "Ad");
            // Changes the language while the banner is showing, so the label has to follow without
            // being built anew.
            h->gm().SetLanguageByIndex(3);  // German
            h->RunFrames(1);
            EXPECT_EQ(tag->text(), "Anzeige");
            EXPECT_EQ(banner->FindChild("Title")->GetComponent<engine::TextLabel>()->text(),
                      engine::Localization::Instance().GetText("AdCardGhostsTitle"));
        }
        h->LoadScene("HomeScene");
        h->RunFrames(2);
        // The same banner object is asked before and after the change of scene: it is hidden, not
        // removed.
        EXPECT_FALSE(banner->activeInHierarchy()) << "other screens have controls down there";
    }
}

TEST_F(HouseAdsTest, WithoutFillTheSkipOfferSaysNoVideoAndTheSkipWorksWithOne) {
    for (const double fill : {0.0, 1.0}) {
        SCOPED_TRACE(fill);
        Boot(fill);
        ASSERT_TRUE(h->OpenLevel(1, 9));
        // Past set-up and loading, so with a fill rate of 1 a video is ready and with 0 there has
        // been time for one to fail.
        h->RunSeconds(3);
        EXPECT_EQ(facade->isRewardedAvailable(), fill > 0);
        ASSERT_TRUE(h->Click("Skip-Button"));
        h->RunFrames(2);
        ASSERT_TRUE(h->Click("YesButton"));
        h->RunFrames(2);
        // Without a video the offer ends in a dialog, and the rest of the loop, which needs an ad
        // on the screen, does not apply.
        if (fill == 0) {
            GameObject* page = h->FindAny("VideoUnavailableDialog");
            ASSERT_NE(page, nullptr);
            EXPECT_TRUE(page->activeInHierarchy());
            EXPECT_EQ(ads->onScreen(), 0u);
            continue;
        }
        ASSERT_EQ(ads->onScreenKind(), AdKind::Rewarded);
        h->RunSeconds(15.2);
        ASSERT_TRUE(PressClose());
        // The reward comes a moment after the close and then the next level opens, so the scene is
        // waited for. The skipped level 9 counts as finished with 3 stars.
        ASSERT_TRUE(h->RunUntil([&] { return h->ActiveScene() == "LP1_level-10"; }, 120));
        EXPECT_EQ(h->Int("LP1_level-9stars"), 3);
        EXPECT_EQ(h->Int("SkipLevelClicked"), 1);
    }
}

TEST_F(HouseAdsTest, AWatchedGhostVideoUnlocksTheGhost) {
    Boot();
    h->LoadScene("GhostsScene");
    h->RunSeconds(3);
    GhostGridHandler& grid = *h->FindAny("GhostPanel")->GetComponent<GhostPanelHandler>()->normalGridHandler;
    // The same index 10 is used for the list and for the grid cell below, so both have to mean the
    // same ghost. Being a reference, record shows the change of the lock at the end without being
    // looked up again.
    const GhostRecord& record = *GhostCatalogue::RecordOf(h->gm().totalGhostList[10]);
    ASSERT_TRUE(record.IsGhostLocked());
    TapOn(*grid.CellAt(10)->adButton);
    h->RunFrames(1);
    ASSERT_EQ(ads->onScreenKind(), AdKind::Rewarded);
    h->RunSeconds(15.2);
    ASSERT_TRUE(PressClose());
    // Covers the tenth of a second between closing the ad and the reward.
    h->RunSeconds(0.5);
    EXPECT_FALSE(record.IsGhostLocked());
}

TEST_F(HouseAdsTest, TheSecondControllerHasItsOwnBannerAndNoVideo) {
    Boot();
    h->RunSeconds(2.2);
    ASSERT_TRUE(h->OpenLevel(1, 3));  // a screen with the game's dialogs
    auto& controller = GameObject::Create("AdsController")->AddComponent<AdsController>();
    // Created after the first one on purpose; the frames that follow give it time to notice the
    // other and go.
    GameObject::Create("AdsController")->AddComponent<AdsController>();
    h->RunFrames(2);
    EXPECT_EQ(AdsController::instance, &controller) << "a later copy removes itself";
    controller.RequestBanner();
    controller.RequestInterstitial();
    h->RunSeconds(0.6);
    // The facade already made one at set-up, so the controller's request brings the total to 2.
    EXPECT_EQ(ads->Created(AdKind::Banner), 2) << "the facade's and its own";
    controller.ShowInterstitialAds();
    controller.ShowInterstitialAds();
    h->RunFrames(2);
    EXPECT_EQ(controller.counter, 2);
    EXPECT_EQ(ads->Shown(AdKind::Interstitial), 0) << "it counts and shows nothing";

    // Taken as a difference, so the number of hints a new game starts with does not matter.
    const int hints = h->Int("Hints");
    controller.RewardedVideoOnReward();
    EXPECT_EQ(h->Int("Hints"), hints + 2);
    // Without a video of its own the controller opens the dialog, which is why a level was opened
    // above.
    controller.ShowRewardedVideo();
    h->RunFrames(2);
    GameObject* page = h->FindAny("VideoUnavailableDialog");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->activeInHierarchy());
}

}  // namespace
}  // namespace game
