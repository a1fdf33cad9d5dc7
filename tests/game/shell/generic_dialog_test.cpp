/*
 * Checks the dialog that holds several named pages and shows one of them at a time. Each test
 * builds it from its template under the fixture's canvas and then runs frames, since the first
 * frame hides a dialog nobody has asked for. A page is asked for by name with either a text of its
 * own or "default", which keeps the text the page already has. Whether the request comes before or
 * after that first frame makes a difference, and both orders are covered.
 */
#include "game/shell/generic_dialog.hpp"

#include <gtest/gtest.h>

#include "engine/ui/text_label.hpp"
#include "tests/game/shell/dialog_fixture.hpp"

using namespace engine;
using game::GenericDialog;

namespace {

class GenericDialogTest : public testsupport::DialogTest {
protected:
    GenericDialog& Make() {
        GameObject* root = Instantiate(game::BuildGenericDialogTemplate(), &Canvas());
        return *root->GetComponent<GenericDialog>();
    }
    // Reads the label of a page whether or not it is shown. The page must exist, as the result of
    // FindChild is used without a null check.
    static std::string TextOf(GenericDialog& d, const std::string& page) {
        GameObject* g = d.gameObject().FindChild(page);
        return g->FindChild("Text")->GetComponent<TextLabel>()->text();
    }
    // Goes by each page's own active flag, so the result does not depend on the dialog around it
    // being active.
    static std::vector<std::string> ShownPages(GenericDialog& d) {
        std::vector<std::string> out;
        for (auto& p : d.dialogs)
            if (p->activeSelf()) out.push_back(p->name());
        return out;
    }
};

TEST_F(GenericDialogTest, RegistersItselfAndHidesUntilAsked) {
    GenericDialog& d = Make();
    EXPECT_EQ(gm().genericDialog.Get(), &d);
    harness->RunFrames(1);
    EXPECT_FALSE(d.gameObject().activeSelf());
    const std::vector<std::string> pages = {"ExitDialog", "VideoUnavailableDialog", "HintsInfoDialog", "InternetErrorDialog"};
    ASSERT_EQ(d.dialogs.size(), pages.size());
    for (size_t i = 0; i < pages.size(); ++i) EXPECT_EQ(d.dialogs[i]->name(), pages[i]);
}

TEST_F(GenericDialogTest, ShowsOnePageWithItsOwnOrTheGivenText) {
    GenericDialog& d = Make();
    harness->RunFrames(1);
    // Taken before any page is asked for, because a given text replaces the page's own and could
    // not be told from it later.
    const std::string exitText = TextOf(d, "ExitDialog");
    const std::string hintsText = TextOf(d, "HintsInfoDialog");
    ASSERT_FALSE(exitText.empty());
    const struct {
        const char* page;
        std::string text;
        std::vector<std::string> shown;
        std::string expected;  // the page's text afterwards
    } cases[] = {
        {"HintsInfoDialog", GenericDialog::HintsText(2), {"HintsInfoDialog"}, "You got 2 hints"},
        {"ExitDialog", "default", {"ExitDialog"}, exitText},
        {"InternetErrorDialog", "default", {"InternetErrorDialog"}, TextOf(d, "InternetErrorDialog")},
        {"NoSuchPage", "ignored", {}, ""},
    };
    // One dialog serves all cases, so each also shows that the page of the case before is hidden
    // again. An unknown name leaves no page shown, and its text is not read because there is no
    // such child.
    for (auto& c : cases) {
        d.SetActiveDialog(c.page, c.text);
        EXPECT_EQ(ShownPages(d), c.shown) << c.page;
        if (!c.shown.empty()) {
            EXPECT_EQ(TextOf(d, c.page), c.expected) << c.page;
        }
    }
    EXPECT_NE(hintsText, "You got 2 hints") << "the page had its own text before";
}

TEST_F(GenericDialogTest, AskedInItsFirstFrameItStaysOpenAndItsButtonClosesIt) {
    GenericDialog& d = Make();
    // Asked for before any frame has run, so the hiding done in the first frame has to give way to
    // the request.
    d.SetActiveDialog("VideoUnavailableDialog", "default");
    harness->RunFrames(1);
    ASSERT_TRUE(d.gameObject().activeInHierarchy()) << "its first run must not hide a page asked for";
    ASSERT_TRUE(harness->Click("OkButton"));
    EXPECT_FALSE(d.gameObject().activeSelf());
}

}  // namespace
