/*
 * Tracks the enabled cameras in one shared list and converts between screen and world points.
 * OnEnable adds a camera, while OnDisable and the destructor remove it, and main searches the list
 * in that order. The conversions build a fresh CameraView per call, so a moved camera or resized
 * screen takes effect at once.
 */
#include "engine/render/camera.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/render/screen.hpp"

namespace engine {
namespace {
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
void Forget(Camera* c) {
    auto& list = Cameras();
    list.erase(std::remove(list.begin(), list.end(), c), list.end());
}
}  // namespace

Camera* Camera::main() {
    const auto& list = Cameras();
    for (Camera* c : list)
        if (c->gameObject().CompareTag("MainCamera")) return c;
    return list.empty() ? nullptr : list.front();
}

const std::vector<Camera*>& Camera::allCameras() {
    return Cameras();
}

void Camera::OnEnable() {
    // Removing first prevents a double entry if the camera is already listed; it then moves to the
    // end.
    Forget(this);
    Cameras().push_back(this);
}
void Camera::OnDisable() {
    Forget(this);
}
Camera::~Camera() {
    // Covers destruction without a prior OnDisable, which would leave a dangling pointer in the
    // list.
    Forget(this);
}

CameraView Camera::ViewFor(float screenWidth, float screenHeight) const {
    return CameraView::Make(gameObject().GetPosition().XY(), orthographicSize, screenWidth, screenHeight);
}

CameraView Camera::View() const {
    return ViewFor(float(Screen::width()), float(Screen::height()));
}

Vector2 Camera::ScreenSize() const {
    return {float(Screen::width()), float(Screen::height())};
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screenPx) const {
    return Vector3(View().ScreenToWorld(screenPx));
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
    return View().WorldToScreen(world.XY());
}

}  // namespace engine
