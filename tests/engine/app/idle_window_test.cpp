// A window that nothing changes draws nothing and sleeps; anything that moves, an input event or a delayed
// call due soon keeps it drawing or wakes it on time. SDL's dummy video driver gives a real window.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "engine/app/app.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/raster_budget.hpp"
#include "engine/render/shape_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "tests/support/temp_dir.hpp"

namespace {
using namespace engine;
using Clock = std::chrono::steady_clock;

struct WindowApp {
    testsupport::TempDir dir;
    std::unique_ptr<App> app;
    GameObject* box = nullptr;
    WindowApp() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        AppOptions o;
        o.dataDir = dir.path();
        o.width = 90;
        o.height = 160;
        app = std::make_unique<App>(o);
        std::string error;
        if (!app->Init(&error)) ADD_FAILURE() << error;
        SceneManager::RegisterScene("Still", [this](Scene&) {
            GameObject* cam = GameObject::Create("Camera");
            cam->AddComponent<Camera>();
            box = GameObject::Create("Box");
            box->AddComponent<ShapeRenderer>(Vector2{1, 1}, Color{1, 0, 0, 1});
        });
        std::string error2;
        if (!app->Start("Still", &error2)) ADD_FAILURE() << error2;
    }
    ~WindowApp() {
        app.reset();
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
    }
    // Runs the window's own loop (a frame, then its wait) for real seconds.
    void RunFor(double seconds) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < end && app->Frame()) app->WaitForWork();
    }
};

TEST(IdleWindowTest, AStillSceneIsShownOnceAndThenTheLoopSleeps) {
    WindowApp w;
    w.RunFor(0.3);
    const uint64_t shown = w.app->presentedFrames();
    EXPECT_GE(shown, 1u);
    const int64_t frames = w.app->frameCount();
    w.RunFor(1.0);
    EXPECT_EQ(w.app->presentedFrames(), shown) << "a still scene put new pictures on screen";
    // It wakes a few times a second (and on the wall clock's second), not sixty.
    EXPECT_LE(w.app->frameCount() - frames, 12);
    EXPECT_GT(w.app->IdleSeconds(), 0.05);
}

TEST(IdleWindowTest, MovementIsDrawnEveryFrameAndStillnessAfterItIsNot) {
    WindowApp w;
    w.RunFor(0.2);
    const uint64_t before = w.app->presentedFrames();
    TweenMove(*w.box, {2, 0, 0}, 0.3f);
    EXPECT_LT(w.app->IdleSeconds(), 0.02) << "a running tween must not be slept through";
    w.RunFor(0.3);
    const uint64_t moving = w.app->presentedFrames() - before;
    EXPECT_GE(moving, 4u) << "a moving box was not drawn as it moved";
    w.RunFor(0.5);
    const uint64_t after = w.app->presentedFrames();
    w.RunFor(0.6);
    EXPECT_EQ(w.app->presentedFrames(), after);
}

TEST(IdleWindowTest, ASleepingWindowWakesOnTimeForADelayedCall) {
    WindowApp w;
    w.RunFor(0.4);
    // A delayed call fires on time although nothing is drawn while it waits.
    struct Marker : Component {};
    Marker& m = w.box->AddComponent<Marker>();
    const auto asked = Clock::now();
    Clock::time_point fired{};
    m.Invoke(0.4f, [&] { fired = Clock::now(); });
    w.RunFor(0.8);
    ASSERT_NE(fired, Clock::time_point{});
    const double late = std::chrono::duration<double>(fired - asked).count() - 0.4;
    EXPECT_LT(late, 0.15) << "the delayed call came " << late << " s late";
    // Input waiting for a later frame (the second half of a quick tap) keeps the loop going.
    EXPECT_GT(w.app->IdleSeconds(), 0.05);
    Input::FeedPointerDown({10, 10});
    Input::FeedPointerUp({10, 10});
    w.app->Frame();
    EXPECT_LT(w.app->IdleSeconds(), 0.02);
}

// A picture put off to a later frame (the frame's picture time ran out) draws nothing new until it is
// made, so the frames must keep coming at their normal pace until it is.
TEST(IdleWindowTest, PicturesPutOffKeepTheFramesComing) {
    struct PutOff : Drawable {
        int left = 30;
        Rect WorldBounds(const Transform2D&) const override { return {-1, -1, 2, 2}; }
        bool HasContent() const override { return true; }
        void Draw(Renderer&, const CameraView&, const Transform2D&) override {
            if (left > 0 && left--) RasterBudget::Defer();
        }
    };
    WindowApp w;
    w.RunFor(0.3);
    PutOff& p = w.box->AddComponent<PutOff>();
    const auto began = Clock::now();
    while (p.left > 0 && Clock::now() - began < std::chrono::seconds(3)) {
        w.app->Frame();
        EXPECT_LT(w.app->IdleSeconds(), 0.02) << "slept with " << p.left << " pictures still to make";
        w.app->WaitForWork();
    }
    EXPECT_EQ(p.left, 0);
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - began).count(), 1.5);
}

TEST(IdleWindowTest, WithIdlingOffEveryFrameIsShown) {
    WindowApp w;
    w.app->SetIdling(false);
    w.RunFor(0.1);
    const uint64_t shown = w.app->presentedFrames();
    for (int i = 0; i < 5; ++i) w.app->Frame();
    EXPECT_EQ(w.app->presentedFrames(), shown + 5);
    EXPECT_EQ(w.app->IdleSeconds(), 0);
}

}  // namespace
