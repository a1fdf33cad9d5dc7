#pragma once
// GenericDialog: the one message dialog of a scene, with a named page per message (the exit question,
// no video, no network, hints granted). One page is shown at a time; the game controller opens it.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace game {

class GenericDialog : public engine::Component {
public:
    /// The tag every page carries.
    static constexpr const char* PAGE_TAG = "dialog";
    /// The text that leaves a page's own text in place.
    static constexpr const char* DEFAULT_TEXT = "default";

    /// The pages, in child order.
    std::vector<engine::Ref<engine::GameObject>> dialogs;

    /// Collects the pages and registers with the game controller at once, so that it can be used in the
    /// frame it was made in.
    void Awake() override;
    /// Stretches over the parent and hides, unless it was asked to show a page before its first frame.
    void Start() override;

    /// Shows the page named dialogName and hides the others; optionaltext replaces the page's "Text"
    /// unless it is "default". Showing the dialog itself is the caller's step.
    void SetActiveDialog(const std::string& dialogName, const std::string& optionaltext);
    /// Hides the dialog.
    void Hide();

    /// "You got {0} hints" in the current language, with the number.
    static std::string HintsText(int hints);

private:
    void CollectPages();
    bool askedBeforeStart_ = false;
    bool started_ = false;
};

/// The message dialog with its four pages, for GameManager::genericDialogTemplate.
engine::Template BuildGenericDialogTemplate();

}  // namespace game
