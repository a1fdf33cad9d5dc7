#include "game/puzzle/tile_slider.hpp"

#include <cmath>
#include <cstdlib>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/event_system.hpp"
#include "game/core/game_manager.hpp"
#include "game/puzzle/ball.hpp"
#include "game/puzzle/connection_point.hpp"
#include "game/puzzle/path_tracer.hpp"
#include "game/puzzle/tile.hpp"
#include "game/shell/sound_manager.hpp"

namespace game {
using namespace engine;

namespace {
constexpr float SAME_SPOT = 0.00001f;

bool BallMoving(const GameManager& gm) { return gm.ballScript && gm.ballScript->move; }

// Whether a tile other than `moving` stands on the cell centred at `cell`, or is on its way there. A
// tile still growing in has a small collider, so the board's cell collider under the pointer says
// nothing about the cell being free: the tiles' own places decide.
bool CellTaken(const GameManager& gm, Vector3 cell, const Tile& moving) {
    const Vector2 half = GameManager::tileSize * 0.5f;
    for (const Ref<Tile>& t : gm.tiles) {
        const Tile* other = t.Get();
        if (!other || other == &moving || !other->rb) continue;  // a tile without a body has flown off
        const Vector3 p = other->gameObject().GetPosition();
        if (std::fabs(p.x - cell.x) < half.x && std::fabs(p.y - cell.y) < half.y) return true;
    }
    return false;
}

bool PartOfTile(const GameObject& g) {
    // Track ends carry the tag "connection_point"; their names are accepted as tags too.
    return g.CompareTag("star-collectable") || g.CompareTag(ConnectionPoint::TAG) ||
           g.CompareTag(ConnectionPoint::END_1) || g.CompareTag(ConnectionPoint::END_2);
}
}  // namespace

Collider2D* TileSlider::PickAtPointer(const GameManager& gm) {
    const Camera* cam = gm.camera ? gm.camera.Get() : Camera::main();
    if (!cam || !Physics2D::Exists()) return nullptr;
    const Vector3 world = cam->ScreenToWorldPoint(Input::PointerPosition());
    return Physics2D::Instance().OverlapPoint(world.XY());
}

int TileSlider::ColumnOf(const GameManager& gm, float x) {
    return int(std::floor((x - gm.boardInitX) / GameManager::tileSize.x));
}

int TileSlider::RowOf(const GameManager& gm, float y) {
    return int(std::floor((y + gm.boardInitY) / GameManager::tileSize.y));
}

Tile* TileSlider::GetTileClicked(GameManager& gm) {
    const Camera* cam = gm.camera ? gm.camera.Get() : Camera::main();
    if (!cam || !Physics2D::Exists()) return nullptr;
    const Vector3 world = cam->ScreenToWorldPoint(Input::PointerPosition());
    // The ball rests on the start tile and ghosts sit on tiles: the pick looks through what is not a
    // tile or a part of one, nearest first, so a press on the start tile still holds it.
    for (Collider2D* hit : Physics2D::Instance().OverlapPointAll(world.XY())) {
        GameObject& g = hit->gameObject();
        GameObject* tileObject = nullptr;
        if (g.CompareTag("Tile")) tileObject = &g;
        else if (PartOfTile(g)) tileObject = g.parent();
        else if (g.CompareTag("BoardCollider")) return nullptr;
        Tile* tile = tileObject ? tileObject->GetComponent<Tile>() : nullptr;
        if (!tile) continue;
        // A tile whose own area is switched off (the tutorial's other tiles) takes no touch, not even
        // through its track ends.
        if (const auto* box = tileObject->GetComponent<BoxCollider2D>(); box && !box->enabled()) return nullptr;
        const Vector3 p = tileObject->GetPosition();
        gm.tileX = ColumnOf(gm, p.x);
        gm.tileY = RowOf(gm, p.y);
        return tile;
    }
    return nullptr;
}

void TileSlider::CheckClickPosition(GameManager& gm) {
    Collider2D* hit = PickAtPointer(gm);
    if (!hit || !hit->gameObject().CompareTag("BoardCollider")) return;
    const Vector3 cell = hit->gameObject().GetPosition();
    gm.moveToX = ColumnOf(gm, cell.x);
    gm.moveToY = RowOf(gm, cell.y);
    Tile* held = gm.targetTile.Get();
    if (!held || gm.boardState != GameManager::NO_MOVE) return;
    if (CellTaken(gm, cell, *held)) return;
    gm.startSwipe = true;
    if (gm.tileY == gm.moveToY && std::abs(gm.tileX - gm.moveToX) == 1)
        gm.boardState = gm.tileX == gm.moveToX + 1 ? GameManager::MOV_LEFT : GameManager::MOV_RIGHT;
    if (gm.tileX == gm.moveToX && std::abs(gm.tileY - gm.moveToY) == 1)
        gm.boardState = gm.tileY == gm.moveToY + 1 ? GameManager::MOV_DOWN : GameManager::MOV_UP;
    gm.targetPosition = {cell.x, cell.y, held->gameObject().GetPosition().z};
}

void TileSlider::UpdateLevel(GameManager& gm) {
    if (!gm.boolTouchActive) return;
    if (Input::GetPointerDown() && gm.boardState == GameManager::NO_MOVE && !BallMoving(gm) && !gm.goalAchieved) {
        // A press on the interface (the hint button, a dialog) is not a press on the board.
        const EventSystem* ui = EventSystem::Instance();
        gm.targetTile = ui && ui->IsPointerOverUI() ? nullptr : GetTileClicked(gm);
    }
    if (Input::GetPointerUp()) {
        if (Tile* held = gm.targetTile.Get(); held && gm.boardState == GameManager::NO_MOVE) {
            Tile* t = GetTileClicked(gm);
            if (t == held && held->isRotatable && !BallMoving(gm) && !gm.startSwipe) {
                if (!held->rotating) held->BeginRotation();
                gm.boardState = GameManager::ROTATE;
            } else {
                gm.targetTile = nullptr;
            }
        }
        gm.startSwipe = false;
    }
    if (gm.targetTile) CheckClickPosition(gm);
    if (gm.boardState == GameManager::NO_MOVE) return;
    if (gm.boardState >= GameManager::MOV_RIGHT && gm.boardState <= GameManager::MOV_DOWN) {
        if (Tile* held = gm.targetTile.Get()) {
            if (held->isStartTile || held->isGoalTile) {
                gm.boardState = GameManager::NO_MOVE;
                gm.targetTile = nullptr;
                FinishMove(gm);
            } else {
                MoveTile(gm, *held);
            }
        }
    }
    if (gm.boardState == GameManager::ROTATE) {
        for (const Ref<Tile>& t : gm.tiles)
            if (t && t->rotating) return;
        FinishMove(gm);
    }
}

void TileSlider::MoveTile(GameManager& gm, Tile& tile) {
    GameObject& g = tile.gameObject();
    const Vector3 here = g.GetPosition();
    const Vector3 to = gm.targetPosition;
    const Vector3 d = to - here;
    const float dist = d.Magnitude();
    if (dist > SAME_SPOT) {
        const float step = Tile::movSpeed * Time::deltaTime();
        g.SetPosition(dist <= step ? to : here + d * (step / dist));
        return;
    }
    // Arrived a frame ago, so the contacts of the new cell are in place.
    gm.tileX = ColumnOf(gm, here.x);
    gm.tileY = RowOf(gm, here.y);
    FinishMove(gm);
}

void TileSlider::FinishMove(GameManager& gm) {
    gm.boardState = GameManager::NO_MOVE;
    if (!gm.startSwipe) gm.targetTile = nullptr;
    if (SoundManager* s = SoundManager::instance) s->PlaySound(s->moveTileSound);
    // A turn may have ended in this frame's updates, after the physics step: bring the track ends'
    // contacts up to the final angle before tracing.
    if (Physics2D::Exists()) Physics2D::Instance().SyncContacts();
    PathTracer::CheckPathCompleted(gm);
}

}  // namespace game
