#pragma once
// Celebration: a full-screen moment (the big win, the level up) that plays when shown and hides itself
// after `seconds`. It pops its "Title" child in, turns its "Rays" child and throws its "Coin" children
// out from the centre; what it finds missing it leaves out.
#include "engine/core/component.hpp"

namespace game {

class Celebration : public engine::Component {
  public:
    /// Seconds the celebration shows before it hides itself.
    float seconds = 2.6f;

    void OnEnable() override;

  private:
    void Play();
};

}  // namespace game
