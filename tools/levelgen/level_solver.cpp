/*
 * Searches boards breadth first, storing each distinct one once. The list of packed boards is both
 * the queue and the store: head walks along it while new boards are appended, and parallel arrays
 * hold each board's parent, move, depth and whether its trace is complete. StateSet finds repeats
 * by index into that list, and PathTo follows the parents back to rebuild the moves.
 */
#include "tools/levelgen/level_solver.hpp"

#include <array>
#include <cstdint>
#include <cstring>

namespace game {
namespace {
using Key = std::array<uint64_t, 4>;

// A key holds 32 cell bytes, which is where MAX_CELLS comes from. The board's shape is not in it,
// so Unpack needs a state that already has the right columns and rows.
Key Pack(const PuzzleState& s) {
    Key k;
    std::memcpy(k.data(), s.cells.data(), sizeof k);
    return k;
}

void Unpack(const Key& k, PuzzleState& s) { std::memcpy(s.cells.data(), k.data(), sizeof k); }

uint64_t Hash(const Key& k) {
    uint64_t h = 0x9E3779B97F4A7C15ull;
    for (uint64_t w : k) {
        h ^= w;
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    }
    return h;
}

// Open addressing over indices into the state list; 0 marks an empty slot.
class StateSet {
public:
    explicit StateSet(const std::vector<Key>& keys) : keys_(keys), slots_(1u << 12, 0) {}
    // The index of k, or the new index it is given (pushed by the caller) when absent.
    bool Insert(const Key& k, uint32_t newIndex, uint32_t& found) {
        // Keeping the table at most half full guarantees an empty slot, which is what ends the
        // probe loop: 4096 slots double at the 2049th entry. Growing rehashes through keys_, so
        // the caller must push each new key before the next Insert.
        if ((size_t(count_) + 1) * 2 > slots_.size()) Grow();
        const size_t mask = slots_.size() - 1;
        for (size_t i = Hash(k) & mask;; i = (i + 1) & mask) {
            const uint32_t v = slots_[i];
            if (!v) {
                slots_[i] = newIndex + 1;
                ++count_;
                found = newIndex;
                return true;
            }
            if (keys_[v - 1] == k) {
                found = v - 1;
                return false;
            }
        }
    }

private:
    void Grow() {
        std::vector<uint32_t> old;
        old.swap(slots_);
        slots_.assign(old.size() * 2, 0);
        const size_t mask = slots_.size() - 1;
        for (uint32_t v : old) {
            if (!v) continue;
            // Stored keys are distinct, so finding an empty slot is enough and no comparison is
            // needed.
            size_t i = Hash(keys_[v - 1]) & mask;
            while (slots_[i]) i = (i + 1) & mask;
            slots_[i] = v;
        }
    }
    const std::vector<Key>& keys_;
    std::vector<uint32_t> slots_;
    uint32_t count_ = 0;
};

std::vector<LayoutMove> PathTo(uint32_t index, const std::vector<uint32_t>& parent, const std::vector<PackedMove>& via,
                               const PuzzleState& shape) {
    std::vector<LayoutMove> out;
    // State 0 is the start and has no move of its own, so the walk stops there. It runs backwards,
    // hence the insertion at the front.
    for (uint32_t i = index; i != 0; i = parent[i]) out.insert(out.begin(), PuzzleRules::ToLayoutMove(shape, via[i]));
    return out;
}
}  // namespace

SolveResult LevelSolver::Solve(const LevelLayout& layout, size_t stateCap) {
    return Solve(PuzzleRules::FromLayout(layout), stateCap);
}

SolveResult LevelSolver::Solve(const PuzzleState& start, size_t stateCap) {
    SolveResult r;
    if (start.columns * start.rows > MAX_CELLS) return r;
    const int startIndex = PuzzleRules::StartIndex(start);
    // A negative result means the trace is incomplete; zero or more is the number of ghosts caught
    // on a complete one.
    if (PuzzleRules::TraceGhosts(start, startIndex) >= 0) {
        r.solvedAtStart = true;
        return r;
    }
    std::vector<Key> keys{Pack(start)};
    std::vector<uint32_t> parent{0};
    std::vector<PackedMove> via{PackedMove{}};
    std::vector<uint8_t> depth{0};
    std::vector<bool> ended{false};
    StateSet seen(keys);
    uint32_t ignored = 0;
    seen.Insert(keys[0], 0, ignored);
    int fewerIndex = -1;
    PuzzleState here = start, next = start;
    std::array<PackedMove, PuzzleRules::MAX_MOVES> moves;
    for (size_t head = 0; head < keys.size(); ++head) {
        if (ended[head]) continue;
        Unpack(keys[head], here);
        const int n = PuzzleRules::Moves(here, moves.data());
        for (int m = 0; m < n; ++m) {
            next.cells = here.cells;
            PuzzleRules::Apply(next, moves[size_t(m)]);
            const Key k = Pack(next);
            const uint32_t index = uint32_t(keys.size());
            uint32_t at = 0;
            // Breadth-first order means the first visit is by a shortest route, so later arrivals
            // can be dropped.
            if (!seen.Insert(k, index, at)) continue;
            keys.push_back(k);
            parent.push_back(uint32_t(head));
            via.push_back(moves[size_t(m)]);
            depth.push_back(uint8_t(depth[head] + 1));
            const int ghosts = PuzzleRules::TraceGhosts(next, startIndex);
            if (ghosts == 3) {
                r.found = true;
                r.best = PathTo(index, parent, via, start);
                // Only a strictly shorter one counts: depth 3 against 4 is reported, 4 against 4
                // is not. fewerIndex holds the first such state met, so it is also the shallowest.
                if (fewerIndex >= 0 && depth[size_t(fewerIndex)] < depth[index]) {
                    r.fewerIsShorter = true;
                    r.fewer = PathTo(uint32_t(fewerIndex), parent, via, start);
                    Unpack(keys[size_t(fewerIndex)], next);
                    r.fewerGhosts = PuzzleRules::TraceGhosts(next, startIndex);
                }
                r.states = keys.size();
                return r;
            }
            // The ball runs from a complete path: no move follows it.
            ended.push_back(ghosts >= 0);
            if (ghosts >= 0 && fewerIndex < 0) fewerIndex = int(index);
        }
        // Checked after all moves of a state, so the count can pass the cap slightly.
        if (stateCap && keys.size() > stateCap) {
            r.capped = true;
            break;
        }
    }
    r.states = keys.size();
    return r;
}

}  // namespace game
