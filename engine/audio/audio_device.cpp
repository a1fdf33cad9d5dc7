/*
 * Keeps the current device in one function-local static, shared by Current, SetCurrent and the
 * destructor, and gives backends a default PrepareSome that does all the work in one call.
 */
#include "engine/audio/audio_device.hpp"

#include "engine/audio/silent_audio_device.hpp"

namespace engine {
namespace {
AudioDevice*& CurrentSlot() {
    static AudioDevice* current = nullptr;
    return current;
}
}  // namespace

AudioDevice::~AudioDevice() {
    if (CurrentSlot() == this) CurrentSlot() = nullptr;
}

AudioDevice::Preparation AudioDevice::PrepareSome(const AudioClip& clip, size_t) {
    // An unnamed clip skips the lookup and goes to Prepare, which refuses it.
    if (!clip.name().empty() && IsPrepared(clip.name())) return Preparation::Done;
    return Prepare(clip) ? Preparation::Done : Preparation::Failed;
}

AudioDevice& AudioDevice::Current() {
    if (AudioDevice* d = CurrentSlot()) return *d;
    static SilentAudioDevice fallback;
    return fallback;
}

void AudioDevice::SetCurrent(AudioDevice* device) {
    CurrentSlot() = device;
}

}  // namespace engine
