#pragma once
// UiRawImage: an interface element that shows a DynamicTexture stretched over its rect, so a picture
// the program draws into (a scratch cover) shows its changes on the next frame.
#include <memory>

#include "engine/render/dynamic_texture.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

class UiRawImage : public Graphic {
  public:
    /// The picture; null draws nothing. Shared, so its owner may keep drawing into it.
    std::shared_ptr<DynamicTexture> texture;

    void Draw(Renderer& renderer, const UiDrawContext& context) override;
};

}  // namespace engine
