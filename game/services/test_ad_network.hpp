#pragma once
// TestAdNetwork: an ad network for tests and scripted runs. Ads load at once (their loaded report comes
// with the next Poll) unless filling is switched off; a shown full-screen ad stays on the screen until
// the test ends it with FinishShowing, earning its reward or not. Counts what was created and shown.
#include <map>
#include <vector>

#include "game/services/ad_network.hpp"

namespace game {

class TestAdNetwork final : public AdNetwork {
  public:
    std::string Name() const override { return "test"; }
    void Initialize(const std::string& appId) override;
    AdId Create(AdKind kind, const std::string& unitId, AdListener listener) override;
    bool IsLoaded(AdId id) const override;
    void Show(AdId id) override;
    void Hide(AdId id) override;
    void Destroy(AdId id) override;
    void Poll() override;

    /// Whether ads created from now on load (true) or fail to load (false).
    void SetFill(bool fill) { fill_ = fill; }
    /// Ends the full-screen ad on the screen: a rewarded kind reports its reward first when earned,
    /// then it reports closed (both with the next Poll). False when no ad is on the screen.
    bool FinishShowing(bool earned);

    bool initialized() const { return initialized_; }
    const std::string& appId() const { return appId_; }
    /// The full-screen ad on the screen, or 0.
    AdId onScreen() const { return onScreen_; }
    /// Kind of the full-screen ad on the screen (meaningless when onScreen() is 0).
    AdKind onScreenKind() const;
    /// Whether a live banner is showing.
    bool BannerVisible() const;
    /// Ads of kind created so far (live or not).
    int Created(AdKind kind) const;
    /// Ads of kind that took the screen (banners: times made visible).
    int Shown(AdKind kind) const;
    /// Ads of kind not yet destroyed.
    int Live(AdKind kind) const;
    /// The unit of the last ad of kind created; empty when none.
    std::string LastUnit(AdKind kind) const;

  private:
    enum class State { Loading, Loaded, Failed, Showing, Shown };
    struct Ad {
        AdKind kind;
        std::string unit;
        AdListener listener;
        State state = State::Loading;
        bool visible = false;  // banners
    };
    enum class Report { Loaded, Failed, Opened, Closed, Earned };
    void Queue(AdId id, Report report) { queue_.push_back({id, report}); }

    std::map<AdId, Ad> ads_;
    std::vector<std::pair<AdId, Report>> queue_;
    std::map<AdKind, int> created_, shown_;
    std::map<AdKind, std::string> lastUnit_;
    AdId next_ = 1;
    AdId onScreen_ = 0;
    AdKind onScreenKind_ = AdKind::Interstitial;
    bool fill_ = true;
    bool initialized_ = false;
    std::string appId_;
};

}  // namespace game
