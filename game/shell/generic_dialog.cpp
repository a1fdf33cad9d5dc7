/*
 * Builds the message dialog and switches between its pages. BuildGenericDialogTemplate returns a
 * function that creates the root, its backdrop and four tagged pages, then adds the component;
 * GenericDialog finds the pages by their tag and registers itself with GameManager.
 * SetActiveDialog turns on the page with the asked name and turns the others off, while Hide and
 * the closing buttons deactivate the whole root.
 */
#include "game/shell/generic_dialog.hpp"

#include <functional>

#include "engine/app/app.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text_label.hpp"
#include "game/core/game_manager.hpp"
#include "game/shell/ui_factory.hpp"

namespace game {
using namespace engine;

void GenericDialog::CollectPages() {
    // Only this dialog's own pages: another dialog in the scene keeps its pages to itself.
    dialogs.clear();
    // Pages may sit at any depth, so the walk is recursive, taking a parent before its children.
    // It goes through a std::function because a lambda has no name to call itself by.
    std::function<void(GameObject&)> walk = [&](GameObject& g) {
        for (auto& child : g.children()) {
            if (child->CompareTag(PAGE_TAG)) dialogs.emplace_back(child.get());
            walk(*child);
        }
    };
    walk(gameObject());
}

void GenericDialog::Awake() {
    CollectPages();
    if (GameManager::instance) GameManager::instance->genericDialog = this;
}

void GenericDialog::Start() {
    started_ = true;
    RectTransform::Of(gameObject()).StretchToParent();
    CollectPages();
    // Covers the case where Awake ran while GameManager::instance was still null.
    if (GameManager::instance) GameManager::instance->genericDialog = this;
    // A page asked for before Start has to stay up; hiding here would close it in its first frame.
    if (!askedBeforeStart_) Hide();
}

void GenericDialog::SetActiveDialog(const std::string& dialogName, const std::string& optionaltext) {
    if (!started_) askedBeforeStart_ = true;
    if (dialogs.empty()) CollectPages();
    for (auto& ref : dialogs) {
        GameObject* page = ref.Get();
        if (!page) continue;
        // Each page is compared by its full name, so a name that matches none leaves them all
        // hidden.
        if (page->name() != dialogName) {
            page->SetActive(false);
            continue;
        }
        if (optionaltext != DEFAULT_TEXT)
            if (GameObject* text = page->FindChild("Text"))
                if (auto* label = text->GetComponent<TextLabel>()) label->SetText(optionaltext);
        page->SetActive(true);
    }
}

void GenericDialog::Hide() { gameObject().SetActive(false); }

std::string GenericDialog::HintsText(int hints) {
    // The count serves twice: it chooses the wording, then fills in the number.
    return UiFactory::Format(UiFactory::PluralText("HintsGot", hints), {std::to_string(hints)});
}

namespace {

// One page: a panel with its title, its message in "Text" and its buttons along the bottom.
struct PageButton {
    const char* name;
    ButtonColor color;
    const char* icon;
    const char* textKey;
    std::function<void()> action;
};

void BuildPage(GameObject& dialog, const char* name, const char* titleKey, const char* textKey,
               std::vector<PageButton> buttons) {
    UiImage& panel = UiFactory::Panel(name, dialog, {880, 760});
    GameObject& page = panel.gameObject();
    // CollectPages knows a page by this tag alone; without it SetActiveDialog could neither show
    // nor hide the page.
    page.SetTag(GenericDialog::PAGE_TAG);
    UiFactory::PanelTitle(page, UiFactory::Text(titleKey));
    GameObject* body = UiFactory::PanelBody(page);
    TextLabel& text = UiFactory::Label("Text", *body, UiFactory::Text(textKey), 56, UiFactory::TEXT_LIGHT);
    // Anchoring the text from 0.36 of the body's height upwards leaves the lower part to the
    // buttons.
    UiFactory::Stretch(text.gameObject(), {0, 0.36f}, {1, 1}, 30, 0, 30, 20);
    const float count = float(buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i) {
        PageButton& b = buttons[i];
        Button& button = UiFactory::PillButton(b.name, *body, b.color, b.icon, UiFactory::Text(b.textKey));
        // Centres each button in an equal share of the width: two buttons land at 0.25 and 0.75, a
        // single one at 0.5.
        const float x = (float(i) + 0.5f) / count;
        UiFactory::Place(button.gameObject(), {x, 0}, {0, 30}, count > 1 ? Vector2{340, 119} : Vector2{400, 140});
        // A pivot on the lower edge puts the button's underside, not its middle, at the placed
        // point, so buttons of either height stand on the same line.
        RectTransform::Of(button.gameObject()).pivot = {0.5f, 0};
        button.onClick.Subscribe(std::move(b.action));
    }
}

}  // namespace

Template BuildGenericDialogTemplate() {
    return [](GameObject* parent) {
        GameObject* root = GameObject::Create("GenericDialog", parent);
        RectTransform::Of(*root).StretchToParent();
        UiFactory::Backdrop(*root);
        // The closing action tests this Ref before using it; with the bare pointer it would have
        // no way to tell that root is gone.
        Ref<GameObject> self(root);
        auto hide = [self] {
            if (self) self->SetActive(false);
        };
        auto quit = [] {
            if (App::Exists()) App::Instance().Quit();
        };
        BuildPage(*root, "ExitDialog", "ExitTitle", "ExitText",
                  {{"NoButton", ButtonColor::Green, "", "No", hide},
                   {"YesButton", ButtonColor::Red, "", "Yes", quit}});
        BuildPage(*root, "VideoUnavailableDialog", "VideoUnavailableTitle", "VideoUnavailableText",
                  {{"OkButton", ButtonColor::Green, "", "Ok", hide}});
        BuildPage(*root, "HintsInfoDialog", "HintsInfoTitle", "HintsInfoText",
                  {{"OkButton", ButtonColor::Green, "ui/icon-hint", "Ok", hide}});
        BuildPage(*root, "InternetErrorDialog", "InternetErrorTitle", "InternetErrorText",
                  {{"OkButton", ButtonColor::Green, "", "Ok", hide}});
        // The pages have to exist before Awake collects them, so the component goes on last.
        root->AddComponent<GenericDialog>();
        return root;
    };
}

}  // namespace game
