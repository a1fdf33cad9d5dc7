#pragma once
// The app: the subsystems of one run and the main loop as one Frame() call. The desktop loop calls
// Frame() until it returns false; a browser build will call it from its own loop.
#include <functional>
#include <memory>
#include <string>

#include "engine/app/command_line.hpp"

namespace engine {

class App {
  public:
    explicit App(AppOptions options);
    ~App();
    /// The running app.
    static App& Instance();
    static bool Exists();

    /// Creates the subsystems and opens the store; on failure returns false with a message (and
    /// exitCode() 2 when a command-line value, such as the script, was at fault).
    bool Init(std::string* error);
    /// Asks for firstScene (or --scene) to be built on the first frame. Call after registering scenes.
    bool Start(const std::string& firstScene, std::string* error);
    /// Runs one frame (see the table in app.cpp). Returns false once the app should stop.
    bool Frame();
    /// In a window, after a frame: sleeps while the screen is still (nothing new was shown and no input
    /// came), until an event arrives or something is due; otherwise at most what keeps frames to 60 a
    /// second. Headless and in the browser it returns at once.
    void WaitForWork();
    /// How long WaitForWork would sleep now, in seconds (0: go on at once).
    double IdleSeconds() const;
    /// On (the default): a still window draws nothing and sleeps. Off: every frame is drawn and shown, as a
    /// window did before it idled (a floor for benchmarks).
    void SetIdling(bool idling);
    /// Frames run, and frames that put a new picture on screen.
    int64_t frameCount() const;
    uint64_t presentedFrames() const;
    /// Runs frames until the app stops (window closed, quit asked, --frames or --seconds reached).
    /// Returns the process exit code.
    int Run();
    /// Stops after the current frame, with this exit code.
    void Quit(int exitCode = 0);
    /// Sends OnApplicationPause to every component (the window lost or regained focus).
    void SetPaused(bool paused);
    bool quitting() const;
    int exitCode() const;

    const AppOptions& options() const;
    /// Folder of the game's assets (sprites, levels, texts, settings).
    const std::string& assetDir() const;
    /// Folder of the saved game, the log and the analytics queue.
    const std::string& dataDir() const;
    /// Writes the last drawn frame as PNG; false with a logged reason when there is no picture.
    bool SaveScreenshot(const std::string& path);
    /// Writes the active scene's object tree as JSON.
    bool DumpScene(const std::string& path);
    /// Called at the end of every frame, after drawing (the game's bots and tests use it).
    void SetFrameObserver(std::function<void()> observer);
    /// Draws the active scene and the UI on the renderer, if there is one (a window does it every frame).
    void Draw();

  private:
    struct Parts;
    std::unique_ptr<Parts> p_;
};

}  // namespace engine
