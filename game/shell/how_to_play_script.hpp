#pragma once
// HowToPlayScript: the tutorial of the first levels. For each instructed move a pointing hand glides,
// again and again, from the tile to move to the board cell it must reach, and only that tile and those
// two cells take touches; once the tile is on its cell the next move is taught. When the level's path is
// completed (the controller sets boolFinished) every tile and collectable takes touches and contacts
// again and the tutorial hides itself.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "game/puzzle/level_layout.hpp"

namespace game {

struct InstructionSequenceStruct {
    engine::Ref<engine::GameObject> tile;  // matched by name among the children of "Tiles"
    int currentId = 0;                     // child index of the start cell on the board object
    int targetId = 0;                      // child index of the target cell on the board object
};

class HowToPlayScript : public engine::Component {
  public:
    static inline HowToPlayScript* instance = nullptr;
    /// Seconds of one glide of the hand, and of one cycle.
    static constexpr float CYCLE_SECONDS = 0.6f;
    /// Seconds after creation before the first cycle (the level is built by then).
    static constexpr float FIRST_CYCLE_DELAY = 0.4f;

    std::vector<InstructionSequenceStruct> instructionSequenceStruct;
    engine::Ref<engine::GameObject> tiles;
    engine::Ref<engine::GameObject> board;
    engine::Ref<engine::GameObject> hand;
    engine::Vector3 handOffset{};
    engine::Ref<engine::GameObject> currentTile;
    engine::Ref<engine::GameObject> targetTile;
    int nextId = 0;
    std::vector<engine::Ref<engine::GameObject>> stars;
    engine::Ref<engine::GameObject> ball;
    bool boolFinished = false;
    bool boolInstructionEnd = false;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void ResetLevel();
    void HelperLevel1();
    engine::Routine PlayAnimation();
    void SwitchTile();

  private:
    void GateCells(const InstructionSequenceStruct& s);
    void GateTiles(const InstructionSequenceStruct& s);
};

/// Adds the tutorial of a layout that has instructions to the level scene being built (after the board
/// and its tiles): its object "HowToPlay" with the hand as child 0.
void BuildHowToPlay(const LevelLayout& layout);

}  // namespace game
