#pragma once
// TutorialPopup: the friendly pop-up after the very first level: it says the level is done, sums up
// how to play on, and takes the player to level 2.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace game {

class TutorialPopup : public engine::Component {
public:
    /// The play-on button: closes the pop-up and loads the next level.
    void PlayOn();
};

/// The pop-up, for PopUpScript::Level1popUp.
engine::Template BuildLevel1PopUpTemplate();

}  // namespace game
