#pragma once
// SpriteScaler: stretches a sprite object (a background picture) to the width of the visible world, at
// its own proportions, so that it spans the screen side to side on every screen shape.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace game {

class SpriteScaler : public engine::Component {
public:
    /// The uniform scale that makes a sprite spriteWidth world units wide span the view of a camera with
    /// that orthographic half-height on a screen of that size (pixels).
    static float ScaleFor(float halfHeight, engine::Vector2 screen, float spriteWidth);

    void Start() override;
};

}  // namespace game
