/*
 * Keeps at most one banner and one interstitial on the network borrowed from the live
 * BaseAdManager, and requests a replacement when either closes. An id of 0 means no ad, and
 * without a network the ad calls do nothing. The network is looked up for each call and never
 * stored, since it belongs to the BaseAdManager.
 */
#include "game/services/ads_controller.hpp"

#include "engine/core/game_object.hpp"
#include "engine/store/prefs_store.hpp"
#include "game/core/game_manager.hpp"
#include "game/progress/prefs_keys.hpp"
#include "game/services/base_ad_manager.hpp"

namespace game {

AdNetwork* AdsController::Network() {
    return BaseAdManager::Instance ? &BaseAdManager::Instance->network() : nullptr;
}

void AdsController::Awake() {
    if (instance && instance != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void AdsController::OnDestroy() {
    // A duplicate owns no place in instance, so it leaves without touching it.
    if (instance != this) return;
    DestroyAds();
    instance = nullptr;
}

void AdsController::RequestBanner() {
    AdNetwork* network = Network();
    if (!network) return;
    // The old banner goes first, so its listener cannot ask for yet another one.
    if (banner) network->Destroy(banner);
    AdListener listener;
    // The network may report after this component is gone, so the listener tests a Ref instead of
    // using a bare this.
    engine::Ref<AdsController> self(this);
    listener.closed = [self] {
        if (self) self->RequestBanner();
    };
    banner = network->Create(AdKind::Banner, bannerUnit, std::move(listener));
}

void AdsController::RequestInterstitial() {
    AdNetwork* network = Network();
    if (!network) return;
    if (interstitial) network->Destroy(interstitial);
    AdListener listener;
    engine::Ref<AdsController> self(this);
    listener.closed = [self] {
        if (self) self->RequestInterstitial();  // the closed one goes, a new one loads
    };
    interstitial = network->Create(AdKind::Interstitial, interstitialUnit, std::move(listener));
}

void AdsController::ShowBanner() {
    if (AdNetwork* network = Network(); network && banner) network->Show(banner);
}

void AdsController::HideBanner() {
    if (AdNetwork* network = Network(); network && banner) network->Hide(banner);
}

void AdsController::HideAds() {
    isShowing = false;
    HideBanner();
}

void AdsController::ShowInterstitialAds() {
    ++counter;
}

void AdsController::ShowRewardedVideo() {
    if (GameManager* gm = GameManager::instance) gm->ShowVideoUnavailableDialog();
}

void AdsController::RewardedVideoOnReward() {
    // The count in memory grows even without a store: 3 hints become 5, then are saved if possible
    // and displayed.
    GameManager::hintCount += 2;
    if (engine::PrefsStore::Exists())
        engine::PrefsStore::Instance().SetInt(PrefsKeys::HINTS, GameManager::hintCount);
    if (GameManager* gm = GameManager::instance) {
        gm->SetHintCountText();
        gm->ShowCongratsDialog(2);
    }
}

void AdsController::DestroyAds() {
    AdNetwork* network = Network();
    if (network && banner) network->Destroy(banner);
    if (network && interstitial) network->Destroy(interstitial);
    // The ids are cleared even when the network is already gone, so no stale id is used later.
    banner = interstitial = 0;
}

}  // namespace game
