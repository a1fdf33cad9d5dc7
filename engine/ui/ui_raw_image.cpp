/*
 * Stretches the picture over the element's rect, asking for its texture id only once something
 * visible would be drawn.
 */
#include "engine/ui/ui_raw_image.hpp"

namespace engine {

void UiRawImage::Draw(Renderer& renderer, const UiDrawContext& context) {
    const Color tint = MultiplyColors(color, context.tint);
    if (!texture || tint.a <= 0) return;
    const TextureId id = texture->TextureFor(renderer);
    if (id) DrawLocalRect(renderer, context, context.rect, id, nullptr, tint);
}

}  // namespace engine
