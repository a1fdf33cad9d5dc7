// Fuzzes the --script parser.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/log.hpp"
#include "engine/input/input_script.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The static initialiser runs once, on the first input, and silences the log for the whole
    // process; the comma expression merely gives it a value.
    static const bool quiet = (engine::Log::SetListener([](engine::LogLevel, std::string_view) {}), true);
    (void)quiet;
    engine::InputScript script;
    std::string error;
    script.Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt", &error);
    return 0;
}
