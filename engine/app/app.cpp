#include "engine/app/app.hpp"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/app/data_dir_lock.hpp"
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/app/scene_dump.hpp"
#include "engine/audio/audio_device.hpp"
#include "engine/audio/deferred_audio_device.hpp"
#include "engine/audio/silent_audio_device.hpp"
#include "engine/backend/png_io.hpp"
#include "engine/backend/sdl_audio_device.hpp"
#include "engine/backend/sdl_clipboard.hpp"
#include "engine/backend/sdl_events.hpp"
#include "engine/backend/sdl_renderer.hpp"
#include "engine/backend/sdl_text_engine.hpp"
#include "engine/core/log.hpp"
#include "engine/i18n/localization.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/platform/asset_paths.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/process_launcher.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/dynamic_texture.hpp"
#include "engine/render/raster_budget.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/screen.hpp"
#include "engine/sprite/sprite.hpp"
#include "engine/store/prefs_store.hpp"
#include "engine/text/text_engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text_label.hpp"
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

// Real seconds since the previous call (a window runs in real time).
double WallClockStep() {
    using Clock = std::chrono::steady_clock;
    static Clock::time_point last = Clock::now();
    const Clock::time_point now = Clock::now();
    const double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    return dt;
}

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/ghosttracks";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/ghosttracks";
    return "ghosttracks-data";
}
// Where a named object is on the screen: the centre of an interface element, or the world position
// of a scene object seen through the main camera.
std::optional<Vector2> ScreenPointOf(const std::string& name) {
    GameObject* g = GameObject::Find(name);
    if (!g) return std::nullopt;
    if (const RectTransform* rt = g->GetComponent<RectTransform>()) {
        const Rect r = rt->Rect();
        return rt->LocalToScreen().Apply(r.Center());
    }
    if (Camera* cam = Camera::main()) return cam->WorldToScreenPoint(g->GetPosition());
    return std::nullopt;
}
}  // namespace

struct App::Parts {
    AppOptions options;
    std::string assetDir;
    std::string dataDir;
    // Declared in the order they are needed; destroyed in reverse after the scenes are torn down.
    DataDirLock dataDirLock;
    std::unique_ptr<PrefsStore> store;
    std::unique_ptr<TextEngine> text;
    std::unique_ptr<Localization> localization;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<RoutineScheduler> routines;
    std::unique_ptr<TweenManager> tweens;
    std::unique_ptr<Physics2D> physics;
    std::unique_ptr<Runtime> runtime;
    Ref<EventSystem> eventSystem;
    bool window = false;
    std::unique_ptr<InputScript> script;
    std::function<void()> observer;
    bool started = false;
    bool quit = false;
    int exitCode = 0;
    bool pictureFailed = false;  // a screenshot asked for (by the script or --screenshot) was not written
    int64_t frames = 0;
    // A window's idling: frames in a row that showed nothing new and had no input, and the counts.
    int stillFrames = 0;
    bool lastShown = false;
    bool idling = true;
    uint64_t presented = 0;
    std::chrono::steady_clock::time_point frameBegan;
};

App::App(AppOptions options) : p_(std::make_unique<Parts>()) {
    p_->options = std::move(options);
    current = this;
}

App::~App() {
    Parts& p = *p_;
    if (p.runtime) p.runtime->SendQuit();
    p.runtime.reset();
    p.physics.reset();
    p.tweens.reset();
    p.routines.reset();
    if (p.renderer) {
        TextLabel::ReleaseTextures(*p.renderer);
        SpriteTextures::Clear(*p.renderer);
        DynamicTexture::ReleaseAll(*p.renderer);
    }
    p.renderer.reset();
    if (p.audio) AudioDevice::SetCurrent(nullptr);
    p.audio.reset();
    if (p.localization) Localization::SetInstance(nullptr);
    p.localization.reset();
    p.text.reset();
    if (p.store) p.store->Close();
    p.store.reset();
    SpriteLibrary::Clear();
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
#if defined(__GLIBC__)
    // glibc raises its mmap threshold each time a large block is freed and then keeps freed picture memory
    // (textures, rasterised images) in the heap for good: fixed thresholds hand large blocks back at once.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
#endif
    p.assetDir = AssetPaths::Find();
    p.dataDir = p.options.dataDir.empty() ? DefaultDataDir() : p.options.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(p.dataDir, ec);
    if (ec) Log::Warning("cannot create the data folder '" + p.dataDir + "': " + ec.message());
    // Two copies on one save would each overwrite what the other recorded.
    if (p.dataDirLock.Acquire(p.dataDir) == DataDirLock::Result::TakenByAnother) {
        if (error)
            *error = "another copy of Ghost Tracks is already running with the data folder '" + p.dataDir +
                     "'; close it first, or give this one another --data-dir";
        p.exitCode = 1;
        return false;
    }
    if (!ec) Log::SetFile(p.dataDir + "/ghosttracks.log");
    Log::Info("assets from '" + p.assetDir + "'");

    // A script that does not parse is a bad command-line value: refuse it before anything starts.
    if (!p.options.script.empty()) {
        p.script = std::make_unique<InputScript>();
        if (!p.script->Load(p.options.script, error)) {
            p.exitCode = 2;
            return false;
        }
        // A picture the script asked for and did not get fails the run, as --screenshot does.
        p.script->SetScreenshot([this](const std::string& file) {
            if (!SaveScreenshot(file)) p_->pictureFailed = true;
        });
        p.script->SetResolver(ScreenPointOf);
    }

    Time::Reset();
    Input::Reset();
    Screen::SetSize(p.options.width, p.options.height);
    // SDL 2 reports no notch or system bars on the desktop, so the insets are what the command line
    // asks for (0 unless a phone's screen is being tried out).
    Canvas::SetSafeAreaInsets({float(p.options.safeTop), float(p.options.safeBottom)});
    Random::Seed(p.options.seed.value_or(uint64_t(std::random_device{}())));

#ifdef __EMSCRIPTEN__
    // In the browser an address opens in a new tab (the device has checked it is an https address).
    Device::SetOpener([](const std::string& address) {
        return EM_ASM_INT({ return window.open(UTF8ToString($0), '_blank', 'noopener') ? 1 : 0; }, address.c_str()) != 0;
    });
#endif
    p.store = std::make_unique<PrefsStore>();
    p.store->Open(p.dataDir);  // a store that cannot be opened keeps working in memory (logged)

    p.text = CreateSdlTextEngine(error);
    if (!p.text) return false;
    p.localization = std::make_unique<Localization>();
    p.localization->Load(p.assetDir);
    Localization::SetInstance(p.localization.get());
    SpriteLibrary::SetRoot(p.assetDir + "/sprites");

    if (p.options.headless) {
        p.audio = std::make_unique<SilentAudioDevice>();
        Device::UseRecorders();
    } else {
        // Opening the sound output can take long: it opens when the game first asks for it, after the
        // first frame is on screen.
        p.audio = std::make_unique<DeferredAudioDevice>([] { return SdlAudioDevice::OpenOrSilent(); });
    }
    AudioDevice::SetCurrent(p.audio.get());

    // A window on the desktop; headless, an offscreen picture only when one is asked for.
    const bool wantsPicture = !p.options.screenshot.empty() || !p.options.script.empty();
    if (!p.options.headless) {
#ifdef __EMSCRIPTEN__
        // The page asks for the canvas's own pixel size; the browser scales nothing.
        const int windowH = p.options.height;
        const int windowW = p.options.width;
#else
        const int windowH = std::min(p.options.height, 960);
        const int windowW = std::max(1, p.options.width * windowH / p.options.height);
#endif
        p.renderer = CreateWindowRenderer("Ghost Tracks", p.options.width, p.options.height, windowW, windowH, error);
        if (!p.renderer) {
            if (error) *error = "cannot open a window (" + *error + "); --headless runs without one";
            return false;
        }
        p.window = true;
        RasterBudget::SetLimit(RasterBudget::WINDOW_FRAME_MS);
        SdlClipboard::Install();
    } else if (wantsPicture) {
        p.renderer = CreateOffscreenRenderer(p.options.width, p.options.height, error);
        if (!p.renderer) return false;
    }

    p.routines = std::make_unique<RoutineScheduler>();
    p.tweens = std::make_unique<TweenManager>();
    p.physics = std::make_unique<Physics2D>();
    p.runtime = std::make_unique<Runtime>();
    // The interface's pointer routing lives on the persistent root, like every long-lived object.
    GameObject* events = GameObject::Create("EventSystem");
    p.eventSystem = &events->AddComponent<EventSystem>();
    DontDestroyOnLoad(events);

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
// | 7    | draw, in a window; commit the frame's store writes                                   |
bool App::Frame() {
    Parts& p = *p_;
    if (p.quit) return false;
    p.frameBegan = std::chrono::steady_clock::now();
    Time::Advance(p.window ? WallClockStep() : FIXED_STEP);
    // 1
    bool input = false;
    if (p.window) {
        const WindowEvents events = PumpSdlEvents();
        if (events.redraw && p.renderer) p.renderer->RedrawNextFrame();
        if (events.pauseChanged) SetPaused(events.paused);
        if (events.quit) Quit(p.exitCode);
        input = events.any;
    }
    if (p.script) p.script->Step(Time::unscaledTime());
    Input::BeginFrame();
    p.runtime->ApplyPendingLoad();
    if (EventSystem* ui = p.eventSystem.Get()) ui->ProcessPointer();
    // 2
    p.runtime->RunStarts();
    // 3
    p.physics->Step(Time::deltaTime());
    // 4
    p.runtime->RunUpdates();
    // 5
    p.routines->Step();
    p.tweens->Step();
    // 6
    p.runtime->FlushDestroyed();
    // 7 (headless, a picture is drawn only when one is asked for: see SaveScreenshot)
    if (p.renderer && p.window) {
        const unsigned long putOff = RasterBudget::Deferred();
        Draw();
        if (!p.idling) p.renderer->RedrawNextFrame();
        const bool shown = p.renderer->Present();
        if (shown) ++p.presented;
        p.lastShown = shown;
        // Pictures put off to a later frame (the frame's picture time ran out) keep frames coming.
        const bool pending = Input::HasPending() || RasterBudget::Deferred() != putOff;
        p.stillFrames = shown || input || pending ? 0 : p.stillFrames + 1;
    }
    p.store->CommitFrame();
    if (p.frames % 60 == 0) ProcessLauncher::Reap();
    ++p.frames;
    if (p.observer) p.observer();
    if (p.options.frames && p.frames >= *p.options.frames) Quit(p.exitCode);
    if (p.options.seconds && Time::unscaledTime() + 1e-9 >= *p.options.seconds) Quit(p.exitCode);
    return !p.quit;
}

#ifdef __EMSCRIPTEN__
namespace {
// One browser animation frame: the game's frame, then the page copies a changed store to the browser's
// persistent storage in the background (the frame has committed by then).
void BrowserFrame(void* app) {
    if (!static_cast<App*>(app)->Frame()) emscripten_cancel_main_loop();
    EM_ASM(if (Module.gtPersist) Module.gtPersist(););
}
}  // namespace
#endif

int App::Run() {
#ifdef __EMSCRIPTEN__
    // The browser owns the loop: this returns to it at once and never comes back here, so main's objects
    // stay alive for the page's lifetime.
    emscripten_set_main_loop_arg(BrowserFrame, this, 0, 1);
#endif
    while (Frame()) WaitForWork();
    if (p_->window)
        Log::Info(std::to_string(p_->frames) + " frames, " + std::to_string(p_->presented) + " of them shown");
    if (!p_->options.screenshot.empty() && !SaveScreenshot(p_->options.screenshot)) p_->pictureFailed = true;
    if (p_->pictureFailed && p_->exitCode == 0) p_->exitCode = 1;
    if (!p_->options.dump.empty() && !DumpScene(p_->options.dump) && p_->exitCode == 0) p_->exitCode = 1;
    return p_->exitCode;
}

double App::IdleSeconds() const {
    const Parts& p = *p_;
    // A frame that showed something new was paced by vsync.
    if (!p.window || !p.idling || p.lastShown) return 0;
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - p.frameBegan).count();
    // A frame that drew nothing is not held back by vsync: keep to 60 frames a second.
    const double paced = std::max(0.0, FIXED_STEP - spent);
    // Still twice running, with nothing animating or about to start: sleep until the next routine or
    // delayed call is due, at most a frame's longest step (so no time is lost to the clamp), and wake on the
    // second of the wall clock so that a clock or a countdown on screen ticks on time. Bots and scripts feed
    // input on their own clock, so they never sleep longer than a frame.
    if (p.script || p.observer || p.stillFrames < 2 || p.tweens->Count() > 0 || !p.runtime->PendingLoad().empty())
        return paced;
    const double maxSleep = Time::maxDeltaTime - FIXED_STEP;
    double sleep = std::min(maxSleep, p.routines->SecondsUntilDue(maxSleep));
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const double intoSecond = std::chrono::duration<double>(sinceEpoch % std::chrono::seconds(1)).count();
    sleep = std::min(sleep, 1.0 - intoSecond + 0.002);
    return std::max(paced, sleep);
}

void App::WaitForWork() {
#ifndef __EMSCRIPTEN__
    const double seconds = IdleSeconds();
    if (seconds >= 0.001) WaitForSdlEvent(int(seconds * 1000));
#endif
}

void App::SetIdling(bool idling) { p_->idling = idling; }
uint64_t App::presentedFrames() const { return p_->presented; }
int64_t App::frameCount() const { return p_->frames; }

void App::SetPaused(bool paused) {
    Parts& p = *p_;
    p.runtime->SendPause(paused);
    if (paused) {
        p.audio->Pause();
        p.store->Save();  // the player may never come back
    } else {
        p.audio->Resume();
    }
}

void App::Draw() {
    if (!p_->renderer) return;
    Renderer& r = *p_->renderer;
    RenderSystem::DrawWorld(r);
    if (EventSystem* ui = p_->eventSystem.Get()) ui->Draw(r);
}

bool App::SaveScreenshot(const std::string& path) {
    if (!p_->renderer) {
        Log::Error("cannot write the screenshot '" + path + "': this run draws nothing");
        return false;
    }
    Draw();  // the frame as it stands (again, in a window, so that the back buffer can be read)
    std::string error;
    if (!SavePng(p_->renderer->ReadPixels(), path, &error)) {
        Log::Error("cannot write the screenshot '" + path + "': " + error);
        return false;
    }
    Log::Info("screenshot written to " + path);
    return true;
}

bool App::DumpScene(const std::string& path) {
    std::ofstream f(path);
    if (!f) {
        Log::Error("cannot write the scene dump '" + path + "'");
        return false;
    }
    f << SceneToJson(p_->runtime->ActiveScene()).dump(2) << '\n';
    f.close();  // a full disk shows only when the last bytes go out
    if (!f) {
        Log::Error("cannot write the scene dump '" + path + "': the write failed");
        return false;
    }
    return true;
}

}  // namespace engine
