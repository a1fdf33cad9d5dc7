// The orthographic camera's map between screen pixels and world units, and which camera is main.
#include <gtest/gtest.h>

#include "tests/engine/render/world_fixture.hpp"

namespace {
using engine::Camera;
using engine::GameObject;
using engine::Screen;
using engine::Vector2;
using engine::Vector3;

class CameraTest : public rendertest::WorldFixture {};

// Each case sets the screen size before making its camera, then checks the corners, the round trip
// and the step of one unit against pixels per unit worked out by hand.
TEST_F(CameraTest, ScreenAndWorldRoundTripOnTallPhones) {
    struct Case {
        int w, h;
        float ortho;
        Vector2 position;
    } cases[] = {{1080, 1920, 9.6f, {0, 0}}, {1080, 2340, 5.f, {3, -2}}, {1080, 2340, 11.7f, {-0.5f, 7.25f}}};
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        Camera& cam = MakeCamera(c.ortho);
        cam.gameObject().SetPosition({c.position.x, c.position.y, -10});
        // The height alone sets the scale, and the width follows from it: 1920 / (2 * 9.6) = 100
        // pixels a unit, 2340 / (2 * 5) = 234, and 2340 / (2 * 11.7) = 100.
        const float ppu = float(c.h) / (2 * c.ortho);
        // The screen's middle is the camera's position, its top edge ortho units above.
        const Vector3 mid = cam.ScreenToWorldPoint({c.w / 2.f, c.h / 2.f});
        EXPECT_NEAR(mid.x, c.position.x, 1e-4) << c.h;
        EXPECT_NEAR(mid.y, c.position.y, 1e-4) << c.h;
        const Vector3 topLeft = cam.ScreenToWorldPoint({0, 0});
        // Half the width in units, so 540 / 100 = 5.4 to the left of the camera in the first case.
        EXPECT_NEAR(topLeft.x, c.position.x - c.w / 2.f / ppu, 1e-4) << c.h;
        EXPECT_NEAR(topLeft.y, c.position.y + c.ortho, 1e-4) << c.h;
        EXPECT_EQ(cam.ScreenSize(), Vector2(float(c.w), float(c.h)));
        for (Vector2 s :
             {Vector2{0, 0}, Vector2{float(c.w), float(c.h)}, Vector2{123.5f, 777.f}, Vector2{1000, 30}}) {
            const Vector2 back = cam.WorldToScreenPoint(cam.ScreenToWorldPoint(s));
            EXPECT_NEAR(back.x, s.x, 1e-2) << c.h;
            EXPECT_NEAR(back.y, s.y, 1e-2) << c.h;
        }
        // One world unit up is ppu pixels up the screen (y grows downwards there).
        const Vector2 a = cam.WorldToScreenPoint({c.position.x, c.position.y, 0});
        // This point lies at z 5 and the other at z 0; an orthographic view must give the same
        // step whatever the depth.
        const Vector2 b = cam.WorldToScreenPoint({c.position.x + 1, c.position.y + 1, 5});
        EXPECT_NEAR(b.x - a.x, ppu, 1e-3);
        EXPECT_NEAR(b.y - a.y, -ppu, 1e-3);
        engine::DestroyImmediate(&cam.gameObject());
    }
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirstEnabled) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = MakeCamera(5);
    Camera& second = MakeCamera(5);
    EXPECT_EQ(Camera::main(), &first);
    second.gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), &second);
    // The tag counts only on an enabled camera, so the untagged one takes over again.
    second.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &first);
    // Second is still disabled here, so no camera is left to choose.
    first.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    second.SetEnabled(true);
    EXPECT_EQ(Camera::main(), &second);
    // First is still inactive, so destroying second leaves none.
    engine::DestroyImmediate(&second.gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
