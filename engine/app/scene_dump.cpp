/*
 * Walks a scene from its roots down and builds one JSON object per game object, with its children
 * nested inside. Objects with a rect on a canvas get extra fields, measured through the same
 * transforms, canvas groups and event system that the running interface uses. The result therefore
 * describes the moment of the call, and whether a press arrives depends on what lies in front at
 * that time.
 */
#include "engine/app/scene_dump.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_receiver.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_image.hpp"

namespace engine {
namespace {

// Keeps one decimal: 12.34 becomes 123.4, then 123, then 12.3.
float Round1(float v) { return std::round(v * 10) / 10; }

// Maps all four corners, since after a turn any of them can be the outermost. A 100 by 50 rect
// turned by 90 degrees at scale 1 gives bounds 50 wide and 100 high.
Rect ScreenBounds(const RectTransform& rt) {
    const Rect r = rt.Rect();
    const Transform2D toScreen = rt.LocalToScreen();
    const Vector2 corners[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}};
    Vector2 lo = toScreen.Apply(corners[0]), hi = lo;
    for (const Vector2& c : corners) {
        const Vector2 p = toScreen.Apply(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool IsAtOrBelow(const GameObject* o, const GameObject& ancestor) {
    for (; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

// Asks the event system what is topmost at the centre. An object without a button or receiver
// passes if the hit is itself or a descendant; one with a handler must also be the object the
// press is delivered to, which a nested handler could be instead.
bool TakesPresses(const GameObject& g, const Rect& bounds) {
    const EventSystem* events = EventSystem::Instance();
    if (!events || !g.activeInHierarchy()) return false;
    const Vector2 centre = bounds.Center();
    const Graphic* hit = events->RaycastTopmost(centre);
    if (!hit || !IsAtOrBelow(&hit->gameObject(), g)) return false;
    const bool handles = g.GetComponent<Button>() || g.GetComponent<PointerReceiver>();
    if (!handles) return true;
    if (EventSystem::PressTargetOf(*hit) != &g) return false;
    const Button* button = g.GetComponent<Button>();
    return !button || (button->interactable && CanvasGroup::At(g).interactable);
}

void AddInterfaceFields(const GameObject& g, nlohmann::json& j) {
    const auto* rt = g.GetComponent<RectTransform>();
    // The canvas object itself and rects outside a canvas get no interface fields.
    if (!rt || g.GetComponent<Canvas>() || !rt->canvas()) return;
    const Rect b = ScreenBounds(*rt);
    j["screenRect"] = {Round1(b.x), Round1(b.y), Round1(b.width), Round1(b.height)};
    // The order decides for objects with several components: a button that also carries an image
    // is reported as "button".
    j["kind"] = g.GetComponent<Button>()          ? "button"
                : g.GetComponent<TextLabel>()     ? "text"
                : g.GetComponent<UiImage>()       ? "image"
                                                  : "element";
    j["shown"] = g.activeInHierarchy() && CanvasGroup::At(g).alpha > 0;
    for (const PointerReceiver* r : g.GetComponents<PointerReceiver>())
        if (r->enabled() && r->receivesDrag) j["scrolls"] = true;
    j["takesPresses"] = TakesPresses(g, b);
    if (auto* label = const_cast<TextLabel*>(g.GetComponent<TextLabel>())) {
        // The element's own scale and its parents' count too, as they do when it is drawn.
        const Vector2 scale = rt->LocalToScreen().Scale();
        const Vector2 size = label->TextSize();
        // A resolved size of 40 under a scale of 0.5 is reported as 20. The absolute value keeps a
        // mirrored element's size positive.
        j["fontSize"] = Round1(float(label->ResolvedFontSize()) * std::fabs(scale.y));
        j["textSize"] = {Round1(size.x * std::fabs(scale.x)), Round1(size.y * std::fabs(scale.y))};
    }
}

nlohmann::json ObjectToJson(const GameObject& g) {
    const Vector3 p = g.GetPosition();
    nlohmann::json j = {{"name", g.name()}, {"tag", g.tag()}, {"active", g.activeInHierarchy()},
                        {"position", {p.x, p.y, p.z}}};
    if (const TextLabel* label = g.GetComponent<TextLabel>()) j["text"] = label->text();
    AddInterfaceFields(g, j);
    nlohmann::json children = nlohmann::json::array();
    for (auto& ch : g.children()) children.push_back(ObjectToJson(*ch));
    // A leaf has no "children" key, so readers must allow for its absence.
    if (!children.empty()) j["children"] = std::move(children);
    return j;
}
}  // namespace

nlohmann::json SceneToJson(const Scene& scene) {
    nlohmann::json objects = nlohmann::json::array();
    for (auto& g : scene.roots()) objects.push_back(ObjectToJson(*g));
    return {{"scene", scene.name()}, {"screen", {Screen::width(), Screen::height()}},
            {"objects", std::move(objects)}};
}

}  // namespace engine
