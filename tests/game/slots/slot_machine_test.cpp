/*
 * Plays the slot machine screen through real presses and simulated time, then checks the
 * controller's fields against what the screen shows. The fixture loads the scene and finds the
 * controller; its helpers press buttons, read labels and tell which cells carry a winning icon.
 * Combinations advance by one with each completed spin, so the combination index doubles as a spin
 * counter in most tests. Waits are built from SPIN_SECONDS, which is slightly longer than a spin,
 * so the checks run after the spin has ended and not during its last frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/animator.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text_label.hpp"
#include "game/slots/game_controller.hpp"
#include "game/slots/reel_strip.hpp"
#include "game/slots/spin_button.hpp"
#include "tests/support/game_harness.hpp"

namespace {
using engine::GameObject;
using engine::Vector2;
using game::GameController;

// One spin from its start to the frame after `_spinning` is cleared: 0.3 + (spin time - 0.3) + 0.3 +
// 0.15 + 0.5 + 0.5 seconds, and a little.
constexpr double SPIN_SECONDS = 2.4 + 1.45 + 0.2;  // each of the six waits may end up to a frame late

// GoogleTest builds a new fixture for each test, so each starts with its own harness and a freshly
// loaded machine.
class SlotMachineTest : public ::testing::Test {
  protected:
    // A failed ASSERT here keeps the test body from running, so the tests may use machine without
    // checking it.
    void SetUp() override {
        harness.LoadScene("SlotMachine");
        harness.RunFrames(2);
        GameObject* g = harness.Find("GameController");
        ASSERT_NE(g, nullptr);
        machine = g->GetComponent<GameController>();
        ASSERT_NE(machine, nullptr);
    }

    // Uses EXPECT and a default point, because ASSERT cannot be used in a function that returns a
    // value.
    Vector2 CentreOf(const std::string& name) {
        GameObject* g = harness.Find(name);
        EXPECT_NE(g, nullptr) << name;
        if (!g) return {};
        const auto& rt = engine::RectTransform::Of(*g);
        return rt.LocalToScreen().Apply(rt.Rect().Center());
    }

    // A press on the spin button held for `seconds` before the release.
    void HoldSpin(double seconds) {
        // Press and Release each run a frame of their own, so the button is down slightly longer
        // than `seconds`; a caller testing just below the hold limit needs to leave room for that.
        harness.Press(CentreOf("SpinButton"));
        harness.RunSeconds(seconds);
        harness.Release();
        harness.RunFrames(1);
    }

    // An ASSERT that fails in here ends only this helper; the calling test carries on with its
    // next line.
    void TapSpinAndFinish() {
        ASSERT_TRUE(harness.Click("SpinButton"));
        harness.RunSeconds(SPIN_SECONDS);
        ASSERT_FALSE(machine->_spinning);
    }

    // A label by path: the first name is found in the scene, the rest below it.
    std::string Text(const std::string& path) {
        // For "Lines/Well/Value" the slash is at 5: "Lines" is looked up in the scene and
        // "Well/Value" below it. Without a slash the whole path is the name.
        const size_t slash = path.find('/');
        GameObject* g = harness.Find(path.substr(0, slash));
        if (g && slash != std::string::npos) g = g->FindChild(path.substr(slash + 1));
        const std::string& name = path;
        // Returned as text so that a failed comparison names the path that was not found.
        if (!g) return "<missing " + name + ">";
        auto* label = g->GetComponent<engine::TextLabel>();
        return label ? label->text() : "<no label>";
    }

    // Looks with FindAny, which does not skip hidden objects. An object that is missing or has no
    // Button counts as not interactable.
    bool Interactable(const std::string& name) {
        GameObject* g = harness.FindAny(name);
        auto* b = g ? g->GetComponent<engine::Button>() : nullptr;
        return b && b->interactable;
    }

    // Which cells show an icon of which item after the last spin: -1 where the cell shows its own picture.
    int ItemShownAt(int reel, int row) {
        // Cells are stored reel by reel, three rows each: reel 2, row 1 is index 7.
        GameObject* cell = machine->_winningSlots.at(size_t(reel * 3 + row)).Get();
        for (int i = 0; cell && i < cell->ChildCount(); ++i) {
            const std::string& name = cell->GetChild(i)->name();
            // The item number follows the seven letters of "WinIcon", so "WinIcon0" gives 0. Icons
            // already marked for destruction can still be among the children and must not count as
            // shown.
            if (name.rfind("WinIcon", 0) == 0 && !cell->GetChild(i)->IsBeingDestroyed()) return std::stoi(name.substr(7));
        }
        return -1;
    }

    testsupport::GameHarness harness;
    // Owned by the scene that SetUp loaded; after another LoadScene the controller has to be
    // looked up again.
    GameController* machine = nullptr;
};

TEST_F(SlotMachineTest, ThreeItemsDealEightCombinationsAndTheBigWinComesOnEveryWrap) {
    machine->totalItems = 3;
    // The combinations depend on totalItems, so they are rebuilt after it is changed and before
    // the first spin.
    machine->BuildCombinations();
    ASSERT_EQ(machine->winningCombinations.size(), 8u);
    EXPECT_EQ(machine->winningCombinationLines, (std::vector<int>{10, 1, 0, 2, 10, 1, 0, 2}));
    GameObject* bigWin = machine->_bigWinAnimation.Get();
    ASSERT_NE(bigWin, nullptr);
    // Sixteen spins go round the eight combinations twice. The index starts at 0 and moves on with
    // each spin, so spin 1 shows combination 1, and spins 8 and 16 wrap to 0, where the big win
    // belongs.
    for (int spin = 1; spin <= 16; ++spin) {
        TapSpinAndFinish();
        EXPECT_EQ(machine->_currentWinningCombination, spin % 8) << "spin " << spin;
        EXPECT_EQ(bigWin->activeSelf(), spin % 8 == 0) << "spin " << spin;
        // The celebration hides itself before the next spin is asked for.
        harness.RunSeconds(3);
        EXPECT_FALSE(bigWin->activeSelf());
    }
}

TEST_F(SlotMachineTest, TheFirstSpinShowsTheTopRowOfTheFirstItemWithItsPayLineAndFrames) {
    TapSpinAndFinish();
    EXPECT_EQ(machine->_currentWinningCombination, 1);
    // Frames and slots share the same reel * 3 + row index, so row 0 of each reel is index 0, 3,
    // 6, 9 and 12.
    for (int reel = 0; reel < 5; ++reel) {
        EXPECT_EQ(ItemShownAt(reel, 0), 0) << "reel " << reel;
        EXPECT_EQ(ItemShownAt(reel, 1), -1) << "reel " << reel;
        EXPECT_EQ(ItemShownAt(reel, 2), -1) << "reel " << reel;
        EXPECT_TRUE(machine->_winningFrames[size_t(reel * 3)]->activeSelf());
        EXPECT_FALSE(machine->_winningFrames[size_t(reel * 3 + 1)]->activeSelf());
        auto* own = machine->_winningSlots[size_t(reel * 3)]->GetComponent<engine::UiImage>();
        EXPECT_FALSE(own->enabled()) << "a cell with an icon hides its own picture";
    }
    auto* line = machine->_payLinesParent->GetChild(1)->GetComponent<engine::Animator>();
    EXPECT_EQ(line->currentState(), "Highlighted");
    EXPECT_NE(machine->_payLinesParent->GetChild(0)->GetComponent<engine::Animator>()->currentState(), "Highlighted");

    // The next spin clears the old icons, frames and line as it starts, then shows the middle row.
    ASSERT_TRUE(harness.Click("SpinButton"));
    // Half a second is early in the spin: the old win must be gone already while the new one is
    // not yet shown.
    harness.RunSeconds(0.5);
    EXPECT_EQ(ItemShownAt(0, 0), -1);
    EXPECT_FALSE(machine->_winningFrames[0]->activeSelf());
    EXPECT_EQ(line->currentState(), "Normal");
    // The strip is a sibling of the cell, so it is reached through the cell's parent, the reel.
    auto* strip = machine->_winningSlots[0]->parent()->FindChild("Strip")->GetComponent<game::ReelStrip>();
    EXPECT_TRUE(strip->rolling()) << "the reels really turn while blurred";
    harness.RunSeconds(SPIN_SECONDS);
    EXPECT_FALSE(strip->rolling());
    EXPECT_EQ(strip->speed(), 0.f);
    // Row 1 is the middle row; the item is still 0, as only the row moves on between these two
    // spins.
    for (int reel = 0; reel < 5; ++reel) EXPECT_EQ(ItemShownAt(reel, 1), 0);
}

TEST_F(SlotMachineTest, LinesAndBetStayInTheirRangeAndTheButtonsAtTheEndsCannotBePressed) {
    EXPECT_EQ(Text("Lines/Well/Value"), "19");
    EXPECT_EQ(Text("Bet/Well/Value"), "100");
    // Lines times bet: 19 * 100 = 1900.
    EXPECT_EQ(Text("TotalBet/Value"), "1900");
    // Up to the highest bet: plus stops working at 1500, minus gives 1400.
    for (int i = 0; i < 16; ++i) harness.Click("BetPlus");
    // From 100 in steps of 100 the limit takes 14 clicks; the last two land on a disabled button
    // and must change nothing. Click reports only that the object was found, so its result is
    // ignored in these loops.
    EXPECT_EQ(machine->_bet, 1500);
    EXPECT_FALSE(Interactable("BetPlus"));
    EXPECT_TRUE(Interactable("BetMinus"));
    ASSERT_TRUE(harness.Click("BetMinus"));
    EXPECT_EQ(machine->_bet, 1400);
    EXPECT_EQ(Text("Bet/Well/Value"), "1400");
    EXPECT_TRUE(Interactable("BetPlus"));
    for (int i = 0; i < 20; ++i) harness.Click("BetMinus");
    // 13 clicks lead from 1400 down to 100, and the other seven must not go below it.
    EXPECT_EQ(machine->_bet, 100);
    EXPECT_FALSE(Interactable("BetMinus"));
    // Lines from 19 to 25 and down to 1; the pay-line buttons follow.
    for (int i = 0; i < 10; ++i) harness.Click("LinesPlus");
    // Six of the ten clicks lead from 19 to 25; the bet is back at 100, so the total becomes 25 *
    // 100 = 2500.
    EXPECT_EQ(machine->_lines, 25);
    EXPECT_FALSE(Interactable("LinesPlus"));
    EXPECT_EQ(Text("TotalBet/Value"), "2500");
    for (int i = 0; i < 30; ++i) harness.Click("LinesMinus");
    // 24 of the 30 clicks lead from 25 to 1, the rest must have no effect.
    EXPECT_EQ(machine->_lines, 1);
    EXPECT_FALSE(Interactable("LinesMinus"));
    EXPECT_TRUE(Interactable("LinesPlus"));
    EXPECT_EQ(Text("Lines/Well/Value"), "1");
    EXPECT_EQ(Text("TotalBet/Value"), "100");
    EXPECT_TRUE(Interactable("PayLine1"));
    EXPECT_FALSE(Interactable("PayLine2"));
}

TEST_F(SlotMachineTest, WithNineteenLinesTheFirstNineteenPayLineButtonsWork) {
    ASSERT_TRUE(harness.Click("LinesPlus"));
    ASSERT_TRUE(harness.Click("LinesMinus"));  // back to 19, through the buttons
    ASSERT_EQ(machine->_lines, 19);
    GameObject* lines = machine->_payLinesParent.Get();
    ASSERT_GE(lines->ChildCount(), 25);
    // Children count from 0, so indices 0 to 18 are the nineteen working lines and index 19 is the
    // first disabled one.
    for (int k = 0; k < lines->ChildCount(); ++k)
        EXPECT_EQ(lines->GetChild(k)->GetComponent<engine::Button>()->interactable, k < 19) << "pay line " << k;
}

TEST_F(SlotMachineTest, AShortPressSpinsOnceAndATwoSecondHoldSpinsUntilTheNextPress) {
    HoldSpin(1.9);
    EXPECT_TRUE(machine->_spinning) << "released before the hold time: one spin";
    EXPECT_FALSE(machine->_autoSpin);
    EXPECT_EQ(Text("SpinButton/Label"), "SPIN");
    harness.RunSeconds(SPIN_SECONDS);
    EXPECT_FALSE(machine->_spinning);
    EXPECT_EQ(machine->_currentWinningCombination, 1);

    harness.Press(CentreOf("SpinButton"));
    // Just past the two-second limit with the pointer still down: automatic spinning has to begin
    // during the hold, not at the release.
    harness.RunSeconds(2.05);
    EXPECT_TRUE(machine->_autoSpin);
    EXPECT_EQ(Text("SpinButton/Label"), "AUTOSPIN");
    EXPECT_EQ(Text("SpinTip"), "click to stop");
    harness.Release();
    harness.RunSeconds(2 * SPIN_SECONDS);
    // One spin from the short press plus two automatic ones.
    EXPECT_EQ(machine->_currentWinningCombination, 3) << "spin after spin without a touch";

    harness.RunSeconds(0.5);
    // Makes sure that the press falls inside a spin, otherwise the check that a running spin
    // completes would say nothing.
    ASSERT_TRUE(machine->SpinRunning());
    ASSERT_TRUE(harness.Click("SpinButton"));  // the next press stops it; the spin under way completes
    EXPECT_FALSE(machine->_autoSpin);
    EXPECT_EQ(Text("SpinButton/Label"), "SPIN");
    EXPECT_EQ(Text("SpinTip"), "hold for auto");
    // One spin length lets the running spin finish; the second would expose a further one. The
    // count goes from 3 to 4 and stays there.
    harness.RunSeconds(2 * SPIN_SECONDS);
    EXPECT_EQ(machine->_currentWinningCombination, 4);
    EXPECT_FALSE(machine->_spinning);
}

TEST_F(SlotMachineTest, ATapDuringASpinStartsNoSecondSpin) {
    ASSERT_TRUE(harness.Click("SpinButton"));
    harness.RunSeconds(1);
    ASSERT_TRUE(harness.Click("SpinButton"));
    harness.RunSeconds(0.5);
    ASSERT_TRUE(harness.Click("SpinButton"));
    // The first spin has ended well before this wait does, while a second one queued by the later
    // taps would still be running and leave _spinning set.
    harness.RunSeconds(SPIN_SECONDS);
    EXPECT_EQ(machine->_currentWinningCombination, 1);
    EXPECT_FALSE(machine->_spinning);
}

TEST_F(SlotMachineTest, AutomaticSpinningWaitsWhileACelebrationShowsAndTheLevelUpComesEveryFourthSpin) {
    GameObject* levelUp = machine->_levelUpAnimation.Get();
    harness.Press(CentreOf("SpinButton"));
    harness.RunSeconds(2.05);
    harness.Release();
    ASSERT_TRUE(machine->_autoSpin);
    // Four spins fill the progress bar; the fourth shows the level up and starts the bar again.
    ASSERT_TRUE(harness.RunUntil([&] { return levelUp->activeSelf(); }, int(60 * 5 * SPIN_SECONDS)));
    // Each spin adds a quarter to the bar, so the fourth fills it. The stored value is already 0
    // while the picture still shows 1, which is why both are checked.
    EXPECT_EQ(machine->_currentWinningCombination, 4);
    EXPECT_EQ(machine->_currentLevelPercentage, 0.f);
    EXPECT_EQ(machine->_levelSlider->fillAmount, 1.f) << "the bar shows full while the level up shows";
    harness.RunSeconds(2);
    EXPECT_TRUE(levelUp->activeSelf());
    EXPECT_EQ(machine->_currentWinningCombination, 4) << "no spin while the celebration shows";
    EXPECT_FALSE(machine->SpinRunning());
    // The extra second outlasts the celebration, and the spin length then leaves time for exactly
    // the fifth spin.
    harness.RunSeconds(1 + SPIN_SECONDS);
    EXPECT_FALSE(levelUp->activeSelf());
    EXPECT_EQ(machine->_currentWinningCombination, 5) << "spinning goes on once it has hidden itself";
    EXPECT_FLOAT_EQ(machine->_levelSlider->fillAmount, 0.25f);

    // Stopping while the machine waits for a celebration leaves it free for the next tap.
    ASSERT_TRUE(harness.RunUntil([&] { return levelUp->activeSelf(); }, int(60 * 4 * SPIN_SECONDS)));
    // This tap only ends automatic mode: it must not start a spin, nor leave _spinning set, which
    // would block the later tap.
    ASSERT_TRUE(harness.Click("SpinButton"));
    EXPECT_FALSE(machine->_autoSpin);
    EXPECT_FALSE(machine->_spinning);
    harness.RunSeconds(3);
    ASSERT_TRUE(harness.Click("SpinButton"));
    EXPECT_TRUE(machine->_spinning);
    EXPECT_TRUE(machine->SpinRunning());
}

TEST_F(SlotMachineTest, NothingSurvivesTheScreen) {
    // Bet and combination are moved off their starting values first, so that the checks below can
    // tell a reset from values that never changed.
    harness.Click("BetPlus");
    TapSpinAndFinish();
    harness.LoadScene("SlotMachine");
    harness.RunFrames(2);
    auto* fresh = harness.Find("GameController")->GetComponent<GameController>();
    EXPECT_EQ(fresh->_bet, 100);
    EXPECT_EQ(fresh->_currentWinningCombination, 0);
    EXPECT_EQ(fresh->_currentLevelPercentage, 0.f);
}

}  // namespace
