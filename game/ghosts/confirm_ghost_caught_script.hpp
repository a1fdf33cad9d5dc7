#pragma once
// ConfirmGhostCaughtScript: the question whether to replay a level for the ghosts that got away, with a
// check box for not asking again (stored as "LessGhostCaughtPopUp": 1 not ticked, 0 ticked).
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text_label.hpp"

namespace game {

class ConfirmGhostCaughtScript : public engine::Component {
public:
    static constexpr const char* CHECK_KEY = "LessGhostCaughtPopUp";

    engine::Ref<engine::TextLabel> popUpText;
    int ghostNotCaught = 0;
    /// The check box; its first child is the tick mark.
    engine::Ref<engine::Button> checkBoxButton;

    /// Shows the tick exactly when the box is stored ticked.
    void Start() override;
    /// The question for count caught ghosts of three.
    void ConfirmCaught(int count);
    /// Replays the level.
    void RestartLevel();
    /// Lets the pop-up scheduler go on (a reward pop-up or the next level).
    void NextLevel();
    /// Flips the box: tick shown and 0 stored, or tick hidden and 1 stored.
    void CheckBox();

private:
    void ShowTick(bool on);
};

/// The dialog, for PopUpScript::ghostConfirmationCaughtPanel (the level makes it hidden).
engine::Template BuildGhostConfirmPanelTemplate();

}  // namespace game
