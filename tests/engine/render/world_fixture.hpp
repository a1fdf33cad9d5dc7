/*
 * Puts sprites and cameras into a live Runtime, draws them through RenderSystem into an offscreen
 * SDL renderer and compares single pixels. A test makes its objects, calls Draw, then samples the
 * returned image with Pixel and Near. Screen and SortingLayers hold state shared by the whole
 * process, so they are reset both before and after a test. The renderer is made at the first Draw,
 * so tests that look only at bounds or counts run without one.
 */
#pragma once
// A fresh object world with a camera, and helpers to draw it offscreen and read pixels back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/backend/sdl_renderer.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sorting_layers.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/sprite/sprite.hpp"

namespace rendertest {

// Channels run from 0 to 255 but are held as ints, so that they print as numbers where bytes would
// print as characters.
struct Rgba {
    int r, g, b, a;
};

/// An SVG of one flat colour, w x h pixels.
inline std::string SolidSvg(const char* fill, int w = 100, int h = 100) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
           std::to_string(h) + "\"><rect width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
           "\" fill=\"" + fill + "\"/></svg>";
}

class WorldFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Screen::Reset();
        engine::SortingLayers::Reset();
    }
    void TearDown() override {
        // Textures belong to a renderer, so they are released while it still exists; the members
        // are destroyed only after TearDown.
        if (renderer) engine::SpriteTextures::Clear(*renderer);
        engine::Screen::Reset();
        engine::SortingLayers::Reset();
    }

    /// A camera at the origin showing 2 * orthoSize world units of height.
    engine::Camera& MakeCamera(float orthoSize, engine::Color background = {0, 0, 0, 1}) {
        // Only the name says main: no tag is set, so Camera::main() picks such a camera as the
        // first enabled one.
        engine::GameObject* g = engine::GameObject::Create("Main Camera");
        auto& cam = g->AddComponent<engine::Camera>();
        cam.orthographicSize = orthoSize;
        cam.backgroundColor = background;
        return cam;
    }
    engine::SpriteRenderer& MakeSprite(const std::string& name, const std::string& svg,
                                       engine::Vector3 pos = {}) {
        engine::GameObject* g = engine::GameObject::Create(name);
        g->SetLocalPosition(pos);
        return g->AddComponent<engine::SpriteRenderer>(engine::SpriteLibrary::FromSvg(name, svg));
    }
    /// Draws the world offscreen at w x h and returns the picture.
    engine::Image Draw(int w, int h) {
        // A renderer of the right size is reused by later draws. On a change of size the old one's
        // textures are cleared before it is replaced.
        if (!renderer || renderer->Width() != w || renderer->Height() != h) {
            if (renderer) engine::SpriteTextures::Clear(*renderer);
            std::string error;
            renderer = engine::SdlRenderer::CreateOffscreen(w, h, &error);
            EXPECT_TRUE(renderer) << error;
        }
        engine::RenderSystem::DrawWorld(*renderer);
        renderer->Present();
        return renderer->ReadPixels();
    }
    static Rgba Pixel(const engine::Image& image, int x, int y) {
        // Four bytes a pixel, in the order red, green, blue, alpha.
        const uint8_t* p = image.At(x, y);
        return {p[0], p[1], p[2], p[3]};
    }
    // The tolerance is inclusive and applies to each channel by itself; 0 asks for an exact match.
    // EXPECT_PRED3 passes all three arguments, so the default serves direct calls only.
    static bool Near(Rgba p, Rgba q, int tolerance = 12) {
        return std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance &&
               std::abs(p.b - q.b) <= tolerance && std::abs(p.a - q.a) <= tolerance;
    }

    engine::RoutineScheduler routines;  // outlives the runtime, whose teardown stops routines
    engine::Runtime runtime;
    // Declared last and therefore destroyed first, before the runtime.
    std::unique_ptr<engine::SdlRenderer> renderer;
};

// It lives in the namespace of Rgba so that GoogleTest finds it by argument lookup and prints
// colours in failures.
inline std::ostream& operator<<(std::ostream& os, const Rgba& p) {
    return os << "(" << p.r << "," << p.g << "," << p.b << "," << p.a << ")";
}

}  // namespace rendertest
