#pragma once
// RatioFitter: keeps its element at one width-to-height ratio, as large as fits inside a cell of its
// parent (anchors cellMin..cellMax, less padding on every side) and never larger than maxSize, centred in
// the cell. Grids of square buttons use it so that a short screen makes the buttons smaller rather than
// stacking them over each other.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

class RatioFitter : public Component {
  public:
    Vector2 cellMin{0, 0};
    Vector2 cellMax{1, 1};
    /// Width over height.
    float ratio = 1;
    /// Canvas units kept free inside the cell on each side.
    float padding = 0;
    /// The largest size, canvas units; 0 or less: no limit.
    Vector2 maxSize{0, 0};

    /// The size of the largest rect of `ratio` inside box (less padding), capped at maxSize.
    static Vector2 FitSize(Vector2 box, float ratio, float padding, Vector2 maxSize);

    void Awake() override { Fit(); }
    void Update() override { Fit(); }
    void Fit();
};

}  // namespace engine
