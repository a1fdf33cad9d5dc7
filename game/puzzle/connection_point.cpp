/*
 * Turns trigger contacts into connection state: entering another track end records that end's tile
 * and raises the owning tile's flag for this end, and leaving clears both. Awake finds the owning
 * tile first, on the parent object.
 */
#include "game/puzzle/connection_point.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "game/puzzle/tile.hpp"

namespace game {

void ConnectionPoint::Awake() {
    if (engine::GameObject* p = gameObject().parent()) parentTile = p->GetComponent<Tile>();
}

void ConnectionPoint::SetEndFlag(bool on) {
    Tile* tile = parentTile.Get();
    if (!tile) return;
    // The object's own name picks the flag; any other name changes neither.
    if (gameObject().name() == END_1) tile->p1Connected = on;
    else if (gameObject().name() == END_2) tile->p2Connected = on;
}

void ConnectionPoint::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& g = other.gameObject();
    if (!g.CompareTag(TAG)) return;
    engine::GameObject* otherTile = g.parent();
    connectedTile = otherTile ? otherTile->GetComponent<Tile>() : nullptr;
    SetEndFlag(true);
}

void ConnectionPoint::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag(TAG)) return;
    // One contact is remembered; ending any clears it.
    connectedTile = nullptr;
    SetEndFlag(false);
}

}  // namespace game
