#pragma once
// Small hand-made levels for the behaviour tests, in the pack format.
namespace puzzletest {

// Level 1 (5x5): start, two straights, a gap, the goal along the top row; a rotatable straight below
// the gap slides up into it. Level 2 (4x4): an L-shaped path whose upright piece slides in from the
// left; one collectable sits off the path.
inline constexpr const char* FIXTURE_LEVELS = R"([
  {"level": 1, "grid": [5, 5], "cellSize": 128,
   "tiles": [{"cell": [0, 0], "kind": "start"}, {"cell": [1, 0], "kind": "straight"},
             {"cell": [2, 0], "kind": "straight"}, {"cell": [4, 0], "kind": "goal"},
             {"cell": [3, 1], "kind": "straight", "rotatable": true}, {"cell": [0, 2], "kind": "solid"},
             {"cell": [1, 2], "kind": "curve", "angle": 90}],
   "collectables": [[1, 0], [2, 0], [3, 1]],
   "hint": [[0, 0], [1, 0], [2, 0], [3, 0], [4, 0]],
   "solution": [{"slide": [3, 1, 3, 0]}], "solutionLength": 1},
  {"level": 2, "grid": [4, 4], "cellSize": 160,
   "tiles": [{"cell": [0, 0], "kind": "start"}, {"cell": [1, 0], "kind": "straight"},
             {"cell": [2, 0], "kind": "curve"}, {"cell": [1, 1], "kind": "straight", "angle": 90},
             {"cell": [2, 2], "kind": "goal", "angle": 270}, {"cell": [0, 1], "kind": "straight"}],
   "collectables": [[1, 0], [2, 0], [0, 1]],
   "hint": [[0, 0], [1, 0], [2, 0], [2, 1], [2, 2]],
   "solution": [{"slide": [1, 1, 2, 1]}], "solutionLength": 1}
])";

}  // namespace puzzletest
