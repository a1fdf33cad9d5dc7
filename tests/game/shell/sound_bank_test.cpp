#include "game/shell/sound_bank.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "engine/audio/synth.hpp"
#include "tests/support/temp_dir.hpp"

namespace game {
namespace {

TEST(SoundBankTest, EveryEffectIsShortAudibleAndWithinFullScale) {
    const SoundBank& bank = SoundBank::Get();
    std::set<std::string> clipNames;
    for (const auto& [field, clip] : bank.Effects()) {
        SCOPED_TRACE(field);
        ASSERT_TRUE(clip);
        ASSERT_FALSE(clip->Empty());
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_GE(clip->length(), 0.05);
        EXPECT_LE(clip->length(), 0.6);
        // Normalised below full scale with headroom, and loud enough to hear.
        EXPECT_LE(clip->Peak(), engine::Synth::DEFAULT_PEAK + 1e-4f);
        EXPECT_GE(clip->Peak(), 0.3f);
        for (size_t i = 0; i < clip->frameCount(); ++i) ASSERT_LE(std::fabs(clip->Sample(i, 0)), 1.f);
        // Starts and ends near silence, so no effect begins or stops with a click.
        EXPECT_LT(std::fabs(clip->Sample(0, 0)), 0.05f);
        EXPECT_LT(std::fabs(clip->Sample(clip->frameCount() - 1, 0)), 0.05f);
        EXPECT_TRUE(clipNames.insert(clip->name()).second)
            << "two effects share the device name " << clip->name();
    }
}

TEST(SoundBankTest, TheSoundsDifferFromOneAnother) {
    // Distinct sounds: no two effects have the same length and loudness profile.
    const auto effects = SoundBank::Get().Effects();
    for (size_t a = 0; a < effects.size(); ++a)
        for (size_t b = a + 1; b < effects.size(); ++b) {
            const auto& x = *effects[a].second;
            const auto& y = *effects[b].second;
            const bool sameLength = x.frameCount() == y.frameCount();
            bool sameSamples = sameLength;
            for (size_t i = 0; sameSamples && i < x.frameCount(); i += 97)
                sameSamples = std::fabs(x.Sample(i, 0) - y.Sample(i, 0)) < 1e-4f;
            EXPECT_FALSE(sameSamples) << effects[a].first << " sounds like " << effects[b].first;
        }
}

TEST(SoundBankTest, MusicIsAboutAMinuteAndLoopsWithoutASeam) {
    const SoundBank& bank = SoundBank::Get();
    ASSERT_TRUE(bank.music1);
    const engine::AudioClip& music = *bank.music1;
    const engine::Sequencer score = SoundBank::Music1Score();
    EXPECT_EQ(music.frameCount(), score.LengthFrames()) << "a looped render is exactly the tune's length";
    EXPECT_GE(music.length(), 50.0);
    EXPECT_LE(music.length(), 75.0);
    EXPECT_LE(music.Peak(), engine::Synth::DEFAULT_PEAK + 1e-4f);
    EXPECT_GE(music.Peak(), 0.3f);

    // The step from the last frame back to the first is no bigger than the steps inside the tune.
    float largestStep = 0;
    for (size_t i = 1; i < music.frameCount(); ++i)
        largestStep = std::max(largestStep, std::fabs(music.Sample(i, 0) - music.Sample(i - 1, 0)));
    const float seam = std::fabs(music.Sample(0, 0) - music.Sample(music.frameCount() - 1, 0));
    EXPECT_LE(seam, largestStep);

    // Every part of the score is a whole number of bars of four beats, all the same length.
    for (const engine::SequencerPart& part : score.parts()) {
        double beats = 0;
        for (const engine::Note& n : part.notes) beats += n.beats;
        EXPECT_DOUBLE_EQ(beats, score.LengthBeats());
    }
    EXPECT_DOUBLE_EQ(std::fmod(score.LengthBeats(), 4.0), 0.0);
}

// The music the game plays is made a slice a frame and kept for the whole run: in 16 bits, as the sound
// output takes it (half the memory of float samples), and sample for sample the tune the score gives.
TEST(SoundBankTest, TheMusicMadeByFramesIsTheTuneKeptInSixteenBits) {
    testsupport::TempDir cache;
    const char* before = std::getenv("XDG_CACHE_HOME");
    const std::string saved = before ? before : "";
    setenv("XDG_CACHE_HOME", cache.path().c_str(), 1);
    engine::AudioClipPtr made;
    for (int step = 0; step < 1000 && !made; ++step) made = SoundBank::StepMusic();
    if (before)
        setenv("XDG_CACHE_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CACHE_HOME");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->format(), engine::SampleFormat::Int16);
    const engine::AudioClip& whole = *SoundBank::Get().music1;
    ASSERT_EQ(made->frameCount(), whole.frameCount());
    float worst = 0;
    for (size_t i = 0; i < whole.frameCount(); ++i)
        worst = std::max(worst, std::fabs(made->Sample(i, 0) - whole.Sample(i, 0)));
    EXPECT_LE(worst, 1.f / 32767);
}

}  // namespace
}  // namespace game
