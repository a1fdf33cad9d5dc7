#pragma once
// AdManager: the advertising facade the game calls, over an AdNetwork. It sets the ads up about two
// seconds after start (before that nothing is available and showing does nothing), keeps interstitials
// at least `interval` seconds of unscaled time apart, replaces every closed full-screen ad with a fresh
// one, and owns the two reward events. A rewarded video's reward is held until the app comes back
// from the video (the first resume after it was earned) and raised 0.1 s later; a video closed early
// raises nothing. The first AdManager created becomes `instance` and survives scene loads; a later copy
// removes its object.
#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/event/event.hpp"
#include "engine/routine/routine.hpp"
#include "game/services/ad_network.hpp"

namespace game {

class AdManager : public engine::Component {
  public:
    /// The live facade, or null (not owned).
    static inline AdManager* instance = nullptr;

    /// Raised with true when a rewarded video has earned its reward, after the app resumed from it.
    /// Every subscriber at that moment receives it; screens subscribe while they are shown.
    static inline engine::Event<bool> onRewardedFinished;
    /// Raised with true as soon as the network reports that a rewarded interstitial earned its reward.
    static inline engine::Event<bool> onInterstitialRewardedFinished;
    static inline engine::Event<bool>& OnRewardedFinishedEvent = onRewardedFinished;
    static inline engine::Event<bool>& OnInterstitialRewardedFinishedEvent = onInterstitialRewardedFinished;

    /// Unscaled time (s) of the last interstitial shown; the start-up time until one is.
    static inline double lastAdsTime = 0;
    /// Least unscaled time (s) between two interstitials.
    float interval = 90;
    /// The number given to the last ShowRewardedUnlockLevel.
    int episodeToUnlock = 0;

    // The ad objects (0 when not set up) and the state of the rewarded video.
    AdId bannerView = 0;
    AdId interstitial = 0;
    AdId interstitialVideo = 0;  // the exit interstitial: closing it quits the app
    AdId rewardBasedVideo = 0;
    AdId rewardedInterstitialAd = 0;  // the last rewarded interstitial that loaded
    bool EligibleReward = false;      // earned, not yet handed to the game
    bool rewardedAdLoaded = false;
    bool claimReward = false;
    bool rewardedRequested = false;

    /// A facade over network (null: a NullAdNetwork).
    explicit AdManager(std::unique_ptr<AdNetwork> network = nullptr);
    ~AdManager() override;
    AdNetwork& network() { return *network_; }

    void ShowBanner();
    void HideBanner();
    bool isInterstitialAvailable() const;
    /// 0.1 s later: shows the interstitial when it has loaded and `interval` has passed since the last
    /// one; otherwise sets up a new one (dropping a loaded one) and shows nothing.
    void ShowInterstitial();
    /// 0.1 s later: shows the exit interstitial if it has loaded, else the normal one if that has.
    void ShowInterstitialVideo();
    void RequestInterstitialVideo();
    bool isRewardedAvailable() const;
    void RequestRewarded();
    /// Shows the rewarded video if it has loaded; otherwise tells the player no video is ready.
    void ShowRewarded();
    void ShowRewardedUnlockLevel(int episodeNumber);
    void ShowRewarded10xClaimAd();
    void RequestRewardedInterstitial();
    void ShowRewardedInterstitial();
    void OnRewardedFinished(bool isCompleted);
    void OnInterstitialRewardedAdFinished(bool isCompleted);
    void OnInterstitialFinished(bool isCompleted);
    void RequestInterstitial();

    /// Back to the values at program start: no subscribers, no last interstitial (tests).
    static void ResetStatics();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

  private:
    void InitializeAdNetwork();
    void InitBanner();
    void InitInterstitial();
    void InitRewarded();
    void HandleOnAdClosed();
    void StartInterstitialWithDelay();
    void StartInterstitialVideoWithDelay();
    void ReportAdShown(bool interstitialKind, const char* placement);
    engine::Routine StartUp();
    engine::Routine After(float seconds, void (AdManager::*step)());
    engine::Routine InterstitialClosed();
    engine::Routine DeliverReward();

    std::unique_ptr<AdNetwork> network_;
    AdId pendingRewardedInterstitial_ = 0;
};

}  // namespace game
