/*
 * Collapses both anchors onto the cell's centre so that sizeDelta alone is the element's size, and
 * refits on each Update to follow a resized parent.
 */
#include "engine/ui/ratio_fitter.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

Vector2 RatioFitter::FitSize(Vector2 box, float ratio, float padding, Vector2 maxSize) {
    if (ratio <= 0) ratio = 1;
    // Padding wider than the box leaves 0, not a negative size.
    Vector2 room{std::max(0.f, box.x - 2 * padding), std::max(0.f, box.y - 2 * padding)};
    if (maxSize.x > 0) room.x = std::min(room.x, maxSize.x);
    if (maxSize.y > 0) room.y = std::min(room.y, maxSize.y);
    // Width decides if its height fits. A 300 by 100 room at ratio 2 would need height 150, so
    // height decides: 200 by 100.
    if (room.x / ratio <= room.y) return {room.x, room.x / ratio};
    return {room.y * ratio, room.y};
}

void RatioFitter::Fit() {
    RectTransform& rt = RectTransform::Of(gameObject());
    const GameObject* parent = gameObject().parent();
    if (!parent) return;
    const Rect parentRect = RectTransform::NodeOf(*parent).rect;
    const Vector2 box{parentRect.width * (cellMax.x - cellMin.x),
                      parentRect.height * (cellMax.y - cellMin.y)};
    const Vector2 centre{(cellMin.x + cellMax.x) / 2, (cellMin.y + cellMax.y) / 2};
    rt.SetAnchors(centre, centre);
    rt.pivot = {0.5f, 0.5f};
    rt.anchoredPosition = {0, 0};
    rt.sizeDelta = FitSize(box, ratio, padding, maxSize);
}

}  // namespace engine
