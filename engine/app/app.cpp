#include "engine/app/app.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/app/scene_dump.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_script.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/tween/tween.hpp"

namespace engine {
namespace {
App* current = nullptr;
constexpr double FIXED_STEP = 1.0 / 60.0;

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/ghosttracks";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/ghosttracks";
    return "ghosttracks-data";
}
}  // namespace

struct App::Parts {
    AppOptions options;
    std::string assetDir;
    std::string dataDir;
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<RoutineScheduler> routines;
    std::unique_ptr<TweenManager> tweens;
    std::unique_ptr<InputScript> script;
    std::function<void()> observer;
    bool started = false;
    bool quit = false;
    int exitCode = 0;
    int64_t frames = 0;
};

App::App(AppOptions options) : p_(std::make_unique<Parts>()) {
    p_->options = std::move(options);
    current = this;
}

App::~App() {
    if (p_->runtime) {
        p_->runtime->SendQuit();
    }
    p_->tweens.reset();
    p_->routines.reset();
    p_->runtime.reset();
    Log::SetFile("");
    if (current == this) current = nullptr;
}

App& App::Instance() { return *current; }
bool App::Exists() { return current != nullptr; }
const AppOptions& App::options() const { return p_->options; }
const std::string& App::assetDir() const { return p_->assetDir; }
const std::string& App::dataDir() const { return p_->dataDir; }
bool App::quitting() const { return p_->quit; }
int App::exitCode() const { return p_->exitCode; }
void App::SetFrameObserver(std::function<void()> observer) { p_->observer = std::move(observer); }

void App::Quit(int exitCode) {
    if (!p_->quit) p_->exitCode = exitCode;
    p_->quit = true;
}

bool App::Init(std::string* error) {
    Parts& p = *p_;
    const char* assets = std::getenv("GHOSTTRACKS_ASSETS");
    p.assetDir = assets && *assets ? assets : GT_ASSET_DIR;
    p.dataDir = p.options.dataDir.empty() ? DefaultDataDir() : p.options.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(p.dataDir, ec);
    if (ec) Log::Warning("cannot create the data folder '" + p.dataDir + "': " + ec.message());
    else Log::SetFile(p.dataDir + "/ghosttracks.log");

    Time::Reset();
    Input::Reset();
    Random::Seed(p.options.seed.value_or(uint64_t(std::random_device{}())));
    p.runtime = std::make_unique<Runtime>();
    p.routines = std::make_unique<RoutineScheduler>();
    p.tweens = std::make_unique<TweenManager>();

    if (!p.options.script.empty()) {
        p.script = std::make_unique<InputScript>();
        if (!p.script->Load(p.options.script, error)) return false;
        p.script->SetScreenshot([this](const std::string& file) { SaveScreenshot(file); });
    }
    return true;
}

bool App::Start(const std::string& firstScene, std::string* error) {
    const std::string name = p_->options.scene.empty() ? firstScene : p_->options.scene;
    if (!SceneManager::HasScene(name)) {
        if (error) *error = "no scene named '" + name + "'";
        return false;
    }
    SceneManager::LoadScene(name);
    p_->started = true;
    return true;
}

// One frame, in this order:
//
// | step | what happens                                                                         |
// |------|--------------------------------------------------------------------------------------|
// | 1    | read input (window events, the input script); apply a pending scene load              |
// | 2    | Start for components that have not run yet                                           |
// | 3    | physics: move bodies, compute contacts, deliver begin and end reports                  |
// | 4    | Update of every active component, in creation order                                  |
// | 5    | resume routines whose wait is over, fire due delayed calls, advance tweens           |
// | 6    | destroy what was marked for destruction during the frame                             |
// | 7    | draw, when there is a renderer; commit the frame's store writes                      |
bool App::Frame() {
    Parts& p = *p_;
    if (p.quit) return false;
    Time::Advance(FIXED_STEP);
    // 1
    if (p.script) p.script->Step(Time::unscaledTime());
    Input::BeginFrame();
    p.runtime->ApplyPendingLoad();
    // 2
    p.runtime->RunStarts();
    // 4
    p.runtime->RunUpdates();
    // 5
    p.routines->Step();
    p.tweens->Step();
    // 6
    p.runtime->FlushDestroyed();
    // 7
    ++p.frames;
    if (p.observer) p.observer();
    if (p.options.frames && p.frames >= *p.options.frames) Quit(p.exitCode);
    if (p.options.seconds && Time::unscaledTime() + 1e-9 >= *p.options.seconds) Quit(p.exitCode);
    return !p.quit;
}

int App::Run() {
    while (Frame()) {
    }
    if (!p_->options.screenshot.empty() && !SaveScreenshot(p_->options.screenshot) && p_->exitCode == 0)
        p_->exitCode = 1;
    if (!p_->options.dump.empty() && !DumpScene(p_->options.dump) && p_->exitCode == 0) p_->exitCode = 1;
    return p_->exitCode;
}

void App::SetPaused(bool paused) { p_->runtime->SendPause(paused); }

bool App::SaveScreenshot(const std::string& path) {
    Log::Error("cannot write the screenshot '" + path + "': this run draws nothing");
    return false;
}

bool App::DumpScene(const std::string& path) {
    std::ofstream f(path);
    if (!f) {
        Log::Error("cannot write the scene dump '" + path + "'");
        return false;
    }
    f << SceneToJson(p_->runtime->ActiveScene()).dump(2) << '\n';
    return bool(f);
}

}  // namespace engine
