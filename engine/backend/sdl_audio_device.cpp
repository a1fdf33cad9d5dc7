/*
 * Plays clips through SDL_mixer from samples already converted to the device's output format.
 * Prepare or PrepareSome converts a clip and Keep stores it by name; PlayEffect and StartMusic
 * look that name up, so a clip has to be prepared before it can sound. Started gives a play its id
 * and notes it against the mixer channel, and Stop, SetVolume and IsPlaying go back from the id to
 * the channel. An id whose channel has since started another play matches nothing. The deviceOpen
 * flag, shared by the whole file, allows one open device at a time.
 */
#include "engine/backend/sdl_audio_device.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/pcm_converter.hpp"
#include "engine/audio/silent_audio_device.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {
constexpr int MUSIC_CHANNEL = 0;
constexpr int OUTPUT_RATE = 44100;
constexpr int OUTPUT_CHANNELS = 2;
constexpr int CHUNK_FRAMES = 1024;  // about 23 ms: short enough for taps to feel immediate
// Set only once Open has fully succeeded and cleared by the destructor, so a failed Open can be
// tried again.
bool deviceOpen = false;

// Maps 0..1 onto SDL_mixer's 0..128, so 0.5 gives 64. The clamp matters below zero too: Mix_Volume
// takes a negative volume as a question and changes nothing.
int MixerVolume(float volume) {
    return int(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}
}  // namespace

void SdlAudioDevice::ChunkFree::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string* error) {
    const auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return std::unique_ptr<SdlAudioDevice>();
    };
    if (deviceOpen) return fail("an SDL audio device is already open");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(std::string("SDL audio: ") + SDL_GetError());
    if (Mix_OpenAudio(OUTPUT_RATE, AUDIO_S16SYS, OUTPUT_CHANNELS, CHUNK_FRAMES) != 0) {
        std::string why = std::string("SDL_mixer: ") + Mix_GetError();
        // Gives back the subsystem started just above, since no device object exists to do it in
        // its destructor.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(why);
    }
    // The driver may grant another rate or channel count than was asked for, and clips must be
    // converted to what it really runs at.
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    Mix_AllocateChannels(EFFECT_CHANNELS + 1);
    Mix_ReserveChannels(1);  // channel 0 stays free for the music
    deviceOpen = true;
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(rate, format, channels));
}

std::unique_ptr<AudioDevice> SdlAudioDevice::OpenOrSilent() {
    std::string why;
    if (auto device = Open(&why)) {
        Log::Info("audio: " + std::to_string(device->OutputRate()) + " Hz, " +
                  std::to_string(device->OutputChannels()) + " channels");
        return device;
    }
    Log::Warning("audio: no sound device (" + why + "); the game runs silent");
    return std::make_unique<SilentAudioDevice>();
}

SdlAudioDevice::SdlAudioDevice(int rate, uint16_t format, int channels)
    : rate_(rate), format_(format), channels_(channels), channelIds_(size_t(EFFECT_CHANNELS + 1), 0) {}

// Undoes Open in reverse: silence the channels, free the chunks, close the mixer, then leave the
// audio subsystem.
SdlAudioDevice::~SdlAudioDevice() {
    Mix_HaltChannel(-1);
    clips_.clear();  // chunks go before the mixer closes
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
}

// Converts the whole clip in one call, through PcmConverter when FastRoadSamples gives a length
// and through an SDL_AudioStream otherwise. If it fails, a clip stored earlier under the same name
// stays, because only Keep replaces it.
bool SdlAudioDevice::Prepare(const AudioClip& clip) {
    if (clip.Empty() || clip.name().empty()) {
        Log::Warning("audio: cannot prepare clip '" + clip.name() + "': it is empty or has no name");
        return false;
    }
    Loaded loaded;
    if (const size_t samples = FastRoadSamples(clip)) {
        // The common case, a whole multiple of the clip's rate, by the fast road.
        loaded.bytes = samples * sizeof(int16_t);
        loaded.pcm.reset(new uint8_t[loaded.bytes]);
        PcmConverter::Convert(clip, rate_, channels_, reinterpret_cast<int16_t*>(loaded.pcm.get()));
        return Keep(clip.name(), std::move(loaded));
    }
    const bool isFloat = clip.format() == SampleFormat::Float32;
    const SDL_AudioFormat from = isFloat ? AUDIO_F32SYS : AUDIO_S16SYS;
    SDL_AudioStream* stream =
        SDL_NewAudioStream(from, Uint8(clip.channels()), clip.sampleRate(), format_, Uint8(channels_), rate_);
    if (!stream) {
        Log::Warning("audio: cannot convert clip '" + clip.name() + "': " + SDL_GetError());
        return false;
    }
    const void* data = isFloat ? static_cast<const void*>(clip.floatSamples().data())
                               : static_cast<const void*>(clip.int16Samples().data());
    const size_t bytes =
        isFloat ? clip.floatSamples().size() * sizeof(float) : clip.int16Samples().size() * 2;
    // The flush pushes out samples the stream still holds back for resampling; without it the end
    // of the clip could be missing.
    bool ok = SDL_AudioStreamPut(stream, data, int(bytes)) == 0 && SDL_AudioStreamFlush(stream) == 0;
    if (ok) {
        const size_t available = size_t(std::max(0, SDL_AudioStreamAvailable(stream)));
        // At least one byte is allocated even when nothing came out; got is then 0 and the clip is
        // refused.
        loaded.pcm.reset(new uint8_t[std::max<size_t>(1, available)]);
        const int got = SDL_AudioStreamGet(stream, loaded.pcm.get(), int(available));
        ok = got > 0;
        loaded.bytes = size_t(std::max(0, got));
    }
    SDL_FreeAudioStream(stream);
    if (!ok) {
        Log::Warning("audio: cannot convert clip '" + clip.name() + "': " + SDL_GetError());
        return false;
    }
    return Keep(clip.name(), std::move(loaded));
}

size_t SdlAudioDevice::FastRoadSamples(const AudioClip& clip) const {
    // PcmConverter writes 16-bit samples, so a device with any other format takes the stream in
    // Prepare.
    return format_ == AUDIO_S16SYS ? PcmConverter::OutputLength(clip, rate_, channels_) : 0;
}

// Converts at most frames frames a call and stores the clip after the last slice. A clip of 2500
// frames with frames = 1000 takes three calls, of 1000, 1000 and 500 frames, answering Pending,
// Pending and Done. A name already prepared is Done without converting again, whereas Prepare
// converts and replaces it.
AudioDevice::Preparation SdlAudioDevice::PrepareSome(const AudioClip& clip, size_t frames) {
    if (!clip.name().empty() && IsPrepared(clip.name())) {
        if (slicing_.name == clip.name()) slicing_ = Slicing{};  // prepared whole meanwhile
        return Preparation::Done;
    }
    const size_t samples = clip.name().empty() ? 0 : FastRoadSamples(clip);
    // Clips without a fast road are converted whole here; an empty or nameless one is logged and
    // refused by Prepare.
    if (samples == 0) return Prepare(clip) ? Preparation::Done : Preparation::Failed;
    // Only one clip can be in progress. Another clip, or a changed name or length at the same
    // address, starts from frame 0 and drops the samples converted so far.
    if (slicing_.clip != &clip || slicing_.name != clip.name() || slicing_.frames != clip.frameCount()) {
        slicing_ = Slicing{&clip, clip.name(), clip.frameCount(), 0, Loaded{}};
        slicing_.loaded.bytes = samples * sizeof(int16_t);
        slicing_.loaded.pcm.reset(new uint8_t[slicing_.loaded.bytes]);
    }
    // At least one frame is converted even for frames = 0, so repeated calls always reach the end.
    const size_t count = std::max<size_t>(1, std::min(frames, slicing_.frames - slicing_.next));
    PcmConverter::Convert(clip, rate_, channels_, reinterpret_cast<int16_t*>(slicing_.loaded.pcm.get()),
                          slicing_.next, count);
    slicing_.next += count;
    if (slicing_.next < slicing_.frames) return Preparation::Pending;
    // The samples are moved out before the reset, which would free them. Nothing stays in progress
    // even if Keep fails.
    Loaded loaded = std::move(slicing_.loaded);
    slicing_ = Slicing{};
    return Keep(clip.name(), std::move(loaded)) ? Preparation::Done : Preparation::Failed;
}

bool SdlAudioDevice::Keep(const std::string& name, Loaded loaded) {
    // Mix_QuickLoad_RAW does not copy: the chunk points into loaded.pcm. Moving loaded into the
    // map moves the pointer and not the buffer, so the chunk stays valid.
    loaded.chunk.reset(Mix_QuickLoad_RAW(loaded.pcm.get(), Uint32(loaded.bytes)));
    if (!loaded.chunk) {
        Log::Warning("audio: cannot convert clip '" + name + "': " + SDL_GetError());
        return false;
    }
    // The old chunk goes first (halting the channels that play it), and only then its samples.
    clips_.erase(name);
    // emplace leaves an existing entry alone, so it replaces a clip only because the erase came
    // first.
    clips_.emplace(name, std::move(loaded));
    return true;
}

bool SdlAudioDevice::IsPrepared(const std::string& name) const {
    return clips_.count(name) != 0;
}

// Call this only after the mixer has accepted the play. Overwriting the channel's entry makes the
// id of its previous play stale. Ids start at 1 because 0 tells callers that nothing started.
PlayId SdlAudioDevice::Started(int channel, float volume) {
    const PlayId id = nextId_++;
    channelIds_[size_t(channel)] = id;
    Mix_Volume(channel, MixerVolume(volume));
    // A sound started while the device is paused waits for Resume with the others.
    if (paused_) Mix_Pause(channel);
    return id;
}

PlayId SdlAudioDevice::PlayEffect(const std::string& name, float volume) {
    auto it = clips_.find(name);
    if (it == clips_.end()) {
        Log::Warning("audio: cannot play '" + name + "': it was not prepared");
        return 0;
    }
    // We pick the idle channel ourselves so that its volume is set before the mixer thread sees it.
    for (int channel = MUSIC_CHANNEL + 1; channel < int(channelIds_.size()); ++channel) {
        // Mix_Playing counts a paused channel as playing, so a paused effect does not lose its
        // channel.
        if (Mix_Playing(channel)) continue;
        Mix_Volume(channel, MixerVolume(volume));
        if (Mix_PlayChannel(channel, it->second.chunk.get(), 0) < 0) break;
        return Started(channel, volume);
    }
    return 0;  // every channel busy: the sound is dropped, as any mixer would
}

PlayId SdlAudioDevice::StartMusic(const std::string& name, float volume) {
    auto it = clips_.find(name);
    if (it == clips_.end()) {
        Log::Warning("audio: cannot start music '" + name + "': it was not prepared");
        return 0;
    }
    Mix_Volume(MUSIC_CHANNEL, MixerVolume(volume));
    // The -1 loops without end. Music already on this channel is replaced.
    if (Mix_PlayChannel(MUSIC_CHANNEL, it->second.chunk.get(), -1) < 0) {
        Log::Warning("audio: cannot start music '" + name + "': " + Mix_GetError());
        return 0;
    }
    return Started(MUSIC_CHANNEL, volume);
}

void SdlAudioDevice::StopMusic() {
    Mix_HaltChannel(MUSIC_CHANNEL);
    channelIds_[MUSIC_CHANNEL] = 0;
}

int SdlAudioDevice::ChannelOf(PlayId id) const {
    // 0 marks channels without a play, so searching for it would find one of those.
    if (id == 0) return -1;
    auto it = std::find(channelIds_.begin(), channelIds_.end(), id);
    return it == channelIds_.end() ? -1 : int(it - channelIds_.begin());
}

void SdlAudioDevice::Stop(PlayId id) {
    const int channel = ChannelOf(id);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelIds_[size_t(channel)] = 0;
}

void SdlAudioDevice::SetVolume(PlayId id, float volume) {
    const int channel = ChannelOf(id);
    if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

// A sound that ended by itself leaves its id in channelIds_ until the channel is used again, so
// the mixer is asked as well.
bool SdlAudioDevice::IsPlaying(PlayId id) const {
    const int channel = ChannelOf(id);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

// Leaves paused_ as it is: a sound started after this during a pause still waits for Resume.
void SdlAudioDevice::StopAll() {
    Mix_HaltChannel(-1);
    std::fill(channelIds_.begin(), channelIds_.end(), 0);
}

void SdlAudioDevice::Pause() {
    if (paused_) return;
    Mix_Pause(-1);
    paused_ = true;
}

void SdlAudioDevice::Resume() {
    if (!paused_) return;
    Mix_Resume(-1);
    paused_ = false;
}

}  // namespace engine
