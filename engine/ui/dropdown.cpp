/*
 * Shows the chosen option on a caption and builds a temporary list of rows when clicked. Show
 * creates a canvas with a full-screen blocker under this object, then the list and one button per
 * option; a row's click goes through Choose, which hides the list and sets the value. blocker_
 * doubles as the open flag, so Show sets it and Hide clears it. Click handlers reach the drop-down
 * through a Ref and do nothing once it is gone.
 */
#include "engine/ui/dropdown.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_image.hpp"

namespace engine {
namespace {
constexpr float TEXT_MARGIN = 20;
}  // namespace

void Dropdown::Awake() {
    RectTransform::Of(gameObject());
    // Existing parts are reused, so an object prepared beforehand keeps its own look; the label
    // settings below apply only to a label created here.
    if (!gameObject().GetComponent<Graphic>()) gameObject().AddComponent<UiImage>();
    Button* button = gameObject().GetComponent<Button>();
    if (!button) button = &gameObject().AddComponent<Button>();
    button->onClick.Subscribe([self = Ref<Dropdown>(this)] {
        if (self) self->OnClicked();
    });
    GameObject* caption = gameObject().FindChild("Caption");
    if (!caption) {
        caption = GameObject::Create("Caption", &gameObject());
        RectTransform::Of(*caption).StretchToParent(TEXT_MARGIN, 0, TEXT_MARGIN, 0);
    }
    TextLabel* label = caption->GetComponent<TextLabel>();
    if (!label) {
        label = &caption->AddComponent<TextLabel>();
        label->color = itemTextColor;
        label->SetWrap(false);
        label->SetAutoSize(true, 10, itemFontSize);
    }
    captionText = label;
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Hide();
}

int Dropdown::Clamp(int index) const {
    // With no options the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (options.empty()) return 0;
    return std::clamp(index, 0, int(options.size()) - 1);
}

void Dropdown::SetValue(int index) {
    index = Clamp(index);
    // Compared after clamping: with three options and value 2, SetValue(7) becomes 2 and raises
    // nothing.
    const bool changed = index != value_;
    value_ = index;
    RefreshShownValue();
    // Raised last, so handlers already see the new value and caption.
    if (changed) onValueChanged.Raise(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
    value_ = Clamp(index);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // The options may have become fewer since the value was set. The index is pulled back into
    // range without raising onValueChanged.
    value_ = Clamp(value_);
    if (TextLabel* label = captionText.Get())
        label->SetText(options.empty() ? std::string() : options[size_t(value_)]);
}

bool Dropdown::IsExpanded() const {
    return bool(blocker_);
}

GameObject* Dropdown::List() const {
    return list_.Get();
}

void Dropdown::OnClicked() {
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::Choose(int index) {
    // Closed first, so handlers of onValueChanged find the list gone and may open it again.
    Hide();
    SetValue(index);
}

void Dropdown::Show() {
    // The check for empty options also guarantees n is at least 1 for the division and the gap
    // count below.
    if (IsExpanded() || options.empty() || !gameObject().activeInHierarchy()) return;
    const RectTransform& own = RectTransform::Of(gameObject());
    const Rect at = own.CanvasRect();
    const Canvas* home = own.canvas();

    // The list gets a canvas of its own so that it draws, and takes the pointer, above everything; the
    // canvas's full-screen image is the blocker that closes the list when it is clicked.
    GameObject* blocker = GameObject::Create("Dropdown List", &gameObject());
    Canvas& canvas = blocker->AddComponent<Canvas>();
    canvas.sortingOrder = LIST_SORTING_ORDER;
    if (home) {
        // The rectangle taken from the drop-down is in its home canvas's units; the same scaling
        // settings make those numbers mean the same place on the new canvas. They must be set
        // before SafeRect is asked.
        canvas.referenceResolution = home->referenceResolution;
        canvas.matchWidthOrHeight = home->matchWidthOrHeight;
    }
    blocker->AddComponent<UiImage>().color = blockerColor;
    const Ref<Dropdown> self = this;
    blocker->AddComponent<Button>().onClick.Subscribe([self] {
        if (self) self->Hide();
    });

    const float n = float(options.size());
    const Rect safe = canvas.SafeRect();
    const float low = safe.y + screenMargin, high = safe.y + safe.height - screenMargin;
    // The height that is not rows: padding above and below, and one gap fewer than there are rows.
    const float chrome = 2 * listPadding + itemSpacing * (n - 1);
    float rowHeight = itemHeight > 0 ? itemHeight : at.height;
    // Rows are made lower when even the whole screen could not hold the list.
    if (rowHeight * n + chrome > high - low) rowHeight = std::max(minItemHeight, (high - low - chrome) / n);
    const float listHeight = rowHeight * n + chrome;
    // Below the drop-down when it fits there; else as low as the screen lets it, over the drop-down
    // rather than above it, so that what is above (a panel's title) stays in sight.
    const float bottom = std::max(at.y - listHeight, low);
    GameObject* list = GameObject::Create("List", blocker);
    RectTransform::Of(*list).Place({0, 0}, {at.x, bottom}, {at.width, listHeight});
    UiImage& frame = list->AddComponent<UiImage>();
    frame.color = listColor;
    if (listSprite) {
        frame.sprite = listSprite;
        frame.SetSliced(listSlice, listSliceScale);
    }

    const TextLabel* caption = captionText.Get();
    for (size_t i = 0; i < options.size(); ++i) {
        GameObject* row = GameObject::Create("Item " + std::to_string(i) + ": " + options[i], list);
        // Measured from the list's top-left corner with y growing upwards, hence the negative
        // offsets. With padding 10, rows of 80 and spacing 5, row 2 sits at -10 - 85 * 2 = -180.
        RectTransform::Of(*row).Place({0, 1}, {listPadding, -listPadding - (rowHeight + itemSpacing) * float(i)},
                                      {at.width - 2 * listPadding, rowHeight});
        UiImage& face = row->AddComponent<UiImage>();
        face.color = int(i) == value_ ? selectedItemColor : itemColor;
        if (itemSprite) {
            face.sprite = itemSprite;
            face.SetSliced(itemSlice, itemSliceScale);
        }
        const int index = int(i);
        row->AddComponent<Button>().onClick.Subscribe([self, index] {
            if (self) self->Choose(index);
        });
        GameObject* text = GameObject::Create("Label", row);
        RectTransform::Of(*text).StretchToParent(TEXT_MARGIN, 0, TEXT_MARGIN, 0);
        auto& label = text->AddComponent<TextLabel>();
        label.SetText(options[i]);
        label.color = itemTextColor;
        label.SetWrap(false);
        label.SetAutoSize(true, 10, itemFontSize);
        // Rows take over the caption's horizontal alignment so that their texts line up with it.
        if (caption) label.SetAlignment(caption->alignment(), VerticalAlign::Middle);
    }
    blocker_ = blocker;
    list_ = list;
}

void Dropdown::Hide() {
    GameObject* blocker = blocker_.Get();
    // The refs are cleared before anything else happens, so IsExpanded already says closed while
    // the blocker is being switched off, and a repeated Hide returns early.
    blocker_ = nullptr;
    list_ = nullptr;
    if (!blocker) return;
    // Hidden at once so that nothing of it takes the pointer for the rest of the frame.
    blocker->SetActive(false);
    Destroy(blocker);
}

}  // namespace engine
