#include "game/puzzle/ball.hpp"

#include <cmath>

#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/store/prefs_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/game_manager.hpp"
#include "game/ghosts/ghost_missed_panel_script.hpp"
#include "game/puzzle/catch_feedback.hpp"
#include "game/progress/prefs_keys.hpp"
#include "game/puzzle/level_completion.hpp"
#include "game/rewards/pop_up_script.hpp"
#include "game/shell/sound_manager.hpp"

namespace game {
using namespace engine;

namespace {
constexpr float ARRIVAL = 0.00001f;
// How far the side figure stands above the ball; its picture sits as far below inside it.
constexpr float SIDE_FIGURE_LIFT = 0.5f;
constexpr const char* SCENE_999 = "999GhostsScene";
constexpr const char* KEY_999_PLAYED = "999GhostScenePlayed";

void Play(Ref<AudioSource> SoundManager::*player) {
    if (SoundManager* s = SoundManager::instance) s->PlaySound(s->*player);
}

bool Near(Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) <= ARRIVAL && std::fabs(a.y - b.y) <= ARRIVAL; }
}  // namespace

void Ball::Awake() { firstWayPoint = GameObject::Find("tile_0"); }

void Ball::ShowFigure(int child, bool headingRight) {
    for (int i = 0; i < gameObject().ChildCount(); ++i) gameObject().GetChild(i)->SetActive(i == child);
    if (child == FIGURE_SIDE)
        if (GameObject* side = gameObject().GetChild(FIGURE_SIDE)) {
            side->SetLocalEulerAngles({0, headingRight ? 180.f : 0.f, 0});
            // The side figure stands half a unit up and its picture half a unit down inside it, so the
            // picture is drawn on the track. The level start lifts it only when the run starts
            // sideways: set the lift here too, or a run that starts upright rides below the rails on
            // every sideways stretch.
            side->SetLocalPosition({0, SIDE_FIGURE_LIFT, 0});
        }
}

void Ball::Update() {
    GameManager* gm = GameManager::instance;
    if (start) {
        if (GameObject* first = firstWayPoint.Get()) gameObject().SetPosition(first->GetPosition());
        start = false;
    }
    if (move) {
        if (waypoints.empty()) {
            move = false;  // nothing to run along
        } else {
            if (!targetWaypoint) targetWaypoint = waypoints[0];
            if (GameObject* hb = GameObject::Find("Hint-Button"))
                if (auto* b = hb->GetComponent<Button>()) b->interactable = false;
            FollowPath();
            GameObject* target = targetWaypoint.Get();
            if (move && target && targetWaypointNum + 1 == int(waypoints.size()) &&
                Near(gameObject().GetPosition().XY(), target->GetPosition().XY())) {
                if (gm && !gm->goalAchieved) {
                    Play(&SoundManager::goalSound);
                    gm->goalAchieved = true;
                }
                move = false;
                if (gm && !finished_) {
                    finished_ = true;
                    gm->FinishLevel();
                }
            }
        }
    }
    if (!gm || !gm->goalAchieved) return;
    if (timer < PRESENTATION_DELAY) timer += Time::deltaTime();
    if (!(timer > PRESENTATION_DELAY)) return;
    GhostMissed();
    PrefsStore& store = PrefsStore::Instance();
    if (store.GetInt(PrefsKeys::TOTAL_KILLS, 0) >= 999 && store.GetInt(KEY_999_PLAYED, 0) == 0 &&
        SceneManager::HasScene(SCENE_999)) {
        // Marked only when the scene really plays, so a build without it still shows it once later.
        store.SetInt(KEY_999_PLAYED, 1);
        // The level's dialog will not show: its coins and ghost record are stored before leaving.
        LevelCompletion::StoreRunRewards(*gm);
        SceneManager::LoadScene(SCENE_999);
    }
    gm->ShowLevelCompletedDialog(gm->stars);
}

void Ball::FollowPath() {
    GameObject* target = targetWaypoint.Get();
    if (!target) return;
    GameObject& g = gameObject();
    const Vector3 here = g.GetPosition();
    const Vector2 to = target->GetPosition().XY();
    const Vector2 d = to - here.XY();
    const float dist = d.Magnitude();
    const float step = movSpeed * Time::deltaTime();
    // Only x and y change: the ball keeps its own depth over the tiles.
    const Vector2 next = dist <= step || dist == 0 ? to : here.XY() + d * (step / dist);
    g.SetPosition({next.x, next.y, here.z});
    if (!Near(next, to)) return;

    currentWayPoint = targetWaypoint;
    previousWayPoint = targetWaypointNum == 0 ? firstWayPoint : waypoints[size_t(targetWaypointNum - 1)];
    if (targetWaypointNum < int(waypoints.size()) - 1) ++targetWaypointNum;
    targetWaypoint = waypoints[size_t(targetWaypointNum)];
    if (targetWaypoint == waypoints[0] || !previousWayPoint) return;

    const Vector3 T = targetWaypoint->GetPosition();
    const Vector3 P = previousWayPoint->GetPosition();
    const Vector3 C = currentWayPoint->GetPosition();
    if (T.x == P.x || T.y == P.y) return;  // straight on
    const bool level = T.y == C.y || std::fabs(T.y - C.y) < 0.1f;
    const bool plumb = T.x == C.x || std::fabs(T.x - C.x) < 0.1f;
    if (level) {
        if (T.x < C.x) ShowFigure(FIGURE_SIDE, false);
        else if (T.x > C.x) ShowFigure(FIGURE_SIDE, true);
        return;
    }
    if (!plumb) return;
    if (T.y > C.y) ShowFigure(FIGURE_UP);
    else if (T.y < C.y) ShowFigure(FIGURE_DOWN);
}

void Ball::OnTriggerEnter2D(Collider2D& other) {
    GameObject& spot = other.gameObject();
    GameManager* gm = GameManager::instance;
    if (!spot.CompareTag("star-collectable") || !gm || gm->goalAchieved) return;
    if (GameObject* ghost = spot.GetChild(0)) {
        if (CatchFeedback* feedback = CatchFeedback::Find()) feedback->Catch(*ghost);
        gm->collectedGhostList.push_back(ghost);
    }
    spot.SetActive(false);
    gm->stars += 1;
    Play(&SoundManager::scoreSound);
}

void Ball::GhostMissed() {
    GameManager* gm = GameManager::instance;
    PopUpScript* pop = PopUpScript::instance;
    if (!gm || !pop) return;
    if (gm->collectedGhostList.size() > 2 || pop->boolGhostCaughtPopUp) return;
    pop->boolGhostCaughtPopUp = true;
    GameObject* canvasObject = GameObject::Find("Canvas");
    if (!canvasObject || !pop->ghostMissedPopUp) return;
    // The canvas of pop-ups draws over everything else.
    if (auto* canvas = canvasObject->GetComponent<Canvas>()) canvas->sortingOrder = 100;
    GameObject* copy = Instantiate(pop->ghostMissedPopUp, canvasObject);
    if (!copy) return;
    if (auto* panel = copy->GetComponentInChildren<GhostMissedPanelScript>(true)) panel->ShowMissedGhosts(*gm);
}

Template BuildBallTemplate() {
    return [](GameObject* parent) {
        GameObject* root = GameObject::Create("Ball", parent);
        root->SetTag("Player");
        root->SetActive(false);  // the parts first, then wake it
        auto& circle = root->AddComponent<CircleCollider2D>(0.3f);
        circle.isTrigger = true;
        root->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
        const char* figures[] = {"ball/ball-down", "ball/ball-side", "ball/ball-up"};
        const char* names[] = {"down", "side", "up"};
        for (int i = 0; i < 3; ++i) {
            GameObject* f = GameObject::Create(names[i], root);
            // The level build lifts the sideways figure half a unit above the ball (a figure drawn
            // standing on the track); ours is drawn round the ball's centre, so its picture sits half a
            // unit lower inside the figure and ends up on the track.
            GameObject* picture = GameObject::Create("picture", f);
            if (i == Ball::FIGURE_SIDE) picture->SetLocalPosition({0, -SIDE_FIGURE_LIFT, 0});
            auto& r = picture->AddComponent<SpriteRenderer>(SpriteLibrary::Get(figures[i]));
            r.sortingOrder = 10;
            f->SetActive(i == Ball::FIGURE_SIDE);
        }
        root->AddComponent<Ball>();
        root->SetActive(true);
        return root;
    };
}

}  // namespace game
