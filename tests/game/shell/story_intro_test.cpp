/*
 * Follows the opening story from first launch to first level, then checks on their own the two
 * kinds of timeline marker it relies on. Launch starts the game on a data folder, and a second
 * Launch on the same folder acts as the next start of an installed game, with its saved values.
 * The StartStory value links the two: it stays 1 until the story is skipped, and then later
 * launches go home. The marker tests build a small timeline from JSON and let a player run past
 * its markers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/timeline/timeline_player.hpp"
#include "engine/ui/button.hpp"
#include "game/scene_list.hpp"
#include "game/shell/event_marker.hpp"
#include "game/shell/event_reciever.hpp"
#include "game/shell/game_start_script.hpp"
#include "game/shell/jump_to_frame_marker.hpp"
#include "game/shell/jump_to_frame_reciever.hpp"
#include "tests/support/game_harness.hpp"
#include "tests/support/temp_dir.hpp"

using namespace engine;
using testsupport::GameHarness;

namespace {

// Returns the harness by pointer so that a test can end one run with reset() before it starts the
// next on the same folder.
std::unique_ptr<GameHarness> Launch(const std::string& dataDir) {
    testsupport::GameHarnessOptions o;
    o.app.dataDir = dataDir;
    auto h = std::make_unique<GameHarness>(o);
    h->LoadScene(game::FIRST_SCENE);
    h->RunFrames(2);
    return h;
}

bool Shown(GameHarness& h, const std::string& name) {
    GameObject* g = h.Find(name);
    return g && g->activeInHierarchy();
}

// Looks the player up again on each call, so no reference is kept across a scene change.
TimelinePlayer& Director(GameHarness& h) {
    GameObject* story = h.Find("Story");
    EXPECT_NE(story, nullptr);
    return *story->GetComponent<TimelinePlayer>();
}

// Runs the story until its end panel is up.
void WatchToTheEnd(GameHarness& h) {
    ASSERT_TRUE(h.RunUntil([&] { return Shown(h, "StartButton"); }, 60 * 30));
}

}  // namespace

TEST(StoryIntroTest, FreshInstallPlaysTheStoryAndSkipComesOnlyWithATouchAfterThreeSeconds) {
    testsupport::TempDir dir;
    auto h = Launch(dir.path());
    EXPECT_EQ(h->ActiveScene(), game::FIRST_SCENE);
    // The fallback of -1 shows that 1 was really stored and is not just the value of a missing
    // key.
    EXPECT_EQ(h->Int("StartStory", -1), 1);
    EXPECT_TRUE(Director(*h).isPlaying());
    EXPECT_GT(Director(*h).time(), 0);

    // The first tap falls a little after 2 seconds. Another 1.5 brings the story past 3.5, so the
    // second tap is over the three second limit.
    h->RunSeconds(2.0);
    h->Tap({540, 700});
    EXPECT_FALSE(Shown(*h, "SkipButton")) << "a touch in the first three seconds";
    h->RunSeconds(1.5);
    EXPECT_FALSE(Shown(*h, "SkipButton")) << "no touch yet after the three seconds";
    h->Tap({540, 700});
    EXPECT_TRUE(Shown(*h, "SkipButton"));

    ASSERT_TRUE(h->Click("SkipButton"));
    h->RunFrames(3);
    EXPECT_EQ(h->Int("StartStory", -1), 0);
    EXPECT_EQ(h->ActiveScene(), "LP1_level-1") << "skip goes on to the furthest level reached";
    // Ends the first run before another opens the same data folder.
    h.reset();

    auto next = Launch(dir.path());
    EXPECT_EQ(next->ActiveScene(), "HomeScene") << "after a skip, launches go straight home";
}

TEST(StoryIntroTest, AStoryWatchedToTheEndShowsTheEndPanelAndPlaysAgainNextLaunch) {
    testsupport::TempDir dir;
    auto h = Launch(dir.path());
    WatchToTheEnd(*h);
    auto* script = h->Find("GameStartScript")->GetComponent<game::GameStartScript>();
    EXPECT_FALSE(script->isPlaying);
    // Counted once the end panel is up, as the figure to compare with after the ending has looped.
    const size_t actions = script->startButton->onClick.SubscriberCount();
    EXPECT_TRUE(Shown(*h, "InfoPanel"));
    EXPECT_FALSE(Shown(*h, "ShowMoreButton"));
    h->Tap({540, 300});
    EXPECT_FALSE(Shown(*h, "SkipButton")) << "touches after the end panel bring no skip button";

    // The ending loops behind the panel through the jump marker, and the end event, which sits at the
    // loop's first frame, is delivered once only, so the start button keeps the one action it was given.
    h->RunSeconds(9);
    EXPECT_TRUE(Director(*h).isPlaying());
    // Still playing and not before 22 seconds after nine more seconds: the jump goes back to the
    // ending and not to the start of the story.
    EXPECT_GE(Director(*h).time(), 22.0);
    EXPECT_EQ(script->startButton->onClick.SubscriberCount(), actions);

    ASSERT_TRUE(h->Click("StartButton"));
    h->RunFrames(3);
    EXPECT_EQ(h->ActiveScene(), "LP1_level-1");
    // Pressing start after watching leaves the value at 1; only the skip button sets it to 0.
    EXPECT_EQ(h->Int("StartStory", -1), 1);
    h.reset();

    auto next = Launch(dir.path());
    EXPECT_EQ(next->ActiveScene(), game::FIRST_SCENE) << "the story plays again until it is skipped";
}

TEST(StoryIntroTest, JumpMarkersMovePlaybackOrHandTheirFrameToTheWiredActions) {
    GameHarness h;
    h.LoadScene("HomeScene");  // any scene: the player stands on its own here
    GameObject* g = GameObject::Create("Director");
    // Kept inactive until both components and the timeline are in place, so that playback does not
    // begin with half of them.
    g->SetActive(false);
    auto& receiver = g->AddComponent<game::JumpToFrameReciever>();
    auto& player = g->AddComponent<TimelinePlayer>();
    int passed = -1;
    receiver.OnWrongAnsTrigger.push_back([&](int frame) { passed = frame; });
    // The marker type is registered before the JSON that names it is parsed.
    game::JumpToFrameMarker::Register();
    auto Timeline = [](bool wrong) {
        return std::shared_ptr<const engine::Timeline>(engine::Timeline::Parse(
            std::string(
                R"({"frameRate": 60, "duration": 10, "tracks": [{"type": "markers", "kind": "JumpToFrameTrack",
              "markers": [{"type": "JumpToFrameMarker", "t": 0.5, "frameToJump": 120, "isItWrongAns": )") +
            (wrong ? "true" : "false") + "}]}]}"));
    };
    player.SetTimeline(Timeline(false));
    g->SetActive(true);
    EXPECT_EQ(receiver.director.Get(), &player) << "found on its own object when created";
    // The marker at 0.5 seconds sends playback to frame 120, which is 120 / 60 = 2.0 seconds. The
    // remaining 0.05 seconds of play stay within the tolerance of 0.1.
    h.RunSeconds(0.55);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_NEAR(player.time(), 2.0, 0.1) << "frame 120 at 60 frames a second";
    // A plain jump does not call the wired actions, so the starting value of -1 is still there.
    EXPECT_EQ(passed, -1);

    player.SetTimeline(Timeline(true));
    player.Play();
    h.RunSeconds(0.6);
    EXPECT_TRUE(player.isPaused()) << "a wrong answer leaves playback paused";
    // The time stays at the marker: with the wrong answer flag set, frame 120 is handed to the
    // action and playback does not move there.
    EXPECT_NEAR(player.time(), 0.5, 0.02);
    EXPECT_EQ(passed, 120);
}

TEST(StoryIntroTest, EventMarkersRunTheActionsOfTheirNameOnly) {
    GameHarness h;
    h.LoadScene("HomeScene");
    GameObject* g = GameObject::Create("Director");
    g->SetActive(false);
    auto& events = g->AddComponent<game::EventReciever>();
    int a = 0, b = 0;
    events.events.push_back({"A", {[&] { ++a; }, [&] { ++a; }}});
    events.events.push_back({"A", {[&] { ++b; }}});  // only the first record of a name runs
    // A name with no actions, an event name with no record and a plain marker are all passed
    // without effect.
    events.events.push_back({"Empty", {}});
    game::EventMarker::Register();
    auto& player = g->AddComponent<TimelinePlayer>();
    player.SetTimeline(std::shared_ptr<const engine::Timeline>(engine::Timeline::Parse(
        R"({"duration": 2, "tracks": [{"type": "markers", "kind": "EventMarkerTrack", "markers": [
          {"type": "EventMarker", "eventName": "A", "t": 0.2}, {"type": "EventMarker", "eventName": "Nobody", "t": 0.3},
          {"type": "EventMarker", "eventName": "Empty", "t": 0.4}, {"type": "marker", "t": 0.5}]}]})")));
    g->SetActive(true);
    // One second carries playback past all four markers, the last of them at 0.5.
    h.RunSeconds(1);
    // One marker runs both actions of the first record, which makes 2; a marker delivered twice
    // would give 4.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 0);
}
