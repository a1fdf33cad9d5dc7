#pragma once
// Boots the engine's app without a window on a temporary data folder, with the fixed 1/60 s step and a
// seeded random source, and runs frames on demand. The game's harness builds on it.
#include <functional>
#include <memory>
#include <string>

#include "engine/app/app.hpp"
#include "engine/core/scene.hpp"
#include "tests/support/temp_dir.hpp"

namespace testsupport {

class HeadlessApp {
public:
    /// Boots the app; options.headless is forced on and the data folder is a fresh temporary one
    /// unless options.dataDir is set.
    explicit HeadlessApp(engine::AppOptions options = {});
    ~HeadlessApp();
    engine::App& app() { return *app_; }
    const std::string& dataDir() const { return dataDir_; }

    /// Registers a scene built by builder.
    void AddScene(const std::string& name, engine::SceneBuilder builder);
    /// Asks for the scene and runs the frame that builds it.
    void LoadScene(const std::string& name);
    /// Runs n frames (fewer if the app quits).
    void RunFrames(int n);
    /// Runs frames until at least seconds of game time have passed.
    void RunSeconds(double seconds);
    /// Runs frames until pred holds, at most maxFrames; returns whether it held.
    bool RunUntil(const std::function<bool()>& pred, int maxFrames = 6000);

private:
    std::unique_ptr<TempDir> temp_;
    std::string dataDir_;
    std::unique_ptr<engine::App> app_;
};

}  // namespace testsupport
