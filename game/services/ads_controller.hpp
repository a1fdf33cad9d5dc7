#pragma once
// AdsController: a second, simpler ad controller with its own banner and interstitial units, over
// the same ad network as the BaseAdManager. No flow of the game calls it; it is kept for the
// screens that may want a banner of their own. Its rewarded video is never loaded, so asking for it
// tells the player that no video is ready. The first one created stays (and survives scene loads);
// a later copy removes its object.
#include <string>

#include "engine/core/component.hpp"
#include "game/services/ad_network.hpp"

namespace game {

class AdsController : public engine::Component {
  public:
    static inline AdsController* instance = nullptr;

    // Its own units.
    std::string bannerUnit = "ghosttracks-controller-banner";
    std::string interstitialUnit = "ghosttracks-controller-interstitial";
    std::string rewardedUnit = "ghosttracks-controller-rewarded";

    bool isShowing = false;
    int counter = 0;  // interstitials asked for
    AdId banner = 0;
    AdId interstitial = 0;

    void Awake() override;
    void OnDestroy() override;

    /// A bottom banner of its own, loaded now and again whenever it closes.
    void RequestBanner();
    /// An interstitial of its own, loaded now; a closed one is replaced by a new one.
    void RequestInterstitial();
    void ShowBanner();
    void HideBanner();
    void HideAds();
    /// Counts the request; it shows nothing.
    void ShowInterstitialAds();
    /// Its video never loads: opens the video-unavailable dialog.
    void ShowRewardedVideo();
    /// What its video's reward would give: two hints and the congratulations dialog.
    void RewardedVideoOnReward();
    /// Destroys its banner and interstitial.
    void DestroyAds();

  private:
    static AdNetwork* Network();
};

}  // namespace game
