// The per-renderer texture cache of rasterised sprites: size buckets, reuse, the byte budget.
#include <gtest/gtest.h>

#include "engine/backend/sdl_renderer.hpp"
#include "engine/sprite/sprite.hpp"

namespace {
using engine::SpriteLibrary;
using engine::SpriteTextures;

const char* SQUARE = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
  <rect width="100" height="100" fill="#3080f0"/></svg>)";

TEST(SpriteTexturesTest, BucketsRoundUpInSmallSteps) {
    const int cases[][2] = {{0, 0},     {-3, 0},    {1, 4},     {4, 4},       {5, 8},      {255, 256},
                            {256, 256}, {257, 264}, {300, 304}, {4095, 4096}, {5000, 4096}};
    for (auto& c : cases) EXPECT_EQ(SpriteTextures::BucketSize(c[0]), c[1]) << c[0];
}

class SpriteTexturesCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        renderer = engine::SdlRenderer::CreateOffscreen(64, 64, &error);
        ASSERT_TRUE(renderer) << error;
    }
    void TearDown() override { SpriteTextures::SetBudget(SpriteTextures::DEFAULT_BUDGET_BYTES); }
    std::unique_ptr<engine::SdlRenderer> renderer;
};

TEST_F(SpriteTexturesCacheTest, NearbySizesShareATextureAndOthersGetTheirOwn) {
    auto sprite = SpriteLibrary::FromSvg("square", SQUARE);
    const engine::TextureId a = SpriteTextures::Get(*renderer, *sprite, 97, 97);
    ASSERT_NE(a, 0u);
    EXPECT_EQ(renderer->TextureSize(a), engine::Vector2(97, 97));  // drawn 1:1 at the size first asked for
    EXPECT_EQ(SpriteTextures::Get(*renderer, *sprite, 100, 99), a);
    const engine::TextureId b = SpriteTextures::Get(*renderer, *sprite, 120, 120);
    EXPECT_NE(b, a);
    EXPECT_EQ(SpriteTextures::CachedTextures(*renderer), 2u);
    EXPECT_EQ(renderer->TextureCount(), 2u);

    SpriteTextures::Clear(*renderer);
    EXPECT_EQ(SpriteTextures::CachedTextures(*renderer), 0u);
    EXPECT_EQ(renderer->TextureCount(), 0u);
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

}  // namespace
