/*
 * Proves that rendering a tune in budgeted steps yields exactly the samples of a single render.
 * The same small tune is rendered whole and in steps, looped and unlooped, with budgets from one
 * note at a time to everything at once. The caller repeats Step until it returns true and only
 * then takes the clip; taking earlier gives an empty one.
 */
#include "engine/audio/tune_render.hpp"

#include <gtest/gtest.h>

#include "engine/audio/sequencer.hpp"

namespace engine {
namespace {

// Two voices, one of them noise (whose random stream runs on from note to note), with rests and tails
// that run past the end of the tune.
Sequencer SmallTune() {
    // At 240 beats a minute and 8000 Hz a beat is 2000 frames. Both parts last 4 beats, so the
    // tune is 8000 frames before tails.
    Sequencer tune(240, 8000);
    SequencerPart lead;
    lead.voice = MakeTone(Waveform::Square, 440, 0.1f, {0.002f, 0.05f, 0.5f, 0.3f}, 0.6f);
    lead.voice.lowPassHz = 1500;
    EXPECT_TRUE(Sequencer::ParseNotes("C5:1 E5:0.5 -:0.5 G5:1@0.7 C6:1", lead.notes, nullptr));
    tune.AddPart(lead);
    SequencerPart hiss;
    hiss.voice = MakeTone(Waveform::Noise, 0, 0.05f, {0.001f, 0.02f, 0.3f, 0.4f}, 0.3f);
    EXPECT_TRUE(Sequencer::ParseNotes("C4:2 C4:1 C4:1", hiss.notes, nullptr));
    tune.AddPart(hiss);
    return tune;
}

TEST(TuneRender, SlicesMakeTheSameSamplesAsOneRender) {
    for (const bool loop : {true, false}) {
        const AudioClip whole = SmallTune().Render("Tune", loop, 0.8f);
        ASSERT_FALSE(whole.Empty());
        for (const size_t budget : {size_t(1), size_t(900), size_t(100000)}) {
            SCOPED_TRACE("loop " + std::to_string(loop) + ", budget " + std::to_string(budget));
            TuneRender render(SmallTune(), "Tune", loop, 0.8f);
            int steps = 0;
            double progress = 0;
            while (!render.Step(budget)) {
                ++steps;
                ASSERT_GT(render.Progress(), progress) << "every step renders at least one note";
                progress = render.Progress();
                EXPECT_TRUE(render.Take().Empty()) << "nothing to take before the last note";
                ASSERT_LT(steps, 100);
            }
            EXPECT_DOUBLE_EQ(render.Progress(), 1.0);
            // The budget is checked between notes, so even 1 renders a whole note. The rest counts
            // too: 5 entries in the lead and 3 in the hiss make 8, of which 7 steps return false.
            if (budget == 1) {
                EXPECT_EQ(steps, 7) << "one note a step: 8 notes, the eighth finishes";
            } else if (budget == 100000) {
                EXPECT_EQ(steps, 0) << "a budget past the whole tune renders it in one step";
            }
            const AudioClip sliced = render.Take();
            EXPECT_EQ(sliced.name(), "Tune");
            ASSERT_EQ(sliced.frameCount(), whole.frameCount());
            // Exact equality needs the steps to visit notes in the order of the whole render,
            // because the noise draws from one running stream.
            for (size_t i = 0; i < whole.frameCount(); ++i)
                ASSERT_EQ(sliced.Sample(i, 0), whole.Sample(i, 0)) << "frame " << i;
            EXPECT_TRUE(render.Step(budget)) << "a finished render stays finished";
        }
    }
}

TEST(TuneRender, ATuneWithoutNotesFinishesEmpty) {
    // With nothing to render, the first step must already report the end, or a caller's loop would
    // never finish.
    TuneRender render(Sequencer(120), "Silence", true);
    EXPECT_TRUE(render.Step(1000));
    EXPECT_TRUE(render.Take().Empty());
}

}  // namespace
}  // namespace engine
