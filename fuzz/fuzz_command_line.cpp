// Fuzzes the command line: the input is the arguments, one a line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/app/command_line.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args = {"ghosttracks"};
    std::string current;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') {
            args.push_back(current);
            current.clear();
        } else {
            current += char(data[i]);
        }
    }
    if (!current.empty()) args.push_back(current);
    (void)engine::ParseCommandLine(args);
    return 0;
}
