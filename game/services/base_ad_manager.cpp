/*
 * Runs the game's ads from the main loop: a start-up routine initialises the network and then
 * makes the first ads, while Update polls the network. An ad is known by its id, 0 until it is
 * made, and the listeners handed over with it update this manager's state or start its routines.
 * Calls to show an interstitial wait 0.1 s in a routine and only then check what has loaded.
 * Outcomes reach the game through AdManager, and the static lastAdsTime paces the normal
 * interstitials.
 */
#include "game/services/base_ad_manager.hpp"

#include "engine/app/app.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/store/prefs_store.hpp"
#include "game/services/ad_manager.hpp"
#include "game/services/analytics_controller.hpp"
#include "game/services/game_settings.hpp"
#include "game/services/null_ad_network.hpp"

namespace game {
namespace {
// The network's reports and the game's own timing both wait this long before acting, so that the ad
// has left the screen (and the app has come back) first.
constexpr float SHORT_DELAY = 0.1f;
constexpr float SET_UP_DELAY = 1.0f;

const AdUnits& Units() {
    return GameSettings::Current().adUnits;
}
}  // namespace

// A null network is replaced here, so network_ is never null and the methods below use it
// unchecked. Nothing is initialised until StartUp runs.
BaseAdManager::BaseAdManager(std::unique_ptr<AdNetwork> network)
    : network_(network ? std::move(network) : std::make_unique<NullAdNetwork>()) {}

BaseAdManager::~BaseAdManager() = default;

// Resets the pacing clock only; Instance is cleared by OnDestroy.
void BaseAdManager::ResetStatics() {
    lastAdsTime = 0;
}

bool BaseAdManager::MakeSingleton() {
    if (Instance && Instance != this) {
        engine::Destroy(&gameObject());
        return false;
    }
    Instance = this;
    engine::DontDestroyOnLoad(&gameObject());
    return true;
}

void BaseAdManager::Awake() {
    MakeSingleton();
}

void BaseAdManager::OnDestroy() {
    // A rejected copy is destroyed too, and must not clear the pointer to the live manager.
    if (Instance == this) Instance = nullptr;
}

void BaseAdManager::Start() {
    // A later copy waiting for its removal must neither restart the pacing clock nor set up a
    // second set of ads.
    if (Instance != this) return;
    // Pacing counts from here, so the first interstitial waits as well: started at 2.0 s with an
    // interval of 90, none is shown by ShowInterstitial before 92.0 s.
    lastAdsTime = engine::Time::unscaledTime();
    StartCoroutine(StartUp(), "ads start-up");
}

// Waits in unscaled time throughout: a paused game must not hold up the ads or their rewards.
engine::Routine BaseAdManager::StartUp() {
    // The network is initialised after 1 s and gets another second before ads are created on it.
    // The exit interstitial and the rewarded interstitial are not made here; each needs its own
    // Request call before it can be shown.
    co_await engine::WaitRealtime(SET_UP_DELAY);
    InitializeAdNetwork();
    co_await engine::WaitRealtime(SET_UP_DELAY);
    InitBanner();
    InitInterstitial();
    InitRewarded();
}

// Calls step on this manager once the wait is over. The steps passed in check the ad's state
// themselves, because it can change during the wait.
engine::Routine BaseAdManager::After(float seconds, void (BaseAdManager::*step)()) {
    co_await engine::WaitRealtime(seconds);
    (this->*step)();
}

void BaseAdManager::Update() {
    network_->Poll();
}

void BaseAdManager::InitializeAdNetwork() {
    network_->Initialize(Units().appId);
    engine::Log::Info("ads: network '" + network_->Name() + "' initialised");
}

// ---- banner ----

void BaseAdManager::InitBanner() {
    // Destroyed first, because the assignment below overwrites the only id through which the old
    // banner can be released.
    if (bannerView) network_->Destroy(bannerView);
    AdListener listener;
    listener.loaded = [] { engine::Log::Info("ads: banner loaded"); };
    listener.failedToLoad = [](const std::string&) {};
    listener.opened = [] { engine::Log::Info("ads: banner opened"); };
    listener.closed = [] { engine::Log::Info("ads: banner closed"); };
    bannerView = network_->Create(AdKind::Banner, Units().banner, std::move(listener));
    network_->Hide(bannerView);  // visible only through ShowBanner
}

void BaseAdManager::ShowBanner() {
    if (bannerView) network_->Show(bannerView);
}

void BaseAdManager::HideBanner() {
    if (bannerView) network_->Hide(bannerView);
}

// ---- interstitials ----

void BaseAdManager::InitInterstitial() {
    if (interstitial) network_->Destroy(interstitial);
    AdListener listener;
    listener.closed = [this] { HandleOnAdClosed(); };
    interstitial = network_->Create(AdKind::Interstitial, Units().interstitial, std::move(listener));
}

void BaseAdManager::RequestInterstitial() {
    InitInterstitial();
}

bool BaseAdManager::isInterstitialAvailable() const {
    return interstitial && network_->IsLoaded(interstitial);
}

// The replacement is requested before anything else, so that it can load while InterstitialClosed
// waits to tell AdManager.
void BaseAdManager::HandleOnAdClosed() {
    RequestInterstitial();
    if (engine::PrefsStore::Exists()) engine::PrefsStore::Instance().SetInt("adCount", 1);
    StartCoroutine(InterstitialClosed(), "interstitial closed");
}

engine::Routine BaseAdManager::InterstitialClosed() {
    co_await engine::WaitRealtime(SHORT_DELAY);
    if (engine::PrefsStore::Exists()) engine::PrefsStore::Instance().SetInt("Interstitial Show Count", 1);
    AdManager::OnInterstitialFinished(true);
}

void BaseAdManager::ShowInterstitial() {
    StartCoroutine(After(SHORT_DELAY, &BaseAdManager::StartInterstitialWithDelay), "interstitial");
}

void BaseAdManager::StartInterstitialWithDelay() {
    const double now = engine::Time::unscaledTime();
    // Exactly `interval` seconds is enough: with the last ad at 100.0 s and an interval of 90, a
    // step running at 190.0 s may show the next, while one at 189.9 s falls through to a new
    // request.
    if (now - lastAdsTime >= double(interval) && isInterstitialAvailable()) {
        // Moved only when an ad is shown, so a refused try does not push the next one further
        // back.
        lastAdsTime = now;
        network_->Show(interstitial);
        return;
    }
    // Too early (or nothing loaded): start over with a fresh interstitial, even over a loaded one.
    RequestInterstitial();
}

void BaseAdManager::RequestInterstitialVideo() {
    if (interstitialVideo) network_->Destroy(interstitialVideo);
    AdListener listener;
    // Unlike the other full-screen ads, this one is not replaced on closing, since closing it ends
    // the app.
    listener.closed = [] {
        engine::Log::Info("ads: exit interstitial closed; quitting");
        if (engine::App::Exists()) engine::App::Instance().Quit();
    };
    interstitialVideo = network_->Create(AdKind::Interstitial, Units().exitInterstitial, std::move(listener));
}

void BaseAdManager::ShowInterstitialVideo() {
    StartCoroutine(After(SHORT_DELAY, &BaseAdManager::StartInterstitialVideoWithDelay), "exit interstitial");
}

void BaseAdManager::StartInterstitialVideoWithDelay() {
    if (interstitialVideo && network_->IsLoaded(interstitialVideo)) {
        network_->Show(interstitialVideo);
        ReportAdShown(true, "EndOfLevel");
    } else if (isInterstitialAvailable()) {
        network_->Show(interstitial);  // no pacing here, and lastAdsTime stays
    }
}

// ---- rewarded video ----

void BaseAdManager::InitRewarded() {
    // EligibleReward is left alone here: the closed listener runs this method while an earned
    // reward may still be waiting for the app to resume, and clearing it would lose that reward.
    if (rewardBasedVideo) network_->Destroy(rewardBasedVideo);
    rewardedAdLoaded = false;
    AdListener listener;
    listener.loaded = [this] { rewardedAdLoaded = true; };
    listener.earnedReward = [this] {
        EligibleReward = true;
        rewardedAdLoaded = false;
    };
    listener.closed = [this] { InitRewarded(); };
    rewardBasedVideo = network_->Create(AdKind::Rewarded, Units().rewarded, std::move(listener));
}

void BaseAdManager::RequestRewarded() {
    InitRewarded();
}

bool BaseAdManager::isRewardedAvailable() const {
    return rewardBasedVideo && network_->IsLoaded(rewardBasedVideo);
}

// True means that the video was started, not that a reward was earned; that arrives later through
// OnApplicationPause and DeliverReward.
bool BaseAdManager::ShowRewarded() {
    if (isRewardedAvailable()) {
        network_->Show(rewardBasedVideo);
        ReportAdShown(false, "Hint");
        return true;
    }
    rewardedRequested = true;
    engine::Log::Info("ads: no rewarded video is ready");
    return false;
}

void BaseAdManager::OnApplicationPause(bool paused) {
    // The video's full-screen display pauses the app; the reward is handed over once it is back.
    if (paused || !EligibleReward) return;
    // Cleared before the routine starts, so that a second resume during its 0.1 s wait cannot pay
    // the same reward again.
    EligibleReward = false;
    StartCoroutine(DeliverReward(), "rewarded video reward");
}

engine::Routine BaseAdManager::DeliverReward() {
    co_await engine::WaitRealtime(SHORT_DELAY);
    claimReward = false;
    AdManager::OnRewardedFinished(true);
}

// ---- rewarded interstitial ----

void BaseAdManager::RequestRewardedInterstitial() {
    // Two ids are kept so that a loaded ad can still be shown while its successor loads. With ad 5
    // held and ad 7 pending, another request destroys 7 and keeps 5; 5 goes only when the newer ad
    // loads. When both ids are equal, the pending ad is the held one and must survive this call.
    if (pendingRewardedInterstitial_ && pendingRewardedInterstitial_ != rewardedInterstitialAd)
        network_->Destroy(pendingRewardedInterstitial_);
    AdListener listener;
    listener.loaded = [this] {
        // Hold the ad that loaded; the one held before is replaced only now.
        if (rewardedInterstitialAd && rewardedInterstitialAd != pendingRewardedInterstitial_)
            network_->Destroy(rewardedInterstitialAd);
        rewardedInterstitialAd = pendingRewardedInterstitial_;
        engine::Log::Info("ads: rewarded interstitial loaded");
    };
    listener.opened = [] { engine::Log::Info("ads: rewarded interstitial presented"); };
    listener.closed = [] { engine::Log::Info("ads: rewarded interstitial dismissed"); };
    listener.earnedReward = [] { AdManager::OnInterstitialRewardedAdFinished(true); };
    pendingRewardedInterstitial_ =
        network_->Create(AdKind::RewardedInterstitial, Units().rewardedInterstitial, std::move(listener));
}

void BaseAdManager::ShowRewardedInterstitial() {
    if (rewardedInterstitialAd) network_->Show(rewardedInterstitialAd);
}

void BaseAdManager::ReportAdShown(bool interstitialKind, const char* placement) {
    // Without an analytics controller the report is dropped and the ad is unaffected.
    if (AnalyticsController* a = AnalyticsController::instance)
        a->AdShown(interstitialKind ? AdEventType::Interstitial : AdEventType::RewardedVideo, placement);
}

}  // namespace game
