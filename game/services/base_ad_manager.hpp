#pragma once
// BaseAdManager: the component that talks to the ad network. It owns the network and every ad object
// it makes there (a banner, the interstitial, the exit interstitial, the rewarded video and the last
// rewarded interstitial that loaded), sets them up about two seconds after start (before that nothing
// is available and showing does nothing), keeps interstitials at least `interval` seconds of unscaled
// time apart and replaces every closed full-screen ad with a fresh one. A rewarded video's reward is
// held in `EligibleReward` until the app comes back from the video (the first resume after it was
// earned) and handed to the facade 0.1 s later; a video closed early pays nothing. The game calls it
// through AdManager. The first one created becomes `Instance` and survives scene loads; a later copy
// removes its own object.
#include <memory>

#include "engine/core/component.hpp"
#include "engine/routine/routine.hpp"
#include "game/services/ad_network.hpp"

namespace game {

class BaseAdManager : public engine::Component {
  public:
    /// The live instance, or null (not owned).
    static inline BaseAdManager* Instance = nullptr;

    /// Unscaled time (s) of the last interstitial shown; the start-up time until one is.
    static inline double lastAdsTime = 0;
    /// Least unscaled time (s) between two interstitials.
    float interval = 90;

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

    /// Ads over network (null: a NullAdNetwork).
    explicit BaseAdManager(std::unique_ptr<AdNetwork> network = nullptr);
    ~BaseAdManager() override;
    AdNetwork& network() { return *network_; }

    void ShowBanner();
    void HideBanner();
    bool isInterstitialAvailable() const;
    /// 0.1 s later: shows the interstitial when it has loaded and `interval` has passed since the last
    /// one; otherwise sets up a new one (dropping a loaded one) and shows nothing.
    void ShowInterstitial();
    void RequestInterstitial();
    /// 0.1 s later: shows the exit interstitial if it has loaded, else the normal one if that has.
    void ShowInterstitialVideo();
    void RequestInterstitialVideo();
    bool isRewardedAvailable() const;
    void RequestRewarded();
    /// Shows the rewarded video if it has loaded and returns true; otherwise notes that one was asked
    /// for (`rewardedRequested`) and returns false.
    bool ShowRewarded();
    void RequestRewardedInterstitial();
    /// Shows the last rewarded interstitial that loaded, if any; its reward goes to the facade at once.
    void ShowRewardedInterstitial();

    /// Back to the values at program start: no last interstitial (tests).
    static void ResetStatics();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

  private:
    /// Becomes Instance and survives scene loads; a later copy destroys its own object (false).
    bool MakeSingleton();
    void InitializeAdNetwork();
    void InitBanner();
    void InitInterstitial();
    void InitRewarded();
    void HandleOnAdClosed();
    void StartInterstitialWithDelay();
    void StartInterstitialVideoWithDelay();
    void ReportAdShown(bool interstitialKind, const char* placement);
    engine::Routine StartUp();
    engine::Routine After(float seconds, void (BaseAdManager::*step)());
    engine::Routine InterstitialClosed();
    engine::Routine DeliverReward();

    std::unique_ptr<AdNetwork> network_;
    AdId pendingRewardedInterstitial_ = 0;
};

}  // namespace game
