#pragma once
// TuneRender: renders a Sequencer's tune a slice at a time, so that a long tune can be made over many
// frames instead of in one. Step renders whole notes until a budget of sample frames is spent; the step
// that renders the last note also wraps the tails of a looped tune and normalises, and the clip is then
// ready. The samples are the same, sample for sample, as Sequencer::Render's (which runs one to its end).
#include <cstddef>
#include <string>

#include "engine/audio/sequencer.hpp"

namespace engine {

class TuneRender {
  public:
    /// A render of tune as Sequencer::Render(name, loop, level) would make it; nothing is rendered yet.
    TuneRender(Sequencer tune, std::string name, bool loop, float level = 1);

    /// Renders notes until at least frameBudget sample frames have been rendered (always at least one
    /// note, so that every step makes progress) or the tune is done. Returns Done().
    bool Step(size_t frameBudget);
    /// Whether every note has been rendered and the clip is finished.
    bool Done() const { return done_; }
    /// Share of the notes rendered so far, 0..1.
    double Progress() const;
    /// The finished clip, moved out (an empty clip before Done, or when taken already).
    AudioClip Take();

  private:
    void Finish();

    Sequencer tune_;
    std::string name_;
    bool loop_;
    float level_;
    Synth synth_;
    std::vector<float> mix_;
    size_t part_ = 0, note_ = 0;  // the next note to render
    double beat_ = 0;             // where that note starts in its part
    size_t notesDone_ = 0, notesTotal_ = 0;
    bool done_ = false;
    AudioClip clip_;
};

}  // namespace engine
