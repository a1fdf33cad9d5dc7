/*
 * Boots one engine app for a test and steps it on request. The constructor settles the options,
 * then creates and initialises the app, throwing if that fails; the other methods drive it by
 * calling Frame, and the frame loops stop early once Frame returns false.
 */
#include "tests/support/headless_app.hpp"

#include <stdexcept>

#include "engine/core/time.hpp"

namespace testsupport {

HeadlessApp::HeadlessApp(engine::AppOptions options) {
    options.headless = true;
    if (options.dataDir.empty()) {
        temp_ = std::make_unique<TempDir>();
        options.dataDir = temp_->path();
    }
    if (!options.seed) options.seed = 1;
    dataDir_ = options.dataDir;
    app_ = std::make_unique<engine::App>(options);
    std::string error;
    if (!app_->Init(&error)) throw std::runtime_error("the app did not boot: " + error);
}

HeadlessApp::~HeadlessApp() { app_.reset(); }

void HeadlessApp::AddScene(const std::string& name, engine::SceneBuilder builder) {
    engine::SceneManager::RegisterScene(name, std::move(builder));
}

void HeadlessApp::LoadScene(const std::string& name) {
    engine::SceneManager::LoadScene(name);
    app_->Frame();
}

void HeadlessApp::RunFrames(int n) {
    for (int i = 0; i < n; ++i)
        if (!app_->Frame()) break;
}

void HeadlessApp::RunSeconds(double seconds) {
    // The tiny slack keeps rounding in the summed frame times from costing an extra frame.
    const double until = engine::Time::unscaledTime() + seconds - 1e-9;
    while (engine::Time::unscaledTime() < until)
        if (!app_->Frame()) break;
}

bool HeadlessApp::RunUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        if (!app_->Frame()) break;
    }
    // Asked once more so that a condition met by the last frame still counts.
    return pred();
}

}  // namespace testsupport
