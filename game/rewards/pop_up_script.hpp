#pragma once
// PopUpScript: the one long-lived pop-up scheduler. It holds the template of every pop-up opened over a
// level, the flags that keep pop-ups from stacking, and the decision, when the player moves on from a
// won level, of what (if anything) comes before the next level. The first one created is the instance;
// a later copy removes its own object.
#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace game {

class PopUpScript : public engine::Component {
public:
    static inline PopUpScript* instance = nullptr;

    // Templates; copies open as the last child of the scene object "Canvas". Empty ones are filled with
    // the game's own pop-ups when the scheduler wakes.
    engine::Template Level1popUp;
    engine::Template spinWheel;
    engine::Template pickACard;
    engine::Template unlockGhostPanel;
    engine::Template giftReceivedPanel;
    engine::Template interstitialRewardAdPanel;
    engine::Template revealGhostPanelTemplate;
    engine::Template totalGhostPanel;
    engine::Template ghostConfirmationCaughtPanel;
    engine::Template ghostMissedPopUp;
    engine::Template BuyPremiumGhostPanel;
    engine::Template rateUsPanel;
    engine::Template skipLevelPanel;

    // Flags and counters.
    bool boolPopup = false;             // a step of the next-level chain is deciding or showing a pop-up
    bool boolLevel1 = false;            // the first level's pop-up has been shown
    bool boolGhostCaughtPopUp = true;   // the missed-ghosts pop-up has been shown for this level
    bool boolRateUs = false;            // the rate prompt has had its turn in this run of the app
    int rateSessionCount = 3;           // next-level steps still to pass before the rate prompt may come
    int unlockLevelCount = 10;
    int showRevealGhostPanelCount = 5;  // levels between two ghost reveal panels
    bool boolSkipAdClicked = false;     // the skip video has been asked for

    /// The reward-game and rate-prompt steps of CheckPopUp: each returns true when it opened its pop-up
    /// (the chain then stops there). Unset, the step is passed by.
    std::function<bool(PopUpScript&)> rewardGameStep;
    std::function<bool(PopUpScript&)> rateUsStep;

    /// Becomes the instance and survives scene loads, or removes a second copy's object.
    void Awake() override;
    void OnDestroy() override;

    /// The decision step of the next-level chain: a reward game, the rate prompt, or the next level.
    void CheckPopUp();
    /// Opens the skip-level offer over the level.
    engine::GameObject* SkipLevelPopUp();
    /// Unlocks the next normal ghost (the unlock bar is full) and shows it on the ghost-unlocked panel,
    /// whose continue button goes on with the chain. unlockPanel is not used.
    void UnlockedGhost(engine::GameObject* unlockPanel);
    /// The unlock from the reveal panel: as UnlockedGhost, and the reveal panel's bar (and the image that
    /// holds it) then shows the next ghost to unlock.
    void UnlockGhostPanel(engine::GameObject* revealGhostPanel);
    /// Creates a copy of tmpl as the last child of "Canvas" and shows it; null without a canvas.
    engine::GameObject* OpenPopUp(const engine::Template& tmpl);

private:
    /// Opens the ghost-unlocked panel for the next normal ghost and unlocks it; false when none is left.
    bool UnlockNextGhost();
    void FillMissingTemplates();
};

}  // namespace game
