/*
 * Checks how a timeline parsed from JSON drives game objects, plays sound cues and delivers
 * markers. The fixture registers a marker kind and loads a scene; a helper then builds a player
 * with a child to animate and a recorder on the player's own object. Tests move time by seeking,
 * which applies track values at once without playing cues or passing markers, or by running frames
 * of 1/60 s. The recorder's list gives both which markers arrived and in what order.
 */
#include "engine/timeline/timeline.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/timeline/timeline_player.hpp"
#include "tests/support/headless_app.hpp"

using namespace engine;

namespace {

// A marker kind of the test, carrying a label.
struct LabelMarker : Marker {
    std::string label;
    // Differs from the 0 that a plain Marker returns, which the last test checks.
    int Id() const override { return 7; }
};

// Hears every marker and can react to one label by moving the player.
struct Recorder : MarkerReceiver {
    std::vector<std::string> heard;
    std::string seekOn;
    double seekTo = 0;
    // Runs inside the player's delivery. The label is stored before the seek, so the marker that
    // triggers a jump is itself in the list.
    void OnNotify(TimelinePlayer& origin, const Marker& m, const MarkerTrack*) override {
        // The cast gives null for a marker of another kind, which is then recorded as "plain".
        auto* lm = dynamic_cast<const LabelMarker*>(&m);
        const std::string label = lm ? lm->label : "plain";
        heard.push_back(label);
        if (label == seekOn) origin.SetTime(seekTo);
    }
};

// A refused text is reported with its error but does not stop the test, since ASSERT cannot be
// used in a function that returns a value. The caller then gets a null pointer.
std::shared_ptr<const Timeline> Parse(const std::string& text) {
    std::string error;
    auto tl = Timeline::Parse(text, &error);
    EXPECT_NE(tl, nullptr) << error;
    return std::shared_ptr<const Timeline>(std::move(tl));
}

class TimelineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Must come before a text with "label" markers is parsed: an unregistered kind is refused,
        // as "nope" is in the last test.
        Timeline::RegisterMarker("label", [](const nlohmann::json& r, int) {
            auto m = std::make_unique<LabelMarker>();
            m->label = r.at("label").get<std::string>();
            return m;
        });
        app.AddScene("S", [](Scene&) {});
        app.LoadScene("S");
    }
    // A player object with a child "Moon" and a recorder, not yet started.
    TimelinePlayer& MakePlayer(const std::string& text, bool playOnAwake = true) {
        GameObject* g = GameObject::Create("Director");
        GameObject::Create("Moon", g)->AddComponent<SpriteRenderer>(nullptr);
        recorder = &g->AddComponent<Recorder>();
        auto& p = g->AddComponent<TimelinePlayer>();
        // Set before the first frame runs. With false, time stands until the test calls Play().
        p.playOnAwake = playOnAwake;
        p.SetTimeline(Parse(text));
        return p;
    }
    testsupport::HeadlessApp app;
    // Not owned: it points into the Director object and is null until MakePlayer has run.
    Recorder* recorder = nullptr;
};

// The tests count frames against these times. "once" is given as a frame: 90 at 60 per second is
// 1.5 s, so it falls between "late" and "b".
const char* kMarkers = R"({"frameRate": 60, "duration": 3, "tracks": [
  {"type": "markers", "kind": "Labels", "markers": [
    {"type": "label", "label": "a", "t": 0.5},
    {"type": "label", "label": "late", "t": 1.0, "retroActive": true},
    {"type": "label", "label": "once", "frame": 90, "emitOnce": true},
    {"type": "label", "label": "b", "t": 2.0}]}]})";

}  // namespace

TEST_F(TimelineTest, TracksSetTheirObjectsAtEveryTime) {
    auto& p = MakePlayer(R"({"frameRate": 30, "duration": 2, "tracks": [
      {"type": "position", "target": "Moon", "keys": [{"t": 0, "v": [0, 0]}, {"t": 1, "v": [2, 4]}]},
      {"type": "alpha", "target": "Moon", "keys": [{"t": 0, "v": 0}, {"t": 2, "v": 1}]},
      {"type": "activation", "target": "Moon", "spans": [[0.5, 1.5]]},
      {"type": "sprite", "target": "Moon", "keys": [{"t": 0, "sprite": "tiles/cell"}, {"t": 1, "sprite": "tiles/goal"}]},
      {"type": "sound", "cues": [{"t": 0.25, "sound": "chime"}]}]})",
                         false);
    std::vector<std::string> sounds;
    p.playSound = [&](const std::string& s) { sounds.push_back(s); };
    EXPECT_EQ(p.frameRate(), 30);
    GameObject* moon = p.gameObject().FindChild("Moon");
    // Three quarters of the way between the keys at 0 and 1 s: x is 0.75 * 2 = 1.5 and y is 0.75 *
    // 4 = 3. The time is also inside the activation span.
    p.SetTime(0.75);
    EXPECT_NEAR(moon->GetLocalPosition().x, 1.5f, 1e-4);
    EXPECT_NEAR(moon->GetLocalPosition().y, 3.0f, 1e-4);
    EXPECT_TRUE(moon->activeSelf());
    // The alpha ramp runs over the full 2 s, so here it is 1.6 / 2 = 0.8. The tracks still apply
    // while the object is inactive.
    p.SetTime(1.6);
    EXPECT_FALSE(moon->activeSelf()) << "outside its span";
    EXPECT_NEAR(moon->GetComponent<SpriteRenderer>()->color.a, 0.8f, 1e-4);
    EXPECT_EQ(moon->GetComponent<SpriteRenderer>()->sprite->name(), "tiles/goal");
    EXPECT_TRUE(sounds.empty()) << "a seek plays no sound";
    p.SetTime(0);
    p.Play();
    // 20 frames are 0.33 s, just past the cue at 0.25 s.
    app.RunFrames(20);
    EXPECT_EQ(sounds, std::vector<std::string>{"chime"});
    // Far more than the 2 s duration, to show that time stops exactly at the end.
    app.RunFrames(200);
    EXPECT_TRUE(p.finished());
    EXPECT_DOUBLE_EQ(p.time(), 2.0);
}

TEST_F(TimelineTest, MarkersAreDeliveredInOrderAsTheyArePassed) {
    auto& p = MakePlayer(kMarkers);
    app.RunFrames(100);  // 1.67 s
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"a", "late", "once"}));
    p.Pause();
    app.RunFrames(60);
    EXPECT_EQ(recorder->heard.size(), 3u) << "paused: time stands";
    p.Resume();
    // Now 130 played frames, about 2.17 s, which passes "b" at 2.0 s. The 60 paused frames do not
    // count.
    app.RunFrames(30);
    EXPECT_EQ(recorder->heard.back(), "b");
}

TEST_F(TimelineTest, EmitOnceMarkersAreNotDeliveredAgainWhenPlaybackLoopsBackOverThem) {
    auto& p = MakePlayer(kMarkers);
    recorder->seekOn = "b";  // loop: at 2.0 s go back to 0.25 s
    recorder->seekTo = 0.25;
    app.RunFrames(121);
    // From 0.25 s back to 2.0 s takes 1.75 s, or 105 frames. The second "b" seeks back again, and
    // the few frames left do not reach "a" at 0.5 s. Playback never gets to the 3 s end, so it is
    // not finished.
    app.RunFrames(110);  // the second lap reaches b again
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"a", "late", "once", "b", "a", "late", "b"}))
        << "the plain markers come again on each lap, the emit-once one only on the first";
    EXPECT_FALSE(p.finished());
}

TEST_F(TimelineTest, RetroActiveMarkersBehindTheStartOfPlaybackAreStillDelivered) {
    auto& p = MakePlayer(kMarkers, false);
    p.SetTime(1.8);
    EXPECT_TRUE(recorder->heard.empty()) << "a seek passes nothing";
    p.Play();
    // Checked before a frame runs: Play() itself delivers the retroactive marker.
    EXPECT_EQ(recorder->heard, std::vector<std::string>{"late"})
        << "only the retroactive one of a, late, once";
    app.RunFrames(30);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"late", "b"}));
}

TEST_F(TimelineTest, AMoveDuringDeliveryEndsThatFramesDelivery) {
    // Both markers fall in one long frame; the first sends playback back, so the second is not passed.
    auto& p = MakePlayer(R"({"duration": 5, "tracks": [{"type": "markers", "markers": [
      {"type": "label", "label": "jump", "t": 0.01}, {"type": "label", "label": "skipped", "t": 0.012}]}]})");
    recorder->seekOn = "jump";
    recorder->seekTo = 3.0;
    // The first frame covers 0.0167 s and so spans both markers. The jump drops the rest of that
    // frame, and the second adds 1/60 s to 3.0.
    app.RunFrames(2);
    EXPECT_EQ(recorder->heard, std::vector<std::string>{"jump"});
    EXPECT_NEAR(p.time(), 3.0 + 1.0 / 60, 1e-6);
}

TEST_F(TimelineTest, BadTimelinesAreRefusedWithTheReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // Each reason is a piece of text the error must contain, so a timeline refused for some other
    // cause fails the test.
    for (Case c :
         {Case{"{", "parse"}, Case{R"({"tracks": []})", "duration"},
          Case{R"({"duration": 1, "frameRate": 0, "tracks": []})", "frameRate"},
          Case{R"({"duration": 1, "tracks": [{"type": "wobble"}]})", "wobble"},
          Case{R"({"duration": 1, "tracks": [{"type": "markers", "markers": [{"type": "nope"}]}]})", "nope"},
          Case{R"({"duration": 1, "tracks": [{"type": "alpha", "keys": [{"t": 0, "v": 1, "ease": "Zig"}]}]})",
               "Zig"}}) {
        std::string error;
        EXPECT_EQ(Timeline::Parse(c.text, &error), nullptr) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    LabelMarker m;
    m.retroActive = true;
    m.emitOnce = true;
    EXPECT_EQ(m.Options(), 6);
    EXPECT_EQ(Marker{}.Id(), 0);
}
