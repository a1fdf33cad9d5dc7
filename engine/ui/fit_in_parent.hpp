#pragma once
// FitInParent: scales its element evenly so that its rect (at its designed size) fits inside its parent's
// rect less a margin, never above maxScale. A panel designed for one screen thus stays whole, close
// button and all, on a shorter or narrower one, without its content being laid out anew.
#include "engine/core/component.hpp"

namespace engine {

class FitInParent : public Component {
  public:
    /// Canvas units kept free on every side of the parent's rect.
    float margin = 0;
    /// Extra room kept free at the top and right (a close button that sticks out of a corner).
    float outsetTop = 0;
    float outsetRight = 0;
    float maxScale = 1;

    /// The scale that fits a rect of size (w, h) plus the outsets inside room less the margins.
    static float ScaleFor(float w, float h, float roomW, float roomH, float margin, float outsetTop,
                          float outsetRight, float maxScale);

    void Awake() override { Fit(); }
    void Update() override { Fit(); }
    void Fit();
};

}  // namespace engine
