#include "game/shell/sound_bank.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/audio/clip_cache.hpp"
#include "engine/audio/synth.hpp"
#include "engine/audio/tune_render.hpp"
#include "engine/core/log.hpp"

namespace game {
namespace {
using engine::AudioClip;
using engine::AudioClipPtr;
using engine::Envelope;
using engine::MakeTone;
using engine::Synth;
using engine::Tone;
using engine::Waveform;

// A struck bell: instant attack, a quick fall to a low level, a ringing release.
Envelope Bell(float decay, float release) {
    return Envelope{0.002f, decay, 0.2f, release};
}

AudioClipPtr Share(AudioClip clip) {
    return std::make_shared<const AudioClip>(std::move(clip));
}

// The minute of music is kept in 16 bits, as the sound output takes it: half the memory of its float
// samples, for as long as the game runs.
AudioClip As16Bit(AudioClip clip) {
    if (clip.format() != engine::SampleFormat::Float32 || clip.Empty()) return clip;
    const std::vector<float>& in = clip.floatSamples();
    std::vector<int16_t> out(in.size());
    for (size_t i = 0; i < in.size(); ++i) out[i] = int16_t(std::lround(std::clamp(in[i], -1.f, 1.f) * 32767.f));
    return AudioClip::FromInt16(clip.name(), clip.sampleRate(), clip.channels(), std::move(out));
}

// Wood on wood: a low knock that drops in pitch, a muffled scrape and a tiny click on top.
AudioClipPtr MoveTile(Synth& synth) {
    std::vector<float> out;
    Tone knock = MakeTone(Waveform::Triangle, 190, 0.03f, {0.001f, 0.025f, 0.3f, 0.06f});
    knock.endHz = 120;
    synth.Mix(out, synth.Render(knock), 0);
    Tone scrape = MakeTone(Waveform::Noise, 0, 0.035f, {0.004f, 0.02f, 0.4f, 0.03f}, 0.35f);
    scrape.lowPassHz = 1400;
    synth.Mix(out, synth.Render(scrape), 0);
    Tone tick = MakeTone(Waveform::Noise, 0, 0.004f, {0.001f, 0.f, 1.f, 0.006f}, 0.25f);
    tick.lowPassHz = 5000;
    synth.Mix(out, synth.Render(tick), 0.045f);
    return Share(synth.ToClip("MoveTile", std::move(out), 0.7f));
}

// Three sine bells of a major chord, struck one after another, with a faint octave over the last.
AudioClipPtr PathCompleted(Synth& synth) {
    std::vector<float> out;
    const int notes[] = {76, 80, 83};  // E5 G#5 B5
    for (int i = 0; i < 3; ++i)
        synth.Mix(out,
                  synth.Render(MakeTone(Waveform::Sine, Synth::NoteHz(notes[i]), 0.1f, Bell(0.08f, 0.3f))),
                  0.07f * float(i));
    synth.Mix(out, synth.Render(MakeTone(Waveform::Sine, Synth::NoteHz(88), 0.08f, Bell(0.06f, 0.25f))),
              0.14f, 0.3f);
    return Share(synth.ToClip("PathCompleted", std::move(out), 0.75f));
}

// C E G up to a held high C, on a softened square with a triangle underneath for body.
AudioClipPtr Goal(Synth& synth) {
    std::vector<float> out;
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        const float held = last ? 0.2f : 0.06f;
        const Envelope env{0.004f, 0.05f, 0.6f, last ? 0.15f : 0.05f};
        Tone lead = MakeTone(Waveform::Square, Synth::NoteHz(notes[i]), held, env, 0.5f);
        lead.lowPassHz = 2800;
        lead.duty = 0.3f;
        const float at = 0.075f * float(i);
        synth.Mix(out, synth.Render(lead), at);
        synth.Mix(out, synth.Render(MakeTone(Waveform::Triangle, Synth::NoteHz(notes[i] - 12), held, env)),
                  at, 0.6f);
    }
    return Share(synth.ToClip("Goal", std::move(out), 0.85f));
}

// A soft burst of air, then a sine that swoops up as the ghost is caught.
AudioClipPtr Score(Synth& synth) {
    std::vector<float> out;
    Tone pop = MakeTone(Waveform::Noise, 0, 0.012f, {0.001f, 0.01f, 0.2f, 0.02f}, 0.6f);
    pop.lowPassHz = 2500;
    synth.Mix(out, synth.Render(pop), 0);
    Tone sweep = MakeTone(Waveform::Sine, 320, 0.16f, {0.01f, 0.06f, 0.7f, 0.07f});
    sweep.endHz = 1250;
    synth.Mix(out, synth.Render(sweep), 0.01f);
    Tone body = MakeTone(Waveform::Triangle, 160, 0.16f, {0.01f, 0.06f, 0.5f, 0.07f}, 0.4f);
    body.endHz = 625;
    synth.Mix(out, synth.Render(body), 0.01f);
    return Share(synth.ToClip("Score", std::move(out), 0.75f));
}

// High pings scattered over a quarter second, like glitter catching the light.
AudioClipPtr Hint(Synth& synth) {
    std::vector<float> out;
    const int notes[] = {91, 96, 88, 100, 93};  // G6 C7 E6 E7 A6
    for (int i = 0; i < 5; ++i)
        synth.Mix(out,
                  synth.Render(MakeTone(Waveform::Sine, Synth::NoteHz(notes[i]), 0.02f, Bell(0.03f, 0.12f))),
                  0.045f * float(i), i % 2 ? 0.6f : 1.f);
    return Share(synth.ToClip("Hint", std::move(out), 0.6f));
}

// A short, rounded tick, quiet enough to hear on every button.
AudioClipPtr Click(Synth& synth) {
    std::vector<float> out;
    Tone tick = MakeTone(Waveform::Sine, 1400, 0.012f, {0.001f, 0.01f, 0.3f, 0.045f});
    tick.endHz = 900;
    synth.Mix(out, synth.Render(tick), 0);
    Tone air = MakeTone(Waveform::Noise, 0, 0.005f, {0.001f, 0.f, 1.f, 0.01f}, 0.15f);
    air.lowPassHz = 3000;
    synth.Mix(out, synth.Render(air), 0);
    return Share(synth.ToClip("Click", std::move(out), 0.5f));
}

// The classic coin: a short blip and a longer one a fourth above.
AudioClipPtr Coin(Synth& synth) {
    std::vector<float> out;
    Tone first = MakeTone(Waveform::Square, Synth::NoteHz(83), 0.05f, {0.002f, 0.02f, 0.7f, 0.02f}, 0.6f);
    first.lowPassHz = 3500;
    synth.Mix(out, synth.Render(first), 0);
    Tone second = MakeTone(Waveform::Square, Synth::NoteHz(88), 0.12f, {0.002f, 0.06f, 0.5f, 0.12f}, 0.6f);
    second.lowPassHz = 3500;
    synth.Mix(out, synth.Render(second), 0.06f);
    return Share(synth.ToClip("Coin", std::move(out), 0.6f));
}

// One star of the completed dialog: a bell with its fifth, higher for each star.
AudioClipPtr Star(Synth& synth, int index, int midi) {
    std::vector<float> out;
    synth.Mix(out, synth.Render(MakeTone(Waveform::Sine, Synth::NoteHz(midi), 0.05f, Bell(0.1f, 0.3f))), 0);
    synth.Mix(out, synth.Render(MakeTone(Waveform::Sine, Synth::NoteHz(midi + 7), 0.05f, Bell(0.08f, 0.25f))),
              0.03f, 0.45f);
    return Share(synth.ToClip("Star" + std::to_string(index), std::move(out), 0.7f));
}

engine::SequencerPart Part(Tone voice, float gate, const char* notes) {
    engine::SequencerPart part;
    part.voice = voice;
    part.gate = gate;
    std::string error;
    if (!engine::Sequencer::ParseNotes(notes, part.notes, &error)) engine::Log::Error("music1: " + error);
    return part;
}
}  // namespace

engine::Sequencer SoundBank::Music1Score() {
    // Sixteen bars of 4/4 at 64 beats a minute: one minute, A minor, chords
    // Am F C G | Am F G E | F G Em Am | Dm F E Am, ending where it starts so the loop comes round gently.
    engine::Sequencer tune(64, MUSIC_SAMPLE_RATE);
    const char* melody =
        "E5:1 A5:0.5 B5:0.5 C6:1 B5:0.5 A5:0.5   A5:1.5 G5:0.5 F5:1 A5:1   G5:1 E5:0.5 G5:0.5 C6:1.5 B5:0.5 "
        "D6:1 B5:1 G5:2 "
        "E5:1 A5:0.5 B5:0.5 C6:1 E6:1   D6:1 C6:0.5 A5:0.5 F5:2   G5:1 B5:1 D6:1 B5:1   G#5:2 E5:1 -:1 "
        "A5:1 C6:1 F6:1.5 E6:0.5   D6:1.5 B5:0.5 G5:2   B5:1 G5:0.5 E5:0.5 G5:1 B5:1   C6:1.5 B5:0.5 A5:2 "
        "F5:1 A5:1 D6:1 C6:1   A5:1.5 C6:0.5 F5:2   G#5:1 B5:1 E6:1 D6:1   C6:1 B5:0.5 G#5:0.5 A5:2";
    // The music box: a plucked comb tooth that rings on after it is let go.
    Tone box = MakeTone(Waveform::Sine, 440, 0.3f, {0.002f, 0.35f, 0.12f, 0.6f}, 0.55f);
    tune.AddPart(Part(box, 0.8f, melody));
    // Its shimmer: the same line an octave up, very quiet, on a triangle.
    {
        std::vector<engine::Note> notes;
        engine::Sequencer::ParseNotes(melody, notes, nullptr);
        engine::SequencerPart shimmer;
        shimmer.voice = MakeTone(Waveform::Triangle, 440, 0.15f, {0.002f, 0.15f, 0.05f, 0.35f}, 0.12f);
        shimmer.gate = 0.6f;
        for (engine::Note n : notes) {
            if (n.pitch != engine::Note::REST) n.pitch += 12;
            shimmer.notes.push_back(n);
        }
        tune.AddPart(shimmer);
    }
    // Pads: one chord tone a voice, a bar each, swelling in slowly.
    Tone pad = MakeTone(Waveform::Triangle, 220, 1, {0.7f, 0.8f, 0.7f, 1.2f}, 0.11f);
    pad.lowPassHz = 900;
    tune.AddPart(
        Part(pad, 0.9f, "A3:4 F3:4 C4:4 G3:4 A3:4 F3:4 G3:4 E3:4 F3:4 G3:4 E3:4 A3:4 D3:4 F3:4 E3:4 A3:4"));
    tune.AddPart(
        Part(pad, 0.9f, "C4:4 A3:4 E4:4 B3:4 C4:4 A3:4 B3:4 G#3:4 A3:4 B3:4 G3:4 C4:4 F3:4 A3:4 G#3:4 C4:4"));
    tune.AddPart(
        Part(pad, 0.9f, "E4:4 C4:4 G4:4 D4:4 E4:4 C4:4 D4:4 B3:4 C4:4 D4:4 B3:4 E4:4 A3:4 C4:4 B3:4 E4:4"));
    // A soft bass on the first and third beat.
    Tone bass = MakeTone(Waveform::Sine, 110, 1, {0.02f, 0.5f, 0.5f, 0.4f}, 0.3f);
    tune.AddPart(Part(bass, 0.85f,
                      "A2:2 E2:2 F2:2 C3:2 C3:2 G2:2 G2:2 D2:2 A2:2 E2:2 F2:2 C3:2 G2:2 D2:2 E2:2 B2:2 "
                      "F2:2 C3:2 G2:2 D2:2 E2:2 B2:2 A2:2 E2:2 D2:2 A2:2 F2:2 C3:2 E2:2 B2:2 A2:2 E2:2"));
    return tune;
}

namespace {
// Each effect from a synthesiser of its own, so that it sounds the same whichever is made first.
using Maker = AudioClipPtr (*)(Synth&);
struct EffectRecipe {
    const char* field;
    Maker make;
};
const EffectRecipe RECIPES[] = {
    {"moveTile", MoveTile},
    {"pathCompleted", PathCompleted},
    {"goal", Goal},
    {"score", Score},
    {"hint", Hint},
    {"click", Click},
    {"coin", Coin},
    {"star1", [](Synth& s) { return Star(s, 1, 84); }},
    {"star2", [](Synth& s) { return Star(s, 2, 88); }},
    {"star3", [](Synth& s) { return Star(s, 3, 91); }},
};

AudioClipPtr Synthesise(const std::string& field) {
    for (const EffectRecipe& r : RECIPES)
        if (field == r.field) {
            Synth synth(Synth::SAMPLE_RATE, 11);
            return r.make(synth);
        }
    return nullptr;
}

constexpr float MUSIC_LEVEL = 0.7f;
constexpr const char* MUSIC_NAME = "Music1";

// The music in the making: one render shared by the process, made over as many steps as it takes.
struct MusicInTheMaking {
    bool cacheTried = false;
    uint64_t key = 0;
    std::unique_ptr<engine::TuneRender> render;
    int steps = 0;
    AudioClipPtr clip;

    engine::ClipCache Cache() const { return engine::ClipCache(engine::ClipCache::DefaultFolder()); }

    AudioClipPtr Step(size_t frames) {
        if (clip) return clip;
        if (!cacheTried) {
            // A minute of music takes long to make: it is made once and kept in the cache folder after.
            cacheTried = true;
            engine::Sequencer score = SoundBank::Music1Score();
            key = score.Fingerprint(true, MUSIC_LEVEL);
            AudioClip cached;
            if (Cache().Load(MUSIC_NAME, key, cached)) {
                engine::Log::Info("music: read from the cache folder");
                return clip = Share(As16Bit(std::move(cached)));
            }
            render = std::make_unique<engine::TuneRender>(std::move(score), MUSIC_NAME, true, MUSIC_LEVEL);
            return nullptr;
        }
        ++steps;
        if (!render->Step(frames)) return nullptr;
        AudioClip made = render->Take();
        render.reset();
        const bool kept = Cache().Store(MUSIC_NAME, key, made);
        engine::Log::Info("music: synthesised in " + std::to_string(steps) + " steps" +
                          (kept ? ", kept in the cache folder" : ""));
        return clip = Share(As16Bit(std::move(made)));
    }
};

MusicInTheMaking& Making() {
    static MusicInTheMaking making;
    return making;
}
}  // namespace

// The bank's effects: the name each is made and played by, and the member that holds it.
struct EffectField {
    const char* name;
    AudioClipPtr SoundBank::*member;
};
constexpr EffectField EFFECT_FIELDS[] = {
    {"moveTile", &SoundBank::moveTile}, {"pathCompleted", &SoundBank::pathCompleted}, {"goal", &SoundBank::goal},
    {"score", &SoundBank::score},       {"hint", &SoundBank::hint},                   {"click", &SoundBank::click},
    {"coin", &SoundBank::coin},         {"star1", &SoundBank::star1},                 {"star2", &SoundBank::star2},
    {"star3", &SoundBank::star3},
};

SoundBank SoundBank::Build() {
    SoundBank bank;
    for (const EffectField& f : EFFECT_FIELDS) bank.*f.member = Synthesise(f.name);
    bank.music1 = Share(SoundBank::Music1Score().Render(MUSIC_NAME, true, MUSIC_LEVEL));
    return bank;
}

engine::AudioClipPtr SoundBank::Effect(const std::string& field) {
    static std::vector<std::pair<std::string, AudioClipPtr>> made;
    for (const auto& [name, clip] : made)
        if (name == field) return clip;
    AudioClipPtr clip = Synthesise(field);
    if (clip) made.emplace_back(field, clip);
    return clip;
}

engine::AudioClipPtr SoundBank::Music() {
    return Making().clip;
}

engine::AudioClipPtr SoundBank::StepMusic() {
    return Making().Step(MUSIC_STEP_FRAMES);
}

engine::AudioClipPtr SoundBank::MusicNow() {
    Making().Step(0);  // the cache, or the start of a render
    return Making().Step(SIZE_MAX);
}

const SoundBank& SoundBank::Get() {
    static const SoundBank bank = [] {
        SoundBank b;
        for (const EffectField& f : EFFECT_FIELDS) b.*f.member = Effect(f.name);
        b.music1 = MusicNow();
        return b;
    }();
    return bank;
}

std::vector<std::pair<std::string, engine::AudioClipPtr>> SoundBank::Effects() const {
    std::vector<std::pair<std::string, engine::AudioClipPtr>> effects;
    for (const EffectField& f : EFFECT_FIELDS) effects.emplace_back(f.name, this->*f.member);
    return effects;
}

}  // namespace game
