#pragma once
// Playing levels to the end through the harness, as a player does: the level's stored solution by
// pointer, the ball's run, the completed dialog, and next (with whatever pop-up stands in the way).
#include <string>

#include "tests/support/game_harness.hpp"

namespace progresstest {

/// Plays the level in play to the goal through pointer input and waits for its completed dialog (or,
/// after the 999th ghost, for the scene the game moves to). Empty when it went so, else what failed.
std::string WinLevel(testsupport::GameHarness& h);
/// Presses next on the completed dialog, and on any pop-up in the way, until the level is left.
/// Empty when the scene changed, else what failed.
std::string PressNext(testsupport::GameHarness& h);
/// Opens the level as the level screen does, wins it and presses next.
std::string PlayThrough(testsupport::GameHarness& h, int pack, int level);

}  // namespace progresstest
