/*
 * Builds tunes from note lists, measures them and turns them into clips. ParseNotes yields notes
 * for a caller to put in a part, AddPart collects the parts, and the length methods go from beats
 * to seconds to frames. Render gives a copy of the tune to a TuneRender and runs it to the end, so
 * whole and sliced rendering share one path. Lengths, renders and fingerprints reflect the parts
 * present at the call, so parts are added first.
 */
#include "engine/audio/sequencer.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/audio/clip_cache.hpp"
#include "engine/audio/tune_render.hpp"

namespace engine {

// The lower bound keeps SecondsPerBeat from dividing by zero; a rate of 0 or less falls back to
// the synth's default.
Sequencer::Sequencer(float beatsPerMinute, int sampleRate)
    : bpm_(std::max(1.f, beatsPerMinute)), sampleRate_(sampleRate > 0 ? sampleRate : Synth::SAMPLE_RATE) {}

void Sequencer::AddPart(SequencerPart part) {
    parts_.push_back(std::move(part));
}

// Rests count like notes, and negative beats count as 0 just as in TuneRender::Step, so the
// measured length agrees with where the notes are placed.
double Sequencer::LengthBeats() const {
    double longest = 0;
    for (const SequencerPart& part : parts_) {
        double beats = 0;
        for (const Note& n : part.notes) beats += std::max(0.f, n.beats);
        longest = std::max(longest, beats);
    }
    return longest;
}

double Sequencer::LengthSeconds() const {
    return LengthBeats() * SecondsPerBeat();
}

// Four beats at 120 a minute last 2 seconds, which is 88200 frames at a rate of 44100.
size_t Sequencer::LengthFrames() const {
    return size_t(std::llround(LengthSeconds() * sampleRate_));
}

AudioClip Sequencer::Render(std::string name, bool loop, float level) const {
    TuneRender render(*this, std::move(name), loop, level);
    // With this budget a single Step runs through all the notes and finishes the clip; Take would
    // give an empty clip before that.
    render.Step(SIZE_MAX);
    return render.Take();
}

namespace {
bool ParseNumber(const std::string& text, float& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    // The whole text must be used up, so "1x" fails, and "1e40" overflows to infinity and fails
    // too; out is written only on success.
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// "C4", "F#3", "Bb2" -> MIDI number; -1 when it is not a note name.
int ParsePitch(const std::string& text) {
    // Semitones above C. A and B are the highest because an octave starts at C.
    static const int OFFSETS[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.size() < 2) return -1;
    const char letter = char(std::toupper(static_cast<unsigned char>(text[0])));
    if (letter < 'A' || letter > 'G') return -1;
    int semitone = OFFSETS[letter - 'A'];
    size_t i = 1;
    if (text[i] == '#' || text[i] == 'b') {
        semitone += text[i] == '#' ? 1 : -1;
        ++i;
    }
    if (i >= text.size()) return -1;
    const std::string octaveText = text.substr(i);
    if (octaveText.size() > 2) return -1;
    for (size_t k = 0; k < octaveText.size(); ++k)
        if (!std::isdigit(static_cast<unsigned char>(octaveText[k])) && !(k == 0 && octaveText[k] == '-'))
            return -1;
    const int octave = std::atoi(octaveText.c_str());
    // F#3 gives 5 + 1 = 6, then (3 + 1) * 12 + 6 = 54. C-1 is 0 and G9 is 127, the two ends of the
    // accepted range.
    const int midi = (octave + 1) * 12 + semitone;
    return midi >= 0 && midi <= 127 ? midi : -1;
}
}  // namespace

bool Sequencer::ParseNotes(std::string_view text, std::vector<Note>& out, std::string* error) {
    std::istringstream in{std::string(text)};
    // Notes gather here and reach out only after the last token has passed, which is what leaves
    // out untouched on failure. Empty text succeeds and adds nothing.
    std::vector<Note> notes;
    std::string token;
    const auto fail = [&](const std::string& why) {
        if (error) *error = "note '" + token + "': " + why;
        return false;
    };
    while (in >> token) {
        Note note;
        const size_t colon = token.find(':');
        if (colon == std::string::npos) return fail("expected NAME:BEATS, for example C4:1");
        const std::string pitchText = token.substr(0, colon);
        std::string beatsText = token.substr(colon + 1);
        const size_t at = beatsText.find('@');
        if (at != std::string::npos) {
            // The velocity is read and cut off first, because ParseNumber would reject a beats
            // text that still had its '@' part.
            if (!ParseNumber(beatsText.substr(at + 1), note.velocity) || note.velocity < 0 ||
                note.velocity > 1)
                return fail("velocity must be a number from 0 to 1");
            beatsText.resize(at);
        }
        if (!ParseNumber(beatsText, note.beats) || note.beats <= 0)
            return fail("beats must be a number above 0");
        // Rests are handled apart from names: ParsePitch signals failure with -1, the same value
        // as Note::REST, so a misspelt name could otherwise pass for a rest.
        if (pitchText == "-") {
            note.pitch = Note::REST;
        } else {
            note.pitch = ParsePitch(pitchText);
            if (note.pitch < 0) return fail("'" + pitchText + "' is not a note name such as C4, F#3 or Bb2");
        }
        notes.push_back(note);
    }
    out.insert(out.end(), notes.begin(), notes.end());
    if (error) error->clear();
    return true;
}

// Writes the settings out as text and hashes it. A setting that affects the samples must be added
// here by hand, or changed tunes would keep their old key. The clip's name is not part of the key.
uint64_t Sequencer::Fingerprint(bool loop, float level) const {
    std::string text = "v" + std::to_string(Synth::CODE_VERSION) + " " + std::to_string(sampleRate_) + " ";
    char number[64];
    auto add = [&](double v) {
        // Nine significant digits are enough to tell any two different floats apart.
        std::snprintf(number, sizeof number, "%.9g,", v);
        text += number;
    };
    add(bpm_);
    add(loop ? 1 : 0);
    add(level);
    for (const SequencerPart& p : parts_) {
        const Tone& t = p.voice;
        // The bar marks where a part begins, so moving a note from one part to the next changes
        // the text.
        text += "|";
        for (double v : {double(int(t.wave)), double(t.startHz), double(t.endHz), double(t.exponentialSweep),
                         double(t.seconds), double(t.volume), double(t.duty), double(t.lowPassHz),
                         double(t.envelope.attack), double(t.envelope.decay), double(t.envelope.sustain),
                         double(t.envelope.release), double(p.gate)})
            add(v);
        for (const Note& n : p.notes) {
            add(n.pitch);
            add(n.beats);
            add(n.velocity);
        }
    }
    return ClipCache::Mix(14695981039346656037ull, text);
}

}  // namespace engine
