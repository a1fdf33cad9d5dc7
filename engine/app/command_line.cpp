/*
 * Turns the argument list into typed options, stopping at the first mistake with a message.
 * Switches without a value are handled in the loop itself; other flags are looked up in a table of
 * setters, each of which checks its text, stores the result and returns an error or an empty
 * string. The small parsers above the table write their outputs only on success, so a refused
 * value leaves the default in place.
 */
#include "engine/app/command_line.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

namespace engine {
namespace {
// Accepts a decimal number only when the whole text is used up and lies within lo to hi, both
// included. "12x" stops at the x and is refused, and so is "abc", where nothing is read.
bool ParseInt(const std::string& s, int64_t lo, int64_t hi, int64_t& out) {
    if (s.empty()) return false;
    // strtoll sets errno on overflow but does not clear it on success, so an old error would
    // otherwise refuse a good number.
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(s.c_str(), &end, 10);
    if (errno || *end != '\0' || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool ParseSeconds(const std::string& s, double& out) {
    if (s.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // strtod also reads "inf" and "nan", which the finite check turns away; zero and negative
    // times are refused too.
    if (errno || *end != '\0' || !std::isfinite(v) || v <= 0) return false;
    out = v;
    return true;
}

// Splits at the first x or X: "1080x1920" gives 1080 and 1920. "1080x" fails on its empty second
// half, and "10x20x30" on "20x30". Both halves go through locals, so w and h change together or
// not at all.
bool ParseSize(const std::string& s, int& w, int& h) {
    const size_t x = s.find_first_of("xX");
    if (x == std::string::npos) return false;
    int64_t a = 0, b = 0;
    if (!ParseInt(s.substr(0, x), 16, 8192, a) || !ParseInt(s.substr(x + 1), 16, 8192, b)) return false;
    w = int(a);
    h = int(b);
    return true;
}
// "90,40" gives top 90 and bottom 40. Both numbers are required, so "90" alone is refused, while
// "0,0" is valid.
bool ParseInsets(const std::string& s, int& top, int& bottom) {
    const size_t comma = s.find(',');
    if (comma == std::string::npos) return false;
    int64_t a = 0, b = 0;
    if (!ParseInt(s.substr(0, comma), 0, 4096, a) || !ParseInt(s.substr(comma + 1), 0, 4096, b)) return false;
    top = int(a);
    bottom = int(b);
    return true;
}
}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    AppOptions& o = r.options;
    using Setter = std::function<std::string(const std::string&)>;  // returns an error or ""
    // The setters hold a reference to the options inside r, so the table must not outlive this
    // call. A new flag with a value needs an entry here and a line in UsageText().
    const std::map<std::string, Setter> valued = {
        {"--frames", [&](const std::string& v) -> std::string {
             int64_t n = 0;
             if (!ParseInt(v, 1, int64_t(1) << 40, n)) return "--frames needs a whole number of frames above 0, not '" + v + "'";
             o.frames = n;
             return "";
         }},
        {"--seconds", [&](const std::string& v) -> std::string {
             double s = 0;
             if (!ParseSeconds(v, s)) return "--seconds needs a number of seconds above 0, not '" + v + "'";
             o.seconds = s;
             return "";
         }},
        {"--scene", [&](const std::string& v) -> std::string {
             if (v.empty()) return "--scene needs a scene name";
             o.scene = v;
             return "";
         }},
        {"--data-dir", [&](const std::string& v) -> std::string {
             if (v.empty()) return "--data-dir needs a folder";
             o.dataDir = v;
             return "";
         }},
        {"--seed", [&](const std::string& v) -> std::string {
             int64_t n = 0;
             // The value is parsed as a signed number, so seeds end at INT64_MAX and the cast to
             // unsigned cannot change them.
             if (!ParseInt(v, 0, INT64_MAX, n)) return "--seed needs a whole number of 0 or more, not '" + v + "'";
             o.seed = uint64_t(n);
             return "";
         }},
        {"--size", [&](const std::string& v) -> std::string {
             if (!ParseSize(v, o.width, o.height)) return "--size needs WIDTHxHEIGHT in pixels (16 to 8192), not '" + v + "'";
             return "";
         }},
        {"--safe-area", [&](const std::string& v) -> std::string {
             if (!ParseInsets(v, o.safeTop, o.safeBottom))
                 return "--safe-area needs TOP,BOTTOM in pixels (0 to 4096), not '" + v + "'";
             return "";
         }},
        {"--screenshot", [&](const std::string& v) -> std::string {
             if (v.empty()) return "--screenshot needs a file name";
             o.screenshot = v;
             return "";
         }},
        {"--script", [&](const std::string& v) -> std::string {
             if (v.empty()) return "--script needs a file name";
             o.script = v;
             return "";
         }},
        {"--dump", [&](const std::string& v) -> std::string {
             if (v.empty()) return "--dump needs a file name";
             o.dump = v;
             return "";
         }},
        {"--autoplay", [&](const std::string& v) -> std::string {
             int64_t n = 0;
             if (!ParseInt(v, 1, 100000, n)) return "--autoplay needs a number of levels from 1 to 100000, not '" + v + "'";
             // The upper limit of 100000 keeps the narrowing to int exact.
             o.autoplay = int(n);
             return "";
         }},
    };
    // Starts at 1 because args[0] is the program's name. When a flag is repeated, the later value
    // replaces the earlier one.
    for (size_t i = 1; i < args.size(); ++i) {
        std::string flag = args[i];
        std::string value;
        bool hasValue = false;
        // Only the first '=' separates, so "--data-dir=a=b" gives the value "a=b". Arguments that
        // do not start with "--" are left whole.
        if (const size_t eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
            hasValue = true;
        }
        if (flag == "--headless" || flag == "--version" || flag == "--help" || flag == "-h") {
            // Refuses "--headless=0" rather than ignoring the value and turning the switch on.
            if (hasValue) {
                r.error = flag + " takes no value";
                return r;
            }
            if (flag == "--headless") o.headless = true;
            if (flag == "--version") o.version = true;
            if (flag == "--help" || flag == "-h") o.help = true;
            continue;
        }
        auto it = valued.find(flag);
        if (it == valued.end()) {
            r.error = "unknown option '" + args[i] + "' (see --help)";
            return r;
        }
        // Tests the flag and not value.empty(): "--scene=" has a value, an empty one, and must get
        // its setter's message instead of swallowing the next argument.
        if (!hasValue) {
            if (i + 1 >= args.size()) {
                r.error = flag + " needs a value (see --help)";
                return r;
            }
            // Moves i past the value so the loop does not read it as a flag. The next argument is
            // taken whatever it looks like: "--frames --headless" hands "--headless" to the
            // setter, which reports it as a bad number.
            value = args[++i];
        }
        // Options set by earlier arguments stay in r, so a caller must look at error before using
        // them.
        if (std::string err = it->second(value); !err.empty()) {
            r.error = err;
            return r;
        }
    }
    return r;
}

std::string UsageText(const std::string& program) {
    return "Usage: " + program + " [options]\n"
           "Ghost Tracks: slide and turn the track tiles until the ball can roll from start to goal.\n"
           "\n"
           "Options:\n"
           "  --headless          no window and no sound; fixed 1/60 s steps as fast as possible\n"
           "  --frames N          quit after N frames\n"
           "  --seconds S         quit after S seconds of game time\n"
           "  --scene NAME        open the scene NAME first\n"
           "  --data-dir DIR      keep the saved game, the log and the analytics queue in DIR\n"
           "  --seed N            seed the random source\n"
           "  --size WxH          screen size in pixels (default 1080x1920)\n"
           "  --safe-area T,B     keep T pixels at the top and B at the bottom clear (a phone's notch and bars)\n"
           "  --screenshot FILE   write the last frame to FILE as PNG (also headless)\n"
           "  --script FILE       timed input: wait S, press X Y, move X Y, release X Y, click NAME,\n"
           "                      drag NAME_OR_XY TO_XY, key back, screenshot FILE (screen pixels)\n"
           "  --dump FILE         write the scene's object tree as JSON at exit\n"
           "  --autoplay N        play N levels from the furthest reached, through the real input\n"
           "  --version           print the version and exit\n"
           "  --help              print this text and exit\n";
}

}  // namespace engine
