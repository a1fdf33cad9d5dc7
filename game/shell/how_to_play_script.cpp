/*
 * Runs a guided lesson in which a hand glides from a tile to its goal cell while colliders stay on
 * only for the current move. BuildHowToPlay fills the instruction list and then activates the
 * object, whose Awake runs ResetLevel; that looks up the scene objects and schedules HelperLevel1,
 * which starts the PlayAnimation routine. The routine moves nextId on through SwitchTile when a
 * tile arrives. The PathTracer::tutorialFinished callback just sets boolFinished, and Update does
 * the clean-up.
 */
#include "game/shell/how_to_play_script.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/sprite/sprite.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/game_manager.hpp"
#include "game/puzzle/path_tracer.hpp"
#include "game/shell/pop_up_flags.hpp"

namespace game {
using namespace engine;

namespace {

// Turns the touch-and-contact areas of an object on or off.
void TakeTouches(GameObject& g, bool on) {
    for (Collider2D* c : g.GetComponents<Collider2D>()) c->SetEnabled(on);
}

}  // namespace

void HowToPlayScript::Awake() {
    if (!instance) instance = this;
    ResetLevel();
}

void HowToPlayScript::OnDestroy() {
    // Only the registered instance clears the shared pointer and the callback, so destroying a
    // second script leaves the first one's in place.
    if (instance == this) {
        instance = nullptr;
        PathTracer::tutorialFinished = nullptr;
    }
}

void HowToPlayScript::ResetLevel() {
    tiles = GameObject::Find("Tiles");
    // The cells are children of the board object that holds the tiles, after its first child (the
    // one the tiles hang from): the object tagged "Board" above "Tiles".
    board = nullptr;
    // There is no break, so the walk goes up to the root and the topmost ancestor tagged "Board"
    // wins. Without one, the direct parent of "Tiles" is used.
    for (GameObject* g = tiles ? tiles->parent() : nullptr; g; g = g->parent())
        if (g->CompareTag("Board")) board = g;
    if (!board && tiles) board = tiles->parent();
    hand = gameObject().GetChild(0);
    ball = GameObject::FindWithTag("Player");
    nextId = 0;
    if (instructionSequenceStruct.empty()) {
        Log::Error("tutorial of " + gameObject().scene()->name() + " has no instruction");
        return;
    }
    currentTile = instructionSequenceStruct.front().tile;
    stars.clear();
    for (GameObject* s : GameObject::FindGameObjectsWithTag("star-collectable")) stars.push_back(s);
    Invoke(FIRST_CYCLE_DELAY, [this] { HelperLevel1(); });
    if (hand) hand->SetActive(true);
    boolInstructionEnd = false;
    PopUpFlags::SetLevel1Shown(false);
    // The callback is static and can outlive this object, so it holds a Ref and tests it instead
    // of capturing this.
    Ref<HowToPlayScript> self(this);
    PathTracer::tutorialFinished = [self] {
        if (self) self->boolFinished = true;
    };
}

void HowToPlayScript::HelperLevel1() {
    // This runs FIRST_CYCLE_DELAY after the reset, and the object may have been hidden or disabled
    // by then.
    if (isActiveAndEnabled()) StartCoroutine(PlayAnimation(), "tutorial hand");
}

void HowToPlayScript::GateCells(const InstructionSequenceStruct& s) {
    if (!board) return;
    // Starts at 1 because child 0 is not a cell. With currentId 3 and targetId 7, children 3 and 7
    // take touches and the other cells do not.
    for (int i = 1; i < board->ChildCount(); ++i)
        TakeTouches(*board->GetChild(i), i == s.currentId || i == s.targetId);
}

void HowToPlayScript::GateTiles(const InstructionSequenceStruct& s) {
    if (!tiles) return;
    const std::string name = s.tile ? s.tile->name() : std::string();
    // Tiles are compared by name, not by identity, so children sharing the name all stay enabled.
    for (int i = 0; i < tiles->ChildCount(); ++i)
        TakeTouches(*tiles->GetChild(i), tiles->GetChild(i)->name() == name);
}

Routine HowToPlayScript::PlayAnimation() {
    for (;;) {
        // Without a board there are no target cells, so the routine ends here instead of cycling.
        if (nextId >= int(instructionSequenceStruct.size()) || !board) co_return;
        const InstructionSequenceStruct& s = instructionSequenceStruct[size_t(nextId)];
        currentTile = s.tile;
        targetTile = board->GetChild(s.targetId);
        // Gating for the first move is applied again on each cycle until nextId leaves 0; later
        // moves are gated once, by SwitchTile.
        if (nextId == 0) {
            GateCells(s);
            // The tiles' own areas only: their track ends must keep their contacts for the tracing.
            for (const auto& star : stars)
                if (star) TakeTouches(*star, false);
            GateTiles(s);
        }
        GameObject* h = hand.Get();
        GameObject* from = currentTile.Get();
        GameObject* to = targetTile.Get();
        if (h && from && to) {
            h->SetActive(true);
            // A glide left from the previous cycle would pull against the new one, so it is
            // stopped before the hand is put back at the tile.
            TweenManager::Instance().KillAll(*h);
            h->SetPosition(from->GetPosition() + handOffset);
            TweenMove(*h, to->GetPosition() + handOffset, CYCLE_SECONDS);
            const Vector3 a = from->GetPosition(), b = to->GetPosition();
            // Arrival is judged in x and y only, within 0.1: a tile at x 1.95 for a cell at x 2.0
            // is 0.05 off and counts. The last instruction never switches, so its hand keeps
            // gliding until the goal is achieved or the tutorial is hidden.
            if (std::fabs(a.x - b.x) < 0.1f && std::fabs(a.y - b.y) < 0.1f &&
                nextId + 1 < int(instructionSequenceStruct.size()))
                SwitchTile();
        }
        co_await Wait(CYCLE_SECONDS);
        if (GameManager::instance && GameManager::instance->goalAchieved) co_return;
    }
}

// The caller must make sure a next instruction exists, since the index is not checked here. The
// hand stays hidden for the rest of the cycle, and PlayAnimation shows it again at the new tile.
void HowToPlayScript::SwitchTile() {
    nextId = nextId + 1;
    if (hand) hand->SetActive(false);
    const InstructionSequenceStruct& s = instructionSequenceStruct[size_t(nextId)];
    GateCells(s);
    GateTiles(s);
}

void HowToPlayScript::Update() {
    if (!boolFinished) return;
    // The request is consumed first; boolInstructionEnd then lets the clean-up run once for each
    // ResetLevel.
    boolFinished = false;
    if (boolInstructionEnd) return;
    boolInstructionEnd = true;
    if (tiles)
        for (int i = 0; i < tiles->ChildCount(); ++i) TakeTouches(*tiles->GetChild(i), true);
    for (const auto& star : stars)
        if (star) TakeTouches(*star, true);
    if (board)
        for (int i = 1; i < board->ChildCount(); ++i) {
            board->GetChild(i)->SetActive(true);
            TakeTouches(*board->GetChild(i), true);
        }
    if (hand) hand->SetActive(false);
    gameObject().SetActive(false);
}

void BuildHowToPlay(const LevelLayout& layout) {
    if (layout.tutorial.empty()) return;
    GameObject* tilesObject = GameObject::Find("Tiles");
    if (!tilesObject) return;
    GameObject* root = GameObject::Create("HowToPlay");
    root->SetActive(false);  // the instructions first: the tutorial reads them when it wakes
    GameObject* hand = GameObject::Create("Hand", root);
    auto& r = hand->AddComponent<SpriteRenderer>(SpriteLibrary::Get("tutorial/hand"));
    r.sortingOrder = 40;
    auto& script = root->AddComponent<HowToPlayScript>();
    // The fingertip (the top left of the picture) rests on the centre of the tile.
    script.handOffset = {0.3f, -0.55f, -3};
    // The controller adds the board cells after the board's first child, column by column.
    for (const TutorialStep& step : layout.tutorial) {
        InstructionSequenceStruct s;
        // tileChild is an index among the children of "Tiles", while the two cell ids index the
        // board's children.
        s.tile = tilesObject->GetChild(step.tileChild);
        s.currentId = layout.BoardChildIndex(step.from);
        s.targetId = layout.BoardChildIndex(step.to);
        script.instructionSequenceStruct.push_back(s);
    }
    root->SetActive(true);
}

}  // namespace game
