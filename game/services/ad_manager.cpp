/*
 * Passes the game's advertising calls to the live BaseAdManager, which is looked up anew on each
 * call. While none lives, operations are skipped, availability reads false, and asking for a
 * rewarded video leads to the dialog. Awake claims the singleton first and only then makes a
 * BaseAdManager, handing over its network if no other exists. Rewards return through static
 * handlers that raise static events, so neither side needs a facade pointer.
 */
#include "game/services/ad_manager.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/core/game_manager.hpp"
#include "game/services/null_ad_network.hpp"

namespace game {
namespace {
BaseAdManager* Base() {
    return BaseAdManager::Instance;
}
}  // namespace

AdManager::AdManager(std::unique_ptr<AdNetwork> network) : network_(std::move(network)) {}

AdManager::~AdManager() = default;

void AdManager::ResetStatics() {
    onRewardedFinished.Clear();
    onInterstitialRewardedFinished.Clear();
    BaseAdManager::ResetStatics();
}

bool AdManager::MakeSingleton() {
    // A duplicate destroys its whole game object and returns false, so Awake stops before touching
    // the ads.
    if (instance && instance != this) {
        engine::Destroy(&gameObject());
        return false;
    }
    instance = this;
    engine::DontDestroyOnLoad(&gameObject());
    return true;
}

void AdManager::Awake() {
    if (!MakeSingleton()) return;
    // An existing BaseAdManager keeps its own network; the one given here is freed.
    if (Base()) {
        if (network_)
            engine::Log::Info("ads: the ads are already set up; the facade's own network is not used");
        network_.reset();
        return;
    }
    engine::GameObject::Create("BaseAdManager")->AddComponent<BaseAdManager>(std::move(network_));
}

void AdManager::OnDestroy() {
    // Duplicates are destroyed through here too, and must not clear the first one's pointer.
    if (instance == this) instance = nullptr;
}

AdNetwork& AdManager::network() {
    if (BaseAdManager* base = Base()) return base->network();
    // A static object, so the returned reference stays valid after the call.
    static NullAdNetwork none;
    return none;
}

void AdManager::ShowBanner() {
    if (BaseAdManager* base = Base()) base->ShowBanner();
}

void AdManager::HideBanner() {
    if (BaseAdManager* base = Base()) base->HideBanner();
}

bool AdManager::isInterstitialAvailable() const {
    return Base() && Base()->isInterstitialAvailable();
}

void AdManager::ShowInterstitial() {
    if (BaseAdManager* base = Base()) base->ShowInterstitial();
}

void AdManager::RequestInterstitial() {
    if (BaseAdManager* base = Base()) base->RequestInterstitial();
}

void AdManager::ShowInterstitialVideo() {
    if (BaseAdManager* base = Base()) base->ShowInterstitialVideo();
}

void AdManager::RequestInterstitialVideo() {
    if (BaseAdManager* base = Base()) base->RequestInterstitialVideo();
}

void AdManager::OnInterstitialFinished(bool) {}

bool AdManager::isRewardedAvailable() const {
    return Base() && Base()->isRewardedAvailable();
}

void AdManager::RequestRewarded() {
    if (BaseAdManager* base = Base()) base->RequestRewarded();
}

void AdManager::ShowRewarded() {
    // Both a missing BaseAdManager and a refused show fall through to the dialog.
    if (BaseAdManager* base = Base(); base && base->ShowRewarded()) return;
    // A video button must not just do nothing: tell the player there is no video to watch.
    if (GameManager* gm = GameManager::instance) gm->ShowVideoUnavailableDialog();
}

void AdManager::ShowRewardedUnlockLevel(int episodeNumber) {
    // Stored before the video is asked for, and kept even if none is shown.
    episodeToUnlock = episodeNumber;
    ShowRewarded();
}

void AdManager::ShowRewarded10xClaimAd() {
    BaseAdManager* base = Base();
    if (!base) return;
    // The flag is set even when no video has loaded; in that case no dialog opens.
    base->claimReward = true;
    if (base->rewardedAdLoaded) ShowRewarded();
}

void AdManager::OnRewardedFinished(bool isCompleted) {
    onRewardedFinished.Raise(isCompleted);
}

void AdManager::RequestRewardedInterstitial() {
    if (BaseAdManager* base = Base()) base->RequestRewardedInterstitial();
}

void AdManager::ShowRewardedInterstitial() {
    if (BaseAdManager* base = Base()) base->ShowRewardedInterstitial();
}

void AdManager::OnInterstitialRewardedAdFinished(bool isCompleted) {
    onInterstitialRewardedFinished.Raise(isCompleted);
}

}  // namespace game
