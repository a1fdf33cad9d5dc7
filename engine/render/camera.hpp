#pragma once
// An orthographic camera: it looks down the z axis from its object's position and shows
// 2 * orthographicSize world units of height; the width follows the screen's aspect ratio. Rotation of
// the camera's object is not applied.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/camera_view.hpp"

namespace engine {

class Camera final : public Component {
  public:
    /// Half the view height in world units.
    float orthographicSize = 5.f;
    /// The colour the world is cleared to before drawing.
    Color backgroundColor{0, 0, 0, 1};

    /// The camera that draws the world: the first enabled one tagged "MainCamera", else the first enabled
    /// one. Null when there is none; do not keep the pointer past the frame.
    static Camera* main();
    /// Every enabled camera on an active object, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    /// The view on the logical screen (Screen::width() x Screen::height()).
    CameraView View() const;
    /// The view on a screen of the given size in pixels.
    CameraView ViewFor(float screenWidth, float screenHeight) const;
    /// Logical screen size in pixels that this camera maps to.
    Vector2 ScreenSize() const;
    /// Screen pixels (top-left origin, y down) to the world point under them; z is 0.
    Vector3 ScreenToWorldPoint(Vector2 screenPx) const;
    /// World point to screen pixels (top-left origin, y down); z is ignored.
    Vector2 WorldToScreenPoint(Vector3 world) const;

    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;
};

}  // namespace engine
