#pragma once
// ScrollGrid: a vertical list of cells laid out in rows and columns inside its object (the viewport),
// which the pointer drags up and down. The cells are the children of `content`, placed in child order
// left to right, top to bottom. Rows well outside the viewport are switched off, so that a list of a
// thousand buttons draws only the few dozen in view.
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

    void Awake() override;
    void Update() override;

private:
    void Cull();
    float offset_ = 0;
    bool dirty_ = true;
    float lastViewHeight_ = -1;
};

}  // namespace game
