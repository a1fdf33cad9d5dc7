#include "game/rewards/home_scene.hpp"
#include "game/ghosts/ghost_panel_handler.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/sprite/sprite.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/text_size_group.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/safe_area_fitter.hpp"
#include "game/core/game_bootstrap.hpp"
#include "game/core/game_manager.hpp"
#include "game/rewards/home_layout.hpp"
#include "game/rewards/home_scene_script.hpp"
#include "game/rewards/reward_templates.hpp"
#include "game/shell/background_cover.hpp"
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

// The ghosts drift slowly up and down over the sky while the player is about, and come to rest a little
// while after the last touch (each ends a whole swing at its place), so that a home screen left alone
// costs the battery nothing; the next touch sets them drifting again.
struct Drift : Component {
    static constexpr double REST_AFTER = 12;  // seconds without a touch
    float rise = 0.3f, seconds = 3;
    Vector3 base{};
    double lastTouch = 0;
    bool drifting = false;
    void Start() override {
        base = gameObject().GetLocalPosition();
        lastTouch = Time::unscaledTime();
        Loop();
    }
    void Update() override {
        if (!Input::GetPointerDown()) return;
        lastTouch = Time::unscaledTime();
        if (!drifting) Loop();
    }
    void Loop() {
        drifting = Time::unscaledTime() - lastTouch < REST_AFTER;
        if (!drifting) return;
        Ref<GameObject> self(&gameObject());
        const Vector3 from = base;
        const float r = rise;
        TweenFloat(gameObject(), 0, 1, seconds, [self, from, r](float t) {
            if (self) self->SetLocalPosition({from.x, from.y + r * std::sin(t * 2 * Mathf::PI), from.z});
        }).SetEase(Ease::Linear);
        Invoke(seconds, [this] { Loop(); });
    }
};

// The sky and the drifting ghosts; HomeLayout puts each ghost's spot (and its size) beside the menu.
GameObject* BuildBackground(std::vector<Ref<GameObject>>& ghostSpots) {
    GameObject* root = GameObject::Create("BackGroundScene");
    GameObject* sky = AddSprite(*root, "Sky", "backgrounds/level-background", {0, 0, 5}, 1, -100);
    sky->AddComponent<BackgroundCover>();  // the whole view on every screen shape
    const struct {
        const char* sprite;
        float seconds;
    } ghosts[] = {{"ghosts/ghost-01", 3.1f}, {"ghosts/ghost-02", 2.6f}, {"ghosts/ghost-05", 3.5f}, {"ghosts/ghost-07", 2.9f}};
    for (auto& gh : ghosts) {
        GameObject* spot = GameObject::Create("GhostSpot", root);
        ghostSpots.emplace_back(spot);
        GameObject* ghost = AddSprite(*spot, "Ghost", gh.sprite, {0, 0, 0}, 1, 2);
        // One spot unit is the ghost's drawn size: the sprite is scaled to it.
        const Vector2 natural = ghost->GetComponent<SpriteRenderer>()->DrawnSize();
        const float k = natural.y > 0 ? 1 / natural.y : 1;
        ghost->SetLocalScale({k, k, 1});
        auto& drift = ghost->AddComponent<Drift>();
        drift.seconds = gh.seconds;
        drift.rise = HomeLayout::DRIFT / 200.f;  // about DRIFT canvas units at the ghosts' usual size
    }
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

// The title logo: the name in gold over a dark drop shadow, running on a stretch of rails in a violet
// glow, with a ghost peeking over its start (the settings button has the other corner).
GameObject& BuildLogo(GameObject& parent) {
    GameObject* logo = UiFactory::Element("GameName", parent);
    UiImage& rails = UiFactory::Image("Rails", *logo, "ui/logo-rails");
    rails.preserveAspect = false;
    UiFactory::Stretch(rails.gameObject(), {0, 0}, {1, 1}, -10, -26, -10, -10);
    auto name = [&](const char* objectName, Color color, Vector2 offset) -> TextLabel& {
        TextLabel& label = UiFactory::Label(objectName, *logo, "Ghost Tracks", 150, color, true);
        label.SetWrap(false);
        UiFactory::Stretch(label.gameObject(), {0, 0}, {1, 1}, 30 + offset.x, 30 + offset.y, 30 - offset.x, -offset.y);
        return label;
    };
    name("TitleShadow", Color::Hex(0x1a1036, 0.85f), {6, -9});
    name("TitleText", UiFactory::TEXT_GOLD, {0, 0});
    UiImage& ghost = UiFactory::Image("TitleGhost", *logo, "ghosts/ghost-01");
    UiFactory::Place(ghost.gameObject(), {0, 1}, {10, 40}, {96, 96});
    ghost.gameObject().SetLocalEulerAngles({0, 0, 14});
    return *logo;
}
}  // namespace

void BuildHomeScene(Scene&) {
    EnsureGameServices();
    MusicPlayer::Ensure();

    SceneCamera::Create();
    std::vector<Ref<GameObject>> ghostSpots;
    GameObject* background = BuildBackground(ghostSpots);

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

    // The menu keeps to the safe area; HomeLayout places its parts for the screen's shape.
    GameObject* safeArea = UiFactory::Element("SafeArea", *canvas);
    safeArea->AddComponent<SafeAreaFitter>();
    GameObject& title = BuildLogo(*safeArea);
    TextLabel& tagline = Localized("Tagline", title, "HomeTagline", 52, UiFactory::TEXT_MIST);

    GameObject* buttons = UiFactory::Element("Buttons", *safeArea);
    buttons->AddComponent<CanvasGroup>();
    GameObject* column = UiFactory::Element("MenuColumn", *buttons);
    std::vector<Ref<GameObject>> pills;
    auto& pillSizes = column->AddComponent<TextSizeGroup>();  // one size down the column
    auto pill = [&](const std::string& name, ButtonColor color, const std::string& key, void (HomeSceneScript::*op)()) {
        Button& b = MenuPill(*column, name, color, "", key, 0);
        b.onClick.Subscribe(call(op));
        pills.emplace_back(&b.gameObject());
        if (GameObject* label = b.gameObject().FindChild("Label")) pillSizes.Add(*label->GetComponent<TextLabel>());
    };
    pill("PlayButton", ButtonColor::Green, "Play", &HomeSceneScript::MoveToGame);
    pill("LevelsButton", ButtonColor::Blue, "Levels", &HomeSceneScript::LoadLevelScene);
    pill("PacksButton", ButtonColor::Blue, "LevelPacks", &HomeSceneScript::LoadLevelPackScene);
    pill("GhostsButton", ButtonColor::Yellow, "Ghosts", &HomeSceneScript::LoadGhostPanel);

    Button& settings = UiFactory::RoundButton("SettingsButton", *buttons, "ui/icon-settings");
    settings.onClick.Subscribe(call(&HomeSceneScript::SettingPanel));

    // The free spin: the button (its first child swells when a spin waits), a caption and the countdown.
    GameObject* spin = UiFactory::Element("SpinArea", *buttons);
    Button& wheel = UiFactory::RoundButton("SpinWheelButton", *spin, "ui/icon-star");
    UiFactory::Center(wheel.gameObject(), {0.5f, 1}, {0, -100}, {190, 190});
    wheel.gameObject().SetTag(HomeSceneScript::SPIN_WHEEL_TAG);
    wheel.onClick.Subscribe(call(&HomeSceneScript::SpinWheel));
    TextLabel& caption = Localized("SpinCaption", *spin, "FreeSpinIn", 50, UiFactory::TEXT_LIGHT);
    UiFactory::Stretch(caption.gameObject(), {0, 0.22f}, {1, 0.46f});
    TextLabel& timer = UiFactory::Label("SpinTimerText", *spin, "", 64, UiFactory::TEXT_GOLD, true);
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

    auto& layout = canvas->AddComponent<HomeLayout>();
    layout.safeArea = safeArea;
    layout.settingsButton = &settings.gameObject();
    layout.title = &title;
    layout.tagline = &tagline.gameObject();
    layout.column = column;
    layout.pills = std::move(pills);
    layout.spinArea = spin;
    layout.ghostSpots = std::move(ghostSpots);
    layout.Arrange();

    home.backGroundScene = background;
    home.buttons = buttons;
    home.gameName = &title;
    home.settingPanel = settingPanel;
    home.blurPanel = &blur.gameObject();
    home.ghostPanel = ghostPanel;
    home.spinWheel = spinPanel;
    scriptObject->SetActive(true);
}

}  // namespace game
