#pragma once
// HouseAdNetwork: the game's own ad network, drawn by the engine. Its ads are the game's cards (the
// ghost collection, the level packs, a friend's share). A request takes a moment to load and fills as
// often as the fill rate says; a failed one stays failed. The banner shows along the bottom strip of
// level scenes. A full-screen ad pauses the game while it is up (every component hears
// OnApplicationPause(true), game time stops, the music pauses) and resumes it when it closes. An
// interstitial can be closed once its close button appears; a rewarded video or rewarded interstitial
// runs for its length with a progress bar, earns its reward only when played to the end, and may be
// closed early (after the same delay) for nothing. Time is counted in unscaled seconds.
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "game/services/ad_network.hpp"
#include "game/services/game_settings.hpp"

namespace game {

class HouseAdView;

class HouseAdNetwork final : public AdNetwork {
  public:
    /// seed picks which requests fill and which card each ad shows.
    HouseAdNetwork(HouseAdSettings settings, uint64_t seed);
    ~HouseAdNetwork() override;

    std::string Name() const override { return "house"; }
    void Initialize(const std::string& appId) override;
    AdId Create(AdKind kind, const std::string& unitId, AdListener listener) override;
    bool IsLoaded(AdId id) const override;
    void Show(AdId id) override;
    void Hide(AdId id) override;
    void Destroy(AdId id) override;
    void Poll() override;

    /// The player's press on the close button: ends the ad on the screen when its button shows.
    /// Returns whether it closed.
    bool Close();

    /// The full-screen ad on the screen, or 0.
    AdId onScreen() const { return onScreen_; }
    AdKind onScreenKind() const { return onScreenKind_; }
    /// Whether the ad on the screen shows its close button now.
    bool CanClose() const;
    /// Whether the video on the screen has played to the end.
    bool Earned() const { return earned_; }
    /// Seconds the ad on the screen has been up.
    double ShownSeconds() const { return shown_; }
    /// Whether the banner shows now.
    bool BannerVisible() const;
    /// The view (the close button for tests and autoplay); null before anything was drawn.
    HouseAdView* view() const { return view_.get(); }
    const HouseAdSettings& settings() const { return settings_; }

    /// Ads of kind made so far, and full-screen ads of kind that took the screen.
    int Created(AdKind kind) const {
        auto it = created_.find(kind);
        return it == created_.end() ? 0 : it->second;
    }
    int Shown(AdKind kind) const {
        auto it = shownCount_.find(kind);
        return it == shownCount_.end() ? 0 : it->second;
    }

    /// The live house network (the advertising facade's, when it runs on one), or null.
    static HouseAdNetwork* Active();

  private:
    enum class State { Loading, Loaded, Failed, Showing, Shown };
    struct Ad {
        AdKind kind;
        AdListener listener;
        State state = State::Loading;
        double loadLeft = 0;
        bool fills = true;
        bool visible = false;  // banners
        int card = 0;
    };
    enum class Report { Loaded, Failed, Opened, Closed, Earned };

    void Queue(AdId id, Report report) { queue_.push_back({id, report}); }
    void Deliver();
    void PauseGame();
    void ResumeGame();
    void UpdateBanner();
    static bool IsVideo(AdKind kind) {
        return kind == AdKind::Rewarded || kind == AdKind::RewardedInterstitial;
    }

    HouseAdSettings settings_;
    std::mt19937_64 random_;
    std::unique_ptr<HouseAdView> view_;
    std::map<AdId, Ad> ads_;
    std::vector<std::pair<AdId, Report>> queue_;
    std::map<AdKind, int> created_, shownCount_;
    AdId next_ = 1;
    AdId onScreen_ = 0;
    AdKind onScreenKind_ = AdKind::Interstitial;
    double shown_ = 0;
    bool earned_ = false;
    bool paused_ = false;
    bool resumePending_ = false;
    float timeScaleBefore_ = 1;
    double bannerClock_ = 0;
    int bannerCard_ = 0;
};

}  // namespace game
