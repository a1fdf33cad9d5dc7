/*
 * Renders a tune note by note into one shared mix, part after part. The cursor made of part_,
 * note_ and beat_ survives between Step calls, so each call resumes where the last one stopped.
 * Once the cursor passes the last part, Finish turns the mix into the clip, which Take then hands
 * over.
 */
#include "engine/audio/tune_render.hpp"

#include <algorithm>

namespace engine {

// tune_ is declared first, so it is already in place when the rate and length are read from it.
// Starting the mix at full length keeps a closing rest in the clip.
TuneRender::TuneRender(Sequencer tune, std::string name, bool loop, float level)
    : tune_(std::move(tune)),
      name_(std::move(name)),
      loop_(loop),
      level_(level),
      synth_(tune_.sampleRate(), 7),
      mix_(tune_.LengthFrames(), 0.f) {
    for (const SequencerPart& part : tune_.parts()) notesTotal_ += part.notes.size();
}

double TuneRender::Progress() const {
    if (done_ || notesTotal_ == 0) return done_ ? 1.0 : 0.0;
    return double(notesDone_) / double(notesTotal_);
}

bool TuneRender::Step(size_t frameBudget) {
    if (done_) return true;
    const std::vector<SequencerPart>& parts = tune_.parts();
    const float secondsPerBeat = tune_.SecondsPerBeat();
    size_t rendered = 0;
    bool first = true;
    // Rests leave first set, so even a budget of 0 gets as far as one sounding note or the end of
    // the tune.
    while (part_ < parts.size() && (first || rendered < frameBudget)) {
        const SequencerPart& part = parts[part_];
        if (note_ >= part.notes.size()) {
            ++part_;
            note_ = 0;
            beat_ = 0;
            continue;
        }
        const Note& n = part.notes[note_];
        const float beats = std::max(0.f, n.beats);
        if (n.pitch != Note::REST && beats > 0) {
            Tone tone = part.voice;
            tone.startHz = Synth::NoteHz(n.pitch);
            tone.endHz = 0;
            // One beat at 120 a minute with a gate of 0.9 is held for 0.45 seconds, while the next
            // note still starts after the full 0.5.
            tone.seconds = beats * secondsPerBeat * std::clamp(part.gate, 0.05f, 1.f);
            const std::vector<float> samples = synth_.Render(tone);
            synth_.Mix(mix_, samples, float(beat_ * secondsPerBeat), std::clamp(n.velocity, 0.f, 1.f));
            rendered += samples.size();
            first = false;
        }
        beat_ += beats;
        ++note_;
        ++notesDone_;
    }
    if (part_ >= parts.size()) Finish();
    return done_;
}

void TuneRender::Finish() {
    const size_t frames = tune_.LengthFrames();
    if (loop_ && frames > 0 && mix_.size() > frames) {
        // The remainder lets a tail longer than the loop wrap more than once: with 100 frames,
        // index 250 lands on 50.
        for (size_t i = frames; i < mix_.size(); ++i) mix_[i % frames] += mix_[i];
        mix_.resize(frames);
    }
    // Name and mix are moved away here, so this must run just once; done_ makes later Steps return
    // early.
    clip_ = synth_.ToClip(std::move(name_), std::move(mix_), level_);
    mix_ = {};
    done_ = true;
}

AudioClip TuneRender::Take() {
    return std::move(clip_);
}

}  // namespace engine
