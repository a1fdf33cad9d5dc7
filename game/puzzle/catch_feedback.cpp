/*
 * Shows a caught ghost as a puff where it stood and a copy of its picture flying to the tally's
 * icon. Catch only creates the two and queues them; Update then moves each queue on by the frame
 * time and removes what has run out. The number shown counts landings, not catches, so it follows
 * the ball's own count with a delay of one flight. A landing also restarts the tally's short
 * swell.
 */
#include "game/puzzle/catch_feedback.hpp"

#include <cmath>
#include <string>

#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/easing.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"

namespace game {
using namespace engine;

namespace {
constexpr const char* TALLY = "GhostTally";
constexpr const char* POOF_SPRITE = "tiles/catch-poof";
// The puff grows from half to one and a half times the ghost's size while it fades.
constexpr float POOF_FROM = 0.5f, POOF_TO = 1.5f;
// Drawn over the tiles, the ghosts and the ball.
constexpr int POOF_ORDER = 12;
// The flight bows upwards by this share of its length, and ends at the icon's size.
constexpr float ARC = 0.18f;
constexpr float POP_SCALE = 0.3f;

// The search begins at the element itself and climbs, so the nearest canvas wins.
Canvas* CanvasOf(const GameObject& element) {
    for (const GameObject* g = &element; g; g = g->parent())
        if (auto* c = g->GetComponent<Canvas>()) return c;
    return nullptr;
}

int CountGhostSpots() {
    return int(GameObject::FindGameObjectsWithTag("star-collectable").size());
}
}  // namespace

CatchFeedback* CatchFeedback::Find() {
    GameObject* g = GameObject::Find(TALLY);
    return g ? g->GetComponent<CatchFeedback>() : nullptr;
}

void CatchFeedback::Start() {
    // Counted once, so the total stays fixed while caught spots are switched off; the level's
    // spots must exist before this runs.
    total_ = CountGhostSpots();
    Refresh();
}

void CatchFeedback::Refresh() {
    if (TextLabel* l = label.Get()) l->SetText(std::to_string(landed_) + "/" + std::to_string(total_));
}

void CatchFeedback::Catch(const GameObject& ghost) {
    // The caller must not have removed the ghost yet, as its place and size are read here. Without
    // a picture the size is zero and no flight follows.
    const SpriteRenderer* picture = ghost.GetComponentInChildren<SpriteRenderer>(true);
    const Rect bounds =
        picture ? picture->Bounds() : Rect{ghost.GetPosition().x, ghost.GetPosition().y, 0, 0};
    const Vector3 at{bounds.Center().x, bounds.Center().y, 0};

    // The puff, in the world where the ghost stood.
    const float ghostSize = std::max(bounds.width, bounds.height);
    GameObject* poof = GameObject::Create("CatchPoof");
    poof->SetPosition({at.x, at.y, -1});
    auto& r = poof->AddComponent<SpriteRenderer>(SpriteLibrary::Get(POOF_SPRITE));
    r.sortingOrder = POOF_ORDER;
    // Given its starting size at once, so it is right even if drawn before the first StepPoofs.
    r.size = {ghostSize * POOF_FROM, ghostSize * POOF_FROM};
    poofs_.push_back({poof, ghostSize, 0});

    // The flight, on the interface canvas so that it reaches the top bar over everything.
    Canvas* canvas = CanvasOf(gameObject());
    const Camera* cam = Camera::main();
    GameObject* iconObject = icon.Get();
    if (!canvas || !cam || !iconObject || !picture) return;
    const Vector2 from = canvas->ScreenToCanvasPoint(cam->WorldToScreenPoint(at));
    // The distance from centre to corner is half the size, hence the doubling: centre (300, 400)
    // and corner (340, 450) give 80 x 100. The absolute value makes the direction of the axes
    // irrelevant.
    const Vector2 corner =
        canvas->ScreenToCanvasPoint(cam->WorldToScreenPoint({bounds.x + bounds.width, bounds.y, 0}));
    const Vector2 fromSize{std::fabs(corner.x - from.x) * 2, std::fabs(corner.y - from.y) * 2};
    const Vector2 to = RectTransform::Of(*iconObject).CanvasRect().Center();
    GameObject* flying = GameObject::Create("FlyingGhost", &canvas->gameObject());
    auto& image = flying->AddComponent<UiImage>();
    image.sprite = picture->sprite;
    image.preserveAspect = true;
    image.raycastTarget = false;
    RectTransform& rt = RectTransform::Of(*flying);
    // With both anchors on one corner, the position is a plain canvas point and sizeDelta is the
    // full size.
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.pivot = {0.5f, 0.5f};
    rt.anchoredPosition = from;
    rt.sizeDelta = fromSize;
    flights_.push_back({flying, from, to, fromSize, 0});
}

void CatchFeedback::Update() {
    const float dt = Time::deltaTime();
    StepPoofs(dt);
    StepFlights(dt);
    if (pop_ < POP_TIME) {
        pop_ = std::min(POP_TIME, pop_ + dt);
        // Half a sine wave: the scale goes from 1 to 1.3 and back. Clamping the time to POP_TIME
        // makes the last step end at 1.
        const float s = 1 + POP_SCALE * std::sin(Mathf::PI * pop_ / POP_TIME);
        gameObject().SetLocalScale({s, s, 1});
    }
}

void CatchFeedback::StepPoofs(float dt) {
    for (size_t i = 0; i < poofs_.size();) {
        Poof& p = poofs_[i];
        GameObject* g = p.object.Get();
        p.elapsed += dt;
        // Erasing shifts the next entry into this index, so i moves on only for an entry that is
        // kept; p is invalid after the erase.
        if (!g || p.elapsed >= POOF_TIME) {
            if (g) Destroy(g);
            poofs_.erase(poofs_.begin() + long(i));
            continue;
        }
        const float t = p.elapsed / POOF_TIME;
        if (auto* r = g->GetComponent<SpriteRenderer>()) {
            // Growth is fast at first and fading slow: halfway through, the puff is 1.25 times the
            // ghost's size at 0.75 opacity.
            const float side = p.size * Mathf::Lerp(POOF_FROM, POOF_TO, Evaluate(Ease::OutQuad, t));
            r->size = {side, side};
            r->color.a = 1 - t * t;
        }
        ++i;
    }
}

void CatchFeedback::StepFlights(float dt) {
    Vector2 iconSize{};
    if (GameObject* iconObject = icon.Get()) {
        const Rect r = RectTransform::Of(*iconObject).CanvasRect();
        iconSize = {r.width, r.height};
    }
    for (size_t i = 0; i < flights_.size();) {
        Flight& f = flights_[i];
        GameObject* g = f.object.Get();
        f.elapsed += dt;
        // A flight whose object is already gone counts as landed too, so its ghost is not lost
        // from the tally.
        if (!g || f.elapsed >= FLIGHT_TIME) {
            if (g) Destroy(g);
            flights_.erase(flights_.begin() + long(i));
            ++landed_;
            pop_ = 0;
            Refresh();
            continue;
        }
        const float t = Evaluate(Ease::InOutQuad, f.elapsed / FLIGHT_TIME);
        const Vector2 line = f.to - f.from;
        const Vector2 bow{-line.y, line.x};  // a quarter turn: the arc leans to one side of the line
        // Zero at both ends and ARC in the middle, so the path still starts and ends exactly on
        // its points.
        const float lift = ARC * 4 * t * (1 - t);
        RectTransform& rt = RectTransform::Of(*g);
        // The sign makes the bow's y part negative whichever way the ghost flies. For a line of
        // (300, -400) the middle is moved by (-72, -54), which is 90 long, 0.18 of the 500.
        rt.anchoredPosition = f.from + line * t + bow * lift * (line.x >= 0 ? -1.f : 1.f);
        // Without an icon to measure, the picture keeps its starting size.
        const Vector2 end = iconSize.x > 0 ? iconSize : f.fromSize;
        rt.sizeDelta = {Mathf::Lerp(f.fromSize.x, end.x, t), Mathf::Lerp(f.fromSize.y, end.y, t)};
        ++i;
    }
}

}  // namespace game
