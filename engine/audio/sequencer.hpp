#pragma once
// Sequencer: tunes written as note lists. Each part is one voice whose notes play one after another;
// the parts play together from the start. A tune rendered for looping wraps the release tails past its
// end round to its start, so the loop has no seam.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/synth.hpp"

namespace engine {

struct Note {
    static constexpr int REST = -1;
    int pitch = REST;    // MIDI note number (60 is middle C), or REST
    float beats = 1;     // time until the next note of the part
    float velocity = 1;  // loudness of this note, 0..1
};

struct SequencerPart {
    Tone voice;         // wave, envelope, duty, filter and volume; its pitch and length come from the notes
    float gate = 0.9f;  // fraction of each note's beats that it is held, so that repeated notes separate
    std::vector<Note> notes;
};

class Sequencer {
  public:
    /// A tune at beatsPerMinute (clamped to at least 1) rendered at sampleRate.
    explicit Sequencer(float beatsPerMinute, int sampleRate = Synth::SAMPLE_RATE);
    /// Adds a part; it starts at beat 0 with the others.
    void AddPart(SequencerPart part);
    const std::vector<SequencerPart>& parts() const { return parts_; }
    /// Frames a second it renders at.
    int sampleRate() const { return sampleRate_; }

    float SecondsPerBeat() const { return 60.f / bpm_; }
    /// Beats of the longest part.
    double LengthBeats() const;
    /// Seconds of the tune: the longest part's beats, without any trailing release.
    double LengthSeconds() const;
    /// Frames of the rendered clip when looped (rounded to the nearest frame).
    size_t LengthFrames() const;
    /// Renders every part into one mono clip normalised like Synth::ToClip. With loop the clip is
    /// exactly LengthFrames long and tails wrap to the start; without, it runs on until the last
    /// release has faded. TuneRender makes the same clip a slice at a time.
    AudioClip Render(std::string name, bool loop, float level = 1) const;
    /// A key for what Render(name, loop, level) makes: every part, note and voice setting, the rate and
    /// the synthesis code's version. Two tunes with the same key render the same samples.
    uint64_t Fingerprint(bool loop, float level) const;

    /// Reads a note list such as "C4:1 E4:0.5 -:1 F#3:2@0.6": a note name with its octave (or '-' for a
    /// rest), ':' and its beats, and an optional '@' velocity. Notes are appended to out; on a bad token
    /// nothing is appended, false is returned and error says which token and why.
    static bool ParseNotes(std::string_view text, std::vector<Note>& out, std::string* error);

  private:
    float bpm_;
    int sampleRate_;
    std::vector<SequencerPart> parts_;
};

}  // namespace engine
