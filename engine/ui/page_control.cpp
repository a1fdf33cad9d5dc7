#include "engine/ui/page_control.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/easing.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_receiver.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"

namespace engine {
namespace {
// The release speed is measured over the last part of the swipe only, so that a finger that stopped
// before lifting does not flick.
constexpr double VELOCITY_WINDOW = 0.05;
// Finger travel past the first or last page moves the row by this share.
constexpr float OVERSCROLL_RESISTANCE = 0.5f;
constexpr float AT_REST = 1e-4f;
}  // namespace

void PageControl::Awake() {
    RectTransform::Of(gameObject());
    // The viewport must catch the pointer between and around the pages' own elements.
    if (!gameObject().GetComponent<Graphic>()) gameObject().AddComponent<UiImage>().color = Color{1, 1, 1, 0};
    PointerReceiver* receiver = gameObject().GetComponent<PointerReceiver>();
    if (!receiver) receiver = &gameObject().AddComponent<PointerReceiver>();
    const Ref<PageControl> self = this;
    receiver->onBeginDrag.Subscribe([self](Vector2 at) {
        if (self) self->BeginDrag(at);
    });
    receiver->onDrag.Subscribe([self](Vector2 at, Vector2 delta) {
        if (self) self->Drag(at, delta);
    });
    receiver->onEndDrag.Subscribe([self](Vector2 at) {
        if (self) self->EndDrag(at);
    });
    GameObject* row = gameObject().FindChild("Content");
    if (!row) row = GameObject::Create("Content", &gameObject());
    content = row;
    ApplyPosition();
}

void PageControl::Start() {
    WireButtons();
    RefreshPages();
    UpdateButtons();
}

int PageControl::pageCount() const {
    const GameObject* row = content.Get();
    return row ? row->ChildCount() : 0;
}

int PageControl::ClampPage(int page) const {
    const int n = pageCount();
    return n == 0 ? 0 : std::clamp(page, 0, n - 1);
}

int PageControl::CurrentPage() const {
    if (snapping_) return target_;
    return ClampPage(int(std::lround(position_)));
}

void PageControl::RefreshPages() {
    GameObject* row = content.Get();
    if (!row) return;
    // Page i spans anchors i..i+1 of the row, which is the viewport's size: pages keep the viewport's
    // width on any screen without being measured.
    const int n = row->ChildCount();
    for (int i = 0; i < n; ++i) {
        RectTransform& rt = RectTransform::Of(*row->GetChild(i));
        rt.SetAnchors({float(i), 0}, {float(i + 1), 1});
        rt.sizeDelta = {0, 0};
        rt.anchoredPosition = {0, 0};
    }
    laidOutCount_ = n;
    if (snapping_) target_ = ClampPage(target_);
    if (!dragging_ && !snapping_) {
        position_ = float(ClampPage(int(std::lround(position_))));
        if (n == 0) position_ = 0;
    }
    ApplyPosition();
}

void PageControl::ApplyPosition() {
    GameObject* row = content.Get();
    if (!row) return;
    RectTransform& rt = RectTransform::Of(*row);
    rt.SetAnchors({-position_, 0}, {1 - position_, 1});
    rt.sizeDelta = {0, 0};
    rt.anchoredPosition = {0, 0};
}

float PageControl::PageWidthPixels() const {
    const RectTransform& rt = RectTransform::Of(gameObject());
    return rt.Size().x * rt.LocalToScreen().Scale().x;
}

float PageControl::Overscrolled(float raw) const {
    const float last = float(std::max(0, pageCount() - 1));
    if (raw < 0) return -std::min(-raw * OVERSCROLL_RESISTANCE, maxOverscroll);
    if (raw > last) return last + std::min((raw - last) * OVERSCROLL_RESISTANCE, maxOverscroll);
    return raw;
}

void PageControl::BeginDrag(Vector2 screen) {
    if (pageCount() == 0) return;
    snapping_ = false;  // the finger takes over from the easing; the release settles
    dragging_ = true;
    dragStartPage_ = ClampPage(int(std::lround(position_)));
    rawPosition_ = position_;
    lastX_ = screen.x;
    samples_.clear();
    samples_.push_back({Time::unscaledTime(), screen.x});
}

void PageControl::Drag(Vector2 screen, Vector2 delta) {
    if (!dragging_) return;
    const float width = PageWidthPixels();
    if (width <= 0) return;
    rawPosition_ -= delta.x / width;
    position_ = Overscrolled(rawPosition_);
    lastX_ = screen.x;
    const double now = Time::unscaledTime();
    samples_.push_back({now, screen.x});
    // Keep the window and the one sample before it, which says where the finger was when it opened.
    size_t drop = 0;
    while (drop + 1 < samples_.size() && samples_[drop + 1].time <= now - VELOCITY_WINDOW) ++drop;
    samples_.erase(samples_.begin(), samples_.begin() + long(drop));
    ApplyPosition();
}

void PageControl::EndDrag(Vector2 screen) {
    if (!dragging_) return;
    // The release can land a little past the last move, which no drag event reported.
    Drag(screen, {screen.x - lastX_, 0});
    dragging_ = false;
    const float width = PageWidthPixels();
    const double now = Time::unscaledTime();
    float speed = 0;  // pages per second, positive towards later pages
    if (width > 0 && !samples_.empty()) {
        const Sample* from = &samples_.front();
        for (const Sample& s : samples_)
            if (s.time <= now - VELOCITY_WINDOW) from = &s;
        const double span = from->time <= now - VELOCITY_WINDOW ? VELOCITY_WINDOW : now - from->time;
        if (span > 0) speed = float(-(screen.x - from->x) / span) / width;
    }
    samples_.clear();
    int target = int(std::lround(position_));
    const float travelled = rawPosition_ - float(dragStartPage_);
    if (std::fabs(speed) >= fastSwipeSpeed && std::fabs(travelled) >= minFastSwipeDistance) {
        // A flick carries the row on to the next page edge in its direction, even against the drag.
        target = speed > 0 ? int(std::floor(position_)) + 1 : int(std::ceil(position_)) - 1;
    }
    SnapTo(target);
}

void PageControl::SnapTo(int page) {
    page = ClampPage(page);
    target_ = page;
    if (!isActiveAndEnabled() || snapDuration <= 0 || std::fabs(position_ - float(page)) < AT_REST) {
        snapping_ = false;
        position_ = float(page);
        ApplyPosition();
        Settle(page);
        return;
    }
    snapping_ = true;
    snapFrom_ = position_;
    snapElapsed_ = 0;
    UpdateButtons();
}

void PageControl::GoToPage(int page, bool animate) {
    if (pageCount() == 0) return;
    dragging_ = false;  // a jump wins over a finger still on the row; its release is then ignored
    samples_.clear();
    if (animate) {
        SnapTo(page);
        return;
    }
    snapping_ = false;
    page = ClampPage(page);
    target_ = page;
    position_ = float(page);
    ApplyPosition();
    Settle(page);
}

void PageControl::NextPage() {
    GoToPage(CurrentPage() + 1, true);
}

void PageControl::PreviousPage() {
    GoToPage(CurrentPage() - 1, true);
}

void PageControl::Settle(int page) {
    UpdateButtons();
    onPageSettled.Raise(page);
}

void PageControl::Update() {
    WireButtons();
    if (pageCount() != laidOutCount_) RefreshPages();
    if (snapping_) {
        snapElapsed_ += Time::unscaledDeltaTime();
        const float t = snapDuration > 0 ? Mathf::Clamp01(snapElapsed_ / snapDuration) : 1.f;
        position_ = Mathf::Lerp(snapFrom_, float(target_), Evaluate(Ease::OutCubic, t));
        if (t >= 1) {
            snapping_ = false;
            position_ = float(target_);
            ApplyPosition();
            Settle(target_);
            return;
        }
        ApplyPosition();
    }
    UpdateButtons();
}

void PageControl::UpdateButtons() {
    const int n = pageCount();
    const int page = CurrentPage();
    if (Button* b = previousButton.Get()) b->interactable = n > 0 && page > 0;
    if (Button* b = nextButton.Get()) b->interactable = n > 0 && page < n - 1;
}

void PageControl::WireButtons() {
    const Ref<PageControl> self = this;
    if (!(previousButton == wiredPrevious_)) {
        if (Button* old = wiredPrevious_.Get()) old->onClick.Unsubscribe(previousToken_);
        wiredPrevious_ = previousButton;
        previousToken_ = 0;
        if (Button* b = previousButton.Get())
            previousToken_ = b->onClick.Subscribe([self] {
                if (self) self->PreviousPage();
            });
    }
    if (!(nextButton == wiredNext_)) {
        if (Button* old = wiredNext_.Get()) old->onClick.Unsubscribe(nextToken_);
        wiredNext_ = nextButton;
        nextToken_ = 0;
        if (Button* b = nextButton.Get())
            nextToken_ = b->onClick.Subscribe([self] {
                if (self) self->NextPage();
            });
    }
    UpdateButtons();
}

}  // namespace engine
