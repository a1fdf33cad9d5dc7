// Fuzzes the level-pack loader with whole pack files.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/log.hpp"
#include "game/puzzle/level_pack.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::SetListener([](engine::LogLevel, std::string_view) {}), true);
    (void)quiet;
    game::LevelPack::LoadText(1, std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
    for (const game::LevelLayout& layout : game::LevelPack::Layouts(1)) (void)layout.solution.size();
    (void)game::LevelPack::Faults(1);
    // Pack 1 is held in static storage that outlives this call, so it is emptied here to keep one
    // input's layouts from carrying over into the next run.
    game::LevelPack::Clear();
    return 0;
}
