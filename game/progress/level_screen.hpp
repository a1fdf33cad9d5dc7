#pragma once
// LevelScreen: the paged level screen of "LEVEL_SCENE". All 1260 levels sit twelve to a page on 105
// pages, but only three sets of twelve buttons exist: set 1 on the current page, set 0 on the page before
// it and set 2 on the page after (a set with no page there waits in the container). A swipe of one page
// between inner pages moves the set that fell two pages behind to the page that came next and renumbers
// it; any other settle (an end, several pages in one snap) and a jump refill all three pages.
#include <array>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "game/progress/screen.hpp"

namespace game {

class LevelButtonScript;
class LevelsPanel;

class LevelScreen : public Screen {
public:
    using ButtonSet = std::vector<engine::Ref<LevelButtonScript>>;

    /// The first level screen made (null when none is alive; not owned).
    static inline LevelScreen* Instance = nullptr;

    std::vector<engine::Ref<LevelsPanel>> mates;
    int ButtonsCount = 12;
    engine::Ref<engine::GameObject> Container;  // holds the buttons that are on no page (inactive)
    engine::Template btnTemplate;
    std::array<ButtonSet, 3> levelButtons;
    engine::Ref<LevelsPanel> selectedPanel;
    int currentPageIndex = 0;
    bool isBack = false;

    void OnScreenShowing(const std::string& from, const std::string& to, bool back, bool showBack);
    /// The page control settled on page index.
    void OnPageSlide(int index);
    /// Refills the pages around page index after a jump.
    void OnJump(int index);
    /// A level button was clicked: starts its level when open, then asks for the banner.
    void OnButtonClickAction(const engine::GameObject& button);
    /// Shows panel index of mates, hides the others; returns it (null when out of range).
    LevelsPanel* showSelectedMate(int index);
    /// Moves every pooled button back to Container.
    void resetAllButtons();
    /// The page the screen opens on for a stored "LevelSnap", kept to the pages.
    int OpeningPage() const;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void OnShowing() override {}
    void OnHiding() override { Screen::OnHiding(); }

private:
    void ToContainer(const ButtonSet& set);
    void RotateBack();
    void RotateForward();
    bool started_ = false;
};

}  // namespace game
