/*
 * Keeps the cover as a pixel array in memory and copies it to a texture shown on the object's
 * image. Created takes the size and calls Reset, which fills the array and makes the texture;
 * strokes then set alpha to zero, count the cleared pixels and upload the result. The array and
 * texture are sized only in Reset, so a changed width or height needs a Reset before the next
 * stroke.
 */
#include "game/rewards/scratch_card_script.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_raw_image.hpp"

namespace game {
using namespace engine;

void ScratchCardScript::Created() {
    const Vector2 size = RectTransform::Of(gameObject()).Size();
    width = std::max(1, int(size.x));
    height = std::max(1, int(size.y));
    Reset();
}

void ScratchCardScript::Reset() {
    pixels_.assign(size_t(width) * size_t(height) * 4, 0);
    auto channel = [](float v) { return uint8_t(std::lround(Mathf::Clamp01(v) * 255)); };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Foil: soft lighter bands running up to the right.
            float light = 0;
            if (foil) {
                // Pixels with equal x + y share a brightness that repeats every 90: the lift is
                // 0.14 at a sum of 0 and 0 at 45, so a black cover's channels peak at 36.
                const float band = std::fmod(float(x + y), 90.f) / 90.f;
                light = 0.14f * (0.5f + 0.5f * std::cos(band * 2 * Mathf::PI));
            }
            uint8_t* p = &pixels_[(size_t(y) * size_t(width) + size_t(x)) * 4];
            p[0] = channel(coverColor.r + light);
            p[1] = channel(coverColor.g + light);
            p[2] = channel(coverColor.b + light);
            p[3] = 255;
        }
    cleared_ = 0;
    uploads_ = 0;
    texture_ = std::make_shared<DynamicTexture>(width, height);
    auto* image = gameObject().GetComponent<UiRawImage>();
    if (!image) image = &gameObject().AddComponent<UiRawImage>();
    image->texture = texture_;
    Upload();
    // The fresh cover's own upload is not counted, so Uploads() starts from zero.
    uploads_ = 0;
}

bool ScratchCardScript::TryScratchPixel(int xPos, int yPos, std::vector<uint8_t>& pixels) const {
    if (xPos < 0 || xPos >= width || yPos < 0 || yPos >= height) return false;
    uint8_t& alpha = pixels[(size_t(yPos) * size_t(width) + size_t(xPos)) * 4 + 3];
    // A pixel that is already clear reports false, which keeps cleared_ from counting overlapping
    // strokes twice.
    if (alpha == 0) return false;
    alpha = 0;
    return true;
}

void ScratchCardScript::Scratch(int xCenter, int yCenter) {
    const int r = std::max(0, scratchRadius);
    bool stroke = false;
    for (int i = -r; i <= r; ++i) {
        // Half the height of the disc's column at offset i: with radius 10, i = 6 gives 8, so 17
        // pixels are tried.
        const int h = int(std::ceil(std::sqrt(double(r * r - i * i))));
        for (int j = -h; j <= h; ++j)
            if (TryScratchPixel(xCenter + i, yCenter + j, pixels_)) {
                stroke = true;
                ++cleared_;
            }
    }
    // One upload and one report per stroke: the picture only needs the stroke's end result.
    if (!stroke) return;
    OnScratch.Raise();
    Upload();
}

void ScratchCardScript::ScratchLine(Vector2 from, Vector2 to) {
    const float length = (to - from).Magnitude();
    const float step = std::max(1.f, float(scratchRadius) / 2);
    // With radius 10 the stamps lie about 5 pixels apart, so a 23-pixel segment takes 5 steps; a
    // pointer at rest still gets one.
    const int steps = std::max(1, int(std::ceil(length / step)));
    for (int k = 1; k <= steps; ++k) {
        const Vector2 p = from + (to - from) * (float(k) / float(steps));
        Scratch(int(std::lround(p.x)), int(std::lround(p.y)));
    }
}

bool ScratchCardScript::IsCovered(int x, int y) const {
    if (x < 0 || x >= width || y < 0 || y >= height) return false;
    return pixels_[(size_t(y) * size_t(width) + size_t(x)) * 4 + 3] != 0;
}

float ScratchCardScript::ClearedFraction() const {
    const double total = double(width) * double(height);
    return total > 0 ? float(double(cleared_) / total) : 0.f;
}

void ScratchCardScript::Upload() {
    if (!texture_) return;
    // The texture's rows run top to bottom; the cover's bottom row first.
    Image& image = texture_->pixels();
    const size_t row = size_t(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(image.rgba.data() + size_t(height - 1 - y) * row, pixels_.data() + size_t(y) * row, row);
    texture_->Apply();
    ++uploads_;
}

}  // namespace game
