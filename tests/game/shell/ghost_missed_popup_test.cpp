/*
 * Checks the pop-up that lists the ghosts the player failed to catch. The fixture puts placed and
 * caught ghosts into the game manager, and ShowMissedGhosts takes the caught ones off the placed
 * list and fills slots and text from what is left. The placed list is thus changed by the call and
 * has to be set again before another pop-up is shown.
 */
#include "game/ghosts/ghost_missed_panel_script.hpp"

#include <gtest/gtest.h>

#include "engine/sprite/sprite.hpp"
#include "engine/ui/ui_image.hpp"
#include "game/ghosts/ghost_catalogue.hpp"
#include "tests/game/shell/dialog_fixture.hpp"

using namespace engine;
using game::GhostMissedPanelScript;

namespace {

class GhostMissedPopUpTest : public testsupport::DialogTest {};

TEST_F(GhostMissedPopUpTest, ListsTheGhostsThatGotAwayOncePerPlacement) {
    const Template a = Ghost(11, "ghosts/ghost-04"), b = Ghost(12, "ghosts/ghost-05"), c = Ghost(13, "ghosts/ghost-06");
    // Ghosts are matched one for one, not by kind. With a, a, b placed and one a caught, the other
    // a stays, so two are missed; with b, a, b placed and b caught twice, only a remains.
    const struct {
        const char* what;
        std::vector<Template> placed, caught;
        std::vector<std::string> shown;  // sprites of the visible slots, in order
    } cases[] = {
        {"none caught", {a, b, c}, {}, {"ghosts/ghost-04", "ghosts/ghost-05", "ghosts/ghost-06"}},
        {"one of two of the same ghost caught", {a, a, b}, {a}, {"ghosts/ghost-04", "ghosts/ghost-05"}},
        {"the same ghost caught twice", {b, a, b}, {b, b}, {"ghosts/ghost-04"}},
    };
    for (auto& t : cases) {
        PlaceAndCatch(t.placed, t.caught);
        GameObject* root = Instantiate(game::BuildGhostMissedPopUpTemplate(), &Canvas());
        auto* panel = root->GetComponent<GhostMissedPanelScript>();
        panel->ShowMissedGhosts(gm());
        harness->RunFrames(1);
        EXPECT_EQ(panel->ghostMissedCount, int(t.shown.size())) << t.what;
        std::vector<std::string> shown;
        for (auto& slot : panel->ghostList->children())
            if (slot->activeSelf()) shown.push_back(slot->GetComponent<UiImage>()->sprite->name());
        // The expected paths go through the sprite library as well, so that names are compared
        // with names as the library gives them.
        std::vector<std::string> expected;
        for (auto& s : t.shown) expected.push_back(SpriteLibrary::Get(s)->name());
        EXPECT_EQ(shown, expected) << t.what;
        EXPECT_EQ(gm().inGameGhostList.size(), t.shown.size()) << "the list keeps only the missed ghosts";
        // Three ghosts are placed in each case, hence the fixed "of 3". Two missed ghosts must
        // give "2 of 3".
        EXPECT_NE(panel->ghostMissedText->text().find(std::to_string(t.shown.size()) + " of 3"), std::string::npos)
            << panel->ghostMissedText->text();
        EXPECT_EQ(panel->ghostMissedText->text().find("{GHOST}"), std::string::npos);
        // The frame after Destroy clears this pop-up away before the next case builds its own
        // under the same canvas.
        Destroy(root);
        harness->RunFrames(1);
    }
}

TEST_F(GhostMissedPopUpTest, ContinueClosesIt) {
    PlaceAndCatch({Ghost(11, "ghosts/ghost-04")}, {});
    GameObject* root = Instantiate(game::BuildGhostMissedPopUpTemplate(), &Canvas());
    root->GetComponent<GhostMissedPanelScript>()->ShowMissedGhosts(gm());
    harness->RunFrames(1);
    // The click goes through the harness to the button by name, so the pop-up needs its frame
    // first, and another one afterwards to go away.
    ASSERT_TRUE(harness->Click("ContinueButton"));
    harness->RunFrames(1);
    EXPECT_EQ(harness->FindAny("GhostMissedPopUp"), nullptr);
}

}  // namespace
