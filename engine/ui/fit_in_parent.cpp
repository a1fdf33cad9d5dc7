/*
 * Computes the largest even scale at which an element fits its parent's rect, and applies it on
 * Awake and again on each Update so that it follows size changes.
 */
#include "engine/ui/fit_in_parent.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

float FitInParent::ScaleFor(float w, float h, float roomW, float roomH, float margin, float outsetTop,
                            float outsetRight, float maxScale) {
    if (w <= 0 || h <= 0) return maxScale;
    // The element stays centred, so an outset on one side costs the same room on the other.
    const float availW = roomW - 2 * margin - 2 * outsetRight;
    const float availH = roomH - 2 * margin - 2 * outsetTop;
    if (availW <= 0 || availH <= 0) return std::min(maxScale, 0.05f);
    // The tighter axis decides. An 800 x 600 element in a 500 x 600 room with margin 10 has 480 x
    // 580 free, giving 0.6 and about 0.97, so 0.6 is used.
    return std::max(0.05f, std::min({maxScale, availW / w, availH / h}));
}

void FitInParent::Fit() {
    const GameObject* parent = gameObject().parent();
    if (!parent) return;
    const Rect room = RectTransform::NodeOf(*parent).rect;
    const Vector2 size = RectTransform::Of(gameObject()).Size();
    const float s =
        ScaleFor(size.x, size.y, room.width, room.height, margin, outsetTop, outsetRight, maxScale);
    const Vector3 now = gameObject().GetLocalScale();
    if (now.x != s || now.y != s) gameObject().SetLocalScale({s, s, now.z});
}

}  // namespace engine
