#pragma once
// Board: the board description on the object "Tiles". Its world position is the top-left corner of the
// grid; the game reads the grid size and the cell size from here when it builds the level.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace game {

class Board : public engine::Component {
public:
    /// Columns (x) and rows (y) of the grid.
    engine::Vector2 mapSize{4, 4};
    /// Cell size in pixels.
    engine::Vector2 tileSize{0, 0};
    /// Pixels per world unit.
    int pixelsToUnits = 100;
    /// Outline of the whole grid in world units (for tools and the scene dump only).
    engine::Vector2 gridSize{0, 0};
};

}  // namespace game
