#pragma once
// GhostUnlockScript: the ghost-unlocked panel: the ghost just brought into the collection and a continue
// button. Creating a copy unlocks the ghost named by the template's id; the path that opened it then
// shows its own ghost and may arm the continue button anew.
#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_image.hpp"

namespace game {

class GhostUnlockScript : public engine::Component {
public:
    /// The template's ghost: Boo (id 101), unlocked from the first launch, so that opening the panel
    /// brings in nothing new by itself.
    static constexpr int AUTHORED_GHOST_ID = 101;

    engine::Ref<engine::UiImage> ghostImage;
    engine::Ref<engine::Button> ContinueButton;
    /// A ghost id as authored; the catalogue index once the copy is created.
    int id = AUTHORED_GHOST_ID;

    /// The creation step: id becomes a catalogue index, which is shown and unlocked.
    void Created();
    /// Reports the purchase, shows and unlocks catalogue entry index, arms the continue button (reload
    /// the home scene there, else close the panel) and chooses the next ghost to unlock.
    void CallContinueButtonEvent(int index);
    /// Shows the sprite of catalogue entry index; nothing when there is none.
    void ShowGhost(int index);
    /// Replaces every action of the continue button (the click sound stays).
    void SetContinueAction(std::function<void()> action);

    /// Opens a copy of tmpl on the canvas, or of the game's own panel when tmpl is empty; null without
    /// a canvas. The pointer is the copy's script and may be kept only for this frame.
    static GhostUnlockScript* Open(const engine::Template& tmpl);
};

/// The ghost-unlocked panel, for PopUpScript::unlockGhostPanel and GameManager::ghostUnlockPanel.
engine::Template BuildGhostUnlockPanelTemplate();

}  // namespace game
