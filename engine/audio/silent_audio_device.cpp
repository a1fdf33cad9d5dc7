/*
 * Keeps the books on what would be sounding. Prepare stores a clip's length under its name;
 * PlayEffect and StartMusic look it up and file a play with its start on a clock that stands still
 * during a pause. Nothing runs in the background: IsPlaying compares that clock with start and
 * length on demand, and finished effects stay in the table until Prune removes them. Requests that
 * are refused or change nothing add no line to the call log, except StopAll, which always adds
 * one.
 */
#include "engine/audio/silent_audio_device.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace engine {
namespace {
std::string VolumeText(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", double(v));
    return buf;
}
}  // namespace

// Paused at 10 and resumed at 15, the clock shows 10 throughout the pause and 11 at time 16,
// because 5 has been added to pausedTotal_.
double SilentAudioDevice::DeviceTime() const {
    return (paused_ ? pausedAt_ : Time::unscaledTime()) - pausedTotal_;
}

void SilentAudioDevice::Prune() {
    for (auto it = plays_.begin(); it != plays_.end();)
        it = IsPlaying(it->first) ? std::next(it) : plays_.erase(it);
}

bool SilentAudioDevice::Prepare(const AudioClip& clip) {
    if (clip.Empty() || clip.name().empty()) {
        Log::Warning("audio: cannot prepare clip '" + clip.name() + "': it is empty or has no name");
        return false;
    }
    // Preparing a name again replaces its length; plays already started keep the length they
    // copied.
    clips_[clip.name()] = clip.length();
    Record("prepare " + clip.name());
    return true;
}

bool SilentAudioDevice::IsPrepared(const std::string& name) const {
    return clips_.count(name) != 0;
}

PlayId SilentAudioDevice::PlayEffect(const std::string& name, float volume) {
    auto clip = clips_.find(name);
    if (clip == clips_.end()) {
        Log::Warning("audio: cannot play '" + name + "': it was not prepared");
        return 0;
    }
    // Finished effects must go first, or they would still take up channels in the count below.
    // Music takes none.
    Prune();
    const auto busy =
        std::count_if(plays_.begin(), plays_.end(), [](const auto& p) { return !p.second.music; });
    if (busy >= EFFECT_CHANNELS) return 0;  // as on a real mixer: the sound is dropped
    const PlayId id = nextId_++;
    plays_[id] = Play{name, DeviceTime(), clip->second, std::clamp(volume, 0.f, 1.f), false};
    Record("play " + name);
    return id;
}

PlayId SilentAudioDevice::StartMusic(const std::string& name, float volume) {
    auto clip = clips_.find(name);
    if (clip == clips_.end()) {
        Log::Warning("audio: cannot start music '" + name + "': it was not prepared");
        return 0;
    }
    // Comes after the lookup, so an unprepared name leaves the current music running. It also
    // keeps the table to one music play at most.
    StopMusic();
    const PlayId id = nextId_++;
    plays_[id] = Play{name, DeviceTime(), clip->second, std::clamp(volume, 0.f, 1.f), true};
    Record("music start " + name);
    return id;
}

void SilentAudioDevice::StopMusic() {
    for (auto it = plays_.begin(); it != plays_.end(); ++it) {
        if (!it->second.music) continue;
        Record("music stop " + it->second.name);
        plays_.erase(it);
        // The erased iterator is no longer valid, so the loop must not go on.
        return;
    }
}

void SilentAudioDevice::Stop(PlayId id) {
    if (!IsPlaying(id)) return;
    auto it = plays_.find(id);
    Record((it->second.music ? "music stop " : "stop ") + it->second.name);
    plays_.erase(it);
}

void SilentAudioDevice::SetVolume(PlayId id, float volume) {
    if (!IsPlaying(id)) return;
    // The check above guarantees the entry exists; otherwise [] would create an empty play.
    Play& p = plays_[id];
    p.volume = std::clamp(volume, 0.f, 1.f);
    Record("volume " + p.name + " " + VolumeText(p.volume));
}

bool SilentAudioDevice::IsPlaying(PlayId id) const {
    auto it = plays_.find(id);
    if (it == plays_.end()) return false;
    return it->second.music || DeviceTime() - it->second.start < it->second.length;
}

float SilentAudioDevice::VolumeOf(PlayId id) const {
    return IsPlaying(id) ? plays_.at(id).volume : -1.f;
}

std::string SilentAudioDevice::MusicName() const {
    for (const auto& [id, p] : plays_)
        if (p.music) return p.name;
    return {};
}

void SilentAudioDevice::StopAll() {
    // nextId_ keeps counting, so ids handed out earlier do not come to mean later plays.
    plays_.clear();
    Record("stop all");
}

void SilentAudioDevice::Pause() {
    // A second Pause must not move pausedAt_, or the clock would jump forward while paused.
    if (paused_) return;
    pausedAt_ = Time::unscaledTime();
    paused_ = true;
    Record("pause");
}

void SilentAudioDevice::Resume() {
    if (!paused_) return;
    pausedTotal_ += Time::unscaledTime() - pausedAt_;
    paused_ = false;
    Record("resume");
}

}  // namespace engine
