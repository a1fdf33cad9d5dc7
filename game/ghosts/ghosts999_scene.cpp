#include "game/ghosts/ghosts999_scene.hpp"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/game_bootstrap.hpp"
#include "game/ghosts/ghost999_caught_script.hpp"
#include "game/shell/canvas_scale_setter.hpp"
#include "game/shell/localized_text_label.hpp"
#include "game/shell/ui_factory.hpp"
#include "game/shell/scene_camera.hpp"

namespace game {
namespace {
using namespace engine;

constexpr int RING = 8;  // ghosts that fly in around the counter

// The cut-scene: the ghosts swoop in to a ring, the counter runs up to 999 and bounces, the title
// fades in; at the end it asks for the start button.
struct CelebrationTimeline : Component {
    Ref<Ghost999CaughtScript> script;
    Ref<TextLabel> counter;
    Ref<TextLabel> title;
    std::vector<Ref<GameObject>> ghosts;

    void Start() override {
        for (size_t i = 0; i < ghosts.size(); ++i) {
            Ref<GameObject> g = ghosts[i];
            if (!g) continue;
            const float angle = float(i) * 2 * Mathf::PI / float(ghosts.size());
            const Vector2 end{380 * std::cos(angle), 380 * std::sin(angle)};
            const Vector2 start{end.x * 3.2f, end.y * 3.2f + 600};
            TweenFloat(*g, 0, 1, 1.2f, [g, start, end](float t) {
                if (g) UiFactory::Center(*g, {0.5f, 0.55f}, {start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t},
                                         {220, 220});
            }).SetEase(Ease::OutQuad).SetDelay(0.15f * float(i));
        }
        if (TextLabel* c = counter.Get()) {
            Ref<TextLabel> label = counter;
            TweenInt(c->gameObject(), 0, 999, 2.4f, [label](int n) {
                if (label) label->SetText(std::to_string(n));
            }).SetDelay(0.6f);
            Invoke(3.0f, [label] {
                if (!label) return;
                label->gameObject().SetLocalScale({1.35f, 1.35f, 1});
                TweenScale(label->gameObject(), {1, 1, 1}, 0.5f).SetEase(Ease::OutQuad);
            });
        }
        if (TextLabel* t = title.Get()) {
            Ref<TextLabel> label = title;
            const Color base = t->color;
            t->color = Color{base.r, base.g, base.b, 0};
            TweenFloat(t->gameObject(), 0, 1, 0.8f, [label, base](float a) {
                if (label) label->color = Color{base.r, base.g, base.b, base.a * a};
            }).SetDelay(3.0f);
        }
        Ref<Ghost999CaughtScript> s = script;
        Invoke(CELEBRATION_SECONDS, [s] {
            if (s) s->LetsCatchButton();
        });
    }
};
}  // namespace

void Build999GhostsScene(Scene&) {
    EnsureGameServices();
    SceneCamera::Create(Color::Hex(0x120d33));  // a darker sky for the fireworks

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>().matchWidthOrHeight = 0.5f;
    canvas->AddComponent<CanvasScaleSetter>();

    GameObject* stage = UiFactory::Element("CutScene", *canvas);
    stage->SetActive(false);  // the timeline wakes with everything in place
    UiImage& glow = UiFactory::Image("Glow", *stage, "ui/icon-star");
    UiFactory::Center(glow.gameObject(), {0.5f, 0.55f}, {0, 0}, {620, 620});
    glow.color = Color{1, 0.85f, 0.4f, 0.3f};
    glow.raycastTarget = false;
    auto& timeline = stage->AddComponent<CelebrationTimeline>();
    for (int i = 0; i < RING; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "ghosts/ghost-%02d", 1 + i * 3);
        UiImage& g = UiFactory::Image("Ghost" + std::to_string(i + 1), *stage, name);
        UiFactory::Center(g.gameObject(), {0.5f, 0.55f}, {0, 3000}, {220, 220});
        g.raycastTarget = false;
        timeline.ghosts.emplace_back(&g.gameObject());
    }
    TextLabel& counter = UiFactory::Label("Counter", *stage, "0", 220, UiFactory::TEXT_GOLD, true);
    UiFactory::Center(counter.gameObject(), {0.5f, 0.55f}, {0, 0}, {700, 260});
    TextLabel& title = UiFactory::Label("Title", *stage, UiFactory::Text("Ghost999Title"), 84, UiFactory::TEXT_LIGHT, true);
    LocalizedTextLabel::Attach(title, "Ghost999Title");
    UiFactory::Center(title.gameObject(), {0.5f, 0.82f}, {0, 0}, {980, 260});
    timeline.counter = &counter;
    timeline.title = &title;

    Button& start = UiFactory::PillButton("StartButton", *canvas, ButtonColor::Green, "ui/icon-next",
                                          UiFactory::Text("Ghost999Start"));
    UiFactory::Center(start.gameObject(), {0.5f, 0.15f}, {0, 0}, {620, 200});
    LocalizedTextLabel::Attach(*start.gameObject().FindChild("Label")->GetComponent<TextLabel>(), "Ghost999Start");
    start.gameObject().SetActive(false);
    Button& skip = UiFactory::PillButton("SkipButton", *canvas, ButtonColor::Blue, "", UiFactory::Text("Ghost999Skip"));
    UiFactory::Place(skip.gameObject(), {1, 0}, {-40, 60}, {300, 120});
    LocalizedTextLabel::Attach(*skip.gameObject().FindChild("Label")->GetComponent<TextLabel>(), "Ghost999Skip");
    skip.gameObject().SetActive(false);

    GameObject* scriptObject = GameObject::Create("Ghost999Caught");
    auto& script = scriptObject->AddComponent<Ghost999CaughtScript>();
    script.startButton = &start;
    script.skipButton = &skip;
    timeline.script = &script;
    stage->SetActive(true);
}

}  // namespace game
