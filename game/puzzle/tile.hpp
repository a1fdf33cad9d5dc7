#pragma once
// Tile: one square tile of the board. It appears after a random delay, turns a quarter clockwise when
// asked, and flies off under gravity once the goal is reached unless it lies on the finished path.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace game {

class Tile : public engine::Component {
public:
    /// Slide speed of tiles, world units per second.
    static constexpr float movSpeed = 15;
    /// Below this height a flying tile stops for good.
    static constexpr float FALL_FLOOR = -20;

    bool isStartTile = false;
    bool isGoalTile = false;
    bool isSolid = false;
    bool isRotatable = false;
    engine::Ref<engine::GameObject> connectionPoint1;
    engine::Ref<engine::GameObject> connectionPoint2;  // absent on start, goal and solid tiles
    bool p1Connected = false;
    bool p2Connected = false;
    bool connected = false;
    bool rotating = false;
    float rotationSpeed = 900;  // degrees per second
    float rotation = 0;         // degrees, during a turn
    float targetZ = 0;          // degrees, the angle a turn ends at
    bool scaleAnim = false;
    float randomTime = 0;  // seconds before the tile shows
    float timer = 0;       // seconds waited so far
    engine::Ref<engine::Rigidbody2D> rb;

    /// The connection test: every end this tile has touches another tile's end. Kept in `connected`.
    bool IsConnected();
    /// Starts a quarter turn clockwise.
    void BeginRotation();
    /// One frame of the appearing animation.
    void ScaleAnim();
    /// Turns the pieces standing on the tile (its ghost spot) back upright after the tile turned.
    void KeepPiecesUpright();

    void Awake() override;
    void Update() override;

private:
    void SetAlpha(float alpha);
    void FlyOff();
};

}  // namespace game
