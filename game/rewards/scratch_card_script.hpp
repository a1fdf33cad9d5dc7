#pragma once
// ScratchCardScript: a pixel scratch surface. An opaque black cover the size of its image's rect (one
// texture pixel per canvas unit) on a UiRawImage of the same object; a round brush clears pixels, and
// OnScratch is raised for a stroke that cleared any. Pixels are kept row by row, the bottom row first:
// pixel (x, y) is entry x + y * width; a pixel is covered while its alpha is non-zero.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/event/event.hpp"
#include "engine/render/dynamic_texture.hpp"

namespace game {

class ScratchCardScript : public engine::Component {
  public:
    /// Brush radius in texture pixels.
    int scratchRadius = 10;
    /// Raised after a brush stroke that cleared pixels.
    engine::Event<> OnScratch;
    int width = 0, height = 0;
    /// The cover's colour (opaque black unless the card sets its own), and whether it carries a foil
    /// pattern of lighter diagonal bands.
    engine::Color coverColor{0, 0, 0, 1};
    bool foil = false;

    /// Takes the size from the image's rect and builds the cover (its builder calls it once placed).
    void Created();
    /// Rebuilds the cover: every pixel opaque in the cover colour, shown on the image.
    void Reset();
    /// One brush stroke centred on a texture pixel (may lie outside the texture).
    void Scratch(int xCenter, int yCenter);
    /// Brush strokes along the segment from one pixel to another, close enough to leave no gaps.
    void ScratchLine(engine::Vector2 from, engine::Vector2 to);
    /// Clears pixel (x, y) of pixels; true when it was covered before.
    bool TryScratchPixel(int xPos, int yPos, std::vector<uint8_t>& pixels) const;
    /// Whether pixel (x, y) is still covered (false outside the texture).
    bool IsCovered(int x, int y) const;
    /// Share of the cover cleared, 0..1.
    float ClearedFraction() const;
    /// Times the cover was uploaded to the image since the last Reset.
    int Uploads() const { return uploads_; }

  private:
    void Upload();
    std::vector<uint8_t> pixels_;  // RGBA, bottom row first
    std::shared_ptr<engine::DynamicTexture> texture_;
    int cleared_ = 0;
    int uploads_ = 0;
};

}  // namespace game
