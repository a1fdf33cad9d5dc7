#pragma once
// Ball: runs the traced path from the start spot to the goal, turning its figure at bends, and catches
// the ghost on every collectable it touches. At the goal it records the level; 1.5 s later it shows
// the missed ghosts and the completed dialog.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace game {

class Ball : public engine::Component {
public:
    /// Display children of the ball: heading down, sideways (looking left), up.
    static constexpr int FIGURE_DOWN = 0;
    static constexpr int FIGURE_SIDE = 1;
    static constexpr int FIGURE_UP = 2;
    /// Seconds from the goal to the end-of-level presentation.
    static constexpr float PRESENTATION_DELAY = 1.5f;

    bool move = false;
    bool start = true;
    std::vector<engine::Ref<engine::GameObject>> waypoints;
    int targetWaypointNum = 0;
    engine::Ref<engine::GameObject> targetWaypoint;
    engine::Ref<engine::GameObject> previousWayPoint;
    engine::Ref<engine::GameObject> firstWayPoint;
    engine::Ref<engine::GameObject> currentWayPoint;
    float movSpeed = 4;  // world units per second
    float timer = 0;     // seconds since the goal

    void AddWaypoint(engine::GameObject* w) { waypoints.push_back(w); }
    void ClearWaypoints() { waypoints.clear(); }
    /// One frame of movement and facing.
    void FollowPath();
    /// Opens the missed-ghosts pop-up when fewer than three ghosts were caught (once per level).
    void GhostMissed();
    /// Shows one figure only; the side figure is mirrored when heading right.
    void ShowFigure(int child, bool headingRight = false);

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    bool finished_ = false;
};

/// The ball: tag "Player", a trigger circle, a kinematic body and the three figures.
engine::Template BuildBallTemplate();

}  // namespace game
