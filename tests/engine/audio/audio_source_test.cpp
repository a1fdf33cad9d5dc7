/*
 * Drives AudioSource components against a silent device that logs each call as a line of text, so
 * the tests can check what would be heard, and in which order, without any sound output. Clips are
 * synthesised on the spot, and their names are what the log lines show. Sounds run out by the
 * engine's own clock, which the tests move by hand, so nothing waits in real time. That clock and
 * the current device are global state: the fixture resets both around each test, and the two plain
 * tests at the end look after themselves.
 */
#include "engine/audio/audio_source.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sequencer.hpp"
#include "engine/audio/silent_audio_device.hpp"
#include "engine/audio/synth.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/time.hpp"
#include "engine/routine/routine_scheduler.hpp"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

// Renders the default tone with only its length changed. The clip lasts longer than seconds,
// because the tone's release is added: 0.2 becomes 0.28.
AudioClipPtr MakeBlip(const std::string& name, float seconds) {
    Synth synth;
    Tone tone;
    tone.seconds = seconds;
    return std::make_shared<const AudioClip>(synth.ToClip(name, synth.Render(tone)));
}

// Uses EXPECT_TRUE because the ASSERT macros return without a value, which does not compile in a
// function that returns one.
AudioClipPtr MakeTune(const std::string& name) {
    Sequencer tune(90);
    SequencerPart part;
    std::string error;
    EXPECT_TRUE(Sequencer::ParseNotes("C4:1 E4:1 G4:2", part.notes, &error)) << error;
    tune.AddPart(part);
    return std::make_shared<const AudioClip>(tune.Render(name, true));
}

// Members are destroyed in reverse order, so the device goes before the runtime that may still
// hold sources. TearDown therefore unhooks the device first, while all of them are alive.
class AudioSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        AudioDevice::SetCurrent(&device);
    }
    void TearDown() override {
        AudioDevice::SetCurrent(nullptr);
        Time::Reset();
    }
    // Moves the clock in steps of 0.1 s and does nothing else: no starts or destructions are run.
    // RunSeconds(0.2) takes two steps, RunSeconds(0.4) four.
    void RunSeconds(double seconds) {
        for (double t = 0; t < seconds; t += 0.1) Time::Advance(0.1);
    }
    // A looping source plays its clip as music, any other as an effect. A null clip is allowed,
    // for sources that play only one-shots.
    AudioSource& Speaker(AudioClipPtr clip, bool loop = false) {
        GameObject* go = GameObject::Create("Speaker");
        return go->AddComponent<AudioSource>(std::move(clip), loop);
    }

    RoutineScheduler routines;  // outlives the runtime, whose teardown stops routines
    Runtime runtime;
    SilentAudioDevice device;
    AudioClipPtr move = MakeBlip("Move", 0.2f);  // 0.28 s with its release
    AudioClipPtr tune = MakeTune("Tune");
};

// The clip lasts 0.28 s, so it is still sounding after the first 0.2 s and over by 0.4 s.
TEST_F(AudioSourceTest, EffectPlaysForItsLength) {
    AudioSource& source = Speaker(move);
    source.Play();
    EXPECT_EQ(device.Calls(), (Lines{"prepare Move", "play Move"}));
    EXPECT_TRUE(source.isPlaying());
    RunSeconds(0.2);
    EXPECT_TRUE(source.isPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(source.isPlaying());

    source.Play();  // already prepared: no second conversion
    EXPECT_EQ(device.Calls().back(), "play Move");
    EXPECT_EQ(device.Calls().size(), 3u);
}

// The volume is set before Play, so it goes along with the start and leaves no volume line of its
// own in the log.
TEST_F(AudioSourceTest, LoopingSourcePlaysMusicUntilStopped) {
    AudioSource& music = Speaker(tune, true);
    music.SetVolume(0.6f);
    music.Play();
    EXPECT_EQ(device.MusicName(), "Tune");
    RunSeconds(30);
    EXPECT_TRUE(music.isPlaying());
    music.Stop();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(device.Calls(), (Lines{"prepare Tune", "music start Tune", "music stop Tune"}));
}

// There is one music slot, so starting the second source ends the first one's play. The late
// first.Stop() must then reach no further than its own ended play; if it stopped whatever music is
// on, "Calm" would fall silent and a stop line would end the log.
TEST_F(AudioSourceTest, NewMusicReplacesOldAndTheOldSourceCannotStopIt) {
    AudioSource& first = Speaker(tune, true);
    AudioSource& second = Speaker(MakeTune("Calm"), true);
    first.Play();
    second.Play();
    EXPECT_FALSE(first.isPlaying());
    EXPECT_TRUE(second.isPlaying());
    first.Stop();
    EXPECT_EQ(device.MusicName(), "Calm");
    EXPECT_EQ(device.Calls().back(), "music start Calm");
}

TEST_F(AudioSourceTest, OneShotsPlayAlongsideAndStopTogether) {
    AudioSource& source = Speaker(tune, true);
    source.Play();
    source.PlayOneShot(move, 0.5f);
    source.PlayOneShot(MakeBlip("Click", 0.05f));
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    const Lines& calls = device.Calls();
    // The log also holds the prepare and play lines from before, so only the last three are
    // compared. The source's own play stops first, then the one-shots in the order they were
    // started.
    const Lines tail(calls.end() - 3, calls.end());
    EXPECT_EQ(tail, (Lines{"music stop Tune", "stop Move", "stop Click"}));
}

// With no clip of its own, the source can report playing only because of the one-shot, which is
// over after 0.28 s.
TEST_F(AudioSourceTest, IsPlayingCoversOneShots) {
    AudioSource& source = Speaker(nullptr);
    source.PlayOneShot(move);
    EXPECT_TRUE(source.isPlaying());
    RunSeconds(0.4);
    EXPECT_FALSE(source.isPlaying());
}

// Muted music still starts and keeps its place, and unmuting brings back the 0.5 set earlier. A
// one-shot asked for while muted is dropped instead, so it cannot become audible halfway through
// when the mute is lifted.
TEST_F(AudioSourceTest, MuteSilencesWithoutStoppingAndSkipsOneShots) {
    AudioSource& music = Speaker(tune, true);
    music.SetVolume(0.5f);
    music.SetMute(true);
    music.Play();
    EXPECT_EQ(device.Calls().back(), "music start Tune");
    EXPECT_TRUE(music.isPlaying());

    music.PlayOneShot(move);
    EXPECT_EQ(device.Calls().back(), "music start Tune");  // nothing to hear, nothing played

    music.SetMute(false);
    EXPECT_EQ(device.Calls().back(), "volume Tune 0.5");
    music.SetMute(true);
    EXPECT_EQ(device.Calls().back(), "volume Tune 0");
    EXPECT_TRUE(music.isPlaying());
}

// A one-shot's own volume is multiplied by the source's: 0.4 * 0.5 gives the 0.2 for "Move", while
// the tune simply takes 0.4.
TEST_F(AudioSourceTest, VolumeReachesThePlaysStillSounding) {
    AudioSource& source = Speaker(tune, true);
    source.Play();
    source.PlayOneShot(move, 0.5f);
    source.SetVolume(0.4f);
    const Lines& calls = device.Calls();
    const Lines tail(calls.end() - 2, calls.end());
    EXPECT_EQ(tail, (Lines{"volume Tune 0.4", "volume Move 0.2"}));
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsAtFirstFrameAndOnEachShowing) {
    GameObject* go = GameObject::Create("Ambience");
    AudioSource& source = go->AddComponent<AudioSource>();
    source.SetClip(tune);  // set after AddComponent, as a builder does
    source.SetLoop(true);
    source.SetPlayOnAwake(true);
    EXPECT_TRUE(device.Calls().empty());
    // Play on awake waits for this call, so the clip and flags set after AddComponent are in place
    // by then. The later SetActive(true) starts the music again without another RunStarts.
    runtime.RunStarts();
    EXPECT_EQ(device.Calls().back(), "music start Tune");

    go->SetActive(false);
    EXPECT_EQ(device.Calls().back(), "music stop Tune");
    EXPECT_FALSE(source.isPlaying());
    go->SetActive(true);
    EXPECT_EQ(device.Calls().back(), "music start Tune");
}

TEST_F(AudioSourceTest, DestroyingTheObjectStopsItsSound) {
    AudioSource& source = Speaker(tune, true);
    source.Play();
    Destroy(&source.gameObject());
    // The object is really gone after this flush, so from here the test asks only the device and
    // no longer touches source.
    runtime.FlushDestroyed();
    EXPECT_EQ(device.Calls().back(), "music stop Tune");
    EXPECT_EQ(device.MusicName(), "");
}

// Covers three ways to have nothing to play: a disabled source with a clip, an enabled one
// without, and a one-shot of an empty clip. The log must stay completely empty, so not even a
// prepare is allowed.
TEST_F(AudioSourceTest, InactiveSourceOrMissingClipPlaysNothing) {
    AudioSource& source = Speaker(move);
    source.SetEnabled(false);
    source.Play();
    source.SetEnabled(true);
    source.SetClip(nullptr);
    source.Play();
    source.PlayOneShot(std::make_shared<const AudioClip>());
    EXPECT_TRUE(device.Calls().empty());
    EXPECT_FALSE(source.isPlaying());
}

// The play gets 0.2 s before the pause and 0.2 s after it, 0.4 s of its 0.58 s, and the last step
// takes it to 0.6 s and ends it. The 4 s spent paused would have finished it long before. A PlayId
// of 0 means nothing was started, and a volume of -1 means the play is over.
TEST(SilentAudioDevice, PauseHoldsPlaysAndChannelsRunOut) {
    Time::Reset();
    SilentAudioDevice device;
    Synth synth;
    Tone tone;
    tone.seconds = 0.5f;  // 0.58 s with its release
    ASSERT_TRUE(device.Prepare(synth.ToClip("Ding", synth.Render(tone))));
    EXPECT_FALSE(device.Prepare(AudioClip()));
    EXPECT_EQ(device.PlayEffect("Unknown", 1), 0u);

    const PlayId ding = device.PlayEffect("Ding", 2.f);
    EXPECT_EQ(device.VolumeOf(ding), 1.f);  // volumes are clamped to 0..1
    Time::Advance(0.2);
    device.Pause();
    for (int i = 0; i < 20; ++i) Time::Advance(0.2);
    EXPECT_TRUE(device.IsPlaying(ding));  // paused time does not count
    device.Resume();
    Time::Advance(0.2);
    EXPECT_TRUE(device.IsPlaying(ding));
    Time::Advance(0.2);
    EXPECT_FALSE(device.IsPlaying(ding));
    EXPECT_EQ(device.VolumeOf(ding), -1.f);

    // The earlier "Ding" has ended, so all effect channels are free and the loop fills exactly all
    // of them.
    std::vector<PlayId> ids;
    for (int i = 0; i < AudioDevice::EFFECT_CHANNELS; ++i) ids.push_back(device.PlayEffect("Ding", 1));
    for (PlayId id : ids) EXPECT_NE(id, 0u);
    EXPECT_EQ(device.PlayEffect("Ding", 1), 0u);  // every effect channel busy
    EXPECT_NE(device.StartMusic("Ding", 1), 0u);  // the music has its own
    device.StopAll();
    for (PlayId id : ids) EXPECT_FALSE(device.IsPlaying(id));
    EXPECT_EQ(device.Calls().back(), "stop all");
    Time::Reset();
}

// A device that is destroyed while current must remove itself, or Current() would return a
// reference to a dead object. The addresses are compared to show that the very same fallback comes
// back.
TEST(AudioDevice, CurrentFallsBackWhenItsDeviceGoes) {
    AudioDevice& fallback = AudioDevice::Current();
    EXPECT_EQ(fallback.Kind(), "silent");
    {
        SilentAudioDevice mine;
        AudioDevice::SetCurrent(&mine);
        EXPECT_EQ(&AudioDevice::Current(), &mine);
    }
    EXPECT_EQ(&AudioDevice::Current(), &fallback);
}

}  // namespace
}  // namespace engine
