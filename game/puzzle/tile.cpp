/*
 * Drives a board tile through its life, one frame at a time. Awake shrinks and hides ordinary
 * tiles, and Update then waits out a random delay, grows them, throws them off once the goal is
 * reached, advances a turn and finally rights the ghosts. Other code starts a turn with
 * BeginRotation and watches rotating to see it end. IsConnected stores its answer in connected,
 * which FlyOff reads to decide which tiles stay, so it must have run before the goal is declared.
 */
#include "game/puzzle/tile.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/game_manager.hpp"
#include "game/puzzle/connection_point.hpp"

namespace game {
using namespace engine;

void Tile::SetAlpha(float alpha) {
    if (auto* r = gameObject().GetComponent<SpriteRenderer>()) r->color = {1, 1, 1, alpha};
}

void Tile::Awake() {
    rb = gameObject().GetComponent<Rigidbody2D>();
    if (!isStartTile && !isGoalTile) {
        SetAlpha(0);
        randomTime = Random::Range(0.2f, 0.6f);
        gameObject().SetLocalScale({0.1f, 0.1f, 0.1f});
    }
    if (!isSolid) {
        connectionPoint1 = gameObject().FindChild(ConnectionPoint::END_1);
        if (!isStartTile && !isGoalTile) connectionPoint2 = gameObject().FindChild(ConnectionPoint::END_2);
    }
}

bool Tile::IsConnected() {
    // Start and goal tiles have a single end, so p2Connected counts only where a second end was
    // found.
    connected = connectionPoint2 ? (p1Connected && p2Connected) : p1Connected;
    return connected;
}

void Tile::BeginRotation() {
    rotation = gameObject().GetLocalEulerAngles().z;
    targetZ = rotation - 90;
    rotating = true;
}

// Growing from 0.1 at 3 per second takes about 0.3 seconds; the frame after reaching 1 or more
// sets the scale to exactly 1.
void Tile::ScaleAnim() {
    GameObject& g = gameObject();
    const Vector3 s = g.GetLocalScale();
    if (s.x < 1) {
        const float grow = 3 * Time::deltaTime();
        g.SetLocalScale({s.x + grow, s.y + grow, s.z + grow});
    } else {
        g.SetLocalScale({1, 1, 1});
        scaleAnim = false;
    }
}

void Tile::FlyOff() {
    Rigidbody2D* body = rb.Get();
    if (auto* box = gameObject().GetComponent<BoxCollider2D>()) box->isTrigger = true;
    // Runs every frame after the goal, but the switch to Dynamic makes this test fail next time,
    // so the impulse is given once.
    if (!connected && body->bodyType == RigidbodyType2D::Kinematic && !isStartTile && !isGoalTile) {
        if (auto* r = gameObject().GetComponent<SpriteRenderer>()) r->sortingOrder = 20;
        body->bodyType = RigidbodyType2D::Dynamic;
        const float rx = Random::Range(2.f, 6.f);
        const float ry = Random::Range(4.f, 8.f);
        // Up, and towards the vertical centre line.
        body->AddForce({gameObject().GetPosition().x > 0 ? -rx : rx, ry}, ForceMode2D::Impulse);
        body->AddTorque(360, ForceMode2D::Impulse);
    }
    const Vector3 p = gameObject().GetPosition();
    if (p.y < FALL_FLOOR) {
        gameObject().SetPosition({p.x, FALL_FLOOR, p.z});
        // A null rb stops Update from calling FlyOff again and tells TileSlider that this tile no
        // longer occupies a cell.
        Destroy(body);
        rb = nullptr;
    }
}

void Tile::Update() {
    const float dt = Time::deltaTime();
    const float sx = gameObject().GetLocalScale().x;
    if (!scaleAnim && sx < 1) timer += dt;
    if (randomTime < timer && sx < 1 && !scaleAnim) {
        scaleAnim = true;
        SetAlpha(1);
    }
    if (!isStartTile && !isGoalTile && scaleAnim) ScaleAnim();

    if (GameManager::instance && GameManager::instance->goalAchieved && rb) FlyOff();

    if (rotating) {
        GameObject& g = gameObject();
        Vector3 e = g.GetLocalEulerAngles();
        const float step = dt * rotationSpeed;
        // At 900 degrees per second and a 0.02 second frame the step is 18: a turn from 90 to 0
        // shows 72, 54, 36, 18, then lands exactly on targetZ without overshooting.
        if (targetZ < rotation - step) {
            rotation -= step;
            e.z = rotation;
        } else {
            e.z = targetZ;
            rotating = false;
        }
        g.SetLocalEulerAngles(e);
    }
    KeepPiecesUpright();
}

void Tile::KeepPiecesUpright() {
    // Ghosts ride on their tile's spot: they move with the tile but never turn with it.
    for (auto& child : gameObject().children()) {
        if (!child->CompareTag("star-collectable")) continue;
        // With the tile at 90 and the ghost's local angle 0, tilt is 90 and the local angle
        // becomes -90, which cancels the turn.
        const float tilt = child->GetRotation();
        if (tilt == 0) continue;
        Vector3 e = child->GetLocalEulerAngles();
        e.z -= tilt;
        child->SetLocalEulerAngles(e);
    }
}

}  // namespace game
