#pragma once
// Window events of SDL turned into the engine's input: mouse and first touch as the pointer, Escape and
// Android back as the back key, closing the window, and focus changes as pause and resume.

namespace engine {

struct WindowEvents {
    bool quit = false;         // the window was closed
    bool pauseChanged = false; // focus was lost or regained since the last pump
    bool paused = false;       // the state after the change
    bool any = false;          // some event arrived
    bool redraw = false;       // the window's contents were lost or resized: draw them again
};

/// Reads every pending SDL event into engine::Input. Needs the video subsystem (a window).
WindowEvents PumpSdlEvents();
/// Sleeps until an SDL event arrives or timeoutMs passes, leaving the event queued for PumpSdlEvents.
void WaitForSdlEvent(int timeoutMs);

}  // namespace engine
