#pragma once
// ClipCache: keeps synthesised clips in the user's cache folder, so that a sound that takes long to make
// (a minute of music) is made once and read back at later starts. A clip is stored under its name and a
// key that changes whenever what it is made from changes (the score, the synthesis code); a file that
// does not match its key, or does not read, is made again. The cache is only ever a shortcut: when it
// cannot be read or written the clip is simply made.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.hpp"

namespace engine {

class ClipCache {
  public:
    /// $XDG_CACHE_HOME/ghosttracks/audio, else ~/.cache/ghosttracks/audio; empty when neither is known.
    static std::string DefaultFolder();
    /// A cache in folder; an empty folder caches nothing.
    explicit ClipCache(std::string folder) : folder_(std::move(folder)) {}

    /// The clip stored as name with this key, or make()'s clip, which is then stored.
    AudioClip LoadOrMake(const std::string& name, uint64_t key, const std::function<AudioClip()>& make) const;
    /// Reads the clip stored as name with this key into out; false (out untouched) when there is none,
    /// or what is there is another key's or does not read.
    bool Load(const std::string& name, uint64_t key, AudioClip& out) const;
    /// Keeps clip as name with this key, replacing what was kept; false (logged) when it cannot be
    /// written. A reader never sees half a file.
    bool Store(const std::string& name, uint64_t key, const AudioClip& clip) const;
    /// Reads a stored clip from bytes; false when they are not a whole clip with this key.
    static bool Decode(std::string_view bytes, uint64_t key, const std::string& name, AudioClip& out);
    /// The bytes a clip is stored as.
    static std::string Encode(const AudioClip& clip, uint64_t key);

    /// Mixes text into a key (FNV-1a), to build keys from what a clip is made of.
    static uint64_t Mix(uint64_t key, std::string_view text);

  private:
    std::string PathOf(const std::string& name) const;
    std::string folder_;
};

}  // namespace engine
