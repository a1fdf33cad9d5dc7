#pragma once
// LevelsPanel: one panel of pages of the paged level screen. It makes the pages inside its page control,
// places and numbers a set of level buttons on a page, runs the go-to-page field and fades the page
// control's previous and next buttons at the ends.
#include <string>
#include <vector>

#include "engine/tween/tween.hpp"

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/page_control.hpp"
#include "engine/ui/text_input.hpp"
#include "engine/ui/text_label.hpp"

namespace game {

class LevelButtonScript;

enum class NavButtons { NEXT = 0, PREV = 1 };

class LevelsPanel : public engine::Component {
public:
    /// Levels on all pages together: every level of the 21 packs of 60.
    static constexpr int TOTAL_LEVELS = 21 * 60;
    /// Overall numbers run 12 a page whatever the counts below say.
    static constexpr int NUMBERING_PER_PAGE = 12;

    engine::Ref<engine::GameObject> container;  // parent of the pages (the page control's content)
    engine::Template pageTemplate;
    engine::Ref<engine::Button> jumpToButton;
    engine::Ref<engine::TextInput> jumpToVal;
    engine::Ref<engine::TextLabel> pageCountText;
    int buttonsPerPage = 12;
    int buttonsOnLastPage = 0;
    std::vector<engine::Ref<engine::GameObject>> Pages;
    engine::Ref<engine::PageControl> layout;

    /// The go-to-page button: a typed page from 1 to the page count is shown; anything else is ignored.
    void JumpTo();
    /// Sends the page control to page index and refills the pages around it.
    void JumpToPage(int index);
    /// Sends the page control to page 0 unless the screen is returned to from a level.
    void Init(bool isback);
    /// Places and numbers a set of buttons on a page; a page that does not exist takes none.
    void addButtonsToPage(int pageIndex, const std::vector<engine::Ref<LevelButtonScript>>& buttons);
    /// Sets the page control button's interactable flag, at once when true, after 0.3 s when false.
    void activeButton(NavButtons nav, bool state);
    /// Brings the previous and next buttons in line with the page shown: each is live exactly when
    /// there is a page on its side, faded in when live and out when not.
    void FollowPage(int pageIndex);
    /// Makes the pages once (the screen calls it before placing buttons, whatever ran first).
    void BuildPages();
    int PageCount() const { return int(Pages.size()); }

    void Start() override;

private:
    engine::GameObject* NavObject(NavButtons nav) const;
    void FadeNav(NavButtons nav, float to);
    bool built_ = false;
    engine::TweenId navFade_[2] = {0, 0};
};

}  // namespace game
