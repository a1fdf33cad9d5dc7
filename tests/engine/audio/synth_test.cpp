/*
 * Checks generated sound by measuring the samples instead of comparing them with stored ones: zero
 * crossings give the pitch, the largest magnitude gives the level, and differences between
 * neighbours show clicks or filtering. Tones are rendered to float buffers, mixed, and normalised
 * into clips. Note lists are parsed into parts, which a sequencer lays out in beats and renders
 * either as a loop or with its last release ringing on. The final test covers how clips clean up
 * out-of-range samples and refuse impossible shapes.
 */
#include "engine/audio/synth.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/sequencer.hpp"

namespace engine {
namespace {

// Counts changes between neighbours inside [from, to), with the end cut to the buffer. Zero counts
// as positive, so 0.5, 0, -0.5 is one change and not two. A wave crosses zero twice a cycle, so
// the count over one second is twice its frequency.
int SignChanges(const std::vector<float>& s, size_t from, size_t to) {
    int changes = 0;
    for (size_t i = from + 1; i < to && i < s.size(); ++i)
        if ((s[i - 1] < 0) != (s[i] < 0)) ++changes;
    return changes;
}

// An empty buffer gives 0, the same as silence.
float Peak(const std::vector<float>& s) {
    float p = 0;
    for (float x : s) p = std::max(p, std::fabs(x));
    return p;
}

// The envelope is attack, decay, sustain, release. Full sustain with no decay holds the tone at
// its volume after the 5 ms attack, so pitch and peak can be measured without the envelope bending
// them.
Tone Steady(Waveform wave, float hz, float seconds) {
    Tone t;
    t.wave = wave;
    t.startHz = hz;
    t.seconds = seconds;
    t.envelope = Envelope{0.005f, 0.f, 1.f, 0.02f};
    return t;
}

TEST(Synth, SineAt440HzHasItsPitchAndPeak) {
    Synth synth;
    Tone tone = Steady(Waveform::Sine, 440, 1.f);
    tone.volume = 0.7f;
    const std::vector<float> s = synth.Render(tone);
    // The buffer covers the release as well as the held second, and a partly filled last sample is
    // rounded up.
    EXPECT_EQ(s.size(), size_t(std::ceil(Synth::Length(tone) * Synth::SAMPLE_RATE)));
    // Two zero crossings a cycle over the one held second.
    EXPECT_NEAR(SignChanges(s, 0, Synth::SAMPLE_RATE), 880, 2);
    // The small allowance is for float rounding; the lower bound shows that the sine really
    // reaches its volume.
    EXPECT_LE(Peak(s), 0.7f + 1e-6f);
    EXPECT_GE(Peak(s), 0.69f);
}

TEST(Synth, EveryWaveformKeepsItsPitchAndRange) {
    struct Case {
        Waveform wave;
        const char* name;
    };
    const Case cases[] = {{Waveform::Sine, "sine"},
                          {Waveform::Triangle, "triangle"},
                          {Waveform::Square, "square"},
                          {Waveform::Saw, "saw"}};
    // 220 Hz for one second gives 440 crossings whatever the shape, since these four waves change
    // sign twice a cycle. The margin of 3 covers the ends of the window.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Synth synth;
        const std::vector<float> s = synth.Render(Steady(c.wave, 220, 1.f));
        EXPECT_NEAR(SignChanges(s, 0, Synth::SAMPLE_RATE), 440, 3);
        EXPECT_LE(Peak(s), 1.f);
        EXPECT_GE(Peak(s), 0.95f);
    }
}

TEST(Synth, NoiseIsRepeatableForASeedAndCentred) {
    Tone white = Steady(Waveform::Noise, 0, 0.5f);
    // Separate synths with equal seeds must match sample for sample, so the noise may depend on
    // nothing but the seed and the tone.
    Synth a(Synth::SAMPLE_RATE, 42), b(Synth::SAMPLE_RATE, 42), c(Synth::SAMPLE_RATE, 43);
    const std::vector<float> sa = a.Render(white), sb = b.Render(white), sc = c.Render(white);
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
    double sum = 0;
    for (float x : sa) sum += x;
    // An average close to 0 shows that the noise has no constant offset.
    EXPECT_NEAR(sum / double(sa.size()), 0.0, 0.02);
    EXPECT_LE(Peak(sa), 1.f);
    EXPECT_GE(Peak(sa), 0.9f);

    // Pitched noise holds each random value for a cycle of its rate.
    Tone held = Steady(Waveform::Noise, 100, 0.5f);
    const std::vector<float> sh = a.Render(held);
    int steps = 0;
    // The 0.05 threshold ignores the small sample-to-sample changes of the attack ramp and counts
    // only jumps to a new random value.
    for (size_t i = 1; i < size_t(Synth::SAMPLE_RATE / 4); ++i)
        if (sh[i] != sh[i - 1] && std::fabs(sh[i] - sh[i - 1]) > 0.05f) ++steps;
    EXPECT_LT(steps, 40);  // about 25 new values in a quarter second, far from one per sample
}

TEST(Synth, EnvelopesStartAndEndInSilence) {
    struct Case {
        Envelope envelope;
        float gate;
        const char* name;
    };
    // The second case has no ramps, yet its level must still reach 0 without a jump at note-off,
    // so the envelope has to supply a short release itself. The third lets go at 0.1 s, a fifth of
    // the way into a 0.5 s attack, so its release must start from that partial level and not from
    // the 0.6 sustain.
    const Case cases[] = {
        {Envelope{}, 0.3f, "default"},
        {Envelope{0.f, 0.f, 1.f, 0.f}, 0.2f, "no ramps asked for"},
        {Envelope{0.5f, 0.1f, 0.6f, 0.2f}, 0.1f, "released during the attack"},
        {Envelope{0.01f, 0.3f, 0.f, 0.1f}, 0.5f, "decays to nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Envelope& e = c.envelope;
        EXPECT_EQ(e.LevelAt(0, c.gate), 0.f);
        EXPECT_EQ(e.LevelAt(e.Length(c.gate), c.gate), 0.f);
        // No step at note-off: the release starts where the note had got to.
        EXPECT_NEAR(e.LevelAt(c.gate - 1e-6f, c.gate), e.LevelAt(c.gate + 1e-6f, c.gate), 0.01f);
        for (float t = 0; t < e.Length(c.gate); t += 0.001f) {
            EXPECT_GE(e.LevelAt(t, c.gate), 0.f);
            EXPECT_LE(e.LevelAt(t, c.gate), 1.f);
        }
        Synth synth;
        // A square has no quiet stretches of its own, so the first and last samples show what the
        // envelope does at the edges.
        Tone tone = Steady(Waveform::Square, 330, c.gate);
        tone.envelope = e;
        const std::vector<float> s = synth.Render(tone);
        ASSERT_FALSE(s.empty());
        EXPECT_LT(std::fabs(s.front()), 0.01f);
        // The last sample may fall just before the level reaches 0, hence the wider margin than at
        // the front.
        EXPECT_LT(std::fabs(s.back()), 0.05f);
    }
}

TEST(Synth, SweepRisesInPitch) {
    Synth synth;
    Tone tone = Steady(Waveform::Sine, 200, 1.f);
    tone.endHz = 800;
    const std::vector<float> s = synth.Render(tone);
    // The two windows are the first and last tenth of the held second, so the late one ends before
    // the release.
    const size_t tenth = Synth::SAMPLE_RATE / 10;
    const int early = SignChanges(s, 0, tenth);
    const int late = SignChanges(s, 9 * tenth, 10 * tenth);
    // Both rates fit a sweep by equal ratios: 200 * 4^0.05 is about 214 and 200 * 4^0.95 about
    // 746. That gives roughly 43 crossings early and 149 late.
    EXPECT_NEAR(early, 2 * 0.1 * 215, 8);  // about 215 Hz on average over the first tenth
    EXPECT_NEAR(late, 2 * 0.1 * 747, 10);  // about 747 Hz over the last
}

TEST(Synth, LowPassSoftensASquare) {
    Synth synth;
    Tone bright = Steady(Waveform::Square, 220, 0.3f);
    Tone soft = bright;
    soft.lowPassHz = 600;
    // The largest jump between neighbours measures sharpness. An unfiltered square leaps from -1
    // to 1, a step of about 2, while the filter spreads that edge over many samples.
    const auto largestStep = [](const std::vector<float>& s) {
        float step = 0;
        for (size_t i = 1; i < s.size(); ++i) step = std::max(step, std::fabs(s[i] - s[i - 1]));
        return step;
    };
    EXPECT_GT(largestStep(synth.Render(bright)), 1.5f);
    EXPECT_LT(largestStep(synth.Render(soft)), 0.2f);
}

TEST(Synth, MixingThenClippingIsPreventedByNormalising) {
    Synth synth;
    std::vector<float> mix;
    const std::vector<float> a = synth.Render(Steady(Waveform::Square, 220, 0.2f));
    // Mixing into an empty buffer grows it to fit, and the second mix at the same start adds on
    // top, which doubles the peak.
    synth.Mix(mix, a, 0.f);
    synth.Mix(mix, a, 0.f);
    // Starting at half a second leaves a gap after the first copies, which the growth must fill
    // with zeros.
    synth.Mix(mix, a, 0.5f, 0.5f);
    EXPECT_GT(Peak(mix), 1.5f);  // two full squares together overshoot
    EXPECT_EQ(mix.size(), size_t(Synth::SAMPLE_RATE / 2) + a.size());
    for (size_t i = a.size(); i < size_t(Synth::SAMPLE_RATE / 2); ++i) ASSERT_EQ(mix[i], 0.f);

    // Scaling to a target peak brings the overshoot into range without flattening it. The same mix
    // feeds both clips, so their peaks differ only by the 0.5 argument.
    const AudioClip loud = synth.ToClip("Loud", mix);
    const AudioClip quiet = synth.ToClip("Quiet", mix, 0.5f);
    EXPECT_NEAR(loud.Peak(), Synth::DEFAULT_PEAK, 1e-5f);
    EXPECT_NEAR(quiet.Peak(), Synth::DEFAULT_PEAK / 2, 1e-5f);
    EXPECT_EQ(loud.name(), "Loud");
    EXPECT_EQ(loud.channels(), 1);
    EXPECT_EQ(loud.frameCount(), mix.size());

    // Silence has a peak of 0, and dividing by it would turn the buffer into NaN.
    std::vector<float> silence(100, 0.f);
    Synth::Normalise(silence);
    EXPECT_EQ(Peak(silence), 0.f);
}

TEST(Synth, NoteNumbersMapToPitch) {
    EXPECT_FLOAT_EQ(Synth::NoteHz(69), 440.f);
    EXPECT_FLOAT_EQ(Synth::NoteHz(81), 880.f);
    // Twelve steps double the frequency, so note 60 is nine below A: 440 * 2^(-9/12) = 261.63.
    EXPECT_NEAR(Synth::NoteHz(60), 261.63f, 0.01f);
}

// Uses EXPECT because gtest's ASSERT macros can only return from void functions. A bad list is
// reported here and the part still comes back.
SequencerPart Part(Waveform wave, const char* notes) {
    SequencerPart part;
    part.voice.wave = wave;
    std::string error;
    EXPECT_TRUE(Sequencer::ParseNotes(notes, part.notes, &error)) << error;
    return part;
}

TEST(Sequencer, LengthComesFromTheLongestPart) {
    Sequencer tune(120);
    tune.AddPart(Part(Waveform::Triangle, "C4:1 E4:0.5 G4:2 -:0.5"));  // 4 beats
    SequencerPart bass = Part(Waveform::Sine, "C3:2 G2:4");            // 6 beats
    bass.gate = 1.f;
    tune.AddPart(bass);
    // At 120 beats a minute a beat lasts half a second, so the 6 beats of the longer part make 3
    // seconds.
    EXPECT_DOUBLE_EQ(tune.LengthBeats(), 6.0);
    EXPECT_DOUBLE_EQ(tune.LengthSeconds(), 3.0);
    EXPECT_EQ(tune.LengthFrames(), size_t(3 * Synth::SAMPLE_RATE));

    const AudioClip looped = tune.Render("Tune", true);
    const AudioClip once = tune.Render("Tune", false);
    EXPECT_EQ(looped.frameCount(), tune.LengthFrames());
    EXPECT_GT(once.frameCount(), tune.LengthFrames());  // the last release rings on
    for (const AudioClip* clip : {&looped, &once}) {
        EXPECT_LE(clip->Peak(), Synth::DEFAULT_PEAK + 1e-5f);
        EXPECT_GT(clip->Peak(), 0.5f);
        for (float s : clip->floatSamples()) ASSERT_TRUE(s >= -1.f && s <= 1.f);
    }
}

TEST(Sequencer, LoopedTuneWrapsItsTailToTheStart) {
    Sequencer tune(60);
    SequencerPart part = Part(Waveform::Sine, "-:1 A4:1");
    part.gate = 1.f;  // held right up to the loop point
    // One beat is one second here. The note fills the second from 1 to 2, and its 0.25 s release
    // falls past the end, so a loop must add it to frames 0 to 0.25 s.
    part.voice.envelope = Envelope{0.01f, 0.f, 1.f, 0.25f};
    tune.AddPart(part);
    const AudioClip looped = tune.Render("Loop", true);
    const AudioClip once = tune.Render("Once", false);
    const size_t n = looped.frameCount();
    ASSERT_EQ(n, size_t(2 * Synth::SAMPLE_RATE));

    // Across the seam the wave carries on instead of jumping to silence.
    EXPECT_GT(std::fabs(looped.Sample(n - 1, 0)), 0.f);
    // A difference below 0.1 allows for the sine's own movement from one sample to the next.
    EXPECT_LT(std::fabs(looped.Sample(0, 0) - looped.Sample(n - 1, 0)), 0.1f);
    // The opening rest holds the wrapped release, then silence; unlooped it is silent throughout.
    float tail = 0, after = 0, unlooped = 0;
    // The windows stop at 0.2 s and start again at 0.3 s to keep clear of the release's end at
    // 0.25 s.
    for (size_t i = 0; i < size_t(0.2 * Synth::SAMPLE_RATE); ++i)
        tail = std::max(tail, std::fabs(looped.Sample(i, 0)));
    for (size_t i = size_t(0.3 * Synth::SAMPLE_RATE); i < size_t(Synth::SAMPLE_RATE); ++i)
        after = std::max(after, std::fabs(looped.Sample(i, 0)));
    for (size_t i = 0; i < size_t(Synth::SAMPLE_RATE); ++i)
        unlooped = std::max(unlooped, std::fabs(once.Sample(i, 0)));
    EXPECT_GT(tail, 0.3f);
    EXPECT_EQ(after, 0.f);
    EXPECT_EQ(unlooped, 0.f);
}

TEST(Sequencer, ParsesNoteLists) {
    std::vector<Note> notes;
    std::string error;
    ASSERT_TRUE(Sequencer::ParseNotes("C4:1  A4:0.5\nF#3:2@0.6 Bb2:1 -:1.5 c5:1", notes, &error)) << error;
    // C4 is 60 and an octave is 12, so F#3 is 48 + 6 = 54 and Bb2 is 47 - 1 = 46. Lower-case
    // letters are accepted, and a newline separates notes as a space does.
    const int pitches[] = {60, 69, 54, 46, Note::REST, 72};
    const float beats[] = {1, 0.5f, 2, 1, 1.5f, 1};
    ASSERT_EQ(notes.size(), 6u);
    for (size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(notes[i].pitch, pitches[i]) << i;
        EXPECT_FLOAT_EQ(notes[i].beats, beats[i]) << i;
    }
    // A note without an @ part gets full velocity.
    EXPECT_FLOAT_EQ(notes[2].velocity, 0.6f);
    EXPECT_FLOAT_EQ(notes[0].velocity, 1.f);
}

TEST(Sequencer, RefusesBadNotesAndKeepsWhatItHad) {
    const char* bad[] = {"H4:1", "C4", "C4:0", "C4:-1", "C4:x", "C4:1@2", "C:1", "C#:1", "C4:1@", "C99:1"};
    for (const char* token : bad) {
        SCOPED_TRACE(token);
        // The two notes already in the list must survive, so parsing may not write to the output
        // until the whole text has been accepted. The good E4:1 in front of the bad token would
        // expose a partial write.
        std::vector<Note> notes(2);
        std::string error;
        EXPECT_FALSE(Sequencer::ParseNotes(std::string("E4:1 ") + token + " G4:1", notes, &error));
        EXPECT_EQ(notes.size(), 2u);
        EXPECT_NE(error.find(token), std::string::npos) << error;
    }
}

TEST(AudioClip, KeepsSamplesInRangeAndRefusesBadShapes) {
    const AudioClip clip = AudioClip::FromFloat("Odd", 8000, 1, {0.5f, 2.f, -3.f, NAN, INFINITY});
    ASSERT_EQ(clip.frameCount(), 5u);
    // Finite values are clamped to the range -1 to 1, while NaN and infinity become 0 so that they
    // cannot spread through later mixing.
    const float expected[] = {0.5f, 1.f, -1.f, 0.f, 0.f};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(clip.Sample(i, 0), expected[i]) << i;
    EXPECT_DOUBLE_EQ(clip.length(), 5.0 / 8000);

    const AudioClip stereo = AudioClip::FromInt16("Stereo", 22050, 2, {32767, -32768, 0, 16384});
    EXPECT_EQ(stereo.frameCount(), 2u);
    // Both ends must be exact, and one divisor alone cannot do that: -32768 / 32767 goes slightly
    // beyond -1 and needs a clamp.
    EXPECT_EQ(stereo.Sample(0, 0), 1.f);
    EXPECT_EQ(stereo.Sample(0, 1), -1.f);
    EXPECT_NEAR(stereo.Sample(1, 1), 0.5f, 1e-4f);
    EXPECT_EQ(stereo.Peak(), 1.f);

    struct Bad {
        int rate, channels;
        size_t samples;
    };
    // In turn: no channels, too many channels, a zero rate, a negative rate, and 5 samples that do
    // not divide into stereo frames. The result is an empty clip, not an exception.
    const Bad bads[] = {{44100, 0, 4}, {44100, 3, 6}, {0, 1, 4}, {-1, 1, 4}, {44100, 2, 5}};
    for (const Bad& b : bads) {
        SCOPED_TRACE(std::to_string(b.rate) + "/" + std::to_string(b.channels) + "/" +
                     std::to_string(b.samples));
        EXPECT_TRUE(AudioClip::FromFloat("Bad", b.rate, b.channels, std::vector<float>(b.samples)).Empty());
        EXPECT_TRUE(AudioClip::FromInt16("Bad", b.rate, b.channels, std::vector<int16_t>(b.samples)).Empty());
    }
}

}  // namespace
}  // namespace engine
