#pragma once
// ScrollGrid: a vertical list of cells laid out in rows and columns inside its object (the viewport),
// which the pointer drags up and down. The cells are the children of `content`, placed in child order
// left to right, top to bottom. The list follows the finger; released while moving it flings on,
// slowing down, and it stops at the top and at the end. A touch on a list that is still visibly moving
// only stops it: the button under the finger is not pressed. The viewport masks the list: nothing of it
// shows or takes a press outside. Rows well outside the viewport are switched off, so that a list of a
// thousand buttons draws only the few dozen in view.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace game {

class ScrollGrid : public engine::Component {
public:
    /// Parent of the cells (the child "Content" when left unset).
    engine::Ref<engine::GameObject> content;
    int columns = 3;
    /// Size of one cell and the gap between cells, canvas units.
    engine::Vector2 cellSize{300, 300};
    engine::Vector2 spacing{30, 30};
    /// Space above the first row and below the last, canvas units.
    float padding = 40;

    /// Places every cell and limits the scroll to the new height (call after adding cells).
    void Layout();
    /// How far the list is scrolled down, canvas units (0 at the top).
    float Offset() const { return offset_; }
    /// Scrolls to an offset, kept between the top and the end of the list.
    void ScrollTo(float offset);
    /// Scrolls so that cell index is in view.
    void ScrollToCell(int index);
    /// Height of all rows, canvas units.
    float ContentHeight() const;
    /// The furthest offset: the end of the list at the viewport's bottom.
    float MaxOffset() const;
    /// Speed of a fling in progress, canvas units a second (positive: towards the end); 0 at rest.
    float Velocity() const { return velocity_; }
    /// Share of a fling's speed kept after one second.
    float decelerationRate = 0.135f;

    void Awake() override;
    void Update() override;

private:
    void Cull();
    void BeginDrag(engine::Vector2 screen);
    void Drag(engine::Vector2 screen, engine::Vector2 delta);
    void EndDrag(engine::Vector2 screen);
    float Scale() const;
    struct Sample {
        double time;
        float y;  // screen pixels
    };
    std::vector<Sample> samples_;
    bool dragging_ = false;
    float velocity_ = 0;
    float offset_ = 0;
    bool dirty_ = true;
    float lastViewHeight_ = -1;
};

}  // namespace game
