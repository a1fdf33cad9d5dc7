/*
 * Builds a pack level by level through trial and rejection. For each slot a random plan is drawn,
 * a solved board is laid to it and scrambled, and the solver then measures the real shortest
 * solution; the board is kept only if that length is exactly the one the slot wants. Accepted
 * boards become layouts with their solution and hint path attached, and a pack is turned into JSON
 * text separately. One random stream runs through all the steps, so adding, removing or reordering
 * a draw changes the levels that follow for the same seed.
 */
#include "tools/levelgen/level_generator.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "game/puzzle/puzzle_rules.hpp"
#include "tools/levelgen/level_solver.hpp"

namespace game {
namespace {
// SplitMix64: the same numbers on every platform, unlike the standard distributions.
struct Rng {
    uint64_t s;
    uint64_t Next() {
        uint64_t z = (s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A non-positive n gives 0 without using up a draw, so Range returns lo when hi lies below it.
    // Range includes both ends.
    int Below(int n) { return n <= 0 ? 0 : int(Next() % uint64_t(n)); }
    int Range(int lo, int hi) { return lo + Below(hi - lo + 1); }
    bool Chance(int percent) { return Below(100) < percent; }
};

// What one attempt lays out.
struct Plan {
    int size = 4;
    int pathCells = 6;
    int freeCells = 1;
    int solids = 0;
    int rotatable = 0;  // rotatable tiles on the track
    int rotatableDecoys = 0;
    bool tutorial = false;
};

// Gives -1 for cells that are not neighbours. Callers shift a bit by the result, so they must pass
// adjacent cells, as consecutive cells of a path are.
int SideBetween(Cell a, Cell b) {
    for (int s = 0; s < 4; ++s)
        if (PuzzleRules::Across(a, Side(s)) == b) return s;
    return -1;
}

// A random self-avoiding walk of exactly n cells.
bool RandomPath(Rng& rng, int size, int n, std::vector<Cell>& path) {
    // A walk that boxes itself in is thrown away and restarted from a new random cell, with no
    // backtracking; after 200 failures the caller has to draw another plan.
    for (int attempt = 0; attempt < 200; ++attempt) {
        path.assign(1, Cell{rng.Below(size), rng.Below(size)});
        while (int(path.size()) < n) {
            std::vector<Cell> options;
            for (int s = 0; s < 4; ++s) {
                const Cell c = PuzzleRules::Across(path.back(), Side(s));
                if (c.col < 0 || c.row < 0 || c.col >= size || c.row >= size) continue;
                if (std::find(path.begin(), path.end(), c) == path.end()) options.push_back(c);
            }
            if (options.empty()) break;
            path.push_back(options[size_t(rng.Below(int(options.size())))]);
        }
        if (int(path.size()) == n) return true;
    }
    return false;
}

// The angle at which a piece reaches exactly the sides in mask.
int AngleFor(TrackKind kind, unsigned mask) {
    // Tries the quarter turns in rising order and takes the first match, so a piece that has the
    // same ends at two angles gets the smaller one. The 0 at the end is also what a mask the piece
    // cannot form would get.
    for (int q = 0; q < 4; ++q) {
        unsigned m = 0;
        for (Side s : PuzzleRules::Ends(kind, q * 90)) m |= 1u << int(s);
        if (m == mask) return q * 90;
    }
    return 0;
}

// A solved board for the plan, as a rules state.
bool SolvedBoard(Rng& rng, const Plan& plan, PuzzleState& out) {
    std::vector<Cell> path;
    if (!RandomPath(rng, plan.size, plan.pathCells, path)) return false;
    out = PuzzleState{};
    out.columns = out.rows = plan.size;
    std::vector<int> middle;
    for (int i = 1; i + 1 < int(path.size()); ++i) middle.push_back(i);
    // The collectables sit on three different cells between start and goal, so a path needs at
    // least 5 cells.
    if (middle.size() < 3) return false;
    std::vector<int> shuffled = middle;
    for (size_t i = shuffled.size(); i > 1; --i) std::swap(shuffled[i - 1], shuffled[size_t(rng.Below(int(i)))]);
    std::set<int> ghosts(shuffled.begin(), shuffled.begin() + 3);
    // Shuffled again so that the turning tiles are picked independently of the ghosts; one tile
    // may be both.
    for (size_t i = shuffled.size(); i > 1; --i) std::swap(shuffled[i - 1], shuffled[size_t(rng.Below(int(i)))]);
    std::set<int> turning(shuffled.begin(), shuffled.begin() + std::min<int>(plan.rotatable, int(shuffled.size())));
    for (int i = 0; i < int(path.size()); ++i) {
        uint8_t code;
        if (i == 0) {
            code = PuzzleRules::Encode(TrackKind::Start, AngleFor(TrackKind::Start, 1u << SideBetween(path[0], path[1])), false, false);
        } else if (i + 1 == int(path.size())) {
            code = PuzzleRules::Encode(TrackKind::Goal, AngleFor(TrackKind::Goal, 1u << SideBetween(path[size_t(i)], path[size_t(i - 1)])), false, false);
        } else {
            // One bit per side the track leaves through. Opposite sides are two apart, so sides 1
            // and 3 give 0b1010, a straight, while sides 0 and 1 give 0b0011, a curve.
            const unsigned mask = 1u << SideBetween(path[size_t(i)], path[size_t(i - 1)]) | 1u << SideBetween(path[size_t(i)], path[size_t(i + 1)]);
            const TrackKind kind = (mask == 0b0101 || mask == 0b1010) ? TrackKind::Straight : TrackKind::Curve;
            code = PuzzleRules::Encode(kind, AngleFor(kind, mask), turning.count(i) > 0, ghosts.count(i) > 0);
        }
        out.cells[size_t(out.IndexOf(path[size_t(i)]))] = code;
    }
    // A zero code means an uncovered cell, so these are the cells the track did not take.
    std::vector<int> rest;
    for (int i = 0; i < plan.size * plan.size; ++i)
        if (!out.cells[size_t(i)]) rest.push_back(i);
    if (int(rest.size()) < plan.freeCells + plan.solids) return false;
    for (size_t i = rest.size(); i > 1; --i) std::swap(rest[i - 1], rest[size_t(rng.Below(int(i)))]);
    // The shuffled list is dealt out in order: the first freeCells entries stay zero, the next
    // ones become solids and the remainder decoys. On a 4x4 board with a 6-cell path, 1 free cell
    // and 1 solid, 10 cells are left and 8 of them become decoys.
    size_t k = size_t(plan.freeCells);
    for (int s = 0; s < plan.solids; ++s) out.cells[size_t(rest[k++])] = PuzzleRules::Encode(TrackKind::Solid, 0, false, false);
    int decoysTurning = plan.rotatableDecoys;
    for (; k < rest.size(); ++k) {
        const TrackKind kind = rng.Chance(55) ? TrackKind::Curve : TrackKind::Straight;
        out.cells[size_t(rest[k])] = PuzzleRules::Encode(kind, rng.Below(4) * 90, decoysTurning-- > 0, false);
    }
    return true;
}

// Random moves from the solved board, never straight back.
void Scramble(Rng& rng, PuzzleState& s, int moves) {
    // 0xFF matches no cell index, so the first move is unrestricted.
    PackedMove last{0xFF, 0xFF};
    PackedMove buffer[PuzzleRules::MAX_MOVES];
    for (int i = 0; i < moves; ++i) {
        const int n = PuzzleRules::Moves(s, buffer);
        // Only a slide that undoes the previous one is dropped; turns stay in. Moves can still
        // cancel out over several steps, so the number of moves made does not tell the solution
        // length, which the solver has to measure.
        std::vector<PackedMove> options;
        for (int m = 0; m < n; ++m)
            if (buffer[m].IsTurn() || !(buffer[m].from == last.to && buffer[m].to == last.from)) options.push_back(buffer[m]);
        if (options.empty()) return;
        last = options[size_t(rng.Below(int(options.size())))];
        PuzzleRules::Apply(s, last);
    }
}

// The features of level slot i (0-based) of a pack: board size, uncovered cells, solid and turning tiles.
Plan PlanFor(int pack, int i, Rng& rng) {
    // Later packs raise the odds of turning and solid tiles up to a ceiling: the turn chance is
    // 35% in pack 5 and stays at 60% from pack 14, the solid chance stays at 70% from pack 19.
    Plan p;
    p.tutorial = pack == 1 && i < 2;
    // Early packs play on 4x4 boards; their last levels give a taste of 5x5.
    p.size = pack >= 7 || i >= 56 ? 5 : 4;
    if (p.size == 4) {
        p.freeCells = i % 3 == 0 ? 2 : 1;
        // The upper bound grows with the pack: 5 to 6 cells in pack 1, 5 to 9 from pack 6. The
        // lower bound keeps room for the three collectables.
        p.pathCells = rng.Range(5, std::min(9, 6 + pack / 2));
    } else {
        // First 5x5 packs are roomy; later ones tighten to one uncovered cell, where long solutions live.
        p.freeCells = pack < 10 ? rng.Range(2, 3) : pack < 14 ? rng.Range(1, 2) : 1;
        p.pathCells = rng.Range(6, std::min(13, 7 + pack / 3));
    }
    const int turnChance = pack == 1 ? (i >= 20 ? 30 : 0) : std::min(60, 20 + pack * 3);
    if (rng.Chance(turnChance)) p.rotatable = rng.Range(1, pack < 8 ? 1 : 2);
    if (pack >= 10 && pack < 16 && rng.Chance(25)) p.rotatableDecoys = 1;
    const int solidChance = pack == 1 ? (i >= 30 ? 35 : 0) : std::min(70, 15 + pack * 3);
    if (rng.Chance(solidChance)) p.solids = rng.Range(1, pack < 8 ? 1 : 2);
    // Applied last so that it overrides the draws above; slot 0 would otherwise get two uncovered
    // cells.
    if (p.tutorial) {
        p.freeCells = 1;
        p.rotatable = p.rotatableDecoys = p.solids = 0;
    }
    return p;
}

LevelLayout ToLayout(const PuzzleState& s, int pack, int level) {
    LevelLayout l;
    l.pack = pack;
    l.level = level;
    l.columns = s.columns;
    l.rows = s.rows;
    // Both sizes give a board 640 pixels wide: 5 x 128 and 4 x 160.
    l.cellSizePx = s.columns == 5 ? 128 : 160;
    // The start is written first: it becomes "tile_0", the ball's first spot.
    const int start = PuzzleRules::StartIndex(s);
    std::vector<int> order{start};
    for (int i = 0; i < s.columns * s.rows; ++i)
        if (s.cells[size_t(i)] && i != start) order.push_back(i);
    for (int i : order) {
        const uint8_t code = s.cells[size_t(i)];
        TileDef t;
        t.cell = s.CellOf(i);
        t.kind = PuzzleRules::KindOf(code);
        t.angle = PuzzleRules::AngleOf(code);
        t.rotatable = PuzzleRules::Rotatable(code);
        t.solid = t.kind == TrackKind::Solid;
        t.sprite = LevelLayout::DefaultSprite(t.kind, t.rotatable);
        l.tiles.push_back(t);
        if (PuzzleRules::Collectable(code)) l.collectables.push_back(t.cell);
    }
    return l;
}

// Fills in the solution, its hint path and, on tutorial levels, the instructed slides.
void AddSolution(LevelLayout& l, const PuzzleState& start, const std::vector<LayoutMove>& moves) {
    // Replays the moves on a copy of the board. The tile indices come from the order of l.tiles,
    // so the layout's tiles must be complete before this runs.
    l.solution = moves;
    l.solutionLength = int(moves.size());
    PuzzleState s = start;
    std::map<std::pair<int, int>, int> child;  // cell -> tile index in file order
    for (size_t i = 0; i < l.tiles.size(); ++i) child[{l.tiles[i].cell.col, l.tiles[i].cell.row}] = int(i);
    for (const LayoutMove& m : moves) {
        // Levels count from 1 here, so this has to select the same two levels as the 0-based test
        // in PlanFor. The index is looked up before the slide below moves it to another cell.
        if (l.pack == 1 && l.level <= 2)
            l.tutorial.push_back({child[{m.from.col, m.from.row}], m.from, m.to});
        if (m.kind == LayoutMove::Kind::Slide) {
            child[{m.to.col, m.to.row}] = child[{m.from.col, m.from.row}];
            child.erase({m.from.col, m.from.row});
        }
        PuzzleRules::ApplyChecked(s, m);
    }
    // Traced on the board after the last move, so the hint shows the finished track.
    l.hintPath = PuzzleRules::Trace(s).path;
}

bool TutorialFits(const SolveResult& r) {
    // A shorter way to the goal with fewer ghosts would let the player finish before following all
    // the instructions.
    if (r.fewerIsShorter) return false;
    std::set<std::pair<int, int>> moved;
    for (const LayoutMove& m : r.best) {
        if (m.kind != LayoutMove::Kind::Slide) return false;
        // Each instruction moves a tile of its own.
        if (!moved.insert({m.from.col, m.from.row}).second) return false;
        // The target cell is recorded too: after a slide from A to B, a later move starting at B
        // is rejected as the same tile going again.
        moved.insert({m.to.col, m.to.row});
    }
    return true;
}
}  // namespace

// Lengths spread about 2.5 either side of the median: pack 1 runs from 1 to 6, pack 21 from 13 to
// 18. Medians are rounded to halves, so pack 2's 4.1 becomes 4.
std::vector<int> LevelGenerator::TargetLengths(int pack) {
    // Medians rise by half a move or more from pack to pack: 3.5 in pack 1 to 15.5 in pack 21.
    const double median = std::round((3.5 + 0.6 * (pack - 1)) * 2) / 2;
    std::vector<int> out;
    for (int i = 0; i < LEVELS; ++i)
        out.push_back(std::max(1, int(std::lround(median + (i - 29.5) / 59.0 * 5.0))));
    if (pack == 1) out[1] = 2;  // the two tutorial levels: one slide, then two
    return out;
}

// A search that hits the cap reports no solution, so GeneratePack discards that board and tries
// another.
size_t LevelGenerator::StateCap(int columns) { return columns <= 4 ? 40000 : 120000; }

std::vector<LevelLayout> LevelGenerator::GeneratePack(int pack, uint64_t seed, std::string* log) {
    // Mixing in the pack number gives packs that share a seed different streams.
    Rng rng{seed * 0x100000001B3ull + uint64_t(pack)};
    const std::vector<int> lengths = TargetLengths(pack);
    std::vector<LevelLayout> out;
    std::set<std::string> seen;
    for (int i = 0; i < LEVELS; ++i) {
        const int want = lengths[size_t(i)];
        bool placed = false;
        for (int attempt = 0; attempt < 20000 && !placed; ++attempt) {
            const Plan plan = PlanFor(pack, i, rng);
            PuzzleState s;
            if (!SolvedBoard(rng, plan, s)) continue;
            // Between want and 3 * want + 1 moves; for a length of 4 that is 4 to 13.
            Scramble(rng, s, want + rng.Below(want * 2 + 2));
            // Only the cells in use form the key, so 4x4 and 5x5 boards differ in key length.
            // Repeats are dropped before the costly solve, and only within this pack, as seen is
            // local to the call.
            const std::string key(s.cells.begin(), s.cells.begin() + s.columns * s.rows);
            if (seen.count(key)) continue;
            const SolveResult r = LevelSolver::Solve(s, StateCap(s.columns));
            if (!r.found || r.solvedAtStart || int(r.best.size()) != want) continue;
            if (plan.tutorial && !TutorialFits(r)) continue;
            seen.insert(key);
            LevelLayout l = ToLayout(s, pack, i + 1);
            AddSolution(l, s, r.best);
            out.push_back(std::move(l));
            placed = true;
            if (log) *log += "pack " + std::to_string(pack) + " level " + std::to_string(i + 1) + ": length " +
                             std::to_string(want) + ", " + std::to_string(r.states) + " states, attempt " +
                             std::to_string(attempt + 1) + "\n";
        }
        if (!placed) {
            if (log) *log += "pack " + std::to_string(pack) + " level " + std::to_string(i + 1) + ": no layout of length " +
                             std::to_string(want) + " found\n";
            // One unfilled slot discards the whole pack, so the caller gets either all the levels
            // or none.
            return {};
        }
    }
    return out;
}

std::string LevelGenerator::PackText(int pack, const std::vector<LevelLayout>& layouts) {
    // One level per line keeps the files readable and their diffs small.
    std::string text = "{\"pack\": " + std::to_string(pack) + ", \"levels\": [\n";
    // The last level takes no comma, as JSON requires.
    for (size_t i = 0; i < layouts.size(); ++i)
        text += "  " + layouts[i].ToJson().dump() + (i + 1 < layouts.size() ? ",\n" : "\n");
    return text + "]}\n";
}

}  // namespace game
