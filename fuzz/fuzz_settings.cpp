// Fuzzes the settings loader with a settings file's text laid over the defaults.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "game/services/game_settings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::SetListener([](engine::LogLevel, std::string_view) {}), true);
    (void)quiet;
    game::GameSettings settings;
    std::vector<std::string> problems;
    game::GameSettings::Apply(settings, std::string(reinterpret_cast<const char*>(data), size), "fuzz.json",
                              problems);
    return 0;
}
