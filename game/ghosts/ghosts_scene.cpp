#include "game/ghosts/ghosts_scene.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/sprite/sprite.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/game_bootstrap.hpp"
#include "game/ghosts/ghost_panel_handler.hpp"
#include "game/shell/canvas_scale_setter.hpp"

namespace game {
using namespace engine;

void BuildGhostsScene(Scene&) {
    EnsureGameServices();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetLocalPosition({0, 0, -10});
    auto& camera = cam->AddComponent<Camera>();
    camera.orthographicSize = 9.6f;
    camera.backgroundColor = Color::Hex(0x1b1740);
    GameObject* sky = GameObject::Create("Background");
    sky->SetLocalPosition({0, 0, 5});
    auto& r = sky->AddComponent<SpriteRenderer>();
    r.sprite = SpriteLibrary::Get("backgrounds/level-background");
    r.size = {10.8f, 30.f};
    r.sortingOrder = -100;

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>().matchWidthOrHeight = 0.5f;
    canvas->AddComponent<CanvasScaleSetter>();
    BuildGhostPanel(*canvas);
}

}  // namespace game
