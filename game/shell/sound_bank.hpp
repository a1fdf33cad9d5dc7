#pragma once
// SoundBank: every sound of the game, made by code (the game ships no sound files). Each effect is
// synthesised when it is first asked for (Effect), so that none is made before the first frame; the music
// is loaded from the cache folder, where it is kept once made.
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
    /// The music, loaded from the cache folder (or made and kept there), on first use and shared after.
    static engine::AudioClipPtr Music();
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
