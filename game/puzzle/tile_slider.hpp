#pragma once
// TileSlider: the slide input of the level, run on the controller's slide state. A press on a tile
// holds it; dragging onto an uncovered neighbouring cell slides it there, and a tap on a rotatable tile
// turns it. Every finished move or turn plays the move sound and re-traces the path.
#include "engine/physics/collider_2d.hpp"

namespace game {

class GameManager;
class Tile;

class TileSlider {
public:
    /// The per-frame slide routine.
    static void UpdateLevel(GameManager& gm);
    /// The tile under the pointer (or the tile whose part is under it), or null; sets tileX, tileY.
    static Tile* GetTileClicked(GameManager& gm);
    /// Looks for an uncovered cell under the pointer and may start a slide of the held tile.
    static void CheckClickPosition(GameManager& gm);
    /// One frame of a slide towards targetPosition.
    static void MoveTile(GameManager& gm, Tile& tile);
    /// Ends a move or turn: the move sound, then a trace.
    static void FinishMove(GameManager& gm);

    /// The collider under the pointer through the level camera, nearest the viewer; null when none.
    static engine::Collider2D* PickAtPointer(const GameManager& gm);
    /// Grid column and row index of a world position (the row index grows upward).
    static int ColumnOf(const GameManager& gm, float x);
    static int RowOf(const GameManager& gm, float y);
};

}  // namespace game
