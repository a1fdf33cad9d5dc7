#pragma once
// ReelStrip: the picture of a turning reel. It draws a loop of item pictures in a column, scrolled by
// `offset` (in cells) and clipped to its own rect, so only the reel's window shows. While rolling, the
// strip runs at full speed with a motion smear; Stop eases it to rest on a whole cell, later for reels
// further right, so the reels come to rest one after another. An Animator on the same object drives it:
// entering its state "Blur" rolls the strip, entering "Still" stops it.
#include <functional>
#include <vector>

#include "engine/sprite/sprite.hpp"
#include "engine/ui/graphic.hpp"

namespace game {

class ReelStrip : public engine::Graphic {
  public:
    static constexpr const char* ROLLING_STATE = "Blur";
    static constexpr const char* STILL_STATE = "Still";

    /// The pictures of the loop, top to bottom.
    std::vector<engine::SpriteRef> items;
    /// Cells shown at once in the rect.
    int rows = 3;
    /// Position in the loop, in cells (grows as the strip runs downwards).
    float offset = 0;
    /// Cells a second at full speed.
    float fullSpeed = 16;
    /// Which reel this is, from the left: each one rests a little later than the one before.
    int reelIndex = 0;
    /// Seconds the first reel takes to come to rest; each further reel takes `stagger` more.
    float stopSeconds = 0.2f;
    float stagger = 0.05f;

    /// Called when the strip comes to rest after Stop.
    std::function<void()> onRest;

    /// Starts rolling (speeds up over a short moment).
    void Roll();
    /// Eases to rest on the next whole cell.
    void Stop();
    /// Cells a second right now.
    float speed() const { return speed_; }
    bool rolling() const { return rolling_; }

    void Start() override;
    void Update() override;
    void Draw(engine::Renderer& renderer, const engine::UiDrawContext& context) override;

  private:
    bool rolling_ = false;
    float speed_ = 0;
    // Easing to rest: from stopFrom_ to stopTo_ cells over stopDuration_, stopTime_ seconds in.
    bool stopping_ = false;
    float stopFrom_ = 0, stopTo_ = 0, stopDuration_ = 0, stopTime_ = 0;
};

}  // namespace game
