/*
 * Checks which records the analytics controller writes to its sink, in what order and for which of
 * two services, called "first" and "second". Boot loads a scene with a controller and a recording
 * sink; a test then calls report methods and reads the records back. Start-up writes records of
 * its own, so tests clear the sink before checking a report. Reports of counted actions take their
 * number from the PrefsStore at the moment of the call, so the count must be stored beforehand.
 */
#include "game/services/analytics_controller.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/store/prefs_store.hpp"
#include "game/services/game_settings.hpp"
#include "game/services/recording_analytics_sink.hpp"
#include "tests/support/headless_app.hpp"

namespace game {
namespace {
using engine::GameObject;
using Params = AnalyticsParams;
constexpr const char* LEVEL = AnalyticsSink::PARAM_LEVEL;
constexpr const char* LEVEL_NAME = AnalyticsSink::PARAM_LEVEL_NAME;

class AnalyticsControllerTest : public ::testing::Test {
  protected:
    // Called by the tests instead of from SetUp, so that a test can choose the result of the
    // dependency check and install a log listener before the controller starts.
    void Boot(bool dependenciesAvailable = true) {
        app.AddScene("Analytics", [this, dependenciesAvailable](engine::Scene&) {
            auto owned = std::make_unique<RecordingAnalyticsSink>();
            // The result has to be set before the sink is handed over, because the controller
            // checks it while starting up.
            owned->SetDependencies(dependenciesAvailable,
                                   dependenciesAvailable ? "available" : "missing (7)");
            sink = owned.get();
            GameObject::Create("AnalyticsController")->AddComponent<AnalyticsController>(std::move(owned));
        });
        app.LoadScene("Analytics");
        controller = AnalyticsController::instance;
        ASSERT_NE(controller, nullptr);
    }
    engine::PrefsStore& Store() { return engine::PrefsStore::Instance(); }

    testsupport::HeadlessApp app;
    RecordingAnalyticsSink* sink = nullptr;
    AnalyticsController* controller = nullptr;
};

TEST_F(AnalyticsControllerTest, StartUpInitialisesTheServiceAndLogsIn) {
    Boot();
    const GameSettings& settings = GameSettings::Current();
    EXPECT_TRUE(controller->analyticsInitialized);
    EXPECT_EQ(controller->topic, settings.pushTopic);
    std::vector<std::string> kinds;
    // Joins kind and name into one string so that a single comparison covers content and order. A
    // record without a name leaves only its kind and the colon, as "session timeout:" does.
    for (const AnalyticsRecord& r : sink->records()) kinds.push_back(r.kind + ":" + r.name);
    EXPECT_EQ(kinds, (std::vector<std::string>{"collection:on", "user property:sign_up_method",
                                               "user id:" + settings.analyticsUserId,
                                               "session timeout:", "event:login"}));
    EXPECT_EQ(sink->records()[1].params, (Params{{"value", settings.analyticsSignUpMethod}}));
    // The value is a double, 30 minutes in seconds. Parameter values are typed, which is why the
    // expected ones spell out int64_t, double or std::string.
    EXPECT_EQ(sink->records()[3].params, (Params{{"seconds", 1800.0}}));
}

TEST_F(AnalyticsControllerTest, AFailedDependencyCheckLeavesItUninitialisedAndSaysWhy) {
    std::vector<std::string> errors;
    // Installed before Boot, since the error is logged during start-up. The text is copied into a
    // string because a string_view need not outlive the call.
    engine::Log::SetListener([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    Boot(false);
    // The listener refers to the local `errors`, so it is removed before the checks: a failing
    // ASSERT would leave the test early and destroy the vector.
    engine::Log::SetListener({});
    EXPECT_FALSE(controller->analyticsInitialized);
    // After a failed check nothing at all is sent, not even the collection switch or the login
    // event.
    EXPECT_TRUE(sink->records().empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("missing (7)"), std::string::npos) << errors[0];
}

TEST_F(AnalyticsControllerTest, EveryReportedActionSendsItsEventAndParameters) {
    Boot();
    // Each key gets a different number, so a report that read the wrong key would show the wrong
    // count.
    Store().SetInt("SpinWheelOpenedCount", 2);
    Store().SetInt("GhostPanelClicked", 3);
    Store().SetInt("PlayButtonClicked", 4);
    Store().SetInt("GameClosed", 5);
    Store().SetInt("NextLevelClicked", 6);
    // "SkipLevelClicked" is not stored: it reports 0.
    struct Case {
        // Label for the failure trace, so that a failing row can be told from the others.
        const char* what;
        std::function<void(AnalyticsController&)> call;
        std::string event;
        Params params;
    };
    // Names and keys are compared exactly, including the trailing space in "Click Count " and the
    // spacing of "GHOST ID : ". Methods called without an argument either read a stored count or
    // send a fixed value, such as 0.4 for progress and 42 for the score.
    const std::vector<Case> cases = {
        {"spin wheel",
         [](auto& c) { c.SpinWheelClicked(); },
         "SpinWheelOpenedCount",
         {{"SpinWheelOpenedCount", int64_t(2)}}},
        {"ghost panel",
         [](auto& c) { c.GhostPanelClicked(); },
         "GhostPanelClicked",
         {{"GhostPanelClicked", int64_t(3)}}},
        {"play",
         [](auto& c) { c.PlayButtonClicked(); },
         "PlayButtonClicked",
         {{"PlayButtonClicked", int64_t(4)}}},
        {"exit", [](auto& c) { c.ExitGame(); }, "GameClosed", {{"GameClosed", int64_t(5)}}},
        {"next",
         [](auto& c) { c.NextLevelClicked(); },
         "NextLevelClicked",
         {{"NextLevelClicked", int64_t(6)}}},
        {"skip",
         [](auto& c) { c.SkipLevelClicked(); },
         "SkipLevelClicked",
         {{"SkipLevelClicked", int64_t(0)}}},
        {"restart",
         [](auto& c) { c.RestartLevel(7, 3); },
         "RestartLevel",
         {{"RestartLevel", int64_t(7)}, {"Click Count ", int64_t(3)}}},
        {"buy ghost", [](auto& c) { c.BuyGhost(12); }, "GhostBuyed", {{"GHOST ID : ", int64_t(12)}}},
        {"level start",
         [](auto& c) { c.AnalyticsLevelStarted(8); },
         AnalyticsSink::EVENT_LEVEL_START,
         {{LEVEL, int64_t(8)}, {LEVEL_NAME, std::string("level_8")}}},
        {"hint", [](auto& c) { c.AnalyticsHintUsed(9); }, "hint_taken", {{LEVEL, int64_t(9)}}},
        {"progress", [](auto& c) { c.AnalyticsProgress(); }, "progress", {{"percent", 0.4}}},
        {"more games", [](auto& c) { c.MoreGamesClicked(); }, "More_Games_clicked", {{"clicked", 1.0}}},
        {"score",
         [](auto& c) { c.AnalyticsScore(); },
         AnalyticsSink::EVENT_POST_SCORE,
         {{AnalyticsSink::PARAM_SCORE, int64_t(42)}}},
        {"group",
         [](auto& c) { c.AnalyticsGroupJoin(); },
         AnalyticsSink::EVENT_JOIN_GROUP,
         {{AnalyticsSink::PARAM_GROUP_ID, std::string("spoon_welders")}}},
        {"level skip", [](auto& c) { c.AnalyticsSkipLevel(4); }, "level_skip", {{LEVEL, int64_t(4)}}},
        {"reward",
         [](auto& c) { c.AnalyticsRewardClaimed(2); },
         "reward_claimed",
         {{"rewarded_count", int64_t(2)}}},
        {"language",
         [](auto& c) { c.AnalyticsLanguageChange("Hindi"); },
         "language_change",
         {{"language", std::string("Hindi")}}},
        {"no video",
         [](auto& c) { c.AnalyticsRewardedNotLoaded(5); },
         "rewarded_not_loaded",
         {{LEVEL, int64_t(5)}, {LEVEL_NAME, std::string("level_5")}}},
        {"notification",
         [](auto& c) { c.AnalycticsNotificationData("09:30"); },
         "NotificationData",
         {{"notificationData", std::string("09:30")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sink->Clear();
        c.call(*controller);
        // Looks at the first service only; level start and hint also write to the second one,
        // which has its own test below.
        const auto events = sink->Of("first", "event");
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].name, c.event);
        EXPECT_EQ(events[0].params, c.params);
    }
}

// The stored count goes to 1 and is reported as 1, then goes to 2 and is reported as 2. A count
// cached at start-up would fail here.
TEST_F(AnalyticsControllerTest, TheStoredCountIsReadAtTheMomentOfTheReport) {
    Boot();
    for (int opened = 1; opened <= 2; ++opened) {
        // The home scene counts the opening up first, then reports.
        Store().SetInt("SpinWheelOpenedCount", Store().GetInt("SpinWheelOpenedCount") + 1);
        sink->Clear();
        controller->SpinWheelClicked();
        ASSERT_EQ(sink->records().size(), 1u);
        EXPECT_EQ(sink->records()[0].params, (Params{{"SpinWheelOpenedCount", int64_t(opened)}}));
    }
}

TEST_F(AnalyticsControllerTest, LevelUpReportsMilestonesAndTheSecondService) {
    Boot();
    // Levels 1, 10, 15, 45, 50 and 60 bring an extra event. 65 and 100 don't, so being a multiple
    // of five is not enough, and 11, 46 and 49 guard the neighbours.
    const struct {
        int level;
        bool milestone;
    } cases[] = {{1, true},   {10, true}, {11, false}, {15, true},  {45, true},  {46, false},
                 {49, false}, {50, true}, {60, true},  {65, false}, {99, false}, {100, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        sink->Clear();
        controller->AnalyticsLevelUp(c.level);
        const std::string name = "level_" + std::to_string(c.level);
        const auto events = sink->Of("first", "event");
        // The general level-up event comes first and for any level listed; a milestone adds a
        // second event whose name ends in the level, such as "_10".
        ASSERT_EQ(events.size(), c.milestone ? 2u : 1u);
        EXPECT_EQ(events[0].name, AnalyticsSink::EVENT_LEVEL_UP);
        EXPECT_EQ(events[0].params, (Params{{LEVEL, int64_t(c.level)}, {LEVEL_NAME, name}}));
        if (c.milestone) {
            EXPECT_EQ(events[1].name,
                      std::string(AnalyticsSink::EVENT_LEVEL_UP) + "_" + std::to_string(c.level));
            EXPECT_EQ(events[1].params, (Params{{"level", int64_t(c.level)}, {LEVEL_NAME, name}}));
        }
        // The second service gets one progression record per level-up, milestone or not.
        const auto progress = sink->Of("second", "progression");
        ASSERT_EQ(progress.size(), 1u);
        EXPECT_EQ(progress[0].name, name);
        EXPECT_EQ(progress[0].params,
                  (Params{{"status", std::string("complete")}, {"category", std::string("Levels")}}));
        EXPECT_EQ(sink->records().back().kind, "progression") << "the second service hears after the first";
    }
}

TEST_F(AnalyticsControllerTest, LevelStartAndHintAlsoReachTheSecondService) {
    Boot();
    sink->Clear();
    controller->AnalyticsLevelStarted(3);
    controller->AnalyticsHintUsed(3);
    // Two calls give two records each: the first service's at 0 and 2, the second's at 1 and 3.
    // The indexes below depend on that order.
    ASSERT_EQ(sink->records().size(), 4u);
    const AnalyticsRecord& start = sink->records()[1];
    EXPECT_EQ(start.kind, "progression");
    EXPECT_EQ(start.name, "level_3");
    EXPECT_EQ(start.params, (Params{{"status", std::string("start")}, {"category", std::string("Levels")}}));
    const AnalyticsRecord& hint = sink->records()[3];
    EXPECT_EQ(hint.kind, "custom");
    EXPECT_EQ(hint.name, "hintUsed");
    EXPECT_EQ(hint.params, (Params{{"level", std::string("4")}}))
        << "the second service counts from one more";
}

TEST_F(AnalyticsControllerTest, OnlyTheFirstControllerStays) {
    Boot();
    GameObject* copy = GameObject::Create("AnalyticsController");
    // Made without a sink; the copy has to remove itself and leave the first controller in place.
    copy->AddComponent<AnalyticsController>();
    // Taken before the frame in which the copy goes, because the raw pointer must not be used
    // afterwards.
    engine::Ref<GameObject> copyRef(copy);
    app.RunFrames(1);
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(AnalyticsController::instance, controller);
    app.AddScene("Next", [](engine::Scene&) {});
    app.LoadScene("Next");
    EXPECT_EQ(AnalyticsController::instance, controller) << "it survives scene loads";
}

}  // namespace
}  // namespace game
