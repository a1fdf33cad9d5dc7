/*
 * Scales a sprite object evenly so that its drawn width equals the width the main camera shows;
 * without a main camera or a sprite renderer the scale is left alone.
 */
#include "game/shell/sprite_scaler.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {

float SpriteScaler::ScaleFor(float halfHeight, engine::Vector2 screen, float spriteWidth) {
    if (screen.y <= 0 || spriteWidth <= 0) return 1;
    // Half-height 9.6 on a 1080 x 1920 screen shows 10.8 units across, so a sprite 5.4 wide gets
    // scale 2.
    const float visibleWidth = 2 * halfHeight / screen.y * screen.x;
    return visibleWidth / spriteWidth;
}

void SpriteScaler::Start() {
    const engine::Camera* camera = engine::Camera::main();
    const auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
    if (!camera || !sprite) return;
    const float s = ScaleFor(camera->orthographicSize,
                             {float(engine::Screen::width()), float(engine::Screen::height())}, sprite->DrawnSize().x);
    gameObject().SetLocalScale({s, s, 1});
}

}  // namespace game
