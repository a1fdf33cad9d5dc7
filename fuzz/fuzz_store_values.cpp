// Fuzzes the decoding of stored values: a row's type and value cell as SQLite hands them out, and the
// clips kept in the cache folder. Input: one byte of cell kind, one byte of type length, the type, then
// the value (eight bytes of number, or the rest as text or blob).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/audio/clip_cache.hpp"
#include "engine/store/prefs_codec.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    engine::AudioClip clip;
    engine::ClipCache::Decode(bytes, 7, "fuzz", clip);
    if (size < 2) return 0;
    engine::StoredCell cell;
    cell.kind = engine::StoredCell::Kind(data[0] % 5);
    const size_t typeLength = std::min<size_t>(data[1], size - 2);
    const std::string_view type = bytes.substr(2, typeLength);
    const std::string_view rest = bytes.substr(2 + typeLength);
    if (rest.size() >= 8) {
        std::memcpy(&cell.integer, rest.data(), 8);
        std::memcpy(&cell.real, rest.data(), 8);
    }
    cell.bytes = rest;
    engine::PrefsValue value;
    engine::PrefsCodec::Decode(type, cell, value);
    (void)engine::PrefsCodec::ForLog(rest);
    return 0;
}
