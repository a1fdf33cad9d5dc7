/*
 * Sets up the ghost collection scene in order: the game services, then the camera and the sky, and
 * last a scaled canvas. BuildGhostPanel fills that canvas, so what the collection shows and does
 * is decided there.
 */
#include "game/ghosts/ghosts_scene.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/sprite/sprite.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/game_bootstrap.hpp"
#include "game/ghosts/ghost_panel_handler.hpp"
#include "game/shell/canvas_scale_setter.hpp"
#include "game/shell/scene_camera.hpp"

namespace game {
using namespace engine;

void BuildGhostsScene(Scene&) {
    EnsureGameServices();
    SceneCamera::Create();
    SceneCamera::CreateSky({10.8f, 30.f});

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>().matchWidthOrHeight = 0.5f;
    canvas->AddComponent<CanvasScaleSetter>();
    BuildGhostPanel(*canvas);
}

}  // namespace game
