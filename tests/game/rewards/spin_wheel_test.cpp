// The spin wheel, driven by pointer input: in the home scene and as a pop-up over a level.
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/prize_wheel.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_image.hpp"
#include "game/core/game_manager.hpp"
#include "game/progress/prefs_keys.hpp"
#include "game/progress/save_manager.hpp"
#include "game/rewards/gift_table.hpp"
#include "game/rewards/pop_up_script.hpp"
#include "game/services/test_ad_network.hpp"
#include "tests/support/game_harness.hpp"

using namespace engine;
using game::PrefsKeys;
using testsupport::GameHarness;

namespace {

bool ShownByWheel(GameHarness& h, const std::string& name) {
    GameObject* g = h.FindAny(name);
    // An object under a hidden parent counts as not shown, and so does one that does not exist.
    return g && g->activeInHierarchy();
}

// Gives null when the wheel is not there, so a test that is not sure of it has to check first.
PrizeWheel* Wheel(GameHarness& h) {
    GameObject* g = h.FindAny("PrizeWheel");
    return g ? g->GetComponent<PrizeWheel>() : nullptr;
}

// Hints and coins together: every gift adds to exactly one of them.
int Wealth(GameHarness& h) {
    return h.Int(PrefsKeys::HINTS) + h.Int(PrefsKeys::PLAYER_COINS);
}

// The values are stored before the scene is loaded, so that the home scene starts from them. A
// cool-down of 3:12:40 differs in each part from the 8:00:00 that a spin sets, which makes a
// restart easy to tell from no change.
void OpenHomeWheel(GameHarness& h, int spinAvailable) {
    h.store().SetInt("SpinAvailable", spinAvailable);
    h.store().SetInt(PrefsKeys::SPIN_HOUR, 3);
    h.store().SetInt(PrefsKeys::SPIN_MIN, 12);
    h.store().SetInt(PrefsKeys::SPIN_SEC, 40);
    h.LoadScene("HomeScene");
    h.RunFrames(3);
    ASSERT_TRUE(h.Click("SpinWheelButton"));
    h.RunFrames(2);
}

TEST(SpinWheelTest, AFreeSpinFromHomeRestartsTheCoolDownAndPaysTheChosenPieceOnce) {
    GameHarness h;
    OpenHomeWheel(h, 1);
    EXPECT_FALSE(ShownByWheel(h, "VideoButton")) << "a free spin hides the video button";
    const int before = Wealth(h);
    // Kept apart from the total so that the test can also tell whether the gift went to the right
    // one of the two.
    const int hintsBefore = h.Int(PrefsKeys::HINTS), coinsBefore = h.Int(PrefsKeys::PLAYER_COINS);

    ASSERT_TRUE(h.Click("SpinButton"));
    PrizeWheel* wheel = Wheel(h);
    ASSERT_NE(wheel, nullptr);
    EXPECT_TRUE(wheel->IsSpinning());
    // The free spin is used up at the press and not when the wheel stops, and the cool-down
    // restarts at the same moment.
    EXPECT_EQ(h.Int("SpinAvailable"), 0);
    EXPECT_EQ(h.Int(PrefsKeys::SPIN_HOUR), 8);
    EXPECT_EQ(h.Int(PrefsKeys::SPIN_MIN), 0);
    EXPECT_EQ(h.Int(PrefsKeys::SPIN_SEC), 0);
    EXPECT_TRUE(game::SaveManager::instance->boolSpinCollected);
    auto* spinButton = h.FindAny("SpinButton")->GetComponent<Button>();
    // The button is locked while the wheel turns, so a second press cannot start another spin; it
    // is released again once the gift is shown.
    EXPECT_FALSE(spinButton->interactable);
    EXPECT_EQ(h.FindAny("SpinButton")->FindChild("Label")->GetComponent<TextLabel>()->text(), "Spinning");
    EXPECT_FALSE(ShownByWheel(h, "GiftReceivedPanel")) << "nothing is paid while the wheel turns";
    EXPECT_EQ(Wealth(h), before);

    ASSERT_TRUE(h.RunUntil([&] { return !wheel->IsSpinning(); }, 60 * 10));
    h.RunFrames(2);
    // ChosenPiece is a position on the wheel, while the piece's own index is the gift number. The
    // gift table has to be asked with the index, because the order of the pieces need not match
    // the table.
    const WheelPiece& piece = wheel->Pieces()[size_t(wheel->ChosenPiece())];
    EXPECT_EQ(h.Int(PrefsKeys::HINTS) - hintsBefore, game::GiftTable::Hints(piece.index));
    EXPECT_EQ(h.Int(PrefsKeys::PLAYER_COINS) - coinsBefore, game::GiftTable::Coins(piece.index));
    ASSERT_TRUE(ShownByWheel(h, "GiftReceivedPanel"));
    GameObject* gift = h.Find("GiftReceivedPanel");
    EXPECT_EQ(gift->FindChild("Panel/Body/GiftImage")->GetComponent<UiImage>()->sprite, piece.icon);
    EXPECT_EQ(gift->FindChild("Panel/Body/GiftText")->GetComponent<TextLabel>()->text(), piece.label);
    EXPECT_TRUE(spinButton->interactable);
    EXPECT_EQ(h.FindAny("SpinButton")->FindChild("Label")->GetComponent<TextLabel>()->text(), "Spin");

    // The spin is spent: the video button comes back and the spin button no longer turns the wheel.
    ASSERT_TRUE(h.Click("ContinueButton"));
    h.RunFrames(2);
    EXPECT_FALSE(ShownByWheel(h, "GiftReceivedPanel"));
    EXPECT_TRUE(ShownByWheel(h, "VideoButton"));
    const int after = Wealth(h);
    // The click itself succeeds, as the button can be pressed again; it just has no spin left to
    // use.
    ASSERT_TRUE(h.Click("SpinButton"));
    // Leaves time for a late payment to show up before the total is compared.
    h.RunSeconds(6);
    EXPECT_FALSE(wheel->IsSpinning());
    EXPECT_EQ(Wealth(h), after) << "the gift is paid once";
}

TEST(SpinWheelTest, WithoutAFreeSpinTheVideoButtonShowsAndTheSpinButtonDoesNothing) {
    // Test ads are switched on because the second half of the test needs a video that can be
    // shown.
    testsupport::GameHarnessOptions options;
    options.testAds = true;
    GameHarness h(options);
    h.RunSeconds(3);  // the ads are set up two seconds after start
    OpenHomeWheel(h, 0);
    EXPECT_TRUE(ShownByWheel(h, "VideoButton"));
    ASSERT_TRUE(h.Click("SpinButton"));
    h.RunFrames(3);
    EXPECT_FALSE(Wheel(h)->IsSpinning());
    // Still the hour stored by OpenHomeWheel; a spin would have set it to 8.
    EXPECT_EQ(h.Int(PrefsKeys::SPIN_HOUR), 3) << "the cool-down is left alone";
    EXPECT_FALSE(game::SaveManager::instance->boolSpinCollected);

    // Taken before the click so that the difference catches a button that asks for two videos.
    const int shown = h.testAds()->Shown(game::AdKind::Rewarded);
    ASSERT_TRUE(h.Click("VideoButton"));
    h.RunFrames(2);
    EXPECT_EQ(h.testAds()->Shown(game::AdKind::Rewarded), shown + 1) << "one click, one video";
}

TEST(SpinWheelTest, NoThanksReloadsHomeButOverALevelRemovesOnlyThePopUp) {
    GameHarness h;
    OpenHomeWheel(h, 1);
    ASSERT_TRUE(h.Click("NoThanksButton"));
    // Declining gives up the free spin as well, although the wheel was never turned.
    EXPECT_EQ(h.Int("SpinAvailable"), 0);
    EXPECT_EQ(SceneManager::PendingScene(), "HomeScene");

    ASSERT_TRUE(h.OpenLevel(1, 3));
    const std::string level = h.ActiveScene();
    // The first half of the test used up the spin, so it is given again to show that closing the
    // pop-up over a level clears it too.
    h.store().SetInt("SpinAvailable", 1);
    ASSERT_NE(game::PopUpScript::instance->SpinWheelPopUp(), nullptr);
    h.RunFrames(2);
    ASSERT_TRUE(ShownByWheel(h, "SpinWheelPopUp"));
    ASSERT_TRUE(h.Click("NoThanksButton"));
    h.RunFrames(2);
    EXPECT_EQ(h.FindAny("SpinWheelPopUp"), nullptr);
    EXPECT_EQ(h.Int("SpinAvailable"), 0);
    // Over a level no reload may be requested, since that would throw away the board the player is
    // on.
    EXPECT_TRUE(SceneManager::PendingScene().empty());
    EXPECT_EQ(h.ActiveScene(), level);
    EXPECT_NE(h.gm().board.Get(), nullptr) << "the level stays";
}

}  // namespace

namespace {

TEST(RewardSystemSceneTest, EachRewardGameOpensFromTheChoiceAndMaybeLaterGoesHome) {
    GameHarness h;
    h.LoadScene("RewardSystem");
    h.RunFrames(2);
    ASSERT_TRUE(ShownByWheel(h, "ChoicePanel"));
    // Pairs each button on the choice panel with the panel that it has to open.
    const struct {
        const char* button;
        const char* panel;
    } choices[] = {{"VideoRewardButton", "InterstitialRewardPanel"},
                   {"PickACardButton", "PickACardPanel"},
                   {"ScratchCardButton", "ScratchCardPanel"},
                   {"SpinWheelButton", "SpinWheelPopUp"}};
    for (const auto& c : choices) {
        // Checked before the click, so that a panel that was open from the start cannot pass as
        // opened by its button.
        EXPECT_FALSE(ShownByWheel(h, c.panel)) << c.panel;
        ASSERT_TRUE(h.Click(c.button)) << c.button;
        h.RunFrames(1);
        EXPECT_TRUE(ShownByWheel(h, c.panel)) << c.panel;
        // Hidden by hand instead of through its own close button, so that the scene stays loaded
        // and the next choice is not covered.
        h.FindAny(c.panel)->SetActive(false);
        h.RunFrames(1);
    }
    ASSERT_TRUE(h.Click("MayBeLaterButton"));
    EXPECT_EQ(SceneManager::PendingScene(), "HomeScene");
    // The scene's own root is hidden at once, while the home scene is still only pending.
    EXPECT_FALSE(ShownByWheel(h, "RewardSystem"));
}

}  // namespace
