/*
 * Builds the title scene in code and leaves it after a short delay. BuildStartScene first makes
 * sure the persistent objects exist, then adds the camera, sprites and text. Two small components
 * do the rest once the scene runs: StartFlow asks the controller for the home scene, and Bobbing
 * keeps each ghost moving by starting a new tween whenever a period ends.
 */
#include "game/core/start_scene.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/sprite/sprite.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text_label.hpp"
#include "game/core/game_bootstrap.hpp"
#include "game/core/game_manager.hpp"
#include "game/shell/background_cover.hpp"
#include "game/shell/scene_camera.hpp"

namespace game {
namespace {
using namespace engine;

// Seconds the title stays before the home scene opens.
constexpr float START_SECONDS = 1.5f;

GameObject* AddSprite(const std::string& name, const std::string& sprite, Vector3 at, float scale, int order) {
    GameObject* g = GameObject::Create(name);
    g->SetLocalPosition(at);
    g->SetLocalScale({scale, scale, 1});
    auto& r = g->AddComponent<SpriteRenderer>();
    r.sprite = SpriteLibrary::Get(sprite);
    r.sortingOrder = order;
    return g;
}

// The label hangs from the canvas's top edge, spanning 5% to 95% of its width. `top` is the
// distance down to the label's upper edge, hence the minus sign below.
void AddLabel(GameObject& canvas, const std::string& name, const std::string& text, float top, float height,
              int size, Color color, bool bold = false) {
    GameObject* g = GameObject::Create(name, &canvas);
    RectTransform& rt = RectTransform::Of(*g);
    rt.anchorMin = {0.05f, 1};
    rt.anchorMax = {0.95f, 1};
    rt.pivot = {0.5f, 1};
    rt.anchoredPosition = {0, -top};
    rt.sizeDelta = {0, height};
    auto& label = g->AddComponent<TextLabel>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetBold(bold);
    // Text that does not fit shrinks from `size` to no less than 20.
    label.SetAutoSize(true, 20, size);
    label.color = color;
}

// A gentle bob up and down, forever.
void Float(GameObject& g, float rise, float seconds) {
    // The resting position is read once per cycle, and each step is computed from it.
    const Vector3 base = g.GetLocalPosition();
    // One full sine wave per cycle: at t = 0.25 the object is `rise` above its base, at 0.75 as
    // far below. At t = 1 it is back at the base, so the next cycle starts without a jump.
    TweenFloat(g, 0, 1, seconds, [ref = Ref<GameObject>(&g), base, rise](float t) {
        if (ref) ref->SetLocalPosition({base.x, base.y + rise * std::sin(t * 2 * Mathf::PI), base.z});
    }).SetEase(Ease::Linear);
}

struct Bobbing : Component {
    float rise = 0.25f, seconds = 3;
    void Start() override { Loop(); }
    void Loop() {
        Float(gameObject(), rise, seconds);
        Invoke(seconds, [this] { Loop(); });
    }
};
// After a short look at the title, the main menu opens.
struct StartFlow : Component {
    void Start() override {
        // The controller is looked up when the delay ends, not when it starts; without one the
        // title simply stays.
        Invoke(START_SECONDS, [] {
            if (GameManager::instance) GameManager::instance->LoadHomeScene();
        });
    }
};
}  // namespace

void BuildStartScene(Scene&) {
    EnsureGameServices();
    GameObject::Create("StartFlow")->AddComponent<StartFlow>();
    SceneCamera::Create();

    GameObject* sky = AddSprite("Background", "backgrounds/level-background", {0, 0, 5}, 1, -100);
    sky->AddComponent<BackgroundCover>();

    // A short stretch of track with its ends joined, start to goal.
    const char* pieces[] = {"tiles/start", "tiles/track-straight", "tiles/track-straight", "tiles/goal"};
    // Pieces stand 1.6 apart at x = -2.4, -0.8, 0.8 and 2.4. The ball below shares the first
    // position and a higher order, so it is drawn on the start piece.
    for (int i = 0; i < 4; ++i) AddSprite("Track", pieces[i], {-2.4f + 1.6f * float(i), -2.8f, 0}, 1, 0);
    AddSprite("Ball", "ball/ball-side", {-2.4f, -2.8f, -1}, 1, 5);

    const struct {
        const char* sprite;
        Vector3 at;
        float scale;
        float seconds;
    } ghosts[] = {{"ghosts/ghost-01", {-3.0f, 6.2f, 0}, 0.9f, 3.2f},
                  {"ghosts/ghost-02", {0.0f, 6.9f, 0}, 1.1f, 2.7f},
                  {"ghosts/ghost-03", {3.0f, 6.0f, 0}, 0.9f, 3.6f},
                  {"ghosts/ghost-25", {0.0f, -6.4f, 0}, 1.0f, 3.0f}};
    for (auto& gh : ghosts) {
        GameObject* g = AddSprite("Ghost", gh.sprite, gh.at, gh.scale, 2);
        // Set before Start reads it for the first cycle. The periods differ, from 2.7 to 3.6
        // seconds, so the ghosts drift out of step.
        g->AddComponent<Bobbing>().seconds = gh.seconds;
    }

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>().matchWidthOrHeight = 0.5f;
    const Color moon = Color::Hex(0xfff4c7), mist = Color::Hex(0xd9d4ff);
    AddLabel(*canvas, "Title", "Ghost Tracks", 520, 200, 150, moon, true);
    AddLabel(*canvas, "English", "Slide the tracks, catch the ghosts", 740, 90, 60, mist);
    AddLabel(*canvas, "Hindi", "पटरियाँ खिसकाइए, भूत पकड़िए", 840, 100, 60, mist);
    AddLabel(*canvas, "Bangla", "ট্র্যাক সরাও, ভূত ধরো", 950, 100, 60, mist);
}

}  // namespace game
