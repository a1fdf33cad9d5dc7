/*
 * Collects the marker objects under the hint, keeps them transparent, and lights them one at a
 * time on request. Start builds the list that the other methods index, ShowHint pays and sets
 * show, and Update then runs the reveal frame by frame until the last marker is lit. counter is
 * the next marker to light; it starts at 1 because entry 0 is the hint object itself.
 */
#include "game/puzzle/hint.hpp"

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/store/prefs_store.hpp"
#include "game/core/game_manager.hpp"
#include "game/progress/prefs_keys.hpp"
#include "game/progress/save_manager.hpp"
#include "game/services/analytics_controller.hpp"
#include "game/shell/sound_manager.hpp"

namespace game {
using namespace engine;

namespace {
// A shown marker is drawn fully opaque: at half strength it was lost against the bright tiles.
constexpr float MARKER_SHOWN_ALPHA = 1;

// Walks depth first, parent before children, so the hierarchy order becomes both the reveal order
// and the pairing with cells. An inactive child is left out with everything below it.
void Collect(GameObject& g, std::vector<Ref<GameObject>>& out) {
    for (auto& child : g.children()) {
        if (!child->activeInHierarchy()) continue;
        out.push_back(child.get());
        Collect(*child, out);
    }
}

int HintUsed(int level) {
    if (SaveManager* s = SaveManager::instance) return s->GetHintUsed(level);
    return PrefsStore::Instance().GetInt(PrefsKeys::HintUsed(level), 0);
}

void SetHintUsed(int level) {
    if (SaveManager* s = SaveManager::instance) s->SetHintUsed(level, 1);
    else PrefsStore::Instance().SetInt(PrefsKeys::HintUsed(level), 1);
}
}  // namespace

void Hint::Start() {
    show = false;
    hints.clear();
    hints.push_back(&gameObject());
    Collect(gameObject(), hints);
    for (size_t i = 1; i < hints.size(); ++i) {
        auto* r = hints[i]->GetComponent<SpriteRenderer>();
        if (!r) continue;
        r->color.a = 0;
        const std::string name = r->sprite ? r->sprite->name() : std::string();
        if (name == "hint-11" && newHintImage3) r->sprite = newHintImage3;
        else if (name == "hint-22" && newHintImage1) r->sprite = newHintImage1;
        else if (name == "hint-33" && newHintImage2) r->sprite = newHintImage2;
    }
    numHints = int(hints.size()) - 1;
}

void Hint::PlaceOnCells() {
    GameObject* grid = GameObject::Find("Tiles");
    const Vector2 w = GameManager::tileSize;
    if (!grid || w.x <= 0 || w.y <= 0) return;
    const Vector3 origin = grid->GetPosition();
    for (size_t i = 0; i < cells.size() && i + 1 < hints.size(); ++i) {
        GameObject* marker = hints[i + 1].Get();
        if (!marker) continue;
        const float z = marker->GetPosition().z;
        // Cell centres lie half a tile in from the grid's position, with rows going down: origin
        // (0, 0), tiles of 2 by 2, column 1 and row 2 give x = 1 + 2 = 3 and y = -1 - 4 = -5.
        marker->SetPosition({origin.x + w.x * 0.5f + w.x * float(cells[i].col),
                             origin.y - w.y * 0.5f - w.y * float(cells[i].row), z});
    }
}

void Hint::ShowHint() {
    const int level = GameManager::currentLevel;
    PrefsStore& store = PrefsStore::Instance();
    GameManager::hintCount = store.GetInt(PrefsKeys::HINTS, 0);
    const bool taken = HintUsed(level) == 1;
    if (GameManager::hintCount >= 1) {
        if (SoundManager* s = SoundManager::instance) s->PlaySound(s->hintSound);
        show = true;
        // Only a first showing is charged; ShowHintPath sets the taken mark once the reveal runs.
        // An empty stock still allows a repeat, through the branch below.
        if (!taken) {
            GameManager::hintCount -= 1;
            store.SetInt(PrefsKeys::HINTS, GameManager::hintCount);
            if (GameManager* gm = GameManager::instance) gm->SetHintCountText();
        }
    } else if (GameManager::hintCount == 0 && taken) {
        if (SoundManager* s = SoundManager::instance) s->PlaySound(s->hintSound);
        show = true;
    } else {
        return;
    }
    PlaceOnCells();
    if (AnalyticsController* a = AnalyticsController::instance) a->AnalyticsHintUsed(level);
}

void Hint::ShowHintPath() {
    showPath();
    SetHintUsed(GameManager::currentLevel);
}

void Hint::showPath() {
    timer += Time::deltaTime();
    // Frames add up until more than timeStep has passed, so at most one marker lights per call.
    if (!(timer > timeStep)) return;
    if (counter >= 0 && counter < int(hints.size()))
        if (GameObject* marker = hints[size_t(counter)].Get())
            if (auto* r = marker->GetComponent<SpriteRenderer>()) r->color = {1, 1, 1, MARKER_SHOWN_ALPHA};
    timer = 0;
    show = false;
    if (counter < numHints) {
        ++counter;
        show = true;
    }
}

void Hint::Reset() {
    for (auto& h : hints)
        if (GameObject* g = h.Get())
            if (auto* r = g->GetComponent<SpriteRenderer>()) r->color.a = 0;
    show = false;
    timer = 0;
    counter = 1;
}

void Hint::Update() {
    if (show) ShowHintPath();
    // A press is ignored until counter has reached numHints, so it can't cut the reveal short
    // early on.
    if (Input::GetPointerDown() && counter == numHints) Reset();
}

}  // namespace game
