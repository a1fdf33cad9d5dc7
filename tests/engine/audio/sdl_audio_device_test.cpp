/*
 * Drives the SDL audio device from end to end without sound hardware by choosing SDL's dummy
 * driver through an environment variable. Each test sets the driver first, then opens the device,
 * because the variable only matters at the moment of opening. Clips are prepared under a name,
 * plays are started by that name, and the ids that come back are used to ask what is still
 * sounding. Only one device can be open at a time, so a test must let go of its own before another
 * can open.
 */
#include "engine/backend/sdl_audio_device.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/synth.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/routine/routine_scheduler.hpp"

namespace engine {
namespace {

// Sets SDL_AUDIODRIVER for one test and puts back what was there.
class AudioDriverEnv {
  public:
    // Declare this before the device in a test: locals are destroyed in reverse order, so the
    // device then closes before the variable is put back.
    explicit AudioDriverEnv(const char* driver) {
        // The pointer from getenv may be overwritten by the setenv that follows, so the old value
        // is copied into a string first.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~AudioDriverEnv() {
        // An empty optional means the variable was not set at all, which differs from being set to
        // an empty string, so it is removed rather than blanked.
        if (old_)
            setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

  private:
    std::optional<std::string> old_;
};

// The length in frames follows from the rate: 5 seconds at 22050 Hz is 110250 frames before any
// release tail, a figure the slicing test counts on.
AudioClip Long(const std::string& name, int rate) {
    Synth synth(rate);
    Tone tone;
    tone.seconds = 5.f;  // far longer than any test step, so it is still sounding when checked
    return synth.ToClip(name, synth.Render(tone));
}

TEST(SdlAudioDevice, OpensOnTheDummyDriverAndPlays) {
    AudioDriverEnv env("dummy");
    std::string why;
    std::unique_ptr<SdlAudioDevice> device = SdlAudioDevice::Open(&why);
    ASSERT_TRUE(device) << why;
    EXPECT_EQ(device->Kind(), "sdl");
    EXPECT_GT(device->OutputRate(), 0);

    // A float clip at another rate and a 16-bit stereo one both convert to the output.
    ASSERT_TRUE(device->Prepare(Long("Hum", 22050)));
    // Interleaved stereo: 88200 values make 44100 frames, which is one second. The ramp climbs
    // from -15000 to 14700 in steps of 300 and restarts after 100 values, so it stays within
    // int16_t.
    std::vector<int16_t> stereo(2 * 44100);
    for (size_t i = 0; i < stereo.size(); ++i) stereo[i] = int16_t((i % 100) * 300 - 15000);
    ASSERT_TRUE(device->Prepare(AudioClip::FromInt16("Buzz", 44100, 2, std::move(stereo))));
    EXPECT_FALSE(device->Prepare(AudioClip()));
    EXPECT_TRUE(device->IsPrepared("Hum"));
    EXPECT_FALSE(device->IsPrepared("Nothing"));
    // Id 0 stands for "nothing was started", so an unknown name is reported by the return value.
    EXPECT_EQ(device->PlayEffect("Nothing", 1), 0u);

    const PlayId hum = device->PlayEffect("Hum", 0.8f);
    const PlayId buzz = device->PlayEffect("Buzz", 0.3f);
    ASSERT_NE(hum, 0u);
    ASSERT_NE(buzz, 0u);
    EXPECT_TRUE(device->IsPlaying(hum));
    device->SetVolume(hum, 0.2f);
    device->Stop(hum);
    EXPECT_FALSE(device->IsPlaying(hum));
    EXPECT_TRUE(device->IsPlaying(buzz));

    const PlayId music = device->StartMusic("Hum", 0.5f);
    ASSERT_NE(music, 0u);
    const PlayId next = device->StartMusic("Buzz", 0.5f);
    EXPECT_FALSE(device->IsPlaying(music));  // replaced
    EXPECT_TRUE(device->IsPlaying(next));

    device->Pause();
    EXPECT_TRUE(device->IsPaused());
    EXPECT_TRUE(device->IsPlaying(next));  // held, not ended
    // A play started during the pause still gets a channel and counts as playing.
    const PlayId whilePaused = device->PlayEffect("Hum", 1);
    EXPECT_TRUE(device->IsPlaying(whilePaused));
    device->Resume();
    EXPECT_FALSE(device->IsPaused());

    device->StopAll();
    for (PlayId id : {buzz, next, whilePaused}) EXPECT_FALSE(device->IsPlaying(id));

    // Effects run out of channels; the music still has its own.
    std::vector<PlayId> ids;
    // The five-second clip keeps the earlier channels busy until the loop has taken the last one,
    // so the next effect must be refused with 0.
    for (int i = 0; i < AudioDevice::EFFECT_CHANNELS; ++i) ids.push_back(device->PlayEffect("Hum", 0.1f));
    for (PlayId id : ids) EXPECT_NE(id, 0u);
    EXPECT_EQ(device->PlayEffect("Hum", 0.1f), 0u);
    EXPECT_NE(device->StartMusic("Buzz", 0.1f), 0u);

    // Replacing a clip halts what played the old one.
    ASSERT_TRUE(device->Prepare(Long("Hum", 44100)));
    for (PlayId id : ids) EXPECT_FALSE(device->IsPlaying(id));
}

TEST(SdlAudioDevice, SourcesPlayThroughIt) {
    AudioDriverEnv env("dummy");
    std::string why;
    std::unique_ptr<SdlAudioDevice> device = SdlAudioDevice::Open(&why);
    ASSERT_TRUE(device) << why;
    // The current device is set from a raw pointer while the test keeps ownership.
    AudioDevice::SetCurrent(device.get());
    {
        // This scope ends the runtime, and with it the source, while the device is still open.
        RoutineScheduler routines;
        Runtime runtime;
        AudioSource& source = GameObject::Create("Speaker")->AddComponent<AudioSource>(
            std::make_shared<const AudioClip>(Long("Tune", 44100)), true);
        source.Play();
        EXPECT_TRUE(source.isPlaying());
        // The test never prepares "Tune" itself; playing the source did it.
        EXPECT_TRUE(device->IsPrepared("Tune"));
        source.Stop();
        EXPECT_FALSE(source.isPlaying());
    }
    // Destroying the device that is current must also unregister it, so that Current() falls back
    // to the silent one instead of dangling.
    device.reset();
    EXPECT_EQ(AudioDevice::Current().Kind(), "silent");
}

TEST(SdlAudioDevice, ALongClipIsPreparedASliceAtATimeAndPlaysOnlyOnceWhole) {
    AudioDriverEnv env("dummy");
    std::string why;
    std::unique_ptr<SdlAudioDevice> device = SdlAudioDevice::Open(&why);
    ASSERT_TRUE(device) << why;
    ASSERT_EQ(device->OutputRate() % 22050, 0) << "the dummy output runs at a multiple of 22050";
    const AudioClip tune = Long("Tune", 22050);  // about five seconds: 110250 frames
    int pending = 0;
    AudioDevice::Preparation state;
    // With 110250 frames and a budget of 30000, three calls cover 90000 frames and return Pending,
    // and the fourth finishes. The limit of 10 stops a conversion that makes no progress from
    // looping forever.
    while ((state = device->PrepareSome(tune, 30000)) == AudioDevice::Preparation::Pending) {
        ++pending;
        EXPECT_FALSE(device->IsPrepared("Tune")) << "nothing half converted is playable";
        ASSERT_LT(pending, 10);
    }
    EXPECT_EQ(state, AudioDevice::Preparation::Done);
    EXPECT_EQ(pending, 3) << "four slices of 30000 frames";
    ASSERT_TRUE(device->IsPrepared("Tune"));
    const PlayId music = device->StartMusic("Tune", 0.5f);
    EXPECT_NE(music, 0u);
    // Unlike Prepare, which replaces the clip and halts its plays, a repeated PrepareSome leaves a
    // finished clip alone.
    EXPECT_EQ(device->PrepareSome(tune, 30000), AudioDevice::Preparation::Done);
    EXPECT_TRUE(device->IsPlaying(music)) << "a clip prepared already is not converted again under its play";

    // Prepared whole while its slices were being made: the slicing stops and the play goes on.
    const AudioClip other = Long("Other", 22050);
    ASSERT_EQ(device->PrepareSome(other, 30000), AudioDevice::Preparation::Pending);
    ASSERT_TRUE(device->Prepare(other));
    const PlayId effect = device->PlayEffect("Other", 0.5f);
    // If the abandoned slicing went on from its second slice, it would replace the clip and end
    // the effect.
    EXPECT_EQ(device->PrepareSome(other, 30000), AudioDevice::Preparation::Done);
    EXPECT_TRUE(device->IsPlaying(effect));

    // A clip at a rate the fast road does not take is prepared whole at once; a bad one fails.
    EXPECT_EQ(device->PrepareSome(Long("Odd", 32000), 1000), AudioDevice::Preparation::Done);
    EXPECT_TRUE(device->IsPrepared("Odd"));
    EXPECT_EQ(device->PrepareSome(AudioClip(), 1000), AudioDevice::Preparation::Failed);
}

TEST(SdlAudioDevice, OnlyOneOpensAtATime) {
    AudioDriverEnv env("dummy");
    std::string why;
    auto first = SdlAudioDevice::Open(&why);
    ASSERT_TRUE(first) << why;
    // The refused Open returns null and must leave the first device's hold in place.
    EXPECT_FALSE(SdlAudioDevice::Open(&why));
    EXPECT_NE(why.find("already open"), std::string::npos) << why;
    first.reset();
    EXPECT_TRUE(SdlAudioDevice::Open(&why)) << why;  // and the mixer reopens after a close
}

TEST(SdlAudioDevice, WithoutSoundFallsBackToSilentWithAWarning) {
    AudioDriverEnv env("no-such-driver");
    std::vector<std::string> warnings;
    // The listener captures a local vector by reference and copies the line, since a string_view
    // need not outlive the call.
    Log::SetListener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    std::unique_ptr<AudioDevice> device = SdlAudioDevice::OpenOrSilent();
    // Removed before the first ASSERT, which may return early and would leave the listener
    // pointing at a dead vector.
    Log::SetListener({});
    ASSERT_TRUE(device);
    EXPECT_EQ(device->Kind(), "silent");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("runs silent"), std::string::npos) << warnings[0];
}

}  // namespace
}  // namespace engine
