/*
 * Lays out one panel under a canvas: a ghost picture, a text and a button. Each text is looked up
 * by its key and then tied to that same key. Nothing is kept between calls, and the button's
 * handler loads the home scene.
 */
#include "game/services/main_menu_scene.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/game_bootstrap.hpp"
#include "game/shell/canvas_scale_setter.hpp"
#include "game/shell/localized_text_label.hpp"
#include "game/shell/scene_camera.hpp"
#include "game/shell/ui_factory.hpp"

namespace game {
using namespace engine;

void BuildMainMenuScene(Scene&) {
    EnsureGameServices();
    SceneCamera::Create();
    SceneCamera::CreateSky({16.f, 30.f});  // wide enough for 3:4 screens too

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>().matchWidthOrHeight = 0.5f;
    canvas->AddComponent<CanvasScaleSetter>();

    UiImage& panel = UiFactory::Panel("UpdatePanel", *canvas, {900, 1100});
    GameObject& page = panel.gameObject();
    LocalizedTextLabel::Attach(UiFactory::PanelTitle(page, UiFactory::Text("UpdateTitle")), "UpdateTitle");
    GameObject* body = UiFactory::PanelBody(page);

    UiImage& ghost = UiFactory::Image("Ghost", *body, "ghosts/ghost-01");
    UiFactory::Center(ghost.gameObject(), {0.5f, 0.7f}, {0, 0}, {340, 340});
    ghost.raycastTarget = false;
    TextLabel& text =
        UiFactory::Label("Text", *body, UiFactory::Text("UpdateText"), 56, UiFactory::TEXT_LIGHT);
    // The text gets the band from 28% to 50% of the body's height, between the button at 12% and
    // the ghost at 70%.
    UiFactory::Stretch(text.gameObject(), {0, 0.28f}, {1, 0.5f}, 50, 0, 50, 0);
    LocalizedTextLabel::Attach(text, "UpdateText");

    Button& home = UiFactory::PillButton("HomeButton", *body, ButtonColor::Green, "ui/icon-home",
                                         UiFactory::Text("UpdateHome"));
    UiFactory::Center(home.gameObject(), {0.5f, 0.12f}, {0, 0}, {560, 180});
    // PillButton must go on giving its text a child named "Label" with a TextLabel, since both
    // lookups are used without a null test.
    LocalizedTextLabel::Attach(*home.gameObject().FindChild("Label")->GetComponent<TextLabel>(),
                               "UpdateHome");
    // Captures nothing, so the handler holds no pointer into the scene being left.
    home.onClick.Subscribe([] { SceneManager::LoadScene("HomeScene"); });
}

}  // namespace game
