/*
 * Edits UTF-8 text in a field, with one shared reference naming the field that has focus. A click
 * calls Focus, which ends any other field's edit and starts TextInputHook; Update then passes each
 * frame's typed text to Type and places the caret. Return or a press elsewhere goes through
 * EndEdit, which raises onEndEdit, while disabling the field calls StopEditing and raises nothing.
 * Set and typed text both pass Filtered, and Refresh brings labels and caret in line with text_.
 */
#include "engine/ui/text_input.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/text_input_hook.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_receiver.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_image.hpp"

namespace engine {
namespace {

constexpr float INPUT_TEXT_MARGIN = 20;
constexpr float CARET_WIDTH = 4;

Ref<TextInput>& FocusedInput() {
    static Ref<TextInput> current;
    return current;
}

// Continuation bytes have the top bits 10. In C3 A9, one two-byte character, C3 masks to C0 and
// starts it, while A9 masks to 80 and continues it.
bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Splits UTF-8 into code points (a stray continuation byte stays with the one before it).
template <typename Fn>
void ForEachCodePoint(const std::string& s, Fn fn) {
    size_t i = 0;
    while (i < s.size()) {
        // Taking the first byte untested guarantees progress and a view that is never empty, so
        // callers may read cp[0]. The view points into s, which must not change during the walk.
        size_t j = i + 1;
        while (j < s.size() && IsContinuation(static_cast<unsigned char>(s[j]))) ++j;
        fn(std::string_view(s).substr(i, j - i));
        i = j;
    }
}

void PopCodePoint(std::string& s) {
    while (!s.empty() && IsContinuation(static_cast<unsigned char>(s.back()))) s.pop_back();
    // The loop above removed the trailing continuation bytes; this removes the lead byte. Dropping
    // just one byte would leave broken UTF-8.
    if (!s.empty()) s.pop_back();
}

size_t CodePointCount(const std::string& s) {
    size_t n = 0;
    for (const char c : s) n += IsContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
    return n;
}

TextLabel& MakeLabel(GameObject& parent, const std::string& name, Color color) {
    // A child of this name that already has a label is returned untouched, so its own layout and
    // style stay; the defaults below are for what is created here.
    GameObject* child = parent.FindChild(name);
    if (!child) {
        child = GameObject::Create(name, &parent);
        RectTransform::Of(*child).StretchToParent(INPUT_TEXT_MARGIN, 0, INPUT_TEXT_MARGIN, 0);
    }
    if (TextLabel* label = child->GetComponent<TextLabel>()) return *label;
    auto& label = child->AddComponent<TextLabel>();
    label.color = color;
    label.SetWrap(false);
    label.SetAlignment(TextAlign::Left);
    label.SetAutoSize(true, 10, 40);
    return label;
}

}  // namespace

TextInput* TextInput::Focused() {
    return FocusedInput().Get();
}

void TextInput::Awake() {
    RectTransform::Of(gameObject());
    if (!gameObject().GetComponent<Graphic>()) gameObject().AddComponent<UiImage>();
    PointerReceiver* receiver = gameObject().GetComponent<PointerReceiver>();
    if (!receiver) {
        receiver = &gameObject().AddComponent<PointerReceiver>();
        // A field inside a swiped panel must not keep the swipe from the panel.
        receiver->receivesDrag = false;
    }
    // The handlers hold a Ref and test it on every call, so they do nothing once it no longer
    // leads to the field.
    const Ref<TextInput> self = this;
    receiver->onPointerDown.Subscribe([self](Vector2) {
        // Update compares against the same frame + 1 value, which keeps a press on this field from
        // ending its own edit. That relies on this handler running before Update in the frame of
        // the press.
        if (self) self->pressFrame_ = Time::frameCount() + 1;
    });
    receiver->onPointerClick.Subscribe([self](Vector2) {
        if (self) self->Focus();
    });
    textComponent = &MakeLabel(gameObject(), "Text", Color{0.1f, 0.1f, 0.1f, 1});
    placeholder = &MakeLabel(gameObject(), "Placeholder", Color{0.5f, 0.5f, 0.5f, 1});

    GameObject* caret = gameObject().FindChild("Caret");
    if (!caret) caret = GameObject::Create("Caret", &gameObject());
    UiImage* image = caret->GetComponent<UiImage>();
    if (!image) {
        image = &caret->AddComponent<UiImage>();
        image->color = Color{0.1f, 0.1f, 0.1f, 1};
    }
    image->raycastTarget = false;
    caret_ = image;
    // Text set before the labels existed reaches them here.
    Refresh();
}

void TextInput::OnDisable() {
    if (focused_) StopEditing();
}

std::string TextInput::Filtered(const std::string& text) const {
    std::string out;
    size_t count = 0;
    ForEachCodePoint(text, [&](std::string_view cp) {
        // Only accepted characters count: with a limit of 2, "a", a tab and "b" give "ab", as the
        // tab is dropped uncounted.
        if (characterLimit > 0 && count >= size_t(characterLimit)) return;
        const unsigned char first = static_cast<unsigned char>(cp[0]);
        // Drops control characters and DEL, so a pasted line break or tab cannot enter the text.
        if (cp.size() == 1 && (first < 0x20 || first == 0x7F)) return;
        if (contentType == ContentType::IntegerNumber && !(cp.size() == 1 && first >= '0' && first <= '9'))
            return;
        out += cp;
        ++count;
    });
    return out;
}

void TextInput::SetTextWithoutNotify(std::string text) {
    text_ = Filtered(text);
    Refresh();
}

void TextInput::SetText(std::string text) {
    const std::string before = text_;
    SetTextWithoutNotify(std::move(text));
    // Compared after filtering: setting "12a" on an integer field that holds "12" raises nothing.
    if (text_ != before) onValueChanged.Raise(text_);
}

void TextInput::Focus() {
    if (focused_ || !isActiveAndEnabled()) return;
    // The other field must end while FocusedInput still names it, or its StopEditing would skip
    // TextInputHook::End; that End also has to come before this field's Begin.
    if (TextInput* other = FocusedInput().Get(); other && other != this) other->EndEdit();
    focused_ = true;
    // Restarts the blink, so the caret shows at once.
    focusTime_ = Time::unscaledTime();
    FocusedInput() = this;
    TextInputHook::Begin(contentType == ContentType::IntegerNumber);
    Refresh();
}

void TextInput::StopEditing() {
    focused_ = false;
    // Only the field that holds the shared focus may clear it and end the hook.
    if (FocusedInput().Get() == this) {
        FocusedInput() = nullptr;
        TextInputHook::End();
    }
    Refresh();
}

void TextInput::EndEdit() {
    if (!focused_) return;
    // Focus is released before the event, so a handler may call Focus again; the check above
    // limits onEndEdit to once per edit.
    StopEditing();
    onEndEdit.Raise(text_);
}

bool TextInput::Type(const std::string& typed) {
    bool ended = false;
    // Works on a copy so that a call raises onValueChanged at most once: "a", "b", backspace, "c"
    // typed into an empty field gives "ac" and one event.
    std::string edited = text_;
    ForEachCodePoint(typed, [&](std::string_view cp) {
        // Whatever follows Return in the same batch is ignored.
        if (ended) return;
        if (cp.size() == 1 && cp[0] == Input::BACKSPACE) {
            PopCodePoint(edited);
        } else if (cp.size() == 1 && (cp[0] == Input::RETURN || cp[0] == '\r')) {
            ended = true;
        } else if (characterLimit <= 0 || CodePointCount(edited) < size_t(characterLimit)) {
            // Filtered sees one character at a time here and cannot judge the total, which is why
            // the limit is checked separately above.
            edited += Filtered(std::string(cp));
        }
    });
    if (edited != text_) {
        text_ = std::move(edited);
        Refresh();
        onValueChanged.Raise(text_);
    }
    return ended;
}

void TextInput::Update() {
    if (!focused_) return;
    // A press that began anywhere but on this field ends the edit, as on any text field.
    if (Input::GetPointerDown() && pressFrame_ != Time::frameCount() + 1) {
        EndEdit();
        return;
    }
    // A handler of onValueChanged may destroy the field during Type, so self is tested before any
    // member is touched again.
    const Ref<TextInput> self = this;
    const std::string& typed = Input::TextThisFrame();
    if (!typed.empty() && Type(typed) && self) {
        EndEdit();
        return;
    }
    if (self) UpdateCaret();
}

void TextInput::Refresh() {
    if (TextLabel* label = textComponent.Get()) label->SetText(text_);
    if (TextLabel* hint = placeholder.Get()) hint->SetEnabled(text_.empty());
    UpdateCaret();
}

void TextInput::UpdateCaret() {
    UiImage* caret = caret_.Get();
    if (!caret) return;
    const double since = Time::unscaledTime() - focusTime_;
    // A period of 0 would make fmod return NaN and the caret would never show, so 0 or less falls
    // back to 1 second.
    const float period = caretBlinkPeriod > 0 ? caretBlinkPeriod : 1;
    // Visible in the first half of each period: with period 1, shown at 0.3 and hidden at 0.7.
    const bool shown = focused_ && std::fmod(since, double(period)) < double(period) / 2;
    caret->SetEnabled(shown);
    TextLabel* label = textComponent.Get();
    if (!shown || !label) return;
    // At the end of the text, as the label lays it out inside its rect.
    const RectTransform& box = label->rectTransform();
    const Rect rect = box.Rect();
    const float width = label->TextSize().x;
    const float size = float(label->ResolvedFontSize());
    float x = rect.x;
    // x becomes the right end of the text. Centred text 60 wide in a 200 rect starts at 70 and
    // ends at (200 + 60) / 2 = 130.
    switch (label->alignment()) {
        case TextAlign::Left: x += width; break;
        case TextAlign::Center: x += (rect.width + width) / 2; break;
        case TextAlign::Right: x += rect.width; break;
    }
    // The caret is a sibling of the label, so the label's offset in the field is added.
    const Rect field = RectTransform::Of(gameObject()).Rect();
    // Goes from the label's space up to the canvas and back down into the field's.
    const Transform2D toField = RectTransform::Of(gameObject()).LocalToCanvas().Inverse() * box.LocalToCanvas();
    const Vector2 at = toField.Apply({x, rect.y + rect.height / 2});
    RectTransform& rt = RectTransform::Of(caret->gameObject());
    // Place measures from the field's lower-left corner but at is relative to its pivot, so the
    // rect's origin is subtracted; half the size centres the caret vertically.
    rt.Place({0, 0}, {at.x - field.x, at.y - field.y - size / 2}, {CARET_WIDTH, size});
}

}  // namespace engine
