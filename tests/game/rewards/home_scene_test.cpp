/*
 * Exercises the home screen through its scene: the spin countdown, the menu panels, leaving,
 * quitting and the idle ghosts. Most tests first put values into the store or set the clock, then
 * load HomeScene, since the scene picks these up as it starts. They then let time pass or press
 * buttons and compare the stored values with what is on screen. Each harness is a fresh game, so
 * the order of the tests does not matter.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text_label.hpp"
#include "game/core/game_manager.hpp"
#include "game/progress/prefs_keys.hpp"
#include "game/progress/save_manager.hpp"
#include "game/rewards/attention_pulse.hpp"
#include "game/rewards/home_scene_script.hpp"
#include "tests/support/game_harness.hpp"

using engine::GameObject;
using engine::LocalDateTime;
using game::PrefsKeys;
using testsupport::GameHarness;

namespace {

// A missing label comes back as readable text, so the failing comparison says what was wrong.
std::string TimerText() {
    GameObject* t = GameObject::FindWithTag(game::HomeSceneScript::SPIN_TIMER_TAG);
    return t ? t->GetComponent<engine::TextLabel>()->text() : "(no timer label)";
}

void StoreCountdown(GameHarness& h, int hour, int minute, int second) {
    h.store().SetInt(PrefsKeys::SPIN_HOUR, hour);
    h.store().SetInt(PrefsKeys::SPIN_MIN, minute);
    h.store().SetInt(PrefsKeys::SPIN_SEC, second);
}

std::tuple<int, int, int> Countdown(GameHarness& h) {
    return {h.Int(PrefsKeys::SPIN_HOUR), h.Int(PrefsKeys::SPIN_MIN), h.Int(PrefsKeys::SPIN_SEC)};
}

// The pulse sits on the first child of the tagged button, not on the button. False covers a
// missing button or pulse as well as a stopped one.
bool Pulsing() {
    GameObject* button = GameObject::FindWithTag(game::HomeSceneScript::SPIN_WHEEL_TAG);
    auto* pulse = button && button->ChildCount() > 0 ? button->GetChild(0)->GetComponent<game::AttentionPulse>() : nullptr;
    return pulse && pulse->IsPlaying();
}

// Returns -1 when the object or its canvas group is missing, which cannot be mistaken for the 0
// and 1 that the tests expect.
float Opacity(GameHarness& h, const std::string& name) {
    GameObject* g = h.FindAny(name);
    auto* group = g ? g->GetComponent<engine::CanvasGroup>() : nullptr;
    return group ? group->alpha : -1;
}

bool ShownOnHome(GameHarness& h, const std::string& name) {
    GameObject* g = h.FindAny(name);
    return g && g->activeInHierarchy();
}

}  // namespace

TEST(HomeSceneTest, AFreshInstallCountsDownFromEightHoursOneStoredStepASecond) {
    GameHarness h;
    h.LoadScene("HomeScene");
    EXPECT_EQ(h.ActiveScene(), "HomeScene");
    EXPECT_EQ(TimerText(), "8:0:0");
    EXPECT_EQ(Countdown(h), std::make_tuple(8, 0, 0));
    // Just over a second, so that exactly one step has run. That step goes from 8:0:0 to 7:59:58,
    // two seconds down; the three after it take one second each and end at 7:59:55.
    h.RunSeconds(1.02);
    EXPECT_EQ(Countdown(h), std::make_tuple(7, 59, 58));
    EXPECT_EQ(TimerText(), "7:59:58");
    h.RunSeconds(3);
    EXPECT_EQ(Countdown(h), std::make_tuple(7, 59, 55));
    EXPECT_FALSE(Pulsing());
    EXPECT_EQ(h.Int("SpinAvailable"), 0);
}

TEST(HomeSceneTest, AnExhaustedCountdownMakesTheSpinAvailableAtOnce) {
    GameHarness h;
    StoreCountdown(h, 0, 0, 0);
    h.LoadScene("HomeScene");
    EXPECT_EQ(h.Int("SpinAvailable"), 1);
    // A due spin shows a fixed padded text, unlike the unpadded form of a running countdown such
    // as 7:59:58.
    EXPECT_EQ(TimerText(), "00:00:00");
    EXPECT_TRUE(Pulsing());
    // Long enough for two more steps, which must not change the label or take the hour below zero.
    h.RunSeconds(2.1);
    EXPECT_EQ(TimerText(), "00:00:00");
    EXPECT_EQ(h.Int(PrefsKeys::SPIN_HOUR), 0);
}

// No countdown is stored, so each case starts from 8:0:0. Being away from 10:20:30 to 10:25:40 is
// 5 min 10 s, which leaves 7:54:50. Only the time of day is stored, not the date, so 23:50 to 0:10
// has to be read as 20 minutes over midnight. With the first-spin flag at 1 nothing comes off,
// although 1 h 50 min went by.
TEST(HomeSceneTest, TimeAwayIsTakenOffFromTheSecondRunOfTheAppOn) {
    const struct {
        int firstSpin;
        LocalDateTime left, back;
        std::tuple<int, int, int> expected;
    } cases[] = {
        {0, LocalDateTime::Make(2024, 5, 17, 10, 20, 30), LocalDateTime::Make(2024, 5, 17, 10, 25, 40), {7, 54, 50}},
        {0, LocalDateTime::Make(2024, 5, 17, 23, 50, 0), LocalDateTime::Make(2024, 5, 18, 0, 10, 0), {7, 40, 0}},
        {1, LocalDateTime::Make(2024, 5, 17, 10, 20, 30), LocalDateTime::Make(2024, 5, 17, 12, 10, 30), {8, 0, 0}},
    };
    for (const auto& c : cases) {
        GameHarness h;
        h.store().SetInt(PrefsKeys::FIRST_SPIN, c.firstSpin);
        h.store().SetInt(PrefsKeys::LAST_OPENED_HOUR, c.left.hour);
        h.store().SetInt(PrefsKeys::LAST_OPENED_MIN, c.left.minute);
        h.store().SetInt(PrefsKeys::LAST_OPENED_SEC, c.left.second);
        h.SetClock(c.back);
        h.LoadScene("HomeScene");
        EXPECT_EQ(Countdown(h), c.expected) << "first spin " << c.firstSpin << ", back at " << c.back.hour;
    }
}

TEST(HomeSceneTest, LeavingStoresTheTimeOfDayAndTheAwayTimeComesOffOnReturn) {
    GameHarness h;
    h.store().SetInt(PrefsKeys::FIRST_SPIN, 0);
    // The last-opened time equals the clock set below, so the first visit takes nothing off and
    // the later result depends only on the second absence.
    h.store().SetInt(PrefsKeys::LAST_OPENED_HOUR, 21);
    h.store().SetInt(PrefsKeys::LAST_OPENED_MIN, 0);
    h.store().SetInt(PrefsKeys::LAST_OPENED_SEC, 0);
    h.SetClock(LocalDateTime::Make(2024, 5, 17, 21, 0, 0));
    h.LoadScene("HomeScene");
    // Less than one countdown step, so 8:0:0 is still stored on leaving.
    h.RunSeconds(0.5);
    h.SetClock(LocalDateTime::Make(2024, 5, 17, 22, 30, 15));
    h.LoadScene("LP1_level-1");
    EXPECT_EQ(h.Int(PrefsKeys::LAST_OPENED_HOUR), 22);
    EXPECT_EQ(h.Int(PrefsKeys::LAST_OPENED_MIN), 30);
    EXPECT_EQ(h.Int(PrefsKeys::LAST_OPENED_SEC), 15);
    EXPECT_EQ(h.String("TimeRun"), "0");
    h.SetClock(LocalDateTime::Make(2024, 5, 17, 23, 30, 15));
    h.LoadScene("HomeScene");
    // Left at 22:30:15 and back at 23:30:15: one hour off 8:0:0.
    EXPECT_EQ(Countdown(h), std::make_tuple(7, 0, 0));
}

TEST(HomeSceneTest, ASpinDuringAWaitingRunKeepsTheFreshCoolDown) {
    GameHarness h;
    StoreCountdown(h, 2, 30, 10);
    h.LoadScene("HomeScene");
    auto* home = GameObject::Find(game::HomeSceneScript::OBJECT_NAME)->GetComponent<game::HomeSceneScript>();
    ASSERT_TRUE(home->TimerWaiting());
    // What the wheel does when spun: the cool-down restarts and the countdown stops for this run.
    game::SaveManager::instance->boolSpinCollected = true;
    StoreCountdown(h, 8, 0, 0);
    // Time for several steps. A run that was still counting would have lowered the stored values
    // by now.
    h.RunSeconds(3);
    EXPECT_EQ(Countdown(h), std::make_tuple(8, 0, 0));
    EXPECT_FALSE(home->TimerWaiting());
    EXPECT_EQ(TimerText(), "8:0:0");
}

TEST(HomeSceneTest, AfterASpinTheLabelShowsTheStoredCoolDownNotTheStartingValue) {
    GameHarness h;
    // Has to be set before the scene loads, because it decides whether the scene starts a
    // countdown at all.
    game::SaveManager::instance->boolSpinCollected = true;  // spun earlier in this run: no countdown
    StoreCountdown(h, 5, 12, 30);
    h.LoadScene("HomeScene");
    h.RunFrames(2);
    EXPECT_EQ(TimerText(), "5:12:30");
    StoreCountdown(h, 0, 0, 0);
    h.LoadScene("HomeScene");
    h.RunFrames(2);
    EXPECT_EQ(TimerText(), "00:00:00");
}

// Panels are hidden in two ways, so two helpers are needed: some are switched inactive, while the
// spin wheel and the button group stay in the scene at opacity 0. The steps build on each other,
// as each press needs the menu state left by the one before.
TEST(HomeSceneTest, TheMenuButtonsSwitchThePanelsAndReturn) {
    GameHarness h;
    h.LoadScene("HomeScene");
    EXPECT_FALSE(ShownOnHome(h, "SettingPanel"));
    EXPECT_EQ(Opacity(h, "SpinWheelPanel"), 0);

    ASSERT_TRUE(h.Click("SettingsButton"));
    EXPECT_TRUE(ShownOnHome(h, "SettingPanel"));
    EXPECT_TRUE(ShownOnHome(h, "BlurPanel"));
    EXPECT_EQ(Opacity(h, "Buttons"), 0);
    // The result is not asserted, since the press is expected to have no effect. The two frames
    // give a wrongly started scene change time to show.
    h.Click("PlayButton");
    h.RunFrames(2);
    EXPECT_EQ(h.ActiveScene(), "HomeScene") << "the hidden menu takes no press";
    ASSERT_TRUE(h.Click("BackButton"));
    EXPECT_FALSE(ShownOnHome(h, "SettingPanel"));
    EXPECT_FALSE(ShownOnHome(h, "BlurPanel"));
    EXPECT_EQ(Opacity(h, "Buttons"), 1);

    ASSERT_TRUE(h.Click("GhostsButton"));
    EXPECT_TRUE(ShownOnHome(h, "GhostPanel"));
    EXPECT_FALSE(ShownOnHome(h, "GameName"));
    EXPECT_EQ(h.Int("GhostPanelClicked"), 1);
    ASSERT_TRUE(h.Click("BackButton"));  // the collection's back button opens the menu afresh
    h.RunFrames(2);
    EXPECT_EQ(h.ActiveScene(), "HomeScene");
    EXPECT_FALSE(ShownOnHome(h, "GhostPanel"));
    EXPECT_TRUE(ShownOnHome(h, "GameName"));

    ASSERT_TRUE(h.Click("SpinWheelButton"));
    EXPECT_EQ(Opacity(h, "SpinWheelPanel"), 1);
    EXPECT_EQ(h.Int("SpinWheelOpenedCount"), 1);
    EXPECT_FALSE(ShownOnHome(h, "GameName"));
}

TEST(HomeSceneTest, PlayContinuesAtTheFurthestLevelAndTheListsOpen) {
    const struct {
        const char* button;
        const char* scene;
    } cases[] = {{"PlayButton", "LP1_level-1"}, {"LevelsButton", "LEVEL_SCENE"}, {"PacksButton", "SelectLevelPack"}};
    for (const auto& c : cases) {
        // A new game for each button, because each press leaves the home scene.
        GameHarness h;
        h.LoadScene("HomeScene");
        ASSERT_TRUE(h.Click(c.button)) << c.button;
        h.RunFrames(2);
        EXPECT_EQ(h.ActiveScene(), c.scene) << c.button;
    }
}

TEST(HomeSceneTest, TheBackKeyQuitsWithTheQuitHandlingOnce) {
    GameHarness h;
    h.LoadScene("HomeScene");
    ASSERT_TRUE(h.Click("SettingsButton"));  // a panel open changes nothing: the scene is still the home
    // Read after loading and compared as a difference, so the test does not depend on what the
    // counter held before.
    const int closed = h.Int(PrefsKeys::GAME_CLOSED);
    EXPECT_EQ(h.Int(PrefsKeys::FIRST_SPIN), 1);
    h.BackKey();
    EXPECT_TRUE(h.app().quitting());
    EXPECT_EQ(h.Int(PrefsKeys::GAME_CLOSED), closed + 1);
    // Quitting turns the flag from 1 to 0, and with 0 the next start takes the time away off the
    // countdown.
    EXPECT_EQ(h.Int(PrefsKeys::FIRST_SPIN), 0);
    EXPECT_EQ(game::GameManager::instance, nullptr);
}

// The drifting ghosts come to rest a while after the last touch, so that a home screen left alone does not
// redraw every frame, and a touch sets them drifting again.
TEST(HomeSceneTest, TheGhostsRestWhenNobodyTouchesAndDriftAgainAtATouch) {
    GameHarness h;
    h.LoadScene("HomeScene");
    GameObject* ghost = h.FindAny("Ghost");
    ASSERT_NE(ghost, nullptr);
    // Each call advances the game before it reads the height, so the calls below form one timeline
    // and their order matters.
    const auto heightAfter = [&](double seconds) {
        h.RunSeconds(seconds);
        return ghost->GetLocalPosition().y;
    };
    const float a = heightAfter(0.5f), b = heightAfter(0.5f);
    EXPECT_NE(a, b) << "the ghost does not drift at first";
    // Brings the time without a touch to about 17 s, after which the ghosts must be at rest. Two
    // heights read 1.3 s apart are then compared for exact equality, as a resting ghost does not
    // move at all.
    heightAfter(16);
    const float rest = heightAfter(0.1f);
    EXPECT_EQ(heightAfter(1.3f), rest) << "still drifting long after the last touch";
    // The point must stay clear of the buttons, or the tap would open a panel or another scene
    // instead of only counting as a touch.
    h.Tap({540, 60});  // the empty sky above the title
    EXPECT_NE(heightAfter(0.6f), rest) << "a touch did not set the ghosts drifting again";
}
