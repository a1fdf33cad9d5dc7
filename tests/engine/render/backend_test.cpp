// The SDL renderer backends and PNG files: offscreen with no video subsystem, a window drawn at a
// logical size larger than itself, and pictures saved and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "engine/backend/png_io.hpp"
#include "engine/backend/sdl_renderer.hpp"
#include "engine/backend/sdl_video.hpp"
#include "engine/backend/svg_rasterizer.hpp"
#include "tests/support/temp_dir.hpp"

namespace {
using engine::Image;

TEST(OffscreenRendererTest, DrawsAndReadsBackWithoutTheVideoSubsystem) {
    std::string error;
    auto r = engine::CreateOffscreenRenderer(40, 30, &error);
    ASSERT_TRUE(r) << error;
    EXPECT_EQ(engine::SdlVideo::UseCount(), 0);
    EXPECT_EQ(r->Width(), 40);
    EXPECT_EQ(r->Height(), 30);
    r->Clear({0, 0, 1, 1});
    r->FillRect({10, 5, 10, 10}, {1, 0, 0, 1});
    const engine::Rect clip{0, 0, 15, 30};
    r->SetClip(&clip);
    r->FillRect({0, 20, 40, 10}, {0, 1, 0, 1});  // only its left part lands
    r->SetClip(nullptr);
    r->Present();
    const Image img = r->ReadPixels();
    ASSERT_EQ(img.width, 40);
    ASSERT_EQ(img.height, 30);
    auto at = [&](int x, int y) { return std::vector<int>(img.At(x, y), img.At(x, y) + 4); };
    EXPECT_EQ(at(15, 10), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(at(25, 10), (std::vector<int>{0, 0, 255, 255}));
    EXPECT_EQ(at(5, 25), (std::vector<int>{0, 255, 0, 255}));
    EXPECT_EQ(at(30, 25), (std::vector<int>{0, 0, 255, 255}));
}

TEST(OffscreenRendererTest, BadSizesAreRefusedWithAReason) {
    std::string error;
    EXPECT_EQ(engine::CreateOffscreenRenderer(0, 10, &error), nullptr);
    EXPECT_NE(error.find("0x10"), std::string::npos) << error;
}

TEST(OffscreenRendererTest, TexturesKeepStraightAlphaAndTheirSize) {
    std::string error;
    auto r = engine::CreateOffscreenRenderer(4, 1, &error);
    ASSERT_TRUE(r) << error;
    Image img = Image::Blank(2, 1);
    const uint8_t px[8] = {255, 255, 255, 128, 0, 255, 0, 255};
    std::copy(px, px + 8, img.rgba.begin());
    const engine::TextureId t = r->CreateTexture(img);
    ASSERT_NE(t, 0u);
    EXPECT_EQ(r->TextureSize(t), engine::Vector2(2, 1));
    r->Clear({0, 0, 0, 1});
    engine::DrawParams p;
    p.dst = {0, 0, 2, 1};
    r->DrawTexture(t, p);
    const Image out = r->ReadPixels();
    EXPECT_NEAR(out.At(0, 0)[0], 128, 2);  // half-transparent white over black
    EXPECT_EQ(out.At(1, 0)[1], 255);
    EXPECT_EQ(out.At(3, 0)[1], 0);
    r->DestroyTexture(t);
    EXPECT_EQ(r->TextureSize(t), engine::Vector2());
    EXPECT_EQ(r->CreateTexture(Image{}), 0u);
}

// A frame that makes exactly the calls of the picture on screen is not drawn again; any difference in
// a call (a tint, a place, another texture), or a request to redraw, is.
TEST(OffscreenRendererTest, OnlyAFrameThatDiffersFromTheScreenIsShown) {
    std::string error;
    auto r = engine::CreateOffscreenRenderer(8, 8, &error);
    ASSERT_TRUE(r) << error;
    Image img = Image::Blank(2, 2);
    std::fill(img.rgba.begin(), img.rgba.end(), uint8_t(255));
    const engine::TextureId a = r->CreateTexture(img), b = r->CreateTexture(img);
    const auto frame = [&](engine::TextureId t, engine::Rect dst, engine::Color tint) {
        r->Clear({0, 0, 0, 1});
        engine::DrawParams p;
        p.dst = dst;
        p.tint = tint;
        r->DrawTexture(t, p);
        r->FillRect({0, 6, 8, 2}, {0, 0, 1, 1});
        return r->Present();
    };
    const engine::Rect at{1, 1, 2, 2};
    const engine::Color white{1, 1, 1, 1};
    EXPECT_TRUE(frame(a, at, white)) << "the first frame";
    EXPECT_FALSE(frame(a, at, white));
    EXPECT_TRUE(frame(a, at, {1, 0, 0, 1})) << "a new tint";
    EXPECT_TRUE(frame(a, {1.5f, 1, 2, 2}, {1, 0, 0, 1})) << "moved half a pixel";
    EXPECT_TRUE(frame(b, {1.5f, 1, 2, 2}, {1, 0, 0, 1})) << "another texture";
    EXPECT_FALSE(frame(b, {1.5f, 1, 2, 2}, {1, 0, 0, 1}));
    r->RedrawNextFrame();
    EXPECT_TRUE(frame(b, {1.5f, 1, 2, 2}, {1, 0, 0, 1})) << "asked to redraw";
}

// Drawing is made when the frame is shown or read, so a texture destroyed after it was drawn in the same
// frame still shows in that frame, and is gone after it.
TEST(OffscreenRendererTest, ATextureDestroyedAfterItWasDrawnStillShowsInThatFrame) {
    std::string error;
    auto r = engine::CreateOffscreenRenderer(4, 4, &error);
    ASSERT_TRUE(r) << error;
    Image img = Image::Blank(1, 1);
    std::fill(img.rgba.begin(), img.rgba.end(), uint8_t(255));
    const engine::TextureId t = r->CreateTexture(img);
    r->Clear({0, 0, 0, 1});
    engine::DrawParams p;
    p.dst = {0, 0, 4, 4};
    r->DrawTexture(t, p);
    r->DestroyTexture(t);
    const Image out = r->ReadPixels();
    EXPECT_EQ(out.At(2, 2)[0], 255);
    r->Present();
    EXPECT_EQ(r->TextureSize(t), engine::Vector2());
}

TEST(WindowRendererTest, TheGameSeesItsLogicalSizeInASmallerWindow) {
    // SDL's dummy video driver gives a real window and renderer with no display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    auto r = engine::CreateWindowRenderer("test", 1080, 1920, 540, 960, &error);
    unsetenv("SDL_VIDEODRIVER");
    ASSERT_TRUE(r) << error;
    EXPECT_EQ(engine::SdlVideo::UseCount(), 1);
    EXPECT_EQ(r->Width(), 1080);
    EXPECT_EQ(r->Height(), 1920);
    EXPECT_FLOAT_EQ(r->PixelScale(), 0.5f) << "pictures are made at the half size the window shows";
    r->Clear({0, 0, 0, 1});
    r->FillRect({540, 0, 540, 960}, {1, 1, 1, 1});  // the top-right quarter in logical pixels
    const Image img = r->ReadPixels();
    r->Present();
    ASSERT_EQ(img.width, 540);
    ASSERT_EQ(img.height, 960);
    EXPECT_EQ(img.At(400, 200)[0], 255);
    EXPECT_EQ(img.At(100, 200)[0], 0);
    EXPECT_EQ(img.At(400, 700)[0], 0);
    r.reset();
    EXPECT_EQ(engine::SdlVideo::UseCount(), 0);
}

TEST(PngIoTest, ASavedPictureLoadsBackTheSame) {
    testsupport::TempDir dir;
    Image img = Image::Blank(7, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x) {
            uint8_t* p = img.At(x, y);
            p[0] = uint8_t(x * 30);
            p[1] = uint8_t(y * 80);
            p[2] = 200;
            p[3] = uint8_t(x == 0 ? 0 : 255);
        }
    const std::string path = dir.path() + "/shot.png";
    std::string error;
    ASSERT_TRUE(engine::SavePng(img, path, &error)) << error;
    const Image back = engine::LoadPng(path, &error);
    ASSERT_EQ(back.width, 7) << error;
    ASSERT_EQ(back.height, 3);
    EXPECT_EQ(back.rgba, img.rgba);
}

TEST(PngIoTest, FailuresSayWhy) {
    std::string error;
    EXPECT_FALSE(engine::SavePng(Image::Blank(2, 2), "/no/such/folder/x.png", &error));
    EXPECT_NE(error.find("/no/such/folder/x.png"), std::string::npos) << error;
    EXPECT_FALSE(engine::SavePng(Image{}, "/tmp/empty.png", &error));
    // A write that fails on the way out (a full disk) is a failure, not a picture "written".
    EXPECT_FALSE(engine::SavePng(Image::Blank(64, 64), "/dev/full", &error));
    EXPECT_NE(error.find("cannot write /dev/full: No space left on device"), std::string::npos) << error;
    EXPECT_TRUE(engine::LoadPng("/no/such/file.png", &error).Empty());
    EXPECT_NE(error.find("/no/such/file.png"), std::string::npos) << error;
}

TEST(SvgRasterizerTest, FitsTheRequestedBoxKeepingTheAspectRatio) {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">
        <rect width="20" height="10" fill="#00ff00" fill-opacity="0.5"/></svg>)";
    std::string error;
    const Image big = engine::SvgRasterizer::Rasterize(svg, 200, 100, &error);
    ASSERT_EQ(big.width, 200) << error;
    EXPECT_EQ(big.height, 100);
    const uint8_t* p = big.At(100, 50);
    EXPECT_EQ(p[1], 255);  // straight alpha: the colour stays full, the alpha halves
    EXPECT_NEAR(p[3], 128, 1);
    const Image fitted = engine::SvgRasterizer::Rasterize(svg, 200, 200, &error);
    EXPECT_EQ(fitted.width, 200);
    EXPECT_EQ(fitted.height, 100);
    EXPECT_TRUE(engine::SvgRasterizer::Rasterize(svg, 0, 5, &error).Empty());
    EXPECT_FALSE(error.empty());
}

// A strip drawn across a whole screen (the level's top bar) is stretched, not fitted: every column of the
// box is covered, the last one too, so no lighter strip shows at the screen's edge.
TEST(SvgRasterizerTest, ADocumentThatAsksToStretchFillsTheWholeBox) {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="600" viewBox="0 0 64 600"
        preserveAspectRatio="none"><rect x="0" y="0" width="64" height="600" fill="#102030" stroke-width="2"/></svg>)";
    std::string error;
    for (const auto& [w, h] : {std::pair{1080, 620}, std::pair{1536, 620}, std::pair{30, 900}}) {
        const Image img = engine::SvgRasterizer::Rasterize(svg, w, h, &error);
        ASSERT_EQ(img.width, w) << error;
        ASSERT_EQ(img.height, h);
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{w - 1, 0}, std::pair{w - 1, h - 1}, std::pair{w / 2, h / 2}})
            EXPECT_EQ(img.At(x, y)[3], 255) << w << "x" << h << " at " << x << "," << y;
    }
}

// A large picture made a band of rows at a time is the same picture: bands of any height stitch into what
// one rasterisation makes, view box offsets, gradients, curves and edges across the seams included.
TEST(SvgRasterizerTest, BandsOfRowsStitchIntoTheWholePicture) {
    const std::string svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="150" height="100" viewBox="10 20 150 100">
        <defs><linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#203080"/>
        <stop offset="100%" stop-color="#f0a020"/></linearGradient></defs>
        <rect x="10" y="20" width="150" height="100" fill="url(#g)"/>
        <circle cx="80" cy="70" r="37" fill="#e04040" stroke="#ffffff" stroke-width="3"/></svg>)svg";
    std::string error;
    const Image whole = engine::SvgRasterizer::Rasterize(svg, 300, 260, &error);
    ASSERT_EQ(whole.width, 300) << error;
    ASSERT_EQ(whole.height, 200);
    for (int rows : {37, 64, 200}) {
        Image stitched = Image::Blank(300, 200);
        for (int y = 0; y < 200; y += rows) {
            engine::Vector2 size;
            const Image band = engine::SvgRasterizer::RasterizeRows(svg, 300, 260, y, rows, &size, &error);
            ASSERT_FALSE(band.Empty()) << error;
            EXPECT_EQ(size, engine::Vector2(300, 200));
            ASSERT_EQ(band.width, 300);
            ASSERT_EQ(band.height, std::min(rows, 200 - y));
            std::copy(band.rgba.begin(), band.rgba.end(), stitched.rgba.begin() + long(size_t(y) * 300 * 4));
        }
        int worst = 0;
        for (size_t i = 0; i < whole.rgba.size(); ++i)
            worst = std::max(worst, std::abs(int(whole.rgba[i]) - int(stitched.rgba[i])));
        EXPECT_LE(worst, 8) << "bands of " << rows << " rows";
    }
    // A view box of other proportions than the document is centred by the loader: not cut, and said so.
    const std::string offset = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 50">
        <rect width="100" height="50" fill="#fff"/></svg>)";
    EXPECT_TRUE(engine::SvgRasterizer::RasterizeRows(offset, 100, 100, 0, 10, nullptr, &error).Empty());
    EXPECT_NE(error.find("proportions"), std::string::npos) << error;
}

}  // namespace
