#pragma once
// SafeAreaFitter: keeps its element stretched over the part of its parent that lies inside the canvas's
// safe area (clear of notches and system bars). Put it on a direct child of a canvas and place the
// controls that must stay reachable under that child; backgrounds stay outside it so that they still
// cover the whole screen.
#include "engine/core/component.hpp"

namespace engine {

class SafeAreaFitter : public Component {
  public:
    void Awake() override;
    void Update() override;
    /// Sets the element's margins from the current insets and screen size.
    void Fit();
};

}  // namespace engine
