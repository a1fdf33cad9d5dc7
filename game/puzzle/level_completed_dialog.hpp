#pragma once
// LevelCompletedDialog: the dialog of a won level. It fills a cage with each caught ghost in turn,
// counts the coin reward up, shows the level's caption, the ghosts of this run and the ghost total, and
// offers a retry and a next button, the larger one being what the player most likely wants.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_image.hpp"

namespace game {

class LevelCompletedDialog : public engine::Component {
public:
    /// Coins for each ghost beyond the level's best record.
    static constexpr int COINS_PER_GHOST = 150;
    /// Seconds of the coin count-up.
    static constexpr float COUNT_UP_SECONDS = 1.5f;
    /// Seconds before the first cage fills.
    static constexpr float FIRST_CAGE_DELAY = 0.3f;
    /// The ghost-total goal shown once the first one (999) has been reached.
    static constexpr int LATER_GHOST_GOAL = 3600;

    float timeStep = 0.5f;  // seconds between two cage fills
    int totalGhostToCatch = 999;
    /// The picture inside each cage (hidden until a ghost fills it), one per collectable.
    std::vector<engine::Ref<engine::UiImage>> cages;
    /// The cage drawn over each picture: open while empty, shut once filled.
    std::vector<engine::Ref<engine::UiImage>> cageFrames;
    engine::Ref<engine::TextLabel> levelText;
    engine::Ref<engine::TextLabel> coinsText;
    engine::Ref<engine::TextLabel> ghostCapturedText;
    engine::Ref<engine::TextLabel> ghostCaughtCount;
    engine::Ref<engine::UiImage> ghostTotalBar;
    engine::Ref<engine::Button> retrySmallButton;
    engine::Ref<engine::Button> retryLargeButton;
    engine::Ref<engine::Button> playSmallButton;
    engine::Ref<engine::Button> playLargeButton;

    /// Hides the four buttons until the dialog first shows.
    void Awake() override;
    /// The first frame shown: buttons by the ghosts caught, captions, coins and the level's ghost record.
    void Start() override;

    /// Shows the stored coins at once (ends a count-up still running).
    void UpdateCoins();
    /// Fills cage k with the k-th caught ghost at FIRST_CAGE_DELAY + k * timeStep seconds, k < n.
    void ShowGhostCaughtEffect(int n);
    /// The coin reward and its count-up, when n ghosts were caught (none for 0).
    void ShowCoinScoreEffect(int n);
    /// Stores the reward for ghosts beyond the level's best and counts the label up to the new total.
    void CoinsAddingEffect(int n);
    /// The next button: on to the next level through the controller's next-level chain.
    void Next();

    /// Ghosts caught in this run, as the dialog was told (the controller's stars before that).
    int CaughtCount() const;
    /// Whether the coin count-up is still running.
    bool IsCountingUp() const;
    /// "Level N" with N counting 60 levels per pack (level 5 of pack 19 is Level 1085).
    static std::string CaptionFor(int level, int pack);

private:
    void FillCage(int index, engine::SpriteRef ghost);
    void ShowCoins(int coins);
    int caught_ = -1;
    engine::TweenId countUp_ = 0;
};

/// The dialog, built active (the level hides it until the level is won), for
/// GameManager::levelCompletedDialogTemplate.
engine::Template BuildLevelCompletedDialogTemplate();

}  // namespace game
