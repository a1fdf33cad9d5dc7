/*
 * Synthesises three short clips and plays each through an AudioSource on its own child object.
 * Awake creates the sources without clips; the first Play that finds its source empty renders the
 * whole set and hands it to all three. The rendered clips sit in a function-local static, so every
 * SlotSounds shares them and they are built once per run.
 */
#include "game/slots/slot_sounds.hpp"

#include <memory>

#include "engine/audio/synth.hpp"
#include "engine/core/game_object.hpp"
#include "game/core/game_manager.hpp"
#include "game/shell/sound_manager.hpp"

namespace game {
namespace {
using namespace engine;

struct Clips {
    AudioClipPtr reelStop, win, bigWin;
};

// A reel coming to rest: a short wooden knock with a low thud under it.
AudioClipPtr ReelStop(Synth& synth) {
    std::vector<float> out;
    // Both tones start at time 0 and glide downwards, 420 to 180 Hz over 110 to 70 Hz, so they
    // blend into one hit.
    Tone knock = MakeTone(Waveform::Triangle, 420, 0.03f, {0.001f, 0.03f, 0.1f, 0.04f}, 0.8f);
    knock.endHz = 180;
    synth.Mix(out, synth.Render(knock), 0);
    Tone thud = MakeTone(Waveform::Sine, 110, 0.05f, {0.001f, 0.05f, 0.2f, 0.05f}, 0.7f);
    thud.endHz = 70;
    synth.Mix(out, synth.Render(thud), 0);
    return std::make_shared<const AudioClip>(synth.ToClip("ReelStop", std::move(out), 0.6f));
}

// Coins spilling up a major arpeggio; the big win climbs further and ends on a held chord.
AudioClipPtr Arpeggio(Synth& synth, const char* name, std::initializer_list<int> notes, float step, bool chord) {
    std::vector<float> out;
    float at = 0;
    int last = 0;
    for (int midi : notes) {
        Tone blip = MakeTone(Waveform::Square, Synth::NoteHz(midi), 0.06f, {0.002f, 0.05f, 0.5f, 0.08f}, 0.5f);
        blip.lowPassHz = 3800;
        synth.Mix(out, synth.Render(blip), at);
        // Advancing after the last note too puts the chord one step behind it: seven notes at 0.08
        // s start it at 0.56 s.
        at += step;
        last = midi;
    }
    // The chord spans the octave ending on the last note: 91 gives 79, 83, 86 and 91.
    if (chord)
        for (int interval : {0, 4, 7, 12})
            synth.Mix(out, synth.Render(MakeTone(Waveform::Sine, Synth::NoteHz(last + interval - 12), 0.5f,
                                             {0.01f, 0.2f, 0.6f, 0.5f}, 0.4f)),
                      at);
    return std::make_shared<const AudioClip>(synth.ToClip(name, std::move(out), 0.7f));
}

const Clips& GetClips() {
    static const Clips clips = [] {
        Synth synth;
        return Clips{ReelStop(synth), Arpeggio(synth, "SlotWin", {72, 76, 79, 84}, 0.07f, false),
                     Arpeggio(synth, "SlotBigWin", {67, 72, 76, 79, 84, 88, 91}, 0.08f, true)};
    }();
    return clips;
}

Ref<AudioSource> MakeSource(GameObject& parent, const char* name) {
    GameObject* child = GameObject::Create(name, &parent);
    return &child->AddComponent<AudioSource>();
}
}  // namespace

void SlotSounds::Awake() {
    reelStop_ = MakeSource(gameObject(), "reelStop");
    win_ = MakeSource(gameObject(), "win");
    bigWin_ = MakeSource(gameObject(), "bigWin");
}

void SlotSounds::Play(Ref<AudioSource>& source) {
    AudioSource* s = source.Get();
    // Before Awake the refs are empty, so a call that early plays nothing.
    if (!s) return;
    // The clips are set together, so one missing clip means all three are missing.
    if (!s->clip()) {
        const Clips& clips = GetClips();
        reelStop_->SetClip(clips.reelStop);
        win_->SetClip(clips.win);
        bigWin_->SetClip(clips.bigWin);
    }
    // Without a SoundManager the sound setting has to be checked here.
    if (SoundManager::instance) {
        SoundManager::instance->PlaySound(*s);
    } else if (GameManager::soundEnabled) {
        s->Play();
    }
}

void SlotSounds::PlayReelStop() { Play(reelStop_); }
void SlotSounds::PlayWin() { Play(win_); }
void SlotSounds::PlayBigWin() { Play(bigWin_); }

}  // namespace game
