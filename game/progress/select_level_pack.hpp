#pragma once
// SelectLevelPack: the pack list. One button per pack under the scene object "ButtonsPanel", showing
// whether the pack is open, the stars it holds and whether it is completed; an open pack's button opens
// the level list. The records live under the "LP" pack keys and are created the first time a pack is
// listed; the list never changes a record that exists.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace game {

class SelectLevelPack : public engine::Component {
public:
    /// One pack button, with the children "Unlocked" (holding the text "StarsCollectedText"), "Locked",
    /// "PackCompleted" and the text "PackName".
    engine::Template buttonTemplate;

    /// Builds the pack list (the screen does it once, when it first runs).
    void FillGrid();
    /// Opens the level list for pack `pack`.
    void LoadLevel(int pack);

    void Start() override;
};

/// The pack button template.
engine::GameObject* BuildPackButton(engine::GameObject* parent);

}  // namespace game
