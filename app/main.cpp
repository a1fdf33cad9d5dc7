// ghosttracks: the game's entry point. Parses the command line, boots the engine, registers the game's
// scenes and runs the main loop.
#include <cstdio>
#include <string>
#include <vector>

#include "app/browser_state.hpp"
#include "engine/app/app.hpp"
#include "engine/app/browser_hooks.hpp"
#include "engine/app/command_line.hpp"
#include "engine/platform/device.hpp"
#include "game/core/autoplay.hpp"
#include "game/scene_list.hpp"

int main(int argc, char** argv) {
    // The program's own name stays in as the first entry, and the parser is given the whole list.
    const std::vector<std::string> args(argv, argv + argc);
    engine::ParseResult parsed = engine::ParseCommandLine(args);
    // Nothing of the engine is built yet, so a bad command line, --help and --version all end here
    // without an App. A bad command line exits with 2, as does a first scene that fails to start.
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "ghosttracks: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(engine::UsageText("ghosttracks").c_str(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::printf("ghosttracks %s\n", std::string(engine::Device::Version()).c_str());
        return 0;
    }
    engine::App app(parsed.options);
    std::string error;
    if (!app.Init(&error)) {
        std::fprintf(stderr, "ghosttracks: %s\n", error.c_str());
        // A failed Init must not look like success to the caller, so an exit code of 0 is turned
        // into 1.
        return app.exitCode() != 0 ? app.exitCode() : 1;
    }
    // Start is given its scene by name, so the names have to be registered first.
    game::RegisterScenes();
    if (!app.Start(game::FIRST_SCENE, &error)) {
        std::fprintf(stderr, "ghosttracks: %s\n", error.c_str());
        return 2;
    }
    // Tests whether the option was given, not its value. Both this and the state provider must be
    // in place before Run takes over.
    if (parsed.options.autoplay) game::Autoplay::Install(app, *parsed.options.autoplay);
    engine::BrowserHooks::SetStateProvider(BrowserGameState);
    return app.Run();
}
