/*
 * Stores each clip as one file, a fixed header followed by the raw samples, and reads it back only
 * when the header fits the wanted key and the file's exact size. LoadOrMake tries Load, and on
 * failure makes the clip and hands it to Store. Load and Decode share CheckHeader and ReadSamples
 * and differ only in where the bytes come from. Failures come back as false, so a caller can
 * always fall back on making the clip.
 */
#include "engine/audio/clip_cache.hpp"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/log.hpp"

namespace engine {
namespace {
namespace fs = std::filesystem;

constexpr char MAGIC[8] = {'G', 'T', 'C', 'L', 'I', 'P', '0', '1'};
// The longest clip the cache takes: ten minutes of stereo at 48 kHz.
constexpr uint64_t MAX_SAMPLES = 10ull * 60 * 48000 * 2;

// Copied to and from files as raw memory, so the order and size of the fields are the file format.
// The four 32-bit fields, reserved included, fill 16 bytes and keep samples on an 8-byte boundary
// without padding: 8 + 8 + 16 + 8 = 40 bytes.
struct Header {
    char magic[8];
    uint64_t key;
    uint32_t sampleRate;
    uint32_t channels;
    uint32_t format;  // 0 float, 1 int16
    uint32_t reserved;
    uint64_t samples;
};

}  // namespace

std::string ClipCache::DefaultFolder() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        return std::string(xdg) + "/ghosttracks/audio";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.cache/ghosttracks/audio";
    return {};
}

uint64_t ClipCache::Mix(uint64_t key, std::string_view text) {
    // Unsigned, so that a byte above 127 is not sign-extended into the key's upper bits. Chained
    // calls put no mark between texts: "ab" then "c" gives the same key as "abc".
    for (unsigned char c : text) {
        key ^= c;
        key *= 1099511628211ull;
    }
    return key;
}

// Replacing slashes and dots keeps the file inside folder_. Different names can share a file: "a
// b" and "a/b" both give a_b.clip, where the later Store replaces the earlier.
std::string ClipCache::PathOf(const std::string& name) const {
    std::string file;
    for (char c : name)
        file += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
    return folder_ + "/" + file + ".clip";
}

std::string ClipCache::Encode(const AudioClip& clip, uint64_t key) {
    Header h{};
    std::memcpy(h.magic, MAGIC, sizeof MAGIC);
    h.key = key;
    h.sampleRate = uint32_t(clip.sampleRate());
    h.channels = uint32_t(clip.channels());
    const bool isFloat = clip.format() == SampleFormat::Float32;
    h.format = isFloat ? 0 : 1;
    // Counts single values, not frames: 100 stereo frames are 200 samples.
    h.samples = isFloat ? clip.floatSamples().size() : clip.int16Samples().size();
    std::string bytes(reinterpret_cast<const char*>(&h), sizeof h);
    if (isFloat)
        bytes.append(reinterpret_cast<const char*>(clip.floatSamples().data()),
                     clip.floatSamples().size() * sizeof(float));
    else
        bytes.append(reinterpret_cast<const char*>(clip.int16Samples().data()),
                     clip.int16Samples().size() * sizeof(int16_t));
    return bytes;
}

namespace {
// The header's sample count and layout, when it is a header of a clip with this key and total size.
bool CheckHeader(const Header& h, uint64_t key, uint64_t totalBytes) {
    if (std::memcmp(h.magic, MAGIC, sizeof MAGIC) != 0 || h.key != key) return false;
    if (h.channels < 1 || h.channels > 2 || h.sampleRate < 1 || h.sampleRate > 384000 || h.format > 1)
        return false;
    // Bounding the count here keeps the multiplication below from overflowing and ReadSamples from
    // allocating whatever a damaged header asks for.
    if (h.samples == 0 || h.samples > MAX_SAMPLES || h.samples % h.channels != 0) return false;
    const uint64_t width = h.format == 0 ? sizeof(float) : sizeof(int16_t);
    // The first test keeps the unsigned subtraction from wrapping. For 200 int16 samples the total
    // must be exactly 40 + 400 = 440 bytes, so a cut-off or overlong file fails.
    return totalBytes >= sizeof h && totalBytes - sizeof h == h.samples * width;
}

// Reads the samples the header announces from read(dst, bytes) into out.
template <typename Read>
bool ReadSamples(const Header& h, const std::string& name, Read read, AudioClip& out) {
    if (h.format == 0) {
        std::vector<float> samples(h.samples);
        if (!read(reinterpret_cast<char*>(samples.data()), h.samples * sizeof(float))) return false;
        out = AudioClip::FromFloat(name, int(h.sampleRate), int(h.channels), std::move(samples));
    } else {
        std::vector<int16_t> samples(h.samples);
        if (!read(reinterpret_cast<char*>(samples.data()), h.samples * sizeof(int16_t))) return false;
        out = AudioClip::FromInt16(name, int(h.sampleRate), int(h.channels), std::move(samples));
    }
    // The factories answer arguments they refuse with an empty clip, which counts as a failed
    // read.
    return !out.Empty();
}
}  // namespace

bool ClipCache::Decode(std::string_view bytes, uint64_t key, const std::string& name, AudioClip& out) {
    Header h{};
    if (bytes.size() < sizeof h) return false;
    // Copied out because the bytes need not be aligned for a Header.
    std::memcpy(&h, bytes.data(), sizeof h);
    if (!CheckHeader(h, key, bytes.size())) return false;
    const char* data = bytes.data() + sizeof h;
    return ReadSamples(
        h, name, [&](char* dst, size_t n) { return std::memcpy(dst, data, n), true; }, out);
}

bool ClipCache::Load(const std::string& name, uint64_t key, AudioClip& out) const {
    if (folder_.empty()) return false;
    std::ifstream in(PathOf(name), std::ios::binary | std::ios::ate);
    // The stream was opened at its end, so the position is the file size; -1 marks a file that did
    // not open and stops the condition below before any read.
    const std::streamoff size = in ? std::streamoff(in.tellg()) : -1;
    Header h{};
    in.seekg(0);
    // Filled in place of out, which must stay untouched if reading fails partway.
    AudioClip cached;
    if (size > 0 && in.read(reinterpret_cast<char*>(&h), sizeof h) && CheckHeader(h, key, uint64_t(size)) &&
        ReadSamples(
            h, name, [&](char* dst, size_t n) { return bool(in.read(dst, std::streamsize(n))); }, cached)) {
        out = std::move(cached);
        return true;
    }
    return false;
}

bool ClipCache::Store(const std::string& name, uint64_t key, const AudioClip& clip) const {
    if (folder_.empty() || clip.Empty()) return false;
    // Written beside and renamed over, so that a reader never sees half a file.
    const std::string path = PathOf(name);
    std::error_code ec;
    fs::create_directories(folder_, ec);
    // The process id keeps two running programs from writing to the same temporary file.
    const std::string temp = path + ".tmp-" + std::to_string(::getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        const std::string bytes = Encode(clip, key);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        // Buffered bytes may fail only when written out, so flush before judging the result. A
        // folder or file that could not be created also ends here.
        if (!out.flush()) {
            out.close();
            fs::remove(temp, ec);
            Log::Info("audio: cannot keep '" + name + "' in " + folder_ +
                      "; it is made again at every start");
            return false;
        }
    }
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

AudioClip ClipCache::LoadOrMake(const std::string& name, uint64_t key,
                                const std::function<AudioClip()>& make) const {
    AudioClip clip;
    if (Load(name, key, clip)) return clip;
    clip = make();
    Store(name, key, clip);
    return clip;
}

}  // namespace engine
