/*
 * Checks a device that puts off opening the real output until something needs it. The opener
 * handed to it counts its calls and gives out a silent device, whose log then shows what was
 * passed on. Queries, stops and volume changes leave the output closed, a pause is remembered, and
 * preparing a clip or asking outright opens it once.
 */
#include "engine/audio/deferred_audio_device.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/silent_audio_device.hpp"
#include "engine/audio/synth.hpp"

namespace engine {
namespace {

AudioClip Blip(const std::string& name) {
    Synth synth;
    return synth.ToClip(name, synth.Render(MakeTone(Waveform::Sine, 440, 0.2f, {0.01f, 0.f, 1.f, 0.05f})));
}

// A deferred device over a silent one that it opens at most once; the silent one's call log shows what
// reached the real output.
struct Deferred {
    int opens = 0;
    // Not owned: it stays null until the opener runs, and then points into the device that
    // DeferredAudioDevice holds.
    SilentAudioDevice* inner = nullptr;
    // The opener captures this, so a Deferred must stay where it was built. The device comes last
    // so that the members its opener writes to are initialised first.
    DeferredAudioDevice device{[this] {
        ++opens;
        auto silent = std::make_unique<SilentAudioDevice>();
        inner = silent.get();
        return silent;
    }};
};

TEST(DeferredAudioDevice, CallsThatNeedNoOutputLeaveItClosedAndAPauseWaitsForIt) {
    Deferred d;
    EXPECT_FALSE(d.device.IsPrepared("Blip"));
    EXPECT_FALSE(d.device.IsPlaying(1));
    d.device.Stop(1);
    d.device.SetVolume(1, 0.5f);
    d.device.StopMusic();
    d.device.StopAll();
    d.device.Pause();
    EXPECT_TRUE(d.device.IsPaused());
    EXPECT_EQ(d.device.Kind(), "deferred");
    EXPECT_EQ(d.opens, 0) << "nothing so far needs the output";

    d.device.EnsureOpen();
    ASSERT_EQ(d.opens, 1);
    ASSERT_TRUE(d.device.IsOpen());
    EXPECT_EQ(d.device.Kind(), "silent");
    EXPECT_TRUE(d.inner->IsPaused()) << "the pause asked for before it opened holds";
    // The log holds the pause alone, so the stops and the volume change made while closed were not
    // replayed.
    EXPECT_EQ(d.inner->Calls(), std::vector<std::string>{"pause"});
    d.device.Resume();
    EXPECT_FALSE(d.device.IsPaused());
    d.device.EnsureOpen();
    EXPECT_EQ(d.opens, 1) << "opened once";
}

TEST(DeferredAudioDevice, TheFirstSoundOpensItAndPlaysAtOnce) {
    for (const bool music : {false, true}) {
        SCOPED_TRACE(music ? "music" : "effect");
        Deferred d;
        const AudioClip clip = Blip("Blip");
        ASSERT_TRUE(d.device.Prepare(clip));
        EXPECT_EQ(d.opens, 1);
        EXPECT_TRUE(d.device.IsPrepared("Blip"));
        const PlayId id = music ? d.device.StartMusic("Blip", 0.7f) : d.device.PlayEffect("Blip", 0.7f);
        ASSERT_NE(id, 0u);
        EXPECT_TRUE(d.device.IsPlaying(id));
        d.device.SetVolume(id, 0.25f);
        // The inner device is asked with the same id, so ids must be passed through unchanged.
        EXPECT_FLOAT_EQ(d.inner->VolumeOf(id), 0.25f);
        d.device.Stop(id);
        EXPECT_FALSE(d.device.IsPlaying(id));
        EXPECT_EQ(d.opens, 1);
    }
}

// A null device from the opener must not be a dead end: preparing and playing still succeed, so
// callers need no special case.
TEST(DeferredAudioDevice, AnOpenerThatGivesNoDeviceLeavesASilentOne) {
    DeferredAudioDevice device([] { return std::unique_ptr<AudioDevice>(); });
    ASSERT_TRUE(device.Prepare(Blip("Blip")));
    EXPECT_EQ(device.Kind(), "silent");
    EXPECT_NE(device.PlayEffect("Blip", 1), 0u);
}

}  // namespace
}  // namespace engine
