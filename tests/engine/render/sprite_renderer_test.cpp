// Sprite bounds in world space follow the object's transform and need no renderer; sorting layers.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.hpp"
#include "engine/render/shape_renderer.hpp"
#include "tests/engine/render/world_fixture.hpp"

namespace {
using engine::GameObject;
using engine::Rect;
using engine::SortingLayers;
using engine::SpriteRenderer;
using engine::Vector2;
using engine::Vector3;

class SpriteRendererTest : public rendertest::WorldFixture {};

// A Rect is given by its lower-left corner and its size in world units, with y growing upwards.
// The label tells which case failed.
void ExpectRect(const Rect& got, const Rect& want, const char* label) {
    EXPECT_NEAR(got.x, want.x, 1e-4) << label;
    EXPECT_NEAR(got.y, want.y, 1e-4) << label;
    EXPECT_NEAR(got.width, want.width, 1e-4) << label;
    EXPECT_NEAR(got.height, want.height, 1e-4) << label;
}

// Draw is not called here, so the fixture's renderer stays null and the bounds must come from the
// sprite's declared size and the object's transform alone. At rest the 2 x 1 box is centred on (1,
// 2), so its corner is at (0, 1.5).
TEST_F(SpriteRendererTest, BoundsFollowTheTransformWithoutARenderer) {
    const std::string svg = rendertest::SolidSvg("red", 200, 100);  // 2 x 1 world units
    struct Case {
        const char* label;
        std::function<void(SpriteRenderer&)> setup;
        Rect want;
    } cases[] = {
        {"at rest", [](SpriteRenderer&) {}, {0, 1.5f, 2, 1}},
        {"scaled and turned a quarter",
         [](SpriteRenderer& s) {
             s.gameObject().SetLocalScale({2, 3, 1});
             // Scale comes before the turn: 2 x 1 becomes 4 x 3, and the quarter turn makes that 3
             // wide and 4 high about the same centre.
             s.gameObject().SetLocalEulerAngles({0, 0, 90});
         },
         {1 - 1.5f, 2 - 2, 3, 4}},
        {"turned 45 degrees",
         [](SpriteRenderer& s) {
             // The result is the upright box around the turned one, so each side is (2 + 1) * cos
             // 45 = 2.12132.
             s.gameObject().SetLocalEulerAngles({0, 0, 45});
         },
         {1 - 1.06066f, 2 - 1.06066f, 2.12132f, 2.12132f}},
        {"under a scaled parent",
         [](SpriteRenderer& s) {
             GameObject* parent = GameObject::Create("parent");
             parent->SetLocalScale({0.5f, 0.5f, 1});
             parent->SetLocalPosition({10, 0, 0});
             // The local position (1, 2) is halved and moved by the parent to (10.5, 1), and the
             // box shrinks to 1 x 0.5.
             s.gameObject().SetParent(parent, false);
         },
         {10 + 0.5f - 0.5f, 1 - 0.25f, 1, 0.5f}},
        {"drawn size overrides the sprite's",
         [](SpriteRenderer& s) {
             // The size is in world units and replaces the 2 x 1 taken from the picture, still
             // centred on the object.
             s.size = {10, 20};
         },
         {1 - 5, 2 - 10, 10, 20}},
        {"mirrored by turning about y",
         [](SpriteRenderer& s) {
             // The turn reverses the x axis, yet the width must come out as 2 and not -2.
             s.gameObject().SetLocalEulerAngles({0, 180, 0});
         },
         {0, 1.5f, 2, 1}},
    };
    for (auto& c : cases) {
        SpriteRenderer& s = MakeSprite("box", svg, {1, 2, 0});
        c.setup(s);
        ExpectRect(s.Bounds(), c.want, c.label);
        engine::DestroyImmediate(&s.gameObject());
    }
}

TEST_F(SpriteRendererTest, FlipsMirrorAboutThePivot) {
    GameObject* g = GameObject::Create("corner");
    // Built by hand because sprites from the library have a centred pivot, about which a flip
    // would leave the bounds unchanged.
    auto sprite = std::make_shared<engine::Sprite>("corner", rendertest::SolidSvg("red", 200, 100),
                                                   Vector2(200, 100), Vector2(0, 0));
    auto& s = g->AddComponent<SpriteRenderer>(sprite);
    ExpectRect(s.Bounds(), {0, 0, 2, 1}, "pivot at the lower-left corner");
    s.flipX = true;
    ExpectRect(s.Bounds(), {-2, 0, 2, 1}, "flipped on x");
    s.flipY = true;
    ExpectRect(s.Bounds(), {-2, -1, 2, 1}, "flipped on both");
}

TEST_F(SpriteRendererTest, NoSpriteHasAnEmptyBoxAtTheObject) {
    GameObject* g = GameObject::Create("empty");
    g->SetLocalPosition({3, 4, 0});
    auto& s = g->AddComponent<SpriteRenderer>();
    // An empty renderer still gives a usable place: a box of zero size at the object's position.
    ExpectRect(s.Bounds(), {3, 4, 0, 0}, "no sprite");
    EXPECT_FALSE(s.HasContent());
}

TEST_F(SpriteRendererTest, UnknownLayersCountAsDefaultAndAreReportedOnce) {
    std::vector<std::string> warnings;
    // The listener writes to a local vector by reference, so it has to be removed before the test
    // returns.
    engine::Log::SetListener([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    auto& a = MakeSprite("a", rendertest::SolidSvg("red"));
    auto& b = MakeSprite("b", rendertest::SolidSvg("red"));
    a.SetSortingLayerName("Mystery");
    b.SetSortingLayerName("Mystery");
    EXPECT_EQ(a.SortingLayerIndex(), SortingLayers::IndexOf("Default"));
    EXPECT_EQ(b.SortingLayerIndex(), 1);
    // Two renderers share the unknown name, so the warning is given once per name and not once per
    // renderer.
    EXPECT_EQ(warnings.size(), 1u);
    if (!warnings.empty()) {
        EXPECT_NE(warnings[0].find("Mystery"), std::string::npos);
    }
    // A list set by the app is picked up by renderers that already resolved their layer.
    SortingLayers::Set({"Back", "Mystery", "Default"});
    // Default has moved to 2, so 1 shows that Mystery is now found as a layer of its own.
    EXPECT_EQ(a.SortingLayerIndex(), 1);
    a.SetSortingLayerName("Back");
    EXPECT_EQ(a.SortingLayerIndex(), 0);
    engine::Log::SetListener({});
}

TEST_F(SpriteRendererTest, RenderersRegisterWhileShownOnly) {
    // Counts are compared with this starting value, so the test does not depend on what is already
    // registered.
    const size_t base = engine::RenderSystem::RegisteredCount();
    auto& a = MakeSprite("a", rendertest::SolidSvg("red"));
    GameObject* holder = GameObject::Create("holder");
    holder->SetActive(false);
    // Adding a component to an inactive object must not register it; activating the object below
    // does.
    auto& shape = holder->AddComponent<engine::ShapeRenderer>();
    EXPECT_EQ(engine::RenderSystem::RegisteredCount(), base + 1);
    holder->SetActive(true);
    EXPECT_EQ(engine::RenderSystem::RegisteredCount(), base + 2);
    a.SetEnabled(false);
    EXPECT_EQ(engine::RenderSystem::RegisteredCount(), base + 1);
    engine::Destroy(&shape);
    // Destroy only queues the component, and its registration is checked after the queue has been
    // worked off.
    runtime.FlushDestroyed();
    EXPECT_EQ(engine::RenderSystem::RegisteredCount(), base);
    // Shown again first, so that the next line destroys a renderer while it is registered.
    a.SetEnabled(true);
    engine::DestroyImmediate(&a.gameObject());
    EXPECT_EQ(engine::RenderSystem::RegisteredCount(), base);
}

}  // namespace
