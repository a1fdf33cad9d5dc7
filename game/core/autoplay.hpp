#pragma once
// Autoplay: a player for the --autoplay flag. From the furthest level reached it plays levels through the
// real pointer input, one drag for each slide and one tap for each turn of the level's stored solution,
// presses next on the completed dialog and on whatever pop-up stands in the way (after the run's last
// level too, so that the progress moves on as it does for a player), and once the next level opens prints
// "autoplay: N levels, S stars, C coins" (stars caught and coins earned in the run) and quits with 0.
// When the game's last level is among them, the run goes through the ending to the home scene and ends
// there, with " (every level done)" after the figures.
// A level that does not complete in time ends the run with a message and exit code 1.
#include <memory>

namespace engine {
class App;
}

namespace game {

class Autoplay {
public:
    /// Game seconds a level may take from the moment it accepts touch until it is won.
    static constexpr double LEVEL_TIMEOUT_SECONDS = 90;
    /// Game seconds allowed for the way from one won level to the next level's scene.
    static constexpr double ADVANCE_TIMEOUT_SECONDS = 60;

    /// Plays `levels` levels in app (installs a frame observer). levels must be at least 1.
    static void Install(engine::App& app, int levels);
};

}  // namespace game
