/*
 * Each frame works out the camera's view in world units and scales the sprite evenly until it
 * fills that view. Fit does the measuring and placing, and CoverSize is the plain arithmetic. With
 * no main camera, sprite renderer, sprite or screen size, Fit leaves the object as it is.
 */
#include "game/shell/background_cover.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {

engine::Vector2 BackgroundCover::CoverSize(engine::Vector2 viewSize, engine::Vector2 natural) {
    if (natural.x <= 0 || natural.y <= 0) return viewSize;
    // The larger ratio fills both axes and lets one overflow: a 10 x 20 view and a 10 x 10 sprite
    // give k = max(1, 2) = 2, so 20 x 20, with the width cropped.
    const float k = std::max(viewSize.x / natural.x, viewSize.y / natural.y);
    return {natural.x * k, natural.y * k};
}

void BackgroundCover::Fit() {
    const engine::Camera* camera = engine::Camera::main();
    auto* renderer = gameObject().GetComponent<engine::SpriteRenderer>();
    if (!camera || !renderer || !renderer->sprite) return;
    const engine::Vector2 screen = camera->ScreenSize();
    if (screen.x <= 0 || screen.y <= 0) return;
    // orthographicSize is half the view's height: 5 on a 1080 x 1920 screen gives a view 10 high
    // and 5.625 wide.
    const float height = 2 * camera->orthographicSize;
    const engine::Vector2 view{height * screen.x / screen.y, height};
    // A little over the view, so that rounding never leaves a hairline at an edge.
    renderer->size = CoverSize({view.x * 1.01f, view.y * 1.01f}, renderer->sprite->WorldSize());
    const engine::Vector3 cam = camera->gameObject().GetPosition();
    const engine::Vector3 at = gameObject().GetPosition();
    // Only an object without a parent is centred; a child keeps its place and gets just the size.
    if (!gameObject().parent()) gameObject().SetPosition({cam.x, cam.y, at.z});
}

}  // namespace game
