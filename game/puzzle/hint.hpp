#pragma once
// Hint: the solution path of the level, lit marker by marker. The first hint taken on a level number
// costs one from the stock; showing it again there is free.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/sprite/sprite.hpp"
#include "game/puzzle/level_layout.hpp"

namespace game {

class Hint : public engine::Component {
public:
    /// Replacement pictures for markers drawn with the sprites "hint-22", "hint-33" and "hint-11".
    engine::SpriteRef newHintImage1, newHintImage2, newHintImage3;
    /// This object, then every active object below it; entries 1 on are the markers.
    std::vector<engine::Ref<engine::GameObject>> hints;
    int numHints = 0;
    bool show = false;
    float timeStep = 0.1f;  // seconds between markers
    float timer = 0;
    int counter = 1;
    /// The cell of each marker, in order: the markers are put back on their cells when shown, wherever
    /// the board was fitted.
    std::vector<Cell> cells;

    /// The hint button's click handler: charges the stock when needed and starts the reveal.
    void ShowHint();
    /// One frame of the reveal; marks the hint of this level number as taken.
    void ShowHintPath();
    /// Lights the next marker when it is due.
    void showPath();
    /// Hides the path.
    void Reset();

    void Start() override;
    void Update() override;

private:
    void PlaceOnCells();
};

}  // namespace game
