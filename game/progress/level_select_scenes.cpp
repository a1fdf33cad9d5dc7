#include "game/progress/level_select_scenes.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/sprite/sprite.hpp"
#include "engine/ui/safe_area_fitter.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/page_control.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/text_input.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/game_bootstrap.hpp"
#include "game/core/game_manager.hpp"
#include "game/progress/level_button_script.hpp"
#include "game/progress/level_screen.hpp"
#include "game/progress/levels_panel.hpp"
#include "game/progress/scroll_grid.hpp"
#include "game/progress/select_level.hpp"
#include "game/progress/select_level_pack.hpp"
#include "game/shell/canvas_scale_setter.hpp"
#include "game/shell/localized_text_label.hpp"
#include "game/shell/music_player.hpp"
#include "game/shell/ui_factory.hpp"
#include "game/shell/scene_camera.hpp"

namespace game {
namespace {
using namespace engine;

// Height of the top bar, canvas units.
constexpr float BAR_HEIGHT = 250;

GameObject* BuildSky() {
    SceneCamera::Create();
    return SceneCamera::CreateSky({10.8f, 30.f});
}

// The canvas with the bar on top: the home button on the left and the screen's title. Returns the
// canvas's safe area, which the screen's content goes into.
GameObject* BuildCanvasWithBar(const std::string& titleKey) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>().matchWidthOrHeight = 0.5f;
    canvas->AddComponent<CanvasScaleSetter>();
    // Everything but the sky keeps to the safe area, clear of a phone's notch and bars.
    GameObject* safe = UiFactory::Element("SafeArea", *canvas);
    safe->AddComponent<SafeAreaFitter>();
    GameObject* bar = UiFactory::Element("TopBar", *safe);
    UiFactory::Stretch(*bar, {0, 1}, {1, 1}, 0, -BAR_HEIGHT, 0, 0);
    Button& home = UiFactory::RoundButton("HomeButton", *bar, "ui/icon-home");
    UiFactory::Center(home.gameObject(), {0, 0.5f}, {110, 0}, {150, 150});
    home.onClick.Subscribe([] {
        if (GameManager::instance) GameManager::instance->LoadHomeScene();
    });
    TextLabel& title = UiFactory::Label("Title", *bar, UiFactory::Text(titleKey), 80, UiFactory::TEXT_GOLD, true);
    title.SetWrap(false);
    UiFactory::Stretch(title.gameObject(), {0.2f, 0.36f}, {0.8f, 0.9f});
    LocalizedTextLabel::Attach(title, titleKey);
    return safe;
}

// A scrolling grid under the bar; its "Content" child is renamed for the list that fills it.
ScrollGrid& BuildGrid(GameObject& canvas, const std::string& contentName, int columns, Vector2 cell) {
    GameObject* view = UiFactory::Element("Scroll", canvas);
    UiFactory::Stretch(*view, {0, 0}, {1, 1}, 0, 40, 0, BAR_HEIGHT);
    GameObject* content = UiFactory::Element(contentName, *view);
    auto& grid = view->AddComponent<ScrollGrid>();
    grid.content = content;
    grid.columns = columns;
    grid.cellSize = cell;
    return grid;
}

// A counter of the bar: an icon and a number on the right, on a dark capsule so that the light number
// stays readable over whatever of the sky lies behind it (the moon on some screen shapes).
TextLabel& Counter(GameObject& bar, const std::string& name, const std::string& icon, float centerX) {
    GameObject* box = UiFactory::Element(name + "Box", bar);
    UiFactory::Stretch(*box, {centerX - 0.09f, 0.02f}, {centerX + 0.09f, 0.3f});
    UiImage& back = UiFactory::Image("Back", *box, "ui/progress-bar-back");
    back.preserveAspect = false;
    back.raycastTarget = false;
    UiFactory::Stretch(back.gameObject(), {0, 0}, {1, 1}, 20, -4, -14, -4);
    UiImage& glyph = UiFactory::Image("Icon", *box, icon);
    UiFactory::Stretch(glyph.gameObject(), {0, 0}, {0.4f, 1});
    TextLabel& label = UiFactory::Label(name, *box, "0", 48, UiFactory::TEXT_LIGHT, true);
    label.SetAlignment(TextAlign::Left);
    UiFactory::Stretch(label.gameObject(), {0.42f, 0}, {1, 1});
    return label;
}
}  // namespace

void BuildSelectLevelPackScene(Scene&) {
    EnsureGameServices();
    MusicPlayer::Ensure();
    if (GameManager::instance) GameManager::instance->ApplySavedLanguage();
    BuildSky();
    GameObject* canvas = BuildCanvasWithBar("LevelPacks");
    BuildGrid(*canvas, "ButtonsPanel", 1, {900, 220});
    GameObject* holder = GameObject::Create("SelectLevelPack");
    holder->SetActive(false);
    holder->AddComponent<SelectLevelPack>().buttonTemplate = BuildPackButton;
    holder->SetActive(true);
}

void BuildSelectLevelScene(Scene&) {
    EnsureGameServices();
    MusicPlayer::Ensure();
    if (GameManager::instance) GameManager::instance->ApplySavedLanguage();
    BuildSky();
    GameObject* canvas = BuildCanvasWithBar("Levels");
    GameObject* bar = canvas->FindChild("TopBar");
    TextLabel& coins = Counter(*bar, "CoinText", "ui/icon-coin", 0.68f);
    TextLabel& keys = Counter(*bar, "KeyCountText", "ui/icon-hint", 0.88f);
    BuildGrid(*canvas, "Buttons-Panel", 3, {300, 300});
    GameObject* holder = GameObject::Create("SelectLevel");
    holder->SetActive(false);
    auto& list = holder->AddComponent<SelectLevel>();
    list.buttonTemplate = BuildLevelButton;
    list.CoinText = &coins;
    list.KeyCountText = &keys;
    holder->SetActive(true);
}

void RegisterLevelSelectScenes() {
    SceneManager::RegisterScene(PACK_LIST_SCENE, BuildSelectLevelPackScene);
    SceneManager::RegisterScene(LEVEL_LIST_SCENE, BuildSelectLevelScene);
    SceneManager::RegisterScene(LEVEL_SCREEN_SCENE, BuildLevelScreenScene);
}

}  // namespace game

namespace game {
namespace {
using namespace engine;

GameObject* BuildPage(GameObject* parent) {
    GameObject* page = UiFactory::Element("Page", *parent);
    return page;
}

// The bar under the pages: previous, the go-to-page field with the page count and its button, next.
void BuildNavBar(GameObject& panelObject, LevelsPanel& panel, PageControl& control) {
    GameObject* nav = UiFactory::Element("Nav", panelObject);
    UiFactory::Stretch(*nav, {0, 0}, {1, 0}, 0, 0, 0, -260);
    Button& prev = UiFactory::RoundButton("PreviousPage", *nav, "ui/icon-next");
    UiFactory::Center(prev.gameObject(), {0.1f, 0.5f}, {0, 0}, {150, 150});
    prev.gameObject().SetLocalScale({-1, 1, 1});  // the arrow turned to point back
    Button& next = UiFactory::RoundButton("NextPage", *nav, "ui/icon-next");
    UiFactory::Center(next.gameObject(), {0.9f, 0.5f}, {0, 0}, {150, 150});
    prev.gameObject().AddComponent<CanvasGroup>();
    next.gameObject().AddComponent<CanvasGroup>();
    control.previousButton = &prev;
    control.nextButton = &next;

    GameObject* field = UiFactory::Element("JumpToVal", *nav);
    UiFactory::Center(*field, {0.5f, 0.5f}, {-190, 0}, {210, 120});
    // A dark, gold-rimmed well like the coin counter's, so the field reads as part of the game.
    UiImage& well = field->AddComponent<UiImage>();
    well.sprite = SpriteLibrary::Get("ui/progress-bar-back");
    well.SetSliced({30, 30, 30, 30}, 100);  // its round ends kept at the field's shape
    // The field's labels are made here so that they take the game's look.
    TextLabel& typed = UiFactory::Label("Text", *field, "", 60, UiFactory::TEXT_GOLD, true);
    typed.SetWrap(false);
    UiFactory::Stretch(typed.gameObject(), {0.08f, 0.05f}, {0.92f, 0.95f});
    TextLabel& hint = UiFactory::Label("Placeholder", *field, UiFactory::Text("PagePlaceholder"), 44,
                                       Color::Hex(0xb9b0e6));
    hint.SetWrap(false);
    UiFactory::Stretch(hint.gameObject(), {0.08f, 0.05f}, {0.92f, 0.95f});
    LocalizedTextLabel::Attach(hint, "PagePlaceholder");
    auto& input = field->AddComponent<TextInput>();
    input.contentType = ContentType::IntegerNumber;
    input.characterLimit = 3;
    TextLabel& count = UiFactory::Label("PageCount", *nav, "/101", 56, UiFactory::TEXT_LIGHT, true);
    count.SetWrap(false);
    count.SetAlignment(TextAlign::Left);
    UiFactory::Center(count.gameObject(), {0.5f, 0.5f}, {5, 0}, {170, 120});
    Button& go = UiFactory::PillButton("JumpButton", *nav, ButtonColor::Green, "", UiFactory::Text("Go"));
    UiFactory::Center(go.gameObject(), {0.5f, 0.5f}, {185, 0}, {190, 120});
    LocalizedTextLabel::Attach(*go.gameObject().FindChild("Label")->GetComponent<TextLabel>(), "Go");

    panel.jumpToVal = &input;
    panel.pageCountText = &count;
    panel.jumpToButton = &go;
}
}  // namespace

void BuildLevelScreenScene(Scene&) {
    EnsureGameServices();
    MusicPlayer::Ensure();
    if (GameManager::instance) GameManager::instance->ApplySavedLanguage();
    BuildSky();
    GameObject* canvas = BuildCanvasWithBar("Levels");

    // The screen wakes last, once its panel, template and container are set.
    GameObject* screenObject = UiFactory::Element("LevelScreen", *canvas);
    UiFactory::Stretch(*screenObject, {0, 0}, {1, 1}, 0, 0, 0, BAR_HEIGHT);
    screenObject->SetActive(false);
    auto& screen = screenObject->AddComponent<LevelScreen>();
    screen.screenId = "levels";
    screen.animType = AnimType::fade;
    screen.ButtonsCount = 12;
    screen.btnTemplate = BuildLevelButton;
    GameObject* holder = UiFactory::Element("Container", *screenObject);
    holder->SetActive(false);
    screen.Container = holder;

    GameObject* mate = UiFactory::Element("LevelsPanel", *screenObject);
    GameObject* view = UiFactory::Element("Pages", *mate);
    UiFactory::Stretch(*view, {0, 0}, {1, 1}, 0, 260, 0, 20);
    GameObject* pages = UiFactory::Element("Content", *view);
    view->AddComponent<RectMask>();
    auto& control = view->AddComponent<PageControl>();
    control.content = pages;
    auto& panel = mate->AddComponent<LevelsPanel>();
    panel.layout = &control;
    panel.container = pages;
    panel.pageTemplate = BuildPage;
    panel.buttonsPerPage = 12;
    BuildNavBar(*mate, panel, control);
    control.onPageSettled.Subscribe([](int index) {
        if (LevelScreen::Instance) LevelScreen::Instance->OnPageSlide(index);
    });
    screen.mates.emplace_back(&panel);
    screenObject->SetActive(true);
}

}  // namespace game
