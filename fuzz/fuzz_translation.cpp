// Fuzzes the translation loader: the input is the English file of an otherwise shipped language list.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.hpp"
#include "engine/i18n/localization.hpp"

namespace {
std::string MakeAssetDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-i18n-XXXXXX").string();
    // mkdtemp replaces the trailing X's in place, so from here on pattern holds the real folder's
    // path.
    if (!mkdtemp(pattern.data())) abort();
    std::filesystem::create_directories(pattern + "/i18n");
    // The unnamed stream closes at the end of the statement, so the file is fully written before
    // anything loads it.
    std::ofstream(pattern + "/i18n/languages.json")
        << R"([{"name": "English", "file": "en.json", "script": "Latin"},)"
        << R"( {"name": "Hindi", "file": "hi.json", "script": "Devanagari"}])";
    std::ofstream(pattern + "/i18n/hi.json") << R"({"Play": "खेलें"})";
    return pattern;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Made once per process and reused, so each input rewrites only en.json.
    static const std::string dir = [] {
        engine::Log::SetListener([](engine::LogLevel, std::string_view) {});
        return MakeAssetDir();
    }();
    // Truncation matters: a 3-byte input after a 10-byte one would otherwise keep 7 stale bytes.
    std::ofstream(dir + "/i18n/en.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    engine::Localization localization;
    localization.Load(dir);
    (void)localization.GetText("Play");
    localization.SetLanguage("Hindi");
    (void)localization.GetText("Play");
    return 0;
}
