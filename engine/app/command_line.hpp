#pragma once
// The command line of the app: known flags with typed values. Unknown flags and bad values are errors
// with a clear message (the app then exits with code 2).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AppOptions {
    bool headless = false;
    std::optional<int64_t> frames;   // --frames N: quit after N frames
    std::optional<double> seconds;   // --seconds S: quit after S seconds of game time
    std::string scene;               // --scene NAME: open this scene instead of the first one
    std::string dataDir;             // --data-dir DIR
    std::optional<uint64_t> seed;    // --seed N
    int width = 1080;                // --size WxH, logical screen pixels
    int height = 1920;
    int safeTop = 0;                 // --safe-area TOP,BOTTOM: pixels a notch or the system's bars cover
    int safeBottom = 0;              //   (stands in for what a phone reports; 0 on the desktop)
    std::string screenshot;          // --screenshot FILE: PNG of the last frame
    std::string script;              // --script FILE: timed input
    std::string dump;                // --dump FILE: the scene tree as JSON at exit
    std::optional<int> autoplay;     // --autoplay N: plays N levels (the game handles it)
    bool version = false;
    bool help = false;
};

struct ParseResult {
    AppOptions options;
    std::string error;  // empty when the line was understood
};

/// Reads argv. Flags take their value as the next argument or after '=' (--frames=30).
ParseResult ParseCommandLine(const std::vector<std::string>& args);
/// The text of --help.
std::string UsageText(const std::string& program);

}  // namespace engine
