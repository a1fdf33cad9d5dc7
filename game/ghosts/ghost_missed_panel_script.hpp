#pragma once
// GhostMissedPanelScript: the pop-up after a ball run that left ghosts behind: how many got away and
// their pictures, until the player taps continue.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text_label.hpp"

namespace game {

class GameManager;

class GhostMissedPanelScript : public engine::Component {
public:
    /// The placeholder of ghostMissedText that becomes the number of missed ghosts.
    static constexpr const char* COUNT_MARK = "{GHOST}";

    engine::Ref<engine::TextLabel> ghostMissedText;
    int ghostMissedCount = 0;
    /// Its children are the picture slots, one per missed ghost, in order.
    engine::Ref<engine::GameObject> ghostList;
    engine::Ref<engine::Button> continueButton;

    /// Puts the count into the text and arms the continue button to close the pop-up.
    void Start() override;

    /// The creator's part, from the controller's lists: the count, then each missed ghost (the placed
    /// ghosts left after taking out, for each catch, the first with its id) in its slot. Leaves
    /// inGameGhostList holding only the missed ghosts.
    void ShowMissedGhosts(GameManager& gm);
    /// Closes the pop-up.
    void Close();
};

/// The missed-ghosts pop-up, for PopUpScript::ghostMissedPopUp.
engine::Template BuildGhostMissedPopUpTemplate();

}  // namespace game
