/*
 * Sizes an object to the largest rectangle of a given width-to-height ratio that fits a cell of
 * its parent, and centres it there.
 */
#include "engine/ui/aspect_fitter.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

Vector2 AspectFitter::FitSize(Vector2 box, float aspect, float padding, Vector2 maxSize) {
    if (aspect <= 0) aspect = 1;
    // Padding counts on both sides. A 400 by 300 box with padding 20 leaves 360 by 260: aspect 2
    // gives 360 by 180, aspect 1 is limited by height and gives 260 by 260.
    Vector2 room{std::max(0.f, box.x - 2 * padding), std::max(0.f, box.y - 2 * padding)};
    if (maxSize.x > 0) room.x = std::min(room.x, maxSize.x);
    if (maxSize.y > 0) room.y = std::min(room.y, maxSize.y);
    if (room.x / aspect <= room.y) return {room.x, room.x / aspect};
    return {room.y * aspect, room.y};
}

void AspectFitter::Fit() {
    RectTransform& rt = RectTransform::Of(gameObject());
    const GameObject* parent = gameObject().parent();
    if (!parent) return;
    const Rect parentRect = RectTransform::NodeOf(*parent).rect;
    const Vector2 box{parentRect.width * (cellMax.x - cellMin.x),
                      parentRect.height * (cellMax.y - cellMin.y)};
    const Vector2 centre{(cellMin.x + cellMax.x) / 2, (cellMin.y + cellMax.y) / 2};
    // Both anchors meet at the cell's centre, so sizeDelta is the whole size.
    rt.SetAnchors(centre, centre);
    rt.pivot = {0.5f, 0.5f};
    rt.anchoredPosition = {0, 0};
    rt.sizeDelta = FitSize(box, aspect, padding, maxSize);
}

}  // namespace engine
