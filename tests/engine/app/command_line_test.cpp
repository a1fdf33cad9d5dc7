// The command line, parsed in process and through the real binary.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/wait.h>

#include "engine/app/command_line.hpp"
#include "tests/support/temp_dir.hpp"

using engine::ParseCommandLine;

namespace {
// One finished run of the game binary. An exitCode of -1 means there was no normal exit to report:
// the pipe never opened, or the process ended some other way.
struct GameRun {
    int exitCode;
    std::string output;
};
// Runs the binary through the shell, which splits args into words, so one string can carry several
// flags and a path with a space in it would break apart. The redirect folds stderr into the pipe,
// so output holds error messages as well as normal text.
GameRun RunGame(const std::string& args) {
    const std::string cmd = std::string(GT_BINARY_PATH) + " " + args + " 2>&1";
    GameRun r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
    // The loop above has read to end of file by now, so the child cannot be stuck on a full pipe
    // while pclose waits for it. The result is a wait status, not an exit code: exit code 2
    // typically arrives as 512 and WEXITSTATUS turns it back into 2.
    const int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}
}  // namespace

TEST(CommandLineTest, ValuesAreReadInBothSpellings) {
    auto r = ParseCommandLine({"ghosttracks", "--headless", "--frames", "30", "--size=720x1280", "--seed", "7",
                               "--scene", "HomeScene", "--seconds=2.5", "--autoplay", "3"});
    // Stops here on a refused command line, because the checks below dereference values that such
    // a line may have left unset.
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(*r.options.frames, 30);
    EXPECT_EQ(r.options.width, 720);
    EXPECT_EQ(r.options.height, 1280);
    EXPECT_EQ(*r.options.seed, 7u);
    EXPECT_EQ(r.options.scene, "HomeScene");
    EXPECT_DOUBLE_EQ(*r.options.seconds, 2.5);
    EXPECT_EQ(*r.options.autoplay, 3);
}

// Each case leaves out the program name, which the loop puts in front. Only a fragment of the
// message is compared, so the rest of its wording may change.
TEST(CommandLineTest, UnknownFlagsAndBadValuesAreRefusedWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    // The numeric cases probe the edges: zero frames, trailing letters after valid digits, a
    // negative seed, and nan, which a plain "less than zero" check would let through. In "0x100"
    // the x is the separator, so it means width 0 and height 100, not a hexadecimal number.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "abc"}, "--frames needs a whole number"},
        {{"--frames", "0"}, "--frames needs a whole number"},
        {{"--frames", "12x"}, "--frames needs a whole number"},
        {{"--seconds", "-1"}, "--seconds needs a number"},
        {{"--seconds", "nan"}, "--seconds needs a number"},
        {{"--size", "1080"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "0x100"}, "--size needs WIDTHxHEIGHT"},
        {{"--seed", "-3"}, "--seed needs a whole number"},
        {{"--autoplay", "none"}, "--autoplay needs a number"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--scene="}, "--scene needs a scene name"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"ghosttracks"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        auto r = ParseCommandLine(args);
        // An accepted bad value fails here too, since its empty error contains no fragment.
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << c.args[0] << ": " << r.error;
    }
}

TEST(CommandLineTest, TheBinaryExitsWithTwoOnBadInputAndZeroForHelpAndVersion) {
    GameRun help = RunGame("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--screenshot FILE"), std::string::npos);
    GameRun version = RunGame("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_NE(version.output.find("ghosttracks "), std::string::npos);
    // Each string is a whole command line. The last one is well formed flag by flag but names a
    // scene that is not there, and it must still end with 2 like a parsing error.
    for (const char* bad : {"--bogus", "--frames abc", "--size 10x", "--headless --scene Nowhere --frames 1"}) {
        GameRun r = RunGame(bad);
        EXPECT_EQ(r.exitCode, 2) << bad << "\n" << r.output;
        EXPECT_NE(r.output.find("ghosttracks: "), std::string::npos) << bad;
    }
    testsupport::TempDir dir;
    // The temporary stream closes at the end of this statement, so the script is on disk before
    // the game starts. Its second line gives press only one coordinate, hence the "bad.script:2:"
    // expected below.
    std::ofstream(dir.path() + "/bad.script") << "wait 0.1\npress 10\n";
    GameRun script = RunGame("--headless --frames 5 --data-dir " + dir.path() + " --script " + dir.path() + "/bad.script");
    EXPECT_EQ(script.exitCode, 2) << script.output;
    EXPECT_NE(script.output.find("bad.script:2: press needs X Y"), std::string::npos) << script.output;
}

// Files given on the command line that cannot be read or written end the run with a message naming
// them and a failing exit code, never a silent success.
TEST(CommandLineTest, UnusableFilesFailWithAMessageNamingThem) {
    testsupport::TempDir dir;
    const std::string run = "--headless --frames 2 --data-dir " + dir.path() + " ";
    const std::string shots = dir.path() + "/shots.script";
    // This script is valid, so reading it succeeds and the failure comes only when its screenshot
    // is taken. That is why its cases expect exit code 1 rather than 2.
    std::ofstream(shots) << "screenshot " << dir.path() << "/no/such/folder/s.png\n";
    // Exit code 2 stands for input that cannot be used, 1 for output that cannot be written.
    // /dev/zero never reaches an end, so it has to be refused before reading; /dev/full opens
    // normally and fails on writing, which catches code that checks only the open. In the last
    // case both screenshots fail, and the message must name the one from the command line.
    const struct {
        std::string args;
        int exitCode;
        std::string says;
    } cases[] = {
        {"--script " + dir.path(), 2, "cannot read the script '" + dir.path() + "': it is not a plain file"},
        {"--script /dev/zero", 2, "cannot read the script '/dev/zero': it is not a plain file"},
        {"--script " + dir.path() + "/missing.txt", 2, "missing.txt': it does not exist"},
        {"--screenshot " + dir.path() + "/no/such/folder/x.png", 1,
         "cannot write the screenshot '" + dir.path() + "/no/such/folder/x.png'"},
        {"--dump " + dir.path() + "/no/such/folder/x.json", 1,
         "cannot write the scene dump '" + dir.path() + "/no/such/folder/x.json'"},
        {"--dump /dev/full", 1, "cannot write the scene dump '/dev/full'"},
        {"--screenshot /dev/full", 1,
         "cannot write the screenshot '/dev/full': cannot write /dev/full: No space left"},
        {"--screenshot " + dir.path(), 1, "cannot write the screenshot '" + dir.path() + "'"},
        {"--script " + shots, 1, "cannot write the screenshot '" + dir.path() + "/no/such/folder/s.png'"},
        {"--script " + shots + " --screenshot /dev/full", 1, "cannot write the screenshot '/dev/full'"},
    };
    for (const auto& c : cases) {
        GameRun r = RunGame(run + c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
    }
}

TEST(CommandLineTest, HeadlessRunWritesAScreenshotAndADump) {
    testsupport::TempDir dir;
    const std::string png = dir.path() + "/out.png", dump = dir.path() + "/scene.json";
    GameRun r = RunGame("--headless --frames 30 --data-dir " + dir.path() + " --screenshot " + png + " --dump " + dump);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ifstream pngFile(png, std::ios::binary);
    // A PNG file starts with the byte 0x89 followed by the letters "PNG", so the comparison skips
    // one byte. The zeroed buffer makes a missing or short file fail the comparison instead of
    // reading stray memory.
    char magic[8] = {};
    pngFile.read(magic, 8);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    // parse throws on a missing or malformed dump, which GoogleTest reports as a failure of this
    // test.
    nlohmann::json scene = nlohmann::json::parse(std::ifstream(dump));
    EXPECT_FALSE(scene["scene"].get<std::string>().empty());
    EXPECT_TRUE(scene["objects"].is_array());
    EXPECT_NE(scene.dump().find("\"text\""), std::string::npos) << "labels carry their texts";
    std::ifstream store(dir.path() + "/prefs.sqlite3");
    EXPECT_TRUE(store.good()) << "the store lives in the data folder";
}
