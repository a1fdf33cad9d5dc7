#pragma once
// HouseAdView: how the game's own ads look. A canvas of its own, above every scene's, holds the banner
// (the bottom strip of level scenes) and the full-screen card of an interstitial or rewarded ad: a
// bobbing ghost, the card's text, a progress bar for videos and a close button that appears when the
// network allows it. The view only draws; HouseAdNetwork decides what is shown and when.
#include <functional>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_image.hpp"
#include "game/services/ad_network.hpp"

namespace game {

class LocalizedTextLabel;

class HouseAdView {
  public:
    /// Height of the banner strip in canvas units (the level layout leaves it free).
    static constexpr float BANNER_HEIGHT = 160;
    /// Number of cards the network chooses from.
    static constexpr int CARD_COUNT = 3;

    /// onClose runs when the player presses the close button.
    explicit HouseAdView(std::function<void()> onClose);
    ~HouseAdView();
    HouseAdView(const HouseAdView&) = delete;
    HouseAdView& operator=(const HouseAdView&) = delete;

    /// Shows the banner with card (or hides it).
    void SetBanner(bool visible, int card);
    /// Opens the full-screen card of an ad of kind.
    void OpenFullScreen(AdKind kind, int card);
    void CloseFullScreen();
    /// Per frame while a full-screen ad is up: seconds shown, the video's share played (videos only),
    /// seconds of the video left, whether the close button shows and whether the reward is earned.
    void Animate(double shownSeconds, double played, double secondsLeft, bool closable, bool earned);
    /// The close button (tests and autoplay press it like a player).
    engine::GameObject* CloseButton() const;

  private:
    void Build();
    engine::GameObject* Root() const;

    std::function<void()> onClose_;
    engine::Ref<engine::GameObject> root_, banner_, fullScreen_, ghost_, progress_, close_;
    // The texts follow the language: each label carries the key of what it shows.
    engine::Ref<LocalizedTextLabel> bannerTitle_, bannerText_, cardTitle_, cardText_, countdown_;
    engine::Ref<engine::UiImage> bannerGhost_, cardGhost_, fill_;
    AdKind kind_ = AdKind::Interstitial;
    int bannerCard_ = -1;  // the card the banner's texts show
};

}  // namespace game
