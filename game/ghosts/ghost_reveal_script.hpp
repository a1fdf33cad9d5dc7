#pragma once
// GhostRevealScript: the ghost reveal panel over a won level: the next ghost to unlock, filled as far as
// the player is through the current block of ten levels.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text_label.hpp"

namespace game {

class GhostRevealScript : public engine::Component {
public:
    /// The placeholder of levelMoreToGoText that becomes the levels done in the current block.
    static constexpr const char* LEVELS_MARK = "{GHOSTS}";

    engine::Ref<engine::TextLabel> levelMoreToGoText;
    /// The filled image of the unlock bar; its parent image shows the same ghost behind it.
    engine::Ref<engine::GameObject> ghostBar;

    /// Fills in the levels done (MaxLevel mod the scheduler's unlockLevelCount); hides the line on a
    /// multiple of ten.
    void Start() override;
    /// Back to the completed dialog: the scheduler may decide again.
    void Close();
    /// Chooses the next ghost to unlock and goes on with the next-level chain.
    void Continue();
};

/// The reveal panel, for PopUpScript::revealGhostPanelTemplate (the level makes it hidden).
engine::Template BuildRevealGhostPanelTemplate();

}  // namespace game
