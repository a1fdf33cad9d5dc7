#pragma once
// TextInput: a one-line field the player types into. A click on it starts editing (and, on touch
// devices, brings up the keyboard: a number keyboard for digit fields where the device has one); text
// typed meanwhile is read from Input each frame. Return, a press anywhere else, or EndEdit() ends the
// edit. One field edits at a time.
//
// Added to an object, it gives the object a background image, a pointer receiver and the children
// "Text", "Placeholder" and "Caret" unless they are there already.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/event/event.hpp"

namespace engine {

class GameObject;
class TextLabel;
class UiImage;

enum class ContentType {
    Standard,       // any text but control characters
    IntegerNumber,  // the digits 0 to 9 only
};

class TextInput : public Component {
  public:
    /// Longest text in characters (UTF-8 code points); 0 means no limit.
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    /// Raised with the new text after a frame of typing changed it, or after SetText changed it.
    Event<std::string> onValueChanged;
    /// Raised with the text when an edit ends (return, a press elsewhere, EndEdit).
    Event<std::string> onEndEdit;
    /// The label showing the text (the "Text" child unless set otherwise).
    Ref<TextLabel> textComponent;
    /// The label shown while the text is empty (the "Placeholder" child unless set otherwise).
    Ref<TextLabel> placeholder;
    /// Seconds of one caret blink (shown half of it).
    float caretBlinkPeriod = 1;

    void Awake() override;
    void Update() override;
    /// Stops editing quietly (no onEndEdit): a field that goes away mid-edit reports nothing.
    void OnDisable() override;

    /// The text, UTF-8.
    const std::string& text() const { return text_; }
    /// Sets the text, dropping what the content type refuses and what passes the limit; raises
    /// onValueChanged when that changed it.
    void SetText(std::string text);
    /// As SetText, without onValueChanged.
    void SetTextWithoutNotify(std::string text);

    /// Starts editing (ending another field's edit first); no effect when inactive or already editing.
    void Focus();
    /// Ends editing and raises onEndEdit; no effect when not editing.
    void EndEdit();
    /// Whether the field is being edited.
    bool IsFocused() const { return focused_; }
    /// The field being edited, or null; do not keep the pointer past the frame.
    static TextInput* Focused();

  private:
    /// What text becomes under the content type and the limit.
    std::string Filtered(const std::string& text) const;
    /// Applies typed text; returns whether the edit ended on a return.
    bool Type(const std::string& typed);
    void Refresh();
    void UpdateCaret();
    void StopEditing();

    std::string text_;
    bool focused_ = false;
    uint64_t pressFrame_ = 0;  // the frame the pointer last went down on the field
    double focusTime_ = 0;
    Ref<UiImage> caret_;
};

}  // namespace engine
