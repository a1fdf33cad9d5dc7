#pragma once
// GhostGridHandler: one tab's grid of ghost cells, one per ghost of its group in catalogue order. While
// shown it listens for finished rewarded videos and unlocks the cell whose video button was pressed
// last.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/event/event.hpp"

namespace game {

class GameManager;
class GhostCellInfo;
class GhostUnlockScript;

class GhostGridHandler : public engine::Component {
public:
    /// The price of every premium ghost on the screen: the same as the offer after a level, so that
    /// no way of buying is cheaper than another.
    static constexpr int DEFAULT_GHOST_PRICE = 3000;

    engine::Template ghostCellTemplate;
    int ghostPrice = DEFAULT_GHOST_PRICE;
    /// The catalogue ghosts of this grid, in catalogue order.
    std::vector<engine::Template> gridElementList;
    /// The cell whose video button was pressed last; kept after its reward.
    engine::Ref<engine::GameObject> ghostUnlockByAd;

    // Layout of the cells: columns across, cell size and gap in canvas units, from the top centre.
    int columns = 4;
    engine::Vector2 cellSize{230, 228};
    engine::Vector2 spacing{10, 10};

    /// Creates one cell per ghost of gridElementList (the argument is not used).
    void GhostTabChange(int gridType);
    /// The unlocked look: no lock, buy area or video button; white picture of the ghost; kill count.
    void UnlockGhost(engine::GameObject& cell, int ghostId, GhostCellInfo& script);
    /// Puts the ghost's kill count where the label still holds the placeholder.
    void TextUpdate(engine::GameObject& cell, GhostCellInfo& script);
    /// The unlocked look with 0 kills (picture and id kept).
    void UnlockNormalGhost(engine::GameObject& cell);
    /// A rewarded video earned its reward: unlocks the video cell, if any (the argument is not used).
    void NormalGhostReward(bool isCompleted);
    /// Unlocks catalogue entry index and shows it on panel, whose continue button then closes it.
    void UnlockNormalGhostByAd(GhostUnlockScript& panel, int index);

    /// The cell made for gridElementList[k], or null.
    GhostCellInfo* CellAt(int k) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<engine::GameObject>> cells_;
    engine::EventToken token_{};
    bool listening_ = false;
    void StopListening();
    void ShowUnlockedLook(GhostCellInfo& info);
};

}  // namespace game
