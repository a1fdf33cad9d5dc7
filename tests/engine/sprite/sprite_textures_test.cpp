// The per-renderer texture cache of rasterised sprites: size buckets, reuse, the byte budget.
#include <gtest/gtest.h>

#include "engine/backend/sdl_renderer.hpp"
#include "engine/render/raster_budget.hpp"
#include "engine/sprite/sprite.hpp"
#include "tests/engine/ui/ui_test_support.hpp"

namespace {
using engine::SpriteLibrary;
using engine::SpriteTextures;

const char* SQUARE = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
  <rect width="100" height="100" fill="#3080f0"/></svg>)";

TEST(SpriteTexturesTest, GrowthBucketsAreAQuarterOctaveApart) {
    const int cases[][2] = {{0, 0},     {-3, 0},    {1, 8},     {8, 8},       {9, 10},     {17, 20},
                            {100, 112}, {128, 128}, {129, 160}, {4095, 4096}, {5000, 4096}};
    for (auto& c : cases) EXPECT_EQ(SpriteTextures::BucketSize(c[0]), c[1]) << c[0];
}

class SpriteTexturesCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        renderer = engine::SdlRenderer::CreateOffscreen(64, 64, &error);
        ASSERT_TRUE(renderer) << error;
    }
    void TearDown() override {
        SpriteTextures::SetBudget(SpriteTextures::DEFAULT_BUDGET_BYTES);
        engine::RasterBudget::SetLimit(0);
    }
    std::unique_ptr<engine::SdlRenderer> renderer;
};

TEST_F(SpriteTexturesCacheTest, ATextureServesSmallerSizesDownToAboutHalf) {
    auto sprite = SpriteLibrary::FromSvg("square", SQUARE);
    const engine::TextureId a = SpriteTextures::Get(*renderer, *sprite, 97, 97);
    ASSERT_NE(a, 0u);
    EXPECT_EQ(renderer->TextureSize(a), engine::Vector2(97, 97));  // drawn 1:1 at the size first asked for
    EXPECT_EQ(SpriteTextures::Get(*renderer, *sprite, 60, 97), a);
    EXPECT_EQ(SpriteTextures::Get(*renderer, *sprite, 49, 49), a);
    // Larger than the texture: rasterised with room to grow (twice the smaller texture, rounded to a bucket).
    const engine::TextureId b = SpriteTextures::Get(*renderer, *sprite, 120, 120);
    EXPECT_NE(b, a);
    EXPECT_EQ(renderer->TextureSize(b), engine::Vector2(224, 224));
    EXPECT_EQ(SpriteTextures::Get(*renderer, *sprite, 200, 150), b);
    EXPECT_EQ(SpriteTextures::Get(*renderer, *sprite, 97, 97), a);  // still served by the 1:1 texture
    // Far smaller than every texture: a texture of its own, kept beside the others.
    const engine::TextureId c = SpriteTextures::Get(*renderer, *sprite, 30, 30);
    EXPECT_EQ(renderer->TextureSize(c), engine::Vector2(32, 32));
    EXPECT_EQ(SpriteTextures::Get(*renderer, *sprite, 120, 120), b);
    EXPECT_EQ(SpriteTextures::CachedTextures(*renderer), 3u);
    EXPECT_EQ(renderer->TextureCount(), 3u);

    SpriteTextures::Clear(*renderer);
    EXPECT_EQ(SpriteTextures::CachedTextures(*renderer), 0u);
    EXPECT_EQ(renderer->TextureCount(), 0u);
}

// A sprite scaled in from nothing to 400 px and out again, one size a frame, as a scale tween draws it.
TEST_F(SpriteTexturesCacheTest, AGrowingAndShrinkingSpriteIsRasterisedAFewTimesAnOctave) {
    auto sprite = SpriteLibrary::FromSvg("square", SQUARE);
    const size_t before = SpriteTextures::GetCounters().rasterisations;
    const size_t bytesBefore = SpriteTextures::CachedBytes();
    engine::TextureId last = 0;
    for (int side = 1; side <= 400; ++side) last = SpriteTextures::Get(*renderer, *sprite, side, side);
    const size_t growing = SpriteTextures::GetCounters().rasterisations - before;
    EXPECT_LE(growing, 12u);  // about once an octave over 9 octaves, not 400 times
    const engine::Vector2 size = renderer->TextureSize(last);
    EXPECT_GE(size.x, 400);
    EXPECT_LE(size.x, 800);  // at most about twice the largest size drawn
    // The textures it grew through are gone: little more than the last one is kept.
    EXPECT_LE(SpriteTextures::CachedBytes() - bytesBefore, size_t(size.x * size.y * 4 * 1.1f));
    for (int side = 400; side >= 1; --side) SpriteTextures::Get(*renderer, *sprite, side, side);
    EXPECT_LE(SpriteTextures::GetCounters().rasterisations - before - growing, 10u);  // one an octave
    // Drawn at its largest size again: the large texture is still there.
    EXPECT_EQ(SpriteTextures::Get(*renderer, *sprite, 400, 400), last);
}

TEST_F(SpriteTexturesCacheTest, OverBudgetTheLeastRecentlyUsedGoes) {
    auto s1 = SpriteLibrary::FromSvg("one", SQUARE);
    auto s2 = SpriteLibrary::FromSvg("two", SQUARE);
    auto s3 = SpriteLibrary::FromSvg("three", SQUARE);
    const size_t one = 64 * 64 * 4;
    SpriteTextures::SetBudget(2 * one);
    const auto t1 = SpriteTextures::Get(*renderer, *s1, 64, 64);
    const auto t2 = SpriteTextures::Get(*renderer, *s2, 64, 64);
    EXPECT_EQ(SpriteTextures::Get(*renderer, *s1, 64, 64), t1);  // s1 is now the most recent
    const auto t3 = SpriteTextures::Get(*renderer, *s3, 64, 64);
    ASSERT_NE(t3, 0u);
    EXPECT_EQ(SpriteTextures::CachedBytes(), 2 * one);
    EXPECT_EQ(renderer->TextureSize(t2), engine::Vector2());  // evicted and destroyed
    EXPECT_EQ(SpriteTextures::Get(*renderer, *s1, 64, 64), t1);
    EXPECT_EQ(renderer->TextureCount(), 2u);
}

TEST_F(SpriteTexturesCacheTest, ARendererGoingAwayTakesItsTexturesWithIt) {
    auto sprite = SpriteLibrary::FromSvg("square", SQUARE);
    const size_t before = SpriteTextures::CachedBytes();
    ASSERT_NE(SpriteTextures::Get(*renderer, *sprite, 32, 32), 0u);
    EXPECT_GT(SpriteTextures::CachedBytes(), before);
    renderer.reset();
    EXPECT_EQ(SpriteTextures::CachedBytes(), before);
}

TEST_F(SpriteTexturesCacheTest, AFrameOverItsRasterisingTimeDrawsWhatItHasAndMakesTheRestLater) {
    auto a = SpriteLibrary::FromSvg("a", SQUARE);
    auto b = SpriteLibrary::FromSvg("b", SQUARE);
    engine::RasterBudget::SetLimit(1e-6);  // spent by any rasterisation
    engine::RasterBudget::BeginFrame();
    const auto small = SpriteTextures::Get(*renderer, *a, 20, 20);
    ASSERT_NE(small, 0u) << "the first rasterisation of a frame always goes ahead";
    const size_t made = SpriteTextures::GetCounters().rasterisations;
    EXPECT_EQ(SpriteTextures::Get(*renderer, *b, 20, 20), 0u) << "nothing of b yet: left out this frame";
    EXPECT_EQ(SpriteTextures::Get(*renderer, *a, 90, 90), small) << "a larger a is drawn from the small one";
    EXPECT_EQ(SpriteTextures::GetCounters().rasterisations, made);

    engine::RasterBudget::BeginFrame();
    const auto large = SpriteTextures::Get(*renderer, *a, 90, 90);
    EXPECT_NE(large, small);
    EXPECT_GE(renderer->TextureSize(large).x, 90);
    engine::RasterBudget::BeginFrame();
    EXPECT_NE(SpriteTextures::Get(*renderer, *b, 20, 20), 0u);

    engine::RasterBudget::SetLimit(0);  // no limit: everything in one frame
    auto c = SpriteLibrary::FromSvg("c", SQUARE);
    auto d = SpriteLibrary::FromSvg("d", SQUARE);
    EXPECT_NE(SpriteTextures::Get(*renderer, *c, 20, 20), 0u);
    EXPECT_NE(SpriteTextures::Get(*renderer, *d, 20, 20), 0u);
}

// A window half the size of the frame it shows: pictures are made at the half size, and drawn into the
// same rectangles.
TEST(SpriteTexturesScaleTest, AWindowShowingTheFrameSmallerGetsPicturesOfTheSizeItShows) {
    class HalfWindow : public uitest::RecordingRenderer {
        float PixelScale() const override { return 0.5f; }
    } half;
    auto sprite = SpriteLibrary::FromSvg("square", SQUARE);
    const auto t = SpriteTextures::Get(half, *sprite, 200, 200);
    ASSERT_NE(t, 0u);
    EXPECT_EQ(half.TextureSize(t), engine::Vector2(100, 100));
    SpriteTextures::Clear(half);
}

TEST(SpriteTexturesScaleTest, AWindowShowingTheFrameAtHalfScaleKeepsAQuarterOfTheBytes) {
    class HalfWindow : public uitest::RecordingRenderer {
        float PixelScale() const override { return 0.5f; }
    } half;
    const size_t before = SpriteTextures::CachedBytes();
    std::vector<engine::SpriteRef> sprites;
    for (int i = 0; i < 30; ++i) {
        sprites.push_back(SpriteLibrary::FromSvg("s" + std::to_string(i), SQUARE));
        ASSERT_NE(SpriteTextures::Get(half, *sprites.back(), 600, 600), 0u);  // 300 x 300 shown: 360 KB
    }
    EXPECT_LE(SpriteTextures::CachedBytes() - before, SpriteTextures::DEFAULT_BUDGET_BYTES / 4);
    EXPECT_GT(SpriteTextures::CachedBytes() - before, SpriteTextures::DEFAULT_BUDGET_BYTES / 4 - 400 * 1024);
    SpriteTextures::Clear(half);
}

// Under a frame limit a large sprite is made a band at a time: frames go by with what is there (nothing,
// or a smaller texture), and the whole picture shows once its last band is made.
TEST_F(SpriteTexturesCacheTest, ALargeSpriteUnderAFrameLimitComesInBandByBand) {
    auto sprite = SpriteLibrary::FromSvg("big", SQUARE);
    engine::RasterBudget::SetLimit(1e-6);
    const int side = 600;  // 600 x 600: several bands of BAND_PIXELS
    const int bands =
        int((size_t(side) * side + SpriteTextures::BAND_PIXELS - 1) / SpriteTextures::BAND_PIXELS);
    const size_t made = SpriteTextures::GetCounters().rasterisations;
    engine::TextureId texture = 0;
    int frames = 0;
    for (; frames < 4 * bands && texture == 0; ++frames) {
        engine::RasterBudget::BeginFrame();
        texture = SpriteTextures::Get(*renderer, *sprite, side, side);
        if (texture == 0) {
            EXPECT_EQ(SpriteTextures::Get(*renderer, *sprite, side, side), 0u) << "one band a frame";
        }
    }
    ASSERT_NE(texture, 0u);
    EXPECT_GE(frames, bands - 1) << "spread over frames, not made at once";
    EXPECT_EQ(renderer->TextureSize(texture), engine::Vector2(side, side));
    EXPECT_EQ(SpriteTextures::GetCounters().rasterisations, made + 1);
    EXPECT_EQ(SpriteTextures::Get(*renderer, *sprite, side, side), texture);
}

}  // namespace
