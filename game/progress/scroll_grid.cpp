#include "game/progress/scroll_grid.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.hpp"
#include "engine/ui/pointer_receiver.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {
using engine::GameObject;
using engine::RectTransform;

void ScrollGrid::Awake() {
    auto* receiver = gameObject().GetComponent<engine::PointerReceiver>();
    if (!receiver) receiver = &gameObject().AddComponent<engine::PointerReceiver>();
    receiver->onDrag.Subscribe([this](engine::Vector2, engine::Vector2 delta) {
        const engine::Canvas* canvas = RectTransform::Of(gameObject()).canvas();
        const float scale = canvas ? canvas->ScaleFactor() : 1;
        ScrollTo(offset_ + delta.y / scale);  // screen y grows downwards, as the offset does
    });
}

float ScrollGrid::ContentHeight() const {
    if (!content) return 0;
    const int rows = (content->ChildCount() + columns - 1) / std::max(1, columns);
    return 2 * padding + float(rows) * cellSize.y + float(std::max(0, rows - 1)) * spacing.y;
}

void ScrollGrid::Layout() {
    if (!content) content = gameObject().FindChild("Content");
    if (!content) return;
    // The content hangs from the viewport's top edge; scrolling moves it up.
    RectTransform& box = RectTransform::Of(*content);
    box.SetAnchors({0, 1}, {1, 1});
    box.pivot = {0.5f, 1};
    box.sizeDelta = {0, ContentHeight()};
    const int n = content->ChildCount();
    const float rowWidth = float(columns) * cellSize.x + float(columns - 1) * spacing.x;
    for (int i = 0; i < n; ++i) {
        GameObject* cell = content->GetChild(i);
        const int row = i / columns, col = i % columns;
        RectTransform& rt = RectTransform::Of(*cell);
        rt.SetAnchors({0.5f, 1}, {0.5f, 1});
        rt.pivot = {0.5f, 0.5f};
        rt.sizeDelta = cellSize;
        rt.anchoredPosition = {-rowWidth / 2 + cellSize.x / 2 + float(col) * (cellSize.x + spacing.x),
                               -padding - cellSize.y / 2 - float(row) * (cellSize.y + spacing.y)};
    }
    ScrollTo(offset_);
    dirty_ = true;
}

void ScrollGrid::ScrollTo(float offset) {
    const float view = RectTransform::Of(gameObject()).Size().y;
    offset_ = std::clamp(offset, 0.f, std::max(0.f, ContentHeight() - view));
    if (content) RectTransform::Of(*content).anchoredPosition = {0, offset_};
    dirty_ = true;
}

void ScrollGrid::ScrollToCell(int index) {
    const int row = index / std::max(1, columns);
    ScrollTo(float(row) * (cellSize.y + spacing.y));
}

void ScrollGrid::Update() {
    const float view = RectTransform::Of(gameObject()).Size().y;
    if (view != lastViewHeight_) {
        lastViewHeight_ = view;
        ScrollTo(offset_);
    }
    if (dirty_) Cull();
}

void ScrollGrid::Cull() {
    dirty_ = false;
    if (!content) return;
    const float view = RectTransform::Of(gameObject()).Size().y;
    const float rowStep = cellSize.y + spacing.y;
    // A row of margin on each side, so that a drag never shows a gap.
    const int firstRow = int(std::floor((offset_ - padding) / rowStep)) - 1;
    const int lastRow = int(std::ceil((offset_ + view - padding) / rowStep)) + 1;
    const int n = content->ChildCount();
    for (int i = 0; i < n; ++i) {
        const int row = i / std::max(1, columns);
        const bool inView = row >= firstRow && row <= lastRow;
        GameObject* cell = content->GetChild(i);
        if (cell->activeSelf() != inView) cell->SetActive(inView);
    }
}

}  // namespace game
