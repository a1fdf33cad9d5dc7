#include "game/progress/scroll_grid.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/time.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_receiver.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"

namespace game {
using engine::GameObject;
using engine::RectTransform;

namespace {
// The release speed is measured over the last part of the drag only, so that a finger that stopped
// before lifting does not fling.
constexpr double VELOCITY_WINDOW = 0.06;
// Below this speed (canvas units a second) a fling has come to rest.
constexpr float REST_SPEED = 20;
// Faster than this (canvas units a second), a list is seen to move: a touch on it then only stops it,
// as on a phone, and the button under the finger is not pressed.
constexpr float CATCH_SPEED = 60;
}  // namespace

void ScrollGrid::Awake() {
    // The viewport clips the list and catches the finger between the cells.
    if (!gameObject().GetComponent<engine::RectMask>()) gameObject().AddComponent<engine::RectMask>();
    if (!gameObject().GetComponent<engine::Graphic>())
        gameObject().AddComponent<engine::UiImage>().color = engine::Color{1, 1, 1, 0};
    auto* receiver = gameObject().GetComponent<engine::PointerReceiver>();
    if (!receiver) receiver = &gameObject().AddComponent<engine::PointerReceiver>();
    const engine::Ref<ScrollGrid> self = this;
    receiver->takesPressesInside = [self] {
        return self && !self->dragging_ && std::fabs(self->velocity_) > CATCH_SPEED;
    };
    receiver->onPointerDown.Subscribe([self](engine::Vector2) {
        if (self) self->velocity_ = 0;  // a touch catches a fling
    });
    receiver->onBeginDrag.Subscribe([self](engine::Vector2 at) {
        if (self) self->BeginDrag(at);
    });
    receiver->onDrag.Subscribe([self](engine::Vector2 at, engine::Vector2 delta) {
        if (self) self->Drag(at, delta);
    });
    receiver->onEndDrag.Subscribe([self](engine::Vector2 at) {
        if (self) self->EndDrag(at);
    });
}

float ScrollGrid::Scale() const {
    const engine::Canvas* canvas = RectTransform::Of(gameObject()).canvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    return scale > 0 ? scale : 1;
}

void ScrollGrid::BeginDrag(engine::Vector2 screen) {
    dragging_ = true;
    velocity_ = 0;
    samples_.clear();
    samples_.push_back({engine::Time::unscaledTime(), screen.y});
}

void ScrollGrid::Drag(engine::Vector2 screen, engine::Vector2 delta) {
    if (!dragging_) BeginDrag(screen);
    // The list follows the finger: a finger moving down (screen y grows downwards) pulls the list
    // down, back towards its top.
    ScrollTo(offset_ - delta.y / Scale());
    const double now = engine::Time::unscaledTime();
    samples_.push_back({now, screen.y});
    size_t drop = 0;
    while (drop + 1 < samples_.size() && samples_[drop + 1].time <= now - VELOCITY_WINDOW) ++drop;
    samples_.erase(samples_.begin(), samples_.begin() + long(drop));
}

void ScrollGrid::EndDrag(engine::Vector2 screen) {
    if (!dragging_) return;
    dragging_ = false;
    const double now = engine::Time::unscaledTime();
    velocity_ = 0;
    // Only the finger's movement over the last moments counts: one that held still before lifting
    // has no speed left to give.
    const Sample* from = nullptr;
    for (const Sample& sample : samples_)
        if (sample.time >= now - VELOCITY_WINDOW) {
            from = &sample;
            break;
        }
    if (from && samples_.size() > 1 && from != &samples_.front()) --from;  // where the finger was as the window opened
    if (from) {
        const double span = now - from->time;
        if (span > 1e-4) velocity_ = -float((screen.y - from->y) / span) / Scale();
    }
    samples_.clear();
    if (std::fabs(velocity_) < REST_SPEED) velocity_ = 0;
}

float ScrollGrid::MaxOffset() const {
    const float view = RectTransform::Of(gameObject()).Size().y;
    return std::max(0.f, ContentHeight() - view);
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
    offset_ = std::clamp(offset, 0.f, MaxOffset());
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
    if (velocity_ != 0 && !dragging_) {
        const float dt = engine::Time::unscaledDeltaTime();
        ScrollTo(offset_ + velocity_ * dt);
        velocity_ *= std::pow(decelerationRate, dt);
        // The ends stop a fling dead.
        if (offset_ <= 0 || offset_ >= MaxOffset() || std::fabs(velocity_) < REST_SPEED) velocity_ = 0;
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
