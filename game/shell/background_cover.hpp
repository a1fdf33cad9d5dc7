#pragma once
// BackgroundCover: sizes a background sprite so that it covers the main camera's whole view at its own
// proportions (cropped at the sides on tall phones, at the top and bottom on tablets), so that no screen
// shape shows bars beside or under it. It follows the camera, so a resized window stays covered.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace game {

class BackgroundCover : public engine::Component {
  public:
    /// The drawn size (world units) that covers a view of viewSize for a sprite of natural size natural:
    /// natural scaled evenly by the larger of the two ratios.
    static engine::Vector2 CoverSize(engine::Vector2 viewSize, engine::Vector2 natural);

    void Start() override { Fit(); }
    void Update() override { Fit(); }
    /// Sets the sprite renderer's size and centres the object on the camera (keeping its depth).
    void Fit();
};

}  // namespace game
