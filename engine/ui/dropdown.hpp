#pragma once
// Dropdown: a button showing the chosen option; a click opens the list of options on top of the whole
// interface. Choosing an option sets the value and closes the list; a click anywhere else lands on a
// full-screen blocker behind the list and closes it too. The list is built afresh each time it opens, so
// options changed in between show at once.
//
// Added to an object, it gives the object a background image, a Button and a "Caption" label child,
// unless they are there already; captionText may be pointed at another label.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/event/event.hpp"
#include "engine/sprite/sprite.hpp"
#include "engine/ui/ui_image.hpp"

namespace engine {

class GameObject;
class TextLabel;

class Dropdown : public Component {
  public:
    /// The texts of the options, in order. Call RefreshShownValue after changing them.
    std::vector<std::string> options;
    /// Raised with the new index when the value changes through a choice or SetValue.
    Event<int> onValueChanged;
    /// The label showing the chosen option (the "Caption" child unless set otherwise).
    Ref<TextLabel> captionText;

    // Look of the list; read when it opens. Sizes in canvas units.
    /// Height of one option row (0: the drop-down's own height).
    float itemHeight = 0;
    int itemFontSize = 40;
    Color listColor{0.96f, 0.96f, 0.96f, 1};
    Color itemColor{1, 1, 1, 1};
    Color selectedItemColor{0.8f, 0.88f, 1, 1};
    Color itemTextColor{0.1f, 0.1f, 0.1f, 1};
    /// Colour of the blocker that covers the rest of the screen while the list is open.
    Color blockerColor{0, 0, 0, 0};
    /// Optional pictures (drawn nine-sliced, tinted by the colours above): the list's frame and the
    /// rows' face. Without them the list and rows are plain rectangles.
    SpriteRef listSprite;
    SliceBorder listSlice;
    float listSliceScale = 1;
    SpriteRef itemSprite;
    SliceBorder itemSlice;
    float itemSliceScale = 1;
    /// Room between the list's frame and its rows, and between rows, canvas units.
    float listPadding = 0;
    float itemSpacing = 0;
    /// Rows are made lower, down to this, so that the whole list fits on the screen.
    float minItemHeight = 40;
    /// Room kept free between the list and the screen's edges, canvas units.
    float screenMargin = 0;
    /// The list draws over every canvas with a lower sortingOrder than this.
    static constexpr int LIST_SORTING_ORDER = 30000;

    void Awake() override;
    /// Closes the list: a hidden drop-down leaves nothing open.
    void OnDisable() override;

    /// The index of the chosen option; 0 when there are no options.
    int value() const { return value_; }
    /// Chooses an option (clamped to the options) and raises onValueChanged when it changed.
    void SetValue(int index);
    /// Chooses an option (clamped) without raising onValueChanged.
    void SetValueWithoutNotify(int index);
    /// Shows the text of the chosen option on the caption (after the options changed).
    void RefreshShownValue();

    /// Opens the list over the interface; no effect when it is open or there are no options.
    void Show();
    /// Closes the list; no effect when it is closed.
    void Hide();
    /// Whether the list is open.
    bool IsExpanded() const;
    /// The open list's object (children are the option rows, in order), or null when closed.
    GameObject* List() const;

  private:
    void OnClicked();
    void Choose(int index);
    int Clamp(int index) const;

    int value_ = 0;
    Ref<GameObject> blocker_;  // the list's canvas root: the blocker, with the list on it
    Ref<GameObject> list_;
};

}  // namespace engine
