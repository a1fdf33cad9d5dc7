#pragma once
// LevelSolver: breadth-first search over packed board states for the shortest run of slides and turns
// after which the trace reaches the goal through all three collectables. A state whose trace is
// complete ends the search along that branch: in play the ball starts there and no move follows.
#include <cstddef>
#include <vector>

#include "game/puzzle/level_layout.hpp"
#include "game/puzzle/puzzle_rules.hpp"

namespace game {

struct SolveResult {
    bool solvedAtStart = false;    // the trace is complete before any move
    bool found = false;            // a solution catching all three ghosts exists (within the cap)
    std::vector<LayoutMove> best;  // the shortest such solution
    bool fewerIsShorter = false;   // a shorter solution catches fewer ghosts
    std::vector<LayoutMove> fewer;
    int fewerGhosts = 0;
    size_t states = 0;     // distinct states stored
    bool capped = false;   // stopped at the state cap before finding a solution
};

class LevelSolver {
public:
    /// Boards up to this many cells are solved (a 5x5 board has 25).
    static constexpr int MAX_CELLS = 32;
    /// Solves from a board; stateCap 0 means no limit.
    static SolveResult Solve(const PuzzleState& start, size_t stateCap = 0);
    static SolveResult Solve(const LevelLayout& layout, size_t stateCap = 0);
};

}  // namespace game
