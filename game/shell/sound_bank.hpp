#pragma once
// SoundBank: every sound of the game, synthesised once at start-up (the game ships no sound files).
// The effects are short and soft; music1 is a calm music-box tune over pads that loops without a seam.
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

    /// The bank of this process, built on first use and shared by every scene after.
    static const SoundBank& Get();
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
