/*
 * Plays the sliding puzzle on a compact board with one byte per cell, where 0 is a free cell.
 * FromLayout packs a level through Encode, Moves lists what can be done, and Apply or ApplyChecked
 * changes the state in place. Trace and TraceGhosts share one walk along the track, which tests
 * joins with bit masks from a table built once from Ends.
 */
#include "game/puzzle/puzzle_rules.hpp"

#include <cstdlib>

namespace game {
namespace {
// The art at angle 0: straight left-right, curve left-bottom, start right, goal left.
std::vector<Side> BaseEnds(TrackKind kind) {
    switch (kind) {
        case TrackKind::Straight: return {Side::Left, Side::Right};
        case TrackKind::Curve: return {Side::Left, Side::Down};
        case TrackKind::Start: return {Side::Right};
        case TrackKind::Goal: return {Side::Left};
        case TrackKind::Solid: return {};
    }
    return {};
}

// Whole quarter turns in 0 to 3, also for negative angles: -90 gives -1, then 3, the same as 270.
int Quarter(int angle) { return ((angle / 90) % 4 + 4) % 4; }

int LowestSide(unsigned mask) {
    for (int s = 0; s < 4; ++s)
        if (mask & (1u << s)) return s;
    return -1;
}
}  // namespace

const std::array<uint8_t, 256> PuzzleRules::END_MASKS = [] {
    std::array<uint8_t, 256> masks{};
    for (int code = 1; code < 256; ++code) {
        // The low three bits hold the kind plus one, so 0 and values past Solid name no piece and
        // keep an empty mask. The rotatable and collectable bits do not affect the ends.
        const int kind = (code & 7) - 1;
        if (kind < 0 || kind > int(TrackKind::Solid)) continue;
        for (Side s : Ends(TrackKind(kind), ((code >> 3) & 3) * 90)) masks[size_t(code)] |= uint8_t(1u << int(s));
    }
    return masks;
}();

std::vector<Side> PuzzleRules::Ends(TrackKind kind, int angle) {
    std::vector<Side> out;
    const int quarter = Quarter(angle);
    // Side is numbered counter-clockwise, so adding quarters turns an end. A curve at 90 goes from
    // left and down (2, 3) to down and right (3, 0).
    for (Side s : BaseEnds(kind)) out.push_back(Side((int(s) + quarter) % 4));
    return out;
}

// Bits 0-2 hold the kind plus one, bits 3-4 the quarter, bit 5 rotatable and bit 6 collectable. A
// rotatable curve at 90 without a collectable is 2 + 8 + 32 = 42. The plus one keeps every tile's
// code apart from the 0 of a free cell.
uint8_t PuzzleRules::Encode(TrackKind kind, int angle, bool rotatable, bool collectable) {
    int quarter = Quarter(angle);
    if (kind == TrackKind::Straight) quarter %= 2;  // the same two ends either way round
    if (kind == TrackKind::Solid) quarter = 0;
    return uint8_t((int(kind) + 1) | quarter << 3 | (rotatable ? 0x20 : 0) | (collectable ? 0x40 : 0));
}

Cell PuzzleRules::Across(Cell c, Side s) {
    switch (s) {
        case Side::Right: return {c.col + 1, c.row};
        case Side::Up: return {c.col, c.row - 1};
        case Side::Left: return {c.col - 1, c.row};
        case Side::Down: return {c.col, c.row + 1};
    }
    return c;
}

PuzzleState PuzzleRules::FromLayout(const LevelLayout& layout) {
    PuzzleState s;
    s.columns = layout.columns;
    s.rows = layout.rows;
    for (const TileDef& t : layout.tiles) {
        // Tiles off the grid or beyond the array are left out; of two tiles on one cell, the later
        // replaces the earlier.
        if (!s.OnGrid(t.cell) || s.IndexOf(t.cell) >= PuzzleState::MAX_CELLS) continue;
        bool collectable = false;
        for (Cell c : layout.collectables) collectable |= c == t.cell;
        s.cells[size_t(s.IndexOf(t.cell))] = Encode(t.kind, t.angle, t.rotatable, collectable);
    }
    return s;
}

int PuzzleRules::StartIndex(const PuzzleState& s) {
    for (int i = 0; i < s.columns * s.rows; ++i)
        if (s.cells[size_t(i)] && KindOf(s.cells[size_t(i)]) == TrackKind::Start) return i;
    return -1;
}

// Slides are found from the free cells outward, so a tile beside two free cells is listed twice,
// once for each target. The caller's array needs room for four slides per free cell and one turn
// per rotatable tile, as nothing here checks its size.
int PuzzleRules::Moves(const PuzzleState& s, PackedMove* out) {
    int n = 0;
    const int count = s.columns * s.rows;
    for (int i = 0; i < count; ++i) {
        if (s.cells[size_t(i)]) continue;
        const Cell free = s.CellOf(i);
        for (int side = 0; side < 4; ++side) {
            const Cell from = Across(free, Side(side));
            if (!s.OnGrid(from)) continue;
            const uint8_t code = s.At(from);
            if (code && Slides(KindOf(code))) out[n++] = {uint8_t(s.IndexOf(from)), uint8_t(i)};
        }
    }
    for (int i = 0; i < count; ++i)
        if (Rotatable(s.cells[size_t(i)])) out[n++] = {uint8_t(i), uint8_t(i)};
    return n;
}

// Does not test the move: it must come from Moves for this same state or have passed ApplyChecked.
// Equal indexes mean a turn.
void PuzzleRules::Apply(PuzzleState& s, PackedMove m) {
    uint8_t& from = s.cells[m.from];
    if (m.IsTurn()) {
        // A tap turns a quarter clockwise: the angle drops by 90.
        from = Encode(KindOf(from), AngleOf(from) - 90, Rotatable(from), Collectable(from));
        return;
    }
    // The whole byte moves, so a collectable and the angle travel with the tile.
    s.cells[m.to] = from;
    from = 0;
}

// Returns false with the state unchanged when the move is not legal. Both cells must be on the
// grid even for a turn, which otherwise ignores the target.
bool PuzzleRules::ApplyChecked(PuzzleState& s, const LayoutMove& m) {
    if (!s.OnGrid(m.from) || !s.OnGrid(m.to)) return false;
    const uint8_t code = s.At(m.from);
    if (!code) return false;
    if (m.kind == LayoutMove::Kind::Turn) {
        if (!Rotatable(code)) return false;
        Apply(s, {uint8_t(s.IndexOf(m.from)), uint8_t(s.IndexOf(m.from))});
        return true;
    }
    // Exactly one step along a row or column: a diagonal sums to 2 and the same cell to 0.
    if (std::abs(m.from.col - m.to.col) + std::abs(m.from.row - m.to.row) != 1) return false;
    if (s.At(m.to) || !Slides(KindOf(code))) return false;
    Apply(s, {uint8_t(s.IndexOf(m.from)), uint8_t(s.IndexOf(m.to))});
    return true;
}

LayoutMove PuzzleRules::ToLayoutMove(const PuzzleState& s, PackedMove m) {
    LayoutMove out;
    out.kind = m.IsTurn() ? LayoutMove::Kind::Turn : LayoutMove::Kind::Slide;
    out.from = s.CellOf(m.from);
    out.to = s.CellOf(m.to);
    return out;
}

namespace {
// One step of the trace: from the tile at `cell` along `side` into the next tile. Returns its index
// when that tile touches back and every one of its ends is joined, else -1.
int Step(const PuzzleState& s, Cell cell, Side side) {
    const Cell next = PuzzleRules::Across(cell, side);
    if (!s.OnGrid(next)) return -1;
    const unsigned mask = PuzzleRules::EndMask(s.At(next));
    if (!(mask & (1u << int(PuzzleRules::Opposite(side))))) return -1;
    // This also looks past the tile, so a loose far end fails here already. With a start, a
    // straight and then a free cell in a row, the step onto the straight returns -1.
    for (int e = 0; e < 4; ++e) {
        if (!(mask & (1u << e))) continue;
        const Cell other = PuzzleRules::Across(next, Side(e));
        if (!s.OnGrid(other) || !(PuzzleRules::EndMask(s.At(other)) & (1u << int(PuzzleRules::Opposite(Side(e))))))
            return -1;
    }
    return s.IndexOf(next);
}

// Follows the track from the start tile and returns the number of collectables on the tiles
// entered, or -1 if the path breaks. visit gets each tile entered, not the start, and has already
// seen the earlier tiles when a later step fails.
template <typename Visit>
int Walk(const PuzzleState& s, int startIndex, Visit&& visit) {
    if (startIndex < 0) return -1;
    int side = LowestSide(PuzzleRules::EndMask(s.cells[size_t(startIndex)]));
    if (side < 0) return -1;
    int at = startIndex;
    int ghosts = 0;
    // Each end touches at most one other end, so the walk cannot branch; the bound guards a ring.
    for (int guard = s.columns * s.rows; guard > 0; --guard) {
        const int next = Step(s, s.CellOf(at), Side(side));
        if (next < 0) return -1;
        const uint8_t code = s.cells[size_t(next)];
        visit(next);
        ghosts += PuzzleRules::Collectable(code);
        // Drop the end the walk came in by. Moving right into a curve with left and down (mask 12)
        // removes left (4) and leaves 8, so the walk goes on down.
        const unsigned rest = PuzzleRules::EndMask(code) & ~(1u << int(PuzzleRules::Opposite(Side(side))));
        if (PuzzleRules::KindOf(code) == TrackKind::Goal || rest == 0) return ghosts;
        side = LowestSide(rest);
        at = next;
    }
    return -1;
}
}  // namespace

// 0 is a completed path without collectables; only a negative result means incomplete.
int PuzzleRules::TraceGhosts(const PuzzleState& s, int startIndex) {
    return Walk(s, startIndex, [](int) {});
}

TraceResult PuzzleRules::Trace(const PuzzleState& s) {
    TraceResult r;
    const int start = StartIndex(s);
    if (start < 0) return r;
    r.path.push_back(s.CellOf(start));
    // On a broken path the cells reached so far stay in path, but the ghost count is reported as
    // 0.
    const int ghosts = Walk(s, start, [&](int i) { r.path.push_back(s.CellOf(i)); });
    r.complete = ghosts >= 0;
    r.ghosts = ghosts < 0 ? 0 : ghosts;
    return r;
}

}  // namespace game
