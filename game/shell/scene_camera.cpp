/*
 * Sets up the view and backdrop a scene starts from: Create makes the camera object and CreateSky
 * the background sprite. They share no state, and neither calls the other.
 */
#include "game/shell/scene_camera.hpp"

#include "game/shell/background_cover.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/sprite/sprite.hpp"

namespace game {

engine::Camera& SceneCamera::Create(engine::Color background) {
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->SetLocalPosition({0, 0, -10});
    auto& camera = cam->AddComponent<engine::Camera>();
    camera.orthographicSize = HALF_HEIGHT;
    camera.backgroundColor = background;
    return camera;
}

engine::GameObject* SceneCamera::CreateSky(engine::Vector2 size) {
    engine::GameObject* sky = engine::GameObject::Create("Background");
    // With the camera at z -10, the sky lies 15 units in front of it.
    sky->SetLocalPosition({0, 0, 5});
    auto& r = sky->AddComponent<engine::SpriteRenderer>();
    r.sprite = engine::SpriteLibrary::Get("backgrounds/level-background");
    r.size = size;
    r.sortingOrder = -100;
    sky->AddComponent<BackgroundCover>();  // the size asked for is a first guess; the view decides
    return sky;
}

}  // namespace game
