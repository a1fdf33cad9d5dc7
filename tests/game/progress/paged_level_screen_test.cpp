/*
 * Checks the level screen that spreads 1260 levels over 105 pages while using just three sets of
 * twelve buttons. One set sits on the current page and one on each neighbour; at either end of the
 * row the spare set waits in the screen's Container. The tests open the scene at a stored level,
 * then swipe, press the arrows or type a page, and compare the numbers found on the pages with the
 * computed range. Pages are counted from 0 in code and from 1 in the text a player types. The
 * helpers reach the screen through LevelScreen::Instance, so Open has to run before them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/page_control.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text_input.hpp"
#include "game/progress/level_button_script.hpp"
#include "game/progress/level_screen.hpp"
#include "game/progress/levels_panel.hpp"
#include "game/progress/prefs_keys.hpp"
#include "game/progress/save_manager.hpp"
#include "tests/support/game_harness.hpp"

using engine::GameObject;
using game::LevelButtonScript;
using game::LevelScreen;
using game::LevelsPanel;
using testsupport::GameHarness;

namespace {

// Instance is followed without a check, so this is valid only once the level scene has loaded. It
// is looked up on each call, which keeps it right when a test starts another harness.
LevelScreen& Screen() { return *LevelScreen::Instance; }
LevelsPanel& Panel() { return *Screen().selectedPanel; }

// The overall numbers shown on a page, in order (hidden buttons left out).
std::vector<int> OnPage(int page) {
    std::vector<int> out;
    // The page index isn't checked here, so callers must stay within 0 to LAST_PAGE.
    GameObject* p = Panel().Pages[size_t(page)].Get();
    for (int i = 0; i < p->ChildCount(); ++i) {
        GameObject* b = p->GetChild(i);
        // Inactive buttons are skipped, so a page whose buttons are all hidden reads as empty, the
        // same as a page with no children.
        if (!b->activeSelf()) continue;
        auto* script = b->GetComponent<LevelButtonScript>();
        out.push_back(script->LevelNumber());
        // Button names count from 0 while the labels count from 1: level 120 is the button named
        // "119". The click tests rely on this.
        EXPECT_EQ(b->name(), std::to_string(script->LevelNumber() - 1)) << "a button is named its number less one";
        EXPECT_EQ(script->levelText->text(), "Level " + std::to_string(script->LevelNumber()));
    }
    return out;
}

// Both ends are included, and a first above last gives an empty list.
std::vector<int> Range(int first, int last) {
    std::vector<int> v;
    for (int n = first; n <= last; ++n) v.push_back(n);
    return v;
}

// Every level of the 21 packs of 60, twelve a page.
constexpr int LEVELS = 1260;
// 1260 levels at twelve a page make 105 pages, so the last index is 104.
constexpr int LAST_PAGE = 104;

// Page 2 gives 25 to 36, and page 104 gives 1249 to 1260. The cap keeps the range from running
// past the last level.
std::vector<int> PageRange(int page) { return Range(12 * page + 1, std::min(LEVELS, 12 * page + 12)); }

void Open(GameHarness& h, int levelSnap) {
    // The level is stored before the scene loads because the screen chooses its first page from it
    // while opening.
    h.store().SetInt(game::PrefsKeys::LEVEL_SNAP, levelSnap);
    h.LoadScene("LEVEL_SCENE");
    h.RunSeconds(0.6);  // the opening jump and its easing
    // A failed ASSERT leaves only this helper; the calling test still goes on to its next line.
    ASSERT_NE(LevelScreen::Instance, nullptr);
}

engine::PageControl& Control() { return *Panel().layout; }

// A finger swipe across the pages: forward is right to left.
void Swipe(GameHarness& h, bool forward) {
    engine::RectTransform& rt = engine::RectTransform::Of(Control().gameObject());
    // The centre is turned from the control's own space into screen space, which is what the
    // harness's pointer calls take.
    const engine::Vector2 c = rt.LocalToScreen().Apply(rt.Rect().Center());
    const float step = forward ? -45.f : 45.f;
    h.Press(c);
    // Ten moves of 45 carry the finger 450 across in steps, so the control sees a drag and not a
    // single leap.
    for (int i = 1; i <= 10; ++i) h.MoveTo({c.x + step * float(i), c.y});
    h.Release();
    // The row eases to its page after the release, so the page index and button sets are read only
    // after this wait.
    h.RunSeconds(0.6);
}

void Type(GameHarness& h, const std::string& text) {
    // The text is put straight into the field, so what is tested is the jump button's handling of
    // it and not the typing.
    Panel().jumpToVal->SetText(text);
    ASSERT_TRUE(h.Click("JumpButton"));
    h.RunSeconds(0.8);
}

// Counts the buttons parked off the pages: 12 when a set has no page to go to, 0 when all three
// sets are placed.
int InContainer() { return Screen().Container->ChildCount(); }

}  // namespace

TEST(PagedLevelScreenTest, OpensOnThePageOfTheLastLevelPlayed) {
    const struct {
        int snap, page;
    } cases[] = {{1, 0}, {11, 0}, {12, 1}, {24, 2}, {30, 2}, {1206, 100}, {1260, LAST_PAGE}};
    // The expected pages fit LevelSnap / 12 rounded down and held to the last page: 11 gives 0, 12
    // gives 1, 1206 gives 100, and 1260 gives 105, which is held to 104.
    for (const auto& c : cases) {
        GameHarness h;
        Open(h, c.snap);
        EXPECT_EQ(Screen().currentPageIndex, c.page) << "LevelSnap " << c.snap;
        EXPECT_EQ(Control().CurrentPage(), c.page) << "LevelSnap " << c.snap;
        EXPECT_EQ(OnPage(c.page), PageRange(c.page)) << "LevelSnap " << c.snap;
        // The neighbours are checked only where they exist, since OnPage would index outside the
        // row at either end.
        if (c.page > 0) {
            EXPECT_EQ(OnPage(c.page - 1), PageRange(c.page - 1)) << "LevelSnap " << c.snap;
        }
        if (c.page < LAST_PAGE) {
            EXPECT_EQ(OnPage(c.page + 1), PageRange(c.page + 1)) << "LevelSnap " << c.snap;
        }
        EXPECT_EQ(Panel().PageCount(), LAST_PAGE + 1);
        // The label shows the count of pages, one more than the last index.
        EXPECT_EQ(Panel().pageCountText->text(), "/105");
    }
}

TEST(PagedLevelScreenTest, AFreshInstallShowsLevelOneOpenAndTheRestLocked) {
    GameHarness h;
    Open(h, 1);
    EXPECT_EQ(OnPage(0), Range(1, 12));
    EXPECT_EQ(OnPage(1), Range(13, 24));
    EXPECT_TRUE(OnPage(2).empty());
    EXPECT_EQ(InContainer(), 12) << "set 0 waits off the pages";
    // The sample takes the first page's first, second and last buttons and the first one of page
    // 1, so the lock state is checked on both filled sets.
    for (int n : {1, 2, 12, 13}) {
        GameObject* b = h.FindAny(std::to_string(n - 1));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->FindChild("LockImage")->activeSelf(), n != 1) << "level " << n;
    }
}

TEST(PagedLevelScreenTest, SwipesMoveOneSetAcrossTheFirstAndLastPages) {
    GameHarness h;
    Open(h, 1);
    // The sets are kept as they stand at the start so that the rotation can be checked by
    // identity, not just by the numbers shown.
    const auto set0 = Screen().levelButtons[0], set1 = Screen().levelButtons[1], set2 = Screen().levelButtons[2];
    Swipe(h, true);
    ASSERT_EQ(Screen().currentPageIndex, 1);
    EXPECT_EQ(OnPage(2), Range(25, 36)) << "set 0 went on to page 2";
    // The order of levelButtons follows the pages: index 0 is the page before, 1 the current page
    // and 2 the page after. One step forward therefore moves the first set to the end.
    EXPECT_TRUE(Screen().levelButtons[0] == set1 && Screen().levelButtons[1] == set2 && Screen().levelButtons[2] == set0);
    EXPECT_EQ(OnPage(0), Range(1, 12));
    Swipe(h, true);
    ASSERT_EQ(Screen().currentPageIndex, 2);
    for (int p : {1, 2, 3}) EXPECT_EQ(OnPage(p), PageRange(p)) << "page " << p;
    EXPECT_TRUE(OnPage(0).empty()) << "the set that fell two pages behind moved on";
    // Going back has to undo the rotation exactly, ending with pages 0 and 1 filled and page 2
    // empty as on opening.
    Swipe(h, false);
    Swipe(h, false);
    ASSERT_EQ(Screen().currentPageIndex, 0);
    EXPECT_EQ(OnPage(0), Range(1, 12));
    EXPECT_EQ(OnPage(1), Range(13, 24));
    EXPECT_TRUE(OnPage(2).empty());

    Type(h, "103");  // page index 102
    ASSERT_EQ(Screen().currentPageIndex, 102);
    Swipe(h, true);
    ASSERT_EQ(Screen().currentPageIndex, 103);
    // Page 103 is the last one with a neighbour on each side, so all three sets are in the row
    // here.
    for (int p : {102, 103, 104}) EXPECT_EQ(OnPage(p), PageRange(p)) << "page " << p;
    Swipe(h, true);
    ASSERT_EQ(Screen().currentPageIndex, LAST_PAGE);
    EXPECT_EQ(OnPage(103), PageRange(103));
    EXPECT_EQ(OnPage(LAST_PAGE), Range(1249, 1260)) << "the last page is full: level 60 of pack 21 ends it";
    Swipe(h, true);  // nothing beyond the last page
    EXPECT_EQ(Screen().currentPageIndex, LAST_PAGE);
    // The group is fetched once and read again after the swipe back, to show that the same button
    // becomes usable again.
    auto* next = Control().nextButton->gameObject().GetComponent<engine::CanvasGroup>();
    EXPECT_FALSE(next->interactable);
    EXPECT_EQ(next->alpha, 0) << "the next button fades out on the last page";
    Swipe(h, false);
    ASSERT_EQ(Screen().currentPageIndex, 103);
    for (int p : {102, 103, 104}) EXPECT_EQ(OnPage(p), PageRange(p)) << "page " << p;
    EXPECT_TRUE(next->interactable);
}

TEST(PagedLevelScreenTest, EverySettledPageHoldsItsTwelveButtonsWhateverTheStep) {
    GameHarness h;
    Open(h, 1);
    // Compares the screen's page index with the control's and checks the page and its neighbours.
    // A turn that interrupts another could update one index without the other, or move the sets
    // once instead of twice.
    auto settledRight = [&](const std::string& how) {
        const int p = Control().CurrentPage();
        EXPECT_EQ(Screen().currentPageIndex, p) << how;
        EXPECT_EQ(OnPage(p), PageRange(p)) << how;
        if (p > 0) {
            EXPECT_EQ(OnPage(p - 1), PageRange(p - 1)) << how << ": the page before";
        }
        if (p < LAST_PAGE) {
            EXPECT_EQ(OnPage(p + 1), PageRange(p + 1)) << how << ": the page after";
        }
        int shown = 0;
        // Three sets of twelve make 36 buttons. In the middle of the row that is 36 shown and 0
        // waiting; on page 0 or 104 it is 24 shown and 12 waiting.
        for (int q = 0; q < LAST_PAGE + 1; ++q) shown += int(OnPage(q).size());
        EXPECT_EQ(shown + InContainer(), 36) << how << ": no set is stacked on another";
    };
    // A double tap on next: the second turn comes while the first is still easing.
    ASSERT_TRUE(h.Click("NextPage"));
    h.RunFrames(3);
    // Three frames are too few for the easing to end, so this press must count from the page being
    // turned to: 0, 1, then 2.
    ASSERT_TRUE(h.Click("NextPage"));
    h.RunSeconds(0.8);
    EXPECT_EQ(Control().CurrentPage(), 2);
    settledRight("double next");
    // Two quick swipes: the second finger catches the row before it settles.
    engine::RectTransform& rt = engine::RectTransform::Of(Control().gameObject());
    const engine::Vector2 c = rt.LocalToScreen().Apply(rt.Rect().Center());
    for (int swipe = 0; swipe < 2; ++swipe) {
        h.Press(c);
        // Each swipe moves 360 in six steps, and only four frames pass before the next press. Both
        // must count, taking the row from page 2 to page 4.
        for (int i = 1; i <= 6; ++i) h.MoveTo({c.x - 60.f * float(i), c.y});
        h.Release();
        h.RunFrames(4);
    }
    h.RunSeconds(0.8);
    EXPECT_EQ(Control().CurrentPage(), 4);
    settledRight("two quick swipes");
    // A double tap on previous from there, and on to the first page.
    ASSERT_TRUE(h.Click("PreviousPage"));
    h.RunFrames(3);
    ASSERT_TRUE(h.Click("PreviousPage"));
    h.RunSeconds(0.8);
    settledRight("double previous");
    // Typing 2 goes to index 1, so a single press on previous has to land on the first page, where
    // one set returns to the Container.
    Type(h, "2");
    ASSERT_TRUE(h.Click("PreviousPage"));
    h.RunSeconds(0.8);
    EXPECT_EQ(Control().CurrentPage(), 0);
    settledRight("back to the first page");
}

TEST(PagedLevelScreenTest, TheArrowsFollowThePageShownAfterEveryJump) {
    // The lambdas look the button up on each call because every case below builds its own harness
    // and with it a new control.
    auto prev = [] { return Control().previousButton->gameObject().GetComponent<engine::CanvasGroup>(); };
    auto next = [] { return Control().nextButton->gameObject().GetComponent<engine::CanvasGroup>(); };
    const struct {
        const char* how;
        std::string typed;  // empty: open on the page of LevelSnap
        int snap, page;
    } cases[] = {{"opened on page 1", "", 1, 0},
                 {"opened on page 99", "", 98 * 12 + 1, 98},
                 {"opened on the last page", "", LEVELS, LAST_PAGE},
                 {"typed the first page", "1", 600, 0},
                 {"typed the last page", "105", 1, LAST_PAGE},
                 {"typed a middle page", "50", 1, 49}};
    for (const auto& c : cases) {
        GameHarness run;
        Open(run, c.snap);
        // The cases that type start on another page, for example LevelSnap 600 on page 50, so the
        // arrows have to change state through the jump itself.
        if (!c.typed.empty()) Type(run, c.typed);
        ASSERT_EQ(Control().CurrentPage(), c.page) << c.how;
        run.RunSeconds(0.5);  // any fade or switch still pending
        // Both arrows are checked in each case: the previous one is dead only on page 0 and the
        // next one only on page 104. Dead means not interactable and fully faded.
        EXPECT_EQ(prev()->interactable, c.page > 0) << c.how;
        EXPECT_EQ(prev()->alpha, c.page > 0 ? 1.f : 0.f) << c.how;
        EXPECT_EQ(next()->interactable, c.page < LAST_PAGE) << c.how;
        EXPECT_EQ(next()->alpha, c.page < LAST_PAGE ? 1.f : 0.f) << c.how;
        // A live arrow turns the page, up to the very last one.
        const char* live = c.page < LAST_PAGE ? "NextPage" : "PreviousPage";
        ASSERT_TRUE(run.Click(live)) << c.how;
        run.RunSeconds(0.8);
        // From page 98 the live arrow gives 99; on page 104 only the previous arrow is live, so
        // 103 is expected.
        EXPECT_EQ(Control().CurrentPage(), c.page < LAST_PAGE ? c.page + 1 : c.page - 1) << c.how;
    }
}

TEST(PagedLevelScreenTest, TypedJumpsGoToValidPagesOnly) {
    GameHarness h;
    Open(h, 1);
    Type(h, "50");
    ASSERT_EQ(Screen().currentPageIndex, 49);
    EXPECT_EQ(Control().CurrentPage(), 49);
    for (int p : {48, 49, 50}) EXPECT_EQ(OnPage(p), PageRange(p)) << "page " << p;
    // Valid input is 1 to 105. The refused texts are the numbers just outside it, an empty field,
    // and a zero written with several digits.
    for (const char* refused : {"0", "106", "", "000"}) {
        Type(h, refused);
        // A refused jump must leave the screen, the control and the buttons on page 49 together.
        EXPECT_EQ(Screen().currentPageIndex, 49) << "'" << refused << "'";
        EXPECT_EQ(Control().CurrentPage(), 49) << "'" << refused << "'";
        EXPECT_EQ(OnPage(49), PageRange(49)) << "'" << refused << "'";
    }
    // A valid jump after the refused ones shows that they didn't leave the field or the button
    // stuck.
    Type(h, "105");
    EXPECT_EQ(Screen().currentPageIndex, LAST_PAGE);
    EXPECT_EQ(OnPage(LAST_PAGE), Range(1249, 1260));
    Type(h, "1");
    EXPECT_EQ(Screen().currentPageIndex, 0);
    EXPECT_EQ(OnPage(0), Range(1, 12));
    EXPECT_EQ(OnPage(1), Range(13, 24));
}

TEST(PagedLevelScreenTest, AClickStartsAnOpenLevelAndALockedOneStays) {
    {
        GameHarness h;
        Open(h, 1);
        // The locked level is pressed first, because a press that works leaves the scene and its
        // buttons behind.
        ASSERT_TRUE(h.Click("1"));  // level 2, locked
        h.RunFrames(2);
        EXPECT_EQ(h.ActiveScene(), "LEVEL_SCENE");
        ASSERT_TRUE(h.Click("0"));  // level 1, open
        h.RunFrames(2);
        EXPECT_EQ(h.ActiveScene(), "LP1_level-1");
    }
    {
        GameHarness h;
        // SetLock takes the level, then the pack, then the state, where 0 means open. It runs
        // before the scene loads so that the button is set up unlocked. Level 60 of pack 2 is
        // overall 60 + 60 = 120.
        game::SaveManager::instance->SetLock(60, 2, 0);
        Open(h, 1);
        Type(h, "10");  // levels 109 to 120
        ASSERT_TRUE(h.Click("119"));
        h.RunFrames(2);
        EXPECT_EQ(h.ActiveScene(), "LP2_level-60");
        // The click stores the overall number, not the number within the pack; this is the value
        // the screen opens from next time.
        EXPECT_EQ(h.Int(game::PrefsKeys::LEVEL_SNAP), 120);
    }
}

TEST(PagedLevelScreenTest, PagesOutsideTheRowNeverTakeButtons) {
    GameHarness h;
    Open(h, 50000);  // far past the last level: the last page
    EXPECT_EQ(Screen().currentPageIndex, LAST_PAGE);
    EXPECT_EQ(OnPage(LAST_PAGE), PageRange(LAST_PAGE));
    // OnJump is called directly and no frame runs before the checks, so the sets have to be placed
    // within the call itself.
    Screen().OnJump(0);
    EXPECT_EQ(OnPage(0), Range(1, 12));
    EXPECT_EQ(OnPage(1), Range(13, 24));
    EXPECT_EQ(InContainer(), 12);
    Screen().OnJump(LAST_PAGE);
    EXPECT_EQ(OnPage(LAST_PAGE - 1), PageRange(LAST_PAGE - 1));
    EXPECT_EQ(OnPage(LAST_PAGE), PageRange(LAST_PAGE));
    EXPECT_EQ(InContainer(), 12) << "set 2 has no page after the last";
    // On the last page the third set is the one waiting in the Container. Adding it to an index
    // past either end must leave it there, so the count stays 12.
    Panel().addButtonsToPage(LAST_PAGE + 1, Screen().levelButtons[2]);
    Panel().addButtonsToPage(-1, Screen().levelButtons[2]);
    EXPECT_EQ(InContainer(), 12);
    h.RunFrames(5);
}

TEST(PagedLevelScreenTest, TheLabelGivesThePackAndLevel) {
    const struct {
        int overall, level, pack;
    } cases[] = {{1, 1, 1}, {60, 60, 1}, {61, 1, 2}, {75, 15, 2}, {120, 60, 2}, {1206, 6, 21}, {1260, 60, 21}};
    for (const auto& c : cases) {
        // The expected values fit (n - 1) % 60 + 1 for the level and (n - 1) / 60 + 1 for the
        // pack. For 60 that gives level 60 of pack 1, for 61 level 1 of pack 2, and for 1206 level
        // 6 of pack 21.
        EXPECT_EQ(LevelButtonScript::LevelOf(c.overall), c.level) << c.overall;
        EXPECT_EQ(LevelButtonScript::PackOf(c.overall), c.pack) << c.overall;
    }
}
