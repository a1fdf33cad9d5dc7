#pragma once
// AdManager: the advertising facade the game calls. It hands every operation to the BaseAdManager,
// which talks to the ad network, and owns the two reward events that screens subscribe to. When a
// video button finds no video ready, the facade tells the player so. The first AdManager created
// becomes `instance` and survives scene loads; a later copy removes its own object. Created with a
// network while no BaseAdManager lives yet, it makes one over that network.
#include <memory>

#include "engine/core/component.hpp"
#include "engine/event/event.hpp"
#include "game/services/ad_network.hpp"
#include "game/services/base_ad_manager.hpp"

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

    /// Unscaled time (s) of the last interstitial shown (kept by the BaseAdManager).
    static inline double& lastAdsTime = BaseAdManager::lastAdsTime;
    /// The number given to the last ShowRewardedUnlockLevel.
    int episodeToUnlock = 0;

    /// A field of the live BaseAdManager, read and written through the facade; reads the type's zero
    /// and ignores writes while none lives.
    template <typename T, T BaseAdManager::*Field>
    class BaseField {
      public:
        operator T() const { return BaseAdManager::Instance ? BaseAdManager::Instance->*Field : T{}; }
        BaseField& operator=(T value) {
            if (BaseAdManager::Instance) BaseAdManager::Instance->*Field = value;
            return *this;
        }
    };
    BaseField<float, &BaseAdManager::interval> interval;
    BaseField<AdId, &BaseAdManager::bannerView> bannerView;
    BaseField<AdId, &BaseAdManager::interstitial> interstitial;
    BaseField<AdId, &BaseAdManager::interstitialVideo> interstitialVideo;
    BaseField<AdId, &BaseAdManager::rewardBasedVideo> rewardBasedVideo;
    BaseField<AdId, &BaseAdManager::rewardedInterstitialAd> rewardedInterstitialAd;
    BaseField<bool, &BaseAdManager::EligibleReward> EligibleReward;
    BaseField<bool, &BaseAdManager::rewardedAdLoaded> rewardedAdLoaded;
    BaseField<bool, &BaseAdManager::claimReward> claimReward;
    BaseField<bool, &BaseAdManager::rewardedRequested> rewardedRequested;

    /// A facade; network (null: a NullAdNetwork) is used only if it has to make the BaseAdManager.
    explicit AdManager(std::unique_ptr<AdNetwork> network = nullptr);
    ~AdManager() override;
    /// The network of the live BaseAdManager (one that has no ads while none lives).
    AdNetwork& network();

    void ShowBanner();
    void HideBanner();
    bool isInterstitialAvailable() const;
    /// 0.1 s later: shows the interstitial when it has loaded and the least interval has passed since
    /// the last one; otherwise sets up a new one (dropping a loaded one) and shows nothing.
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
    static void OnRewardedFinished(bool isCompleted);
    static void OnInterstitialRewardedAdFinished(bool isCompleted);
    static void OnInterstitialFinished(bool isCompleted);
    void RequestInterstitial();

    /// Back to the values at program start: no subscribers, no last interstitial (tests).
    static void ResetStatics();

    void Awake() override;
    void OnDestroy() override;

  private:
    /// Becomes instance and survives scene loads; a later copy destroys its own object (false).
    bool MakeSingleton();

    std::unique_ptr<AdNetwork> network_;  // until handed to the BaseAdManager it makes
};

}  // namespace game
