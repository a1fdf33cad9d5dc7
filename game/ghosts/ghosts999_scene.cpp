#include "game/ghosts/ghosts999_scene.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/safe_area_fitter.hpp"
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

// Where the parts of the cut-scene go on the screen it is on (canvas units inside the safe area): the
// title in the top band, the start button near the bottom and the ring of ghosts between them, as wide
// as fits, so that nothing flies over the title.
struct StageLayout {
    float titleBottom = 0, buttonTop = 0;
    Vector2 centre{};  // of the ring, from the lower-left of the safe area
    float radius = 380;
};

constexpr float TITLE_TOP = 60, TITLE_HEIGHT = 240, BUTTON_Y = 0.13f, BUTTON_HEIGHT = 200, GHOST_SIZE = 220;

StageLayout LayoutFor(Vector2 area) {
    StageLayout l;
    l.titleBottom = area.y - TITLE_TOP - TITLE_HEIGHT;
    l.buttonTop = area.y * BUTTON_Y + BUTTON_HEIGHT / 2;
    l.centre = {area.x / 2, (l.titleBottom + l.buttonTop) / 2};
    const float room = std::min((l.titleBottom - l.buttonTop) / 2, area.x / 2) - GHOST_SIZE / 2 - 20;
    l.radius = std::clamp(room, 150.f, 380.f);
    return l;
}

// A motion that runs as long as its object lives: `at` gets the seconds since it began, every frame.
struct Motion : Component {
    std::function<void(float)> at;
    float delay = 0;
    float seconds = 0;
    void Update() override {
        seconds += Time::deltaTime();
        if (at && seconds >= delay) at(seconds - delay);
    }
};

Motion& AddMotion(GameObject& g, float delay, std::function<void(float)> at) {
    auto& m = g.AddComponent<Motion>();
    m.delay = delay;
    m.at = std::move(at);
    return m;
}

// The cut-scene: under a turning sunburst the ghosts swoop in to a ring and bob there, the counter runs
// up to 999 and bounces, sparkles twinkle and the title fades in above it all; at the end it asks for
// the start button.
struct CelebrationTimeline : Component {
    Ref<Ghost999CaughtScript> script;
    Ref<TextLabel> counter;
    Ref<TextLabel> title;
    Ref<GameObject> rays;
    Ref<GameObject> glow;
    std::vector<Ref<GameObject>> ghosts;
    std::vector<Ref<GameObject>> sparkles;

    void Start() override {
        Vector2 area{1080, 1920};
        if (const Canvas* c = RectTransform::Of(gameObject()).canvas()) {
            const Rect safe = c->SafeRect();
            area = {safe.width, safe.height};
        }
        const StageLayout l = LayoutFor(area);
        const Vector2 anchor{0.5f, l.centre.y / area.y};
        if (GameObject* r = rays.Get()) {
            UiFactory::Center(*r, anchor, {0, 0}, {l.radius * 3.2f, l.radius * 3.2f});
            Ref<GameObject> self(r);
            AddMotion(*r, 0, [self](float t) {
                if (self) self->SetLocalEulerAngles({0, 0, -15 * t});
            });
        }
        if (GameObject* g = glow.Get()) {
            UiFactory::Center(*g, anchor, {0, 0}, {l.radius * 2.2f, l.radius * 2.2f});
            Ref<GameObject> self(g);
            AddMotion(*g, 0, [self](float t) {
                const float k = 1 + 0.08f * std::sin(t * 2 * Mathf::PI / 3.2f);
                if (self) self->SetLocalScale({k, k, 1});
            });
        }
        if (TextLabel* c = counter.Get()) UiFactory::Center(c->gameObject(), anchor, {0, 0}, {std::min(700.f, l.radius * 1.7f), 260});
        for (size_t i = 0; i < ghosts.size(); ++i) {
            Ref<GameObject> g = ghosts[i];
            if (!g) continue;
            const float angle = float(i) * 2 * Mathf::PI / float(ghosts.size());
            const Vector2 end{l.radius * std::cos(angle), l.radius * std::sin(angle)};
            const Vector2 start{end.x * 3.2f, end.y * 3.2f + 600};
            const float arrive = 0.15f * float(i);
            TweenFloat(*g, 0, 1, 1.2f, [g, start, end, anchor](float t) {
                if (g) UiFactory::Center(*g, anchor, {start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t},
                                         {GHOST_SIZE, GHOST_SIZE});
            }).SetEase(Ease::OutQuad).SetDelay(arrive);
            // Once in the ring, each bobs gently, out of step with its neighbours.
            const float period = 1.4f + 0.15f * float(i % 3);
            AddMotion(*g, arrive + 1.25f, [g, end, anchor, period](float t) {
                if (g) UiFactory::Center(*g, anchor, {end.x, end.y + 18 * std::sin(t * 2 * Mathf::PI / period)},
                                         {GHOST_SIZE, GHOST_SIZE});
            });
        }
        for (size_t i = 0; i < sparkles.size(); ++i) {
            GameObject* sp = sparkles[i].Get();
            if (!sp) continue;
            // Scattered over the stage, away from the title band.
            const float fx = 0.08f + 0.84f * std::fmod(0.618f * float(i + 1), 1.f);
            const float fy = (l.buttonTop + (l.titleBottom - l.buttonTop) * std::fmod(0.382f * float(i + 2), 1.f)) / area.y;
            UiFactory::Center(*sp, {fx, fy}, {0, 0}, {60 + 20 * float(i % 3), 60 + 20 * float(i % 3)});
            sp->SetLocalScale({0, 0, 1});
            Ref<GameObject> self(sp);
            const float period = 1.4f + 0.3f * float(i % 4);
            AddMotion(*sp, 0.2f * float(i), [self, period](float t) {
                const float k = 0.5f - 0.5f * std::cos(t * 2 * Mathf::PI / period);
                if (self) {
                    self->SetLocalScale({k, k, 1});
                    self->SetLocalEulerAngles({0, 0, 40 * t});
                }
            });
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
            UiFactory::Place(t->gameObject(), {0.5f, 1}, {0, -TITLE_TOP}, {std::min(980.f, area.x - 80), TITLE_HEIGHT});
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

    // The sky, and everything else inside the safe area.
    SceneCamera::CreateSky({10.8f, 19.2f});
    GameObject* safe = UiFactory::Element("SafeArea", *canvas);
    safe->AddComponent<SafeAreaFitter>();
    GameObject* stage = UiFactory::Element("CutScene", *safe);
    stage->SetActive(false);  // the timeline wakes with everything in place
    auto& timeline = stage->AddComponent<CelebrationTimeline>();
    UiImage& rays = UiFactory::Image("Rays", *stage, "ui/light-rays");
    rays.color = Color{1, 1, 1, 0.55f};
    timeline.rays = &rays.gameObject();
    UiImage& glow = UiFactory::Image("Glow", *stage, "ui/glow");
    timeline.glow = &glow.gameObject();
    for (int i = 0; i < 10; ++i) {
        UiImage& sparkle = UiFactory::Image("Sparkle", *stage, "ui/sparkle");
        sparkle.color = Color{1, 1, 1, 0.85f};
        timeline.sparkles.emplace_back(&sparkle.gameObject());
    }
    for (int i = 0; i < RING; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "ghosts/ghost-%02d", 1 + i * 3);
        UiImage& g = UiFactory::Image("Ghost" + std::to_string(i + 1), *stage, name);
        UiFactory::Center(g.gameObject(), {0.5f, 0.55f}, {0, 3000}, {GHOST_SIZE, GHOST_SIZE});
        g.raycastTarget = false;
        timeline.ghosts.emplace_back(&g.gameObject());
    }
    TextLabel& counter = UiFactory::Label("Counter", *stage, "0", 220, UiFactory::TEXT_GOLD, true);
    counter.SetWrap(false);
    // Drawn after the ghosts, so that nothing ever covers it.
    TextLabel& title = UiFactory::Label("Title", *stage, UiFactory::Text("Ghost999Title"), 84, UiFactory::TEXT_LIGHT, true);
    LocalizedTextLabel::Attach(title, "Ghost999Title");
    timeline.counter = &counter;
    timeline.title = &title;

    Button& start = UiFactory::PillButton("StartButton", *safe, ButtonColor::Green, "ui/icon-next",
                                          UiFactory::Text("Ghost999Start"));
    UiFactory::Center(start.gameObject(), {0.5f, BUTTON_Y}, {0, 0}, {620, BUTTON_HEIGHT});
    LocalizedTextLabel::Attach(*start.gameObject().FindChild("Label")->GetComponent<TextLabel>(), "Ghost999Start");
    start.gameObject().SetActive(false);
    Button& skip = UiFactory::PillButton("SkipButton", *safe, ButtonColor::Blue, "", UiFactory::Text("Ghost999Skip"));
    UiFactory::Place(skip.gameObject(), {1, 1}, {-40, -40}, {300, 120});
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
