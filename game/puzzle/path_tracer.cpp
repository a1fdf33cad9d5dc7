#include "game/puzzle/path_tracer.hpp"

#include "engine/core/game_object.hpp"
#include "game/core/game_manager.hpp"
#include "game/puzzle/ball.hpp"
#include "game/puzzle/connection_point.hpp"
#include "game/puzzle/tile.hpp"
#include "game/shell/sound_manager.hpp"

namespace game {
using namespace engine;

namespace {
Tile* ConnectedThrough(const Ref<GameObject>& end) {
    GameObject* g = end.Get();
    if (!g) return nullptr;
    const ConnectionPoint* cp = g->GetComponent<ConnectionPoint>();
    return cp ? cp->connectedTile.Get() : nullptr;
}
}  // namespace

void PathTracer::CheckPathCompleted(GameManager& gm) {
    if (gm.goalAchieved) return;
    Ball* ball = gm.ballScript.Get();
    // A fresh trace starts from an empty list (a running ball keeps its own).
    if (ball && !ball->move) ball->ClearWaypoints();
    Tile* start = gm.startTile.Get();
    Tile* c = start ? ConnectedThrough(start->connectionPoint1) : nullptr;
    if (c) CheckNextPath(gm, start, c);
    else if (ball) ball->ClearWaypoints();
}

void PathTracer::CheckNextPath(GameManager& gm, Tile* previousTile, Tile* currentTile) {
    Ball* ball = gm.ballScript.Get();
    // Each end holds one contact and a tile has at most two ends, so the walk cannot branch; the bound
    // only guards against a layout whose ends form a ring.
    for (int guard = 0; currentTile && guard < 1024; ++guard) {
        if (!currentTile->IsConnected()) {
            if (ball) ball->ClearWaypoints();
            return;
        }
        Tile* a = ConnectedThrough(currentTile->connectionPoint1);
        Tile* b = nullptr;
        if (!currentTile->isStartTile && !currentTile->isGoalTile) b = ConnectedThrough(currentTile->connectionPoint2);
        Tile* next = a != previousTile ? a : nullptr;
        if (b && b != previousTile) next = b;
        if (ball) ball->AddWaypoint(&currentTile->gameObject());
        if (!next) {
            if (ball && !ball->move) {
                ball->move = true;
                if (GameManager::currentPack == 1 && (GameManager::currentLevel == 1 || GameManager::currentLevel == 2) &&
                    tutorialFinished)
                    tutorialFinished();
                gm.targetTile = nullptr;
                if (SoundManager* s = SoundManager::instance) s->PlaySound(s->pathCompletedSound);
            }
            return;
        }
        previousTile = currentTile;
        currentTile = next;
    }
    if (ball) ball->ClearWaypoints();
}

}  // namespace game
