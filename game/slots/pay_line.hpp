#pragma once
// PayLine: a pay line drawn across the reels as a thick coloured polyline with a dark edge, through one
// point per reel. Points are in the element's local space (canvas units from its pivot).
#include <vector>

#include "engine/ui/graphic.hpp"

namespace game {

class PayLine : public engine::Graphic {
  public:
    std::vector<engine::Vector2> points;
    /// Stroke width in canvas units.
    float thickness = 14;

    void Draw(engine::Renderer& renderer, const engine::UiDrawContext& context) override;
};

}  // namespace game
