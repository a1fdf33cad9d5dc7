#pragma once
// PopUpScript: the one long-lived pop-up scheduler. It holds the template of every pop-up opened over a
// level, the flags that keep pop-ups from stacking, and the decision, when the player moves on from a
// won level, of what (if anything) comes before the next level. The first one created is the instance;
// a later copy removes its own object.
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/sprite/sprite.hpp"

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

    /// Replacements for the reward-game and rate-prompt steps of CheckPopUp (unset: the built-in steps,
    /// RewardGameStep and RateUsStep). Each returns true when it opened its pop-up; the chain stops there.
    std::function<bool(PopUpScript&)> rewardGameStep;
    std::function<bool(PopUpScript&)> rateUsStep;

    /// Becomes the instance and survives scene loads, or removes a second copy's object.
    void Awake() override;
    void OnDestroy() override;

    /// The decision step of the next-level chain: a reward game, the rate prompt, or the next level.
    void CheckPopUp();
    /// Opens the skip-level offer over the level.
    engine::GameObject* SkipLevelPopUp();
    /// Open pick a card, the spin wheel and the video-reward offer over the scene.
    engine::GameObject* PickACardPopUp();
    engine::GameObject* SpinWheelPopUp();
    engine::GameObject* InterstitialRewardPopUp();
    /// Counts the visit, reports it and opens the ghost collection screen.
    engine::GameObject* LoadGhostPanel();
    /// Grants gift number index of the gift table (hints to the store, coins to the balance); any number
    /// outside it grants nothing.
    void GrantGift(int index);
    /// Opens the gift pop-up showing sprite and giftText.
    engine::GameObject* GiftRecieved(const engine::SpriteRef& sprite, const std::string& giftText);
    /// The reward-game step: every 15 levels, pick a card or the spin wheel (with a free spin).
    bool RewardGameStep();
    /// The rate step: the rate prompt once a run from level 15 on, until the player has rated. Passed by
    /// while the game has no rate prompt.
    bool RateUsStep();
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
