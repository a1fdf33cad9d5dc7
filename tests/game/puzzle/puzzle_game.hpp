#pragma once
// The whole game booted headless with the level scenes registered, plus what the puzzle tests read:
// fixture packs written in the test, the sounds played, and the level's objects.
#include <string>

#include "engine/core/game_object.hpp"
#include "game/puzzle/level_layout.hpp"
#include "tests/support/game_harness.hpp"

namespace puzzletest {

/// A pack number no shipped file uses: fixture levels live there.
inline constexpr int FIXTURE_PACK = 90;

class PuzzleGame {
public:
    PuzzleGame();
    ~PuzzleGame();
    testsupport::GameHarness& h() { return harness_; }

    /// Makes `levelsJson` (a JSON list of level objects) pack FIXTURE_PACK.
    static void UseFixturePack(const std::string& levelsJson);
    /// Loads the level scene and runs until touch is live; false when it never became playable.
    bool Open(int pack, int level);
    /// Times the effect that the sound player's field plays has been played so far.
    int Played(const std::string& soundField) const;
    /// The tile object standing on a layout cell, or null.
    engine::GameObject* TileAt(game::Cell c) { return harness_.TileAt({c.col, c.row}); }
    /// Drags the tile of a cell to a neighbouring cell, or taps it, through the pointer.
    void Drag(game::Cell from, game::Cell to) { harness_.DragTile({from.col, from.row}, {to.col, to.row}); }
    void Tap(game::Cell c) { harness_.TapCell({c.col, c.row}); }
    /// Screen point of a cell's centre.
    engine::Vector2 Screen(game::Cell c) { return harness_.WorldToScreen(harness_.CellCenter({c.col, c.row})); }

private:
    testsupport::GameHarness harness_;
};

/// Replays a layout's stored solution through pointer input on the level in play, then lets the ball
/// run. Returns an empty string when the ball reached the goal with all three ghosts, else what failed.
std::string ReplaySolution(PuzzleGame& game, const game::LevelLayout& layout);

}  // namespace puzzletest
