#pragma once
// PathTracer: after every move, follows the track from the start tile through touching track ends.
// A path that ends on a tile connected at every end starts the ball along the traced tiles; a path
// broken on the way clears the ball's waypoints.
#include <functional>

namespace game {

class GameManager;
class Tile;

class PathTracer {
public:
    /// Starts a trace (nothing once the goal is reached).
    static void CheckPathCompleted(GameManager& gm);
    /// The trace loop from previousTile into currentTile.
    static void CheckNextPath(GameManager& gm, Tile* previousTile, Tile* currentTile);

    /// Called when the path of pack 1, level 1 or 2 is completed: the tutorial of those levels ends.
    /// Set by the tutorial while it is shown; empty otherwise.
    static inline std::function<void()> tutorialFinished;
};

}  // namespace game
