#include "game/rewards/home_scene.hpp"
#include "game/ghosts/ghost_panel_handler.hpp"

#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/sprite/sprite.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/game_bootstrap.hpp"
#include "game/core/game_manager.hpp"
#include "game/rewards/home_scene_script.hpp"
#include "game/rewards/reward_templates.hpp"
#include "game/shell/canvas_scale_setter.hpp"
#include "game/shell/localized_text_label.hpp"
#include "game/shell/music_player.hpp"
#include "game/shell/setting_script.hpp"
#include "game/shell/ui_factory.hpp"
#include "game/shell/scene_camera.hpp"

namespace game {
namespace {
using namespace engine;


GameObject* AddSprite(GameObject& parent, const std::string& name, const std::string& sprite, Vector3 at,
                      float scale, int order) {
    GameObject* g = GameObject::Create(name, &parent);
    g->SetLocalPosition(at);
    g->SetLocalScale({scale, scale, 1});
    auto& r = g->AddComponent<SpriteRenderer>();
    r.sprite = SpriteLibrary::Get(sprite);
    r.sortingOrder = order;
    return g;
}

// The ghosts drift slowly up and down over the sky.
struct Drift : Component {
    float rise = 0.3f, seconds = 3;
    Vector3 base{};
    void Start() override {
        base = gameObject().GetLocalPosition();
        Loop();
    }
    void Loop() {
        Ref<GameObject> self(&gameObject());
        const Vector3 from = base;
        const float r = rise;
        TweenFloat(gameObject(), 0, 1, seconds, [self, from, r](float t) {
            if (self) self->SetLocalPosition({from.x, from.y + r * std::sin(t * 2 * Mathf::PI), from.z});
        }).SetEase(Ease::Linear);
        Invoke(seconds, [this] { Loop(); });
    }
};

GameObject* BuildBackground() {
    GameObject* root = GameObject::Create("BackGroundScene");
    GameObject* sky = AddSprite(*root, "Sky", "backgrounds/level-background", {0, 0, 5}, 1, -100);
    sky->GetComponent<SpriteRenderer>()->size = {10.8f, 30.f};  // tall enough for the tallest screens
    const struct {
        const char* sprite;
        Vector3 at;
        float scale, seconds;
    } ghosts[] = {{"ghosts/ghost-01", {-3.3f, 3.9f, 0}, 0.7f, 3.1f},
                  {"ghosts/ghost-02", {3.3f, 3.6f, 0}, 0.7f, 2.6f},
                  {"ghosts/ghost-05", {-3.2f, -6.9f, 0}, 0.75f, 3.5f},
                  {"ghosts/ghost-07", {3.2f, -7.3f, 0}, 0.75f, 2.9f}};
    for (auto& gh : ghosts) AddSprite(*root, "Ghost", gh.sprite, gh.at, gh.scale, 2)->AddComponent<Drift>().seconds = gh.seconds;
    return root;
}

Button& MenuPill(GameObject& parent, const std::string& name, ButtonColor color, const std::string& icon,
                 const std::string& key, float y) {
    Button& b = UiFactory::PillButton(name, parent, color, icon, UiFactory::Text(key));
    UiFactory::Center(b.gameObject(), {0.5f, 0.5f}, {0, y}, {640, 190});
    if (GameObject* label = b.gameObject().FindChild("Label"))
        LocalizedTextLabel::Attach(*label->GetComponent<TextLabel>(), key);
    return b;
}

TextLabel& Localized(const std::string& name, GameObject& parent, const std::string& key, int size, Color color,
                     bool bold = false) {
    TextLabel& label = UiFactory::Label(name, parent, UiFactory::Text(key), size, color, bold);
    LocalizedTextLabel::Attach(label, key);
    return label;
}

}  // namespace

void BuildHomeScene(Scene&) {
    EnsureGameServices();
    MusicPlayer::Ensure();

    SceneCamera::Create();
    GameObject* background = BuildBackground();

    // The script's object wakes last, once everything it looks for is in place.
    GameObject* scriptObject = GameObject::Create(HomeSceneScript::OBJECT_NAME);
    scriptObject->SetActive(false);
    auto& home = scriptObject->AddComponent<HomeSceneScript>();
    Ref<HomeSceneScript> self(&home);
    auto call = [self](void (HomeSceneScript::*op)()) {
        return [self, op] {
            if (self) ((*self).*op)();
        };
    };

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>().matchWidthOrHeight = 0.5f;
    canvas->AddComponent<CanvasScaleSetter>();

    TextLabel& title = UiFactory::Label("GameName", *canvas, "Ghost Tracks", 150, UiFactory::TEXT_GOLD, true);
    UiFactory::Place(title.gameObject(), {0.5f, 1}, {0, -230}, {980, 220});
    TextLabel& tagline = Localized("Tagline", title.gameObject(), "HomeTagline", 56, UiFactory::TEXT_MIST);
    UiFactory::Stretch(tagline.gameObject(), {0, -0.55f}, {1, -0.05f});

    GameObject* buttons = UiFactory::Element("Buttons", *canvas);
    buttons->AddComponent<CanvasGroup>();
    MenuPill(*buttons, "PlayButton", ButtonColor::Green, "", "Play", 200).onClick.Subscribe(call(&HomeSceneScript::MoveToGame));
    MenuPill(*buttons, "LevelsButton", ButtonColor::Blue, "", "Levels", -10).onClick.Subscribe(call(&HomeSceneScript::LoadLevelScene));
    MenuPill(*buttons, "PacksButton", ButtonColor::Blue, "", "LevelPacks", -220).onClick.Subscribe(call(&HomeSceneScript::LoadLevelPackScene));
    MenuPill(*buttons, "GhostsButton", ButtonColor::Yellow, "", "Ghosts", -430).onClick.Subscribe(call(&HomeSceneScript::LoadGhostPanel));

    Button& settings = UiFactory::RoundButton("SettingsButton", *buttons, "ui/icon-settings");
    UiFactory::Center(settings.gameObject(), {1, 1}, {-120, -120}, {150, 150});
    settings.onClick.Subscribe(call(&HomeSceneScript::SettingPanel));

    // The free spin: the button (its first child swells when a spin waits), a caption and the countdown.
    GameObject* spin = UiFactory::Element("SpinArea", *buttons);
    UiFactory::Place(*spin, {0.5f, 0}, {0, 50}, {700, 390});
    Button& wheel = UiFactory::RoundButton("SpinWheelButton", *spin, "ui/icon-star");
    UiFactory::Center(wheel.gameObject(), {0.5f, 1}, {0, -100}, {190, 190});
    wheel.gameObject().SetTag(HomeSceneScript::SPIN_WHEEL_TAG);
    wheel.onClick.Subscribe(call(&HomeSceneScript::SpinWheel));
    TextLabel& caption = Localized("SpinCaption", *spin, "FreeSpinIn", 50, UiFactory::TEXT_LIGHT);
    UiFactory::Stretch(caption.gameObject(), {0, 0.22f}, {1, 0.46f});
    TextLabel& timer = UiFactory::Label("SpinTimerText", *spin, "8:0:0", 64, UiFactory::TEXT_GOLD, true);
    UiFactory::Stretch(timer.gameObject(), {0, 0}, {1, 0.22f});
    timer.gameObject().SetTag(HomeSceneScript::SPIN_TIMER_TAG);

    UiImage& blur = UiFactory::Backdrop(*canvas);
    blur.gameObject().SetName("BlurPanel");
    blur.gameObject().SetActive(false);

    GameObject* settingPanel = BuildSettingsPanel(*canvas, call(&HomeSceneScript::SaveSettings));
    GameObject* ghostPanel = BuildGhostPanel(*canvas);  // the collection, shown by the ghosts button
    ghostPanel->SetActive(false);
    GameObject* spinPanel = BuildSpinWheelPanel(*canvas);
    auto& spinGroup = spinPanel->AddComponent<CanvasGroup>();
    spinGroup.alpha = 0;
    spinGroup.interactable = false;
    spinGroup.blocksRaycasts = false;

    home.backGroundScene = background;
    home.buttons = buttons;
    home.gameName = &title.gameObject();
    home.settingPanel = settingPanel;
    home.blurPanel = &blur.gameObject();
    home.ghostPanel = ghostPanel;
    home.spinWheel = spinPanel;
    scriptObject->SetActive(true);
}

}  // namespace game
