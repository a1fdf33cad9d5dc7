#pragma once
// SoundBank: every sound of the game, made by code (the game ships no sound files). Each effect is
// synthesised when it is first asked for (Effect), so that none is made before the first frame. The
// music is made a slice a frame (StepMusic) by whoever plays it, from the frame after the first on: read
// from the cache folder when it is kept there, else synthesised over about a second of frames and kept
// there once whole.
// The effects are short and soft; music1 is a calm music-box tune over pads that loops without a seam.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/sequencer.hpp"

namespace game {

struct SoundBank {
    engine::AudioClipPtr moveTile;             // a wooden slide click
    engine::AudioClipPtr pathCompleted;        // a soft rising chime
    engine::AudioClipPtr goal;                 // a bright little fanfare
    engine::AudioClipPtr score;                // a ghost "pop" with a rising sweep
    engine::AudioClipPtr hint;                 // a sparkle
    engine::AudioClipPtr click;                // a soft tick
    engine::AudioClipPtr coin;                 // two coin blips
    engine::AudioClipPtr star1, star2, star3;  // one chime per star, each a step higher
    engine::AudioClipPtr music1;               // the looping night-time tune

    /// The bank of this process, every sound made on first use of the bank and shared after.
    static const SoundBank& Get();
    /// One effect by its field name ("moveTile"), synthesised on its first use and shared after; null for
    /// a name that is not an effect.
    static engine::AudioClipPtr Effect(const std::string& field);
    /// The music once it is made, shared; null until then.
    static engine::AudioClipPtr Music();
    /// One frame's share of making the music. The first call takes it from the cache folder when it is
    /// kept there; otherwise each call synthesises about MUSIC_STEP_FRAMES sample frames of it (a few
    /// milliseconds), and the call that finishes it keeps it in the cache folder. The same number of
    /// calls every time for the same cache, so headless runs repeat exactly. Returns Music().
    static engine::AudioClipPtr StepMusic();
    /// The music, whatever is left of it made at once (for tests and tools, not for a frame).
    static engine::AudioClipPtr MusicNow();
    /// Sample frames of music synthesised a step.
    static constexpr size_t MUSIC_STEP_FRAMES = 100000;
    /// Synthesises a fresh bank (deterministic: the same samples every time).
    static SoundBank Build();
    /// The effects (everything but the music) with the name of the field each is kept in.
    std::vector<std::pair<std::string, engine::AudioClipPtr>> Effects() const;

    /// The score of music1: a melody, its shimmer an octave up, three pad voices and a bass.
    static engine::Sequencer Music1Score();
    /// Frames a second of the music (half the effects' rate: the tune has nothing up high).
    static constexpr int MUSIC_SAMPLE_RATE = 22050;
};

}  // namespace game
