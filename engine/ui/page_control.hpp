#pragma once
// PageControl: a horizontal row of pages, one showing at a time, that snaps to whole pages. The control's
// object is the viewport; the children of `content` are the pages, laid out side by side at the
// viewport's size (the control keeps their rects). The pointer swipes the row: the content follows the
// finger, and on release it eases to the nearest page, or on to the next or previous one when the swipe
// was fast or long enough. The previous and next buttons turn one page and cannot be pressed at the ends.
// Each time the row comes to rest after a swipe, a button or GoToPage, onPageSettled reports the page
// once (also when it came back to the page it started from).
//
// The control itself does not clip: pages beside the viewport are drawn where they are unless the
// viewport also carries a RectMask. The easing runs on unscaled time, so it also settles
// while the game is paused.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/event/event.hpp"

namespace engine {

class Button;
class GameObject;

class PageControl : public Component {
  public:
    /// Parent of the pages (the "Content" child unless set otherwise).
    Ref<GameObject> content;
    /// Turn one page back or on; wired by the control, their `interactable` kept false at the ends.
    Ref<Button> previousButton;
    Ref<Button> nextButton;
    /// Raised with the page once each time the row comes to rest.
    Event<int> onPageSettled;

    /// Seconds the row takes to ease onto a page.
    float snapDuration = 0.25f;
    /// A release at least this fast (page widths per second) goes on to the next page edge the finger
    /// was moving towards, instead of the nearest page.
    float fastSwipeSpeed = 1;
    /// A fast swipe must also have moved this far (page widths) to turn the page.
    float minFastSwipeDistance = 0.05f;
    /// How far (page widths) the row may be pulled past the first or last page.
    float maxOverscroll = 0.25f;

    void Awake() override;
    void Start() override;
    void Update() override;

    /// How many pages there are: the children of content.
    int pageCount() const;
    /// The page shown, or the one the row is easing to; while the finger drags, the nearest page.
    /// 0 when there are no pages.
    int CurrentPage() const;
    /// Where the row is, in pages: 1.5 is halfway between pages 1 and 2.
    float Position() const { return position_; }
    /// Whether the row is moving (dragged or easing).
    bool IsMoving() const { return dragging_ || snapping_; }

    /// Sends the row to page (clamped to the pages): eased when animate is true and the control is
    /// active, at once otherwise. Reports the page when it gets there. No effect without pages.
    void GoToPage(int page, bool animate = true);
    /// One page on from the current (or targeted) one.
    void NextPage();
    /// One page back.
    void PreviousPage();
    /// Lays the pages out again now (the control also does it when their number changes).
    void RefreshPages();

  private:
    void BeginDrag(Vector2 screen);
    void Drag(Vector2 screen, Vector2 delta);
    void EndDrag(Vector2 screen);
    void SnapTo(int page);
    void Settle(int page);
    void ApplyPosition();
    void UpdateButtons();
    void WireButtons();
    /// The viewport's width in screen pixels.
    float PageWidthPixels() const;
    float Overscrolled(float raw) const;
    int ClampPage(int page) const;

    float position_ = 0;
    int laidOutCount_ = -1;
    // Swipe.
    bool dragging_ = false;
    int dragStartPage_ = 0;
    float rawPosition_ = 0;  // where the finger alone would put the row
    struct Sample {
        double time;
        float x;
    };
    std::vector<Sample> samples_;
    float lastX_ = 0;
    // Easing.
    bool snapping_ = false;
    int target_ = 0;
    float snapFrom_ = 0;
    float snapElapsed_ = 0;
    // Buttons wired so far, to unwire when they change.
    Ref<Button> wiredPrevious_;
    Ref<Button> wiredNext_;
    EventToken previousToken_ = 0;
    EventToken nextToken_ = 0;
};

}  // namespace engine
