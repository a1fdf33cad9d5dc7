#pragma once
// The camera and night sky every scene of the game opens with: an orthographic camera showing 19.2 world
// units of height (the 1080x1920 reference screen at 100 pixels per unit) over the sky's deep blue.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/render/camera.hpp"

namespace game {

class SceneCamera {
public:
    static constexpr engine::Color NIGHT = engine::Color::Hex(0x1b1740);
    static constexpr float HALF_HEIGHT = 9.6f;

    /// Creates "Main Camera" (tagged "MainCamera") at z -10 and returns its camera; the scene owns it.
    static engine::Camera& Create(engine::Color background = NIGHT);
    /// Creates "Background", the level background sprite drawn behind everything at the given size in
    /// world units; the scene owns it.
    static engine::GameObject* CreateSky(engine::Vector2 size);
};

}  // namespace game
