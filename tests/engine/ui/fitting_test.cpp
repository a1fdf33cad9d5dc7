// The pieces that fit interface elements to the screen: nine-slice parts, the safe rect, the largest
// rect of a ratio in a cell and the even scale that fits a panel in its parent.
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/render/screen.hpp"
#include "engine/sprite/sprite.hpp"
#include "engine/ui/ratio_fitter.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/fit_in_parent.hpp"
#include "engine/ui/ui_image.hpp"
#include "tests/engine/ui/ui_test_support.hpp"

using namespace engine;

class FittingTest : public uitest::UiFixture {};

namespace {

// A 400 x 140 picture, the shape of the game's pills.
SpriteRef Pill() {
    return SpriteLibrary::FromSvg("pill",
                                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="140"/>)");
}

TEST_F(FittingTest, CornersKeepTheirSizeAndOnlyTheMiddleStretches) {
    GameObject* g = GameObject::Create("Image");
    UiImage& image = g->AddComponent<UiImage>();
    image.sprite = Pill();
    image.SetSliced({70, 50, 70, 50});
    const auto parts = image.SliceParts({0, 0, 1000, 300}, image.EffectiveBorderScale({0, 0, 1000, 300}));
    ASSERT_EQ(parts.size(), 9u);
    // Lower-left corner: the sprite's 70 x 50 corner drawn 70 x 50.
    EXPECT_EQ(parts[0].local, (Rect{0, 0, 70, 50}));
    EXPECT_NEAR(parts[0].source.width, 70.f / 400, 1e-5f);
    EXPECT_NEAR(parts[0].source.height, 50.f / 140, 1e-5f);
    // The centre takes the rest.
    EXPECT_EQ(parts[4].local, (Rect{70, 50, 860, 200}));
    // Upper-right corner at the far corner.
    EXPECT_EQ(parts[8].local, (Rect{930, 250, 70, 50}));
}

TEST_F(FittingTest, TooSmallARectShrinksAllBordersByOneFactor) {
    GameObject* g = GameObject::Create("Image");
    UiImage& image = g->AddComponent<UiImage>();
    image.sprite = Pill();
    // Pill caps: borders half the height, a large scale so they are as tall as the rect allows.
    image.SetSliced({70, 70, 70, 70}, 100);
    const struct {
        Rect rect;
        float scale;  // the borders' canvas units per sprite pixel
    } cases[] = {
        {{0, 0, 640, 190}, 190.f / 140}, {{0, 0, 110, 78}, 78.f / 140}, {{0, 0, 100, 300}, 100.f / 140}};
    for (const auto& c : cases) {
        EXPECT_NEAR(image.EffectiveBorderScale(c.rect), c.scale, 1e-4f)
            << c.rect.width << "x" << c.rect.height;
        for (const auto& part : image.SliceParts(c.rect, image.EffectiveBorderScale(c.rect))) {
            // Every corner keeps the sprite's proportions: drawn size over source size is the same on both
            // axes.
            const float kx = part.local.width / (part.source.width * 400),
                        ky = part.local.height / (part.source.height * 140);
            if (part.local.x == 0 && part.local.y == 0) {
                EXPECT_NEAR(kx, ky, 1e-3f);
            }
        }
    }
}

TEST_F(FittingTest, TheSafeRectLeavesTheInsetsOut) {
    Screen::SetSize(1080, 2340);
    GameObject* g = GameObject::Create("Canvas");
    Canvas& canvas = g->AddComponent<Canvas>();
    canvas.matchWidthOrHeight = 0;  // one canvas unit per pixel at this width
    Canvas::SetSafeAreaInsets({110, 70});
    EXPECT_EQ(canvas.SafeRect(), (Rect{0, 70, 1080, 2160}));
    Canvas::SetSafeAreaInsets({-5, 5000});  // nonsense: never a negative band
    const Rect r = canvas.SafeRect();
    EXPECT_GE(r.height, 0.f);
    EXPECT_LE(r.y + r.height, 2340.f + 0.01f);
    Canvas::SetSafeAreaInsets({});
    EXPECT_EQ(canvas.SafeRect(), (Rect{0, 0, 1080, 2340}));
    Screen::Reset();
}

TEST_F(FittingTest, SquaresFitTheirCellAndPanelsScaleEvenly) {
    // A 360 x 300 cell with 12 of padding holds a 276 square; a roomy cell stops at the designed 300.
    EXPECT_EQ(RatioFitter::FitSize({360, 300}, 1, 12, {300, 300}), (Vector2{276, 276}));
    EXPECT_EQ(RatioFitter::FitSize({600, 600}, 1, 12, {300, 300}), (Vector2{300, 300}));
    EXPECT_EQ(RatioFitter::FitSize({600, 100}, 2, 0, {}), (Vector2{200, 100}));
    // The 1060 x 1900 collection panel in a 1247 x 1663 canvas (3:4), 10 of margin, 20 at top and right.
    EXPECT_NEAR(FitInParent::ScaleFor(1060, 1900, 1247, 1663, 10, 20, 20, 1), (1663.f - 20 - 40) / 1900,
                1e-4f);
    // Room to spare: never larger than designed.
    EXPECT_EQ(FitInParent::ScaleFor(1060, 1900, 1300, 2400, 10, 20, 20, 1), 1.f);
}

}  // namespace
