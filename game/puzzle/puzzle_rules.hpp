#pragma once
// PuzzleRules: the rules of the board as plain data, shared by the game, the level generator and the
// solver: the track ends of a piece at an angle, which slides and turns are legal, and the trace from
// the start tile through touching ends. No engine objects: a board is a small array of cell codes.
#include <array>
#include <cstdint>
#include <vector>

#include "game/puzzle/level_layout.hpp"

namespace game {

/// A board as the rules see it: one code per cell (0 = uncovered), row by row from the top left.
struct PuzzleState {
    static constexpr int MAX_CELLS = 64;
    int columns = 0;
    int rows = 0;
    std::array<uint8_t, MAX_CELLS> cells{};

    int IndexOf(Cell c) const { return c.row * columns + c.col; }
    Cell CellOf(int index) const { return {index % columns, index / columns}; }
    bool OnGrid(Cell c) const { return c.col >= 0 && c.row >= 0 && c.col < columns && c.row < rows; }
    uint8_t At(Cell c) const { return cells[size_t(IndexOf(c))]; }
    bool operator==(const PuzzleState&) const = default;
};

/// One move as the rules store it: a slide from one cell index to a neighbouring one, or a turn.
struct PackedMove {
    uint8_t from = 0;
    uint8_t to = 0;  // equals from for a turn
    bool IsTurn() const { return from == to; }
};

/// The outcome of a trace from the start tile.
struct TraceResult {
    bool complete = false;   // the track runs from the start to the goal, every tile joined at both ends
    int ghosts = 0;          // collectables on the traced tiles
    std::vector<Cell> path;  // the traced cells, start first; on a broken trace, as far as it got
};

class PuzzleRules {
public:
    /// Most moves one state can offer (every cell a turn or four slides).
    static constexpr int MAX_MOVES = PuzzleState::MAX_CELLS * 4;

    /// The code of a tile: kind, quarter turns counter-clockwise, rotatable, carrying a collectable.
    /// Pieces whose ends are the same (a straight turned half way) get the same code.
    static uint8_t Encode(TrackKind kind, int angle, bool rotatable, bool collectable);
    static TrackKind KindOf(uint8_t code) { return TrackKind((code & 7) - 1); }
    static int AngleOf(uint8_t code) { return ((code >> 3) & 3) * 90; }
    static bool Rotatable(uint8_t code) { return (code & 0x20) != 0; }
    static bool Collectable(uint8_t code) { return (code & 0x40) != 0; }
    /// Bit mask of the sides (1 << Side) a cell code's track reaches; 0 for uncovered and solid.
    static unsigned EndMask(uint8_t code) { return END_MASKS[code]; }

    /// The sides the track of a piece reaches at an angle (degrees counter-clockwise); end 1 first.
    static std::vector<Side> Ends(TrackKind kind, int angle);
    static Side Opposite(Side s) { return Side((int(s) + 2) % 4); }
    /// The neighbouring cell across a side (rows count downward, so Up is the row above).
    static Cell Across(Cell c, Side s);
    /// Start and goal tiles never slide; every other tile does (solid ones too).
    static bool Slides(TrackKind kind) { return kind != TrackKind::Start && kind != TrackKind::Goal; }

    /// The board of a layout before any move; collectables ride on their tiles.
    static PuzzleState FromLayout(const LevelLayout& layout);
    /// The index of the start tile, or -1.
    static int StartIndex(const PuzzleState& s);
    /// Every legal move of a state, written to out (room for MAX_MOVES); returns how many.
    static int Moves(const PuzzleState& s, PackedMove* out);
    /// Applies a move already known to be legal.
    static void Apply(PuzzleState& s, PackedMove m);
    /// Applies a layout move when it is legal; false (state unchanged) when it is not.
    static bool ApplyChecked(PuzzleState& s, const LayoutMove& m);
    static LayoutMove ToLayoutMove(const PuzzleState& s, PackedMove m);

    /// The trace from the tile at startIndex; fast form without the path: ghosts caught, or -1 when
    /// the track does not reach the goal.
    static int TraceGhosts(const PuzzleState& s, int startIndex);
    /// The trace with the cells it passes.
    static TraceResult Trace(const PuzzleState& s);

private:
    static const std::array<uint8_t, 256> END_MASKS;
};

}  // namespace game
