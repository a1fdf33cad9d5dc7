/*
 * Empties SDL's event queue, feeding pointer, text and back-key events to Input and summing up
 * window and app events in the WindowEvents it returns. The pointer is the left mouse button or
 * one tracked finger, whose id and state are kept between pumps. Hooks installed by the first pump
 * turn SDL's text input on and off, and the key handling asks SDL for that state before it feeds
 * editing keys. WaitForSdlEvent lets a caller sleep between pumps.
 */
#include "engine/backend/sdl_events.hpp"

#include <SDL.h>

#include <string>

#include "engine/input/input.hpp"
#include "engine/input/text_input_hook.hpp"

namespace engine {
namespace {
// The first finger is the pointer; SDL also synthesises mouse events from touches, which are skipped so
// that a touch is not seen twice.
SDL_FingerID activeFinger = -1;
// The id in activeFinger stays behind after the finger lifts, so it counts only while this is
// true.
bool fingerDown = false;

// Text input (and the on-screen keyboard) is on only while a field edits. SDL 2 has no way to ask for
// a number keyboard, so the numeric wish is not passed on here.
void InstallTextInputHook() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // SDL 2 can start with text input already on, so it is switched off here unless the hook is
    // active by now.
    if (!TextInputHook::IsActive()) SDL_StopTextInput();
    TextInputHook::Install([](bool) { SDL_StartTextInput(); }, [] { SDL_StopTextInput(); });
}
}  // namespace

WindowEvents PumpSdlEvents() {
    InstallTextInputHook();
    WindowEvents out;
    SDL_Event e;
    // A touch-only device never gives the window mouse focus: fingers name their own window.
    const auto windowSize = [](SDL_Window* win, float& lw, float& lh) {
        int w = 0, h = 0, logicalW = 0, logicalH = 0;
        // Without a window from the event, the one with mouse focus is taken, then the one with
        // keyboard focus. If there is none, the size stays 0 and positions come out as 0, 0.
        if (!win) win = SDL_GetMouseFocus();
        if (!win) win = SDL_GetKeyboardFocus();
        if (win) SDL_GetWindowSize(win, &w, &h);
        if (SDL_Renderer* renderer = win ? SDL_GetRenderer(win) : nullptr)
            SDL_RenderGetLogicalSize(renderer, &logicalW, &logicalH);
        // The renderer's logical size wins where one is set; otherwise the window's own size is
        // used.
        lw = logicalW > 0 ? float(logicalW) : float(w);
        lh = logicalH > 0 ? float(logicalH) : float(h);
    };
    while (SDL_PollEvent(&e)) {
        out.any = true;
        switch (e.type) {
            case SDL_QUIT:
                out.quit = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    Input::FeedPointerDown({float(e.button.x), float(e.button.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    Input::FeedPointerUp({float(e.button.x), float(e.button.y)});
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    Input::FeedPointerMove({float(e.motion.x), float(e.motion.y)});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger positions are fractions of the window; the game wants logical pixels.
                float lw = 0, lh = 0;
                windowSize(SDL_GetWindowFromID(e.tfinger.windowID), lw, lh);
                // With a logical width of 1280, a finger at x = 0.5 lands at 640.
                const Vector2 at{e.tfinger.x * lw, e.tfinger.y * lh};
                // While one finger is down, a second one fails both tests and is ignored. When the
                // first lifts, a finger still resting on the screen does not take over; the next
                // press does.
                if (e.type == SDL_FINGERDOWN && !fingerDown) {
                    fingerDown = true;
                    activeFinger = e.tfinger.fingerId;
                    Input::FeedPointerDown(at);
                } else if (fingerDown && e.tfinger.fingerId == activeFinger) {
                    if (e.type == SDL_FINGERMOTION) {
                        Input::FeedPointerMove(at);
                    } else if (e.type == SDL_FINGERUP) {
                        fingerDown = false;
                        Input::FeedPointerUp(at);
                    }
                }
                break;
            }
            case SDL_TEXTINPUT:
                Input::FeedText(e.text.text);
                break;
            case SDL_KEYDOWN:
                // Key repeats are skipped, so holding Escape counts as one press.
                if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                    Input::FeedBackKey();
                // Backspace and return arrive as keys and not as SDL_TEXTINPUT, so they are fed as
                // control characters of their own.
                if (SDL_IsTextInputActive()) {
                    // Held backspace repeats; return ends the edit once.
                    if (e.key.keysym.sym == SDLK_BACKSPACE)
                        Input::FeedText(std::string(1, Input::BACKSPACE));
                    else if (!e.key.repeat &&
                             (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER))
                        Input::FeedText(std::string(1, Input::RETURN));
                }
                break;
            case SDL_WINDOWEVENT:
                // Tested apart from the focus events below because a restored window needs both a
                // redraw and the end of the pause.
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESTORED)
                    out.redraw = true;
                // The last change in a pump wins: focus lost and regained before the next pump
                // gives pauseChanged = true with paused = false.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                    e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    out.pauseChanged = true;
                    out.paused = true;
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                           e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    out.pauseChanged = true;
                    out.paused = false;
                }
                break;
            // On mobile systems, going to the background and coming back are reported as app
            // events, with the same result as a focus change.
            case SDL_APP_WILLENTERBACKGROUND:
                out.pauseChanged = true;
                out.paused = true;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                out.pauseChanged = true;
                out.paused = false;
                break;
            default:
                break;
        }
    }
    return out;
}

void WaitForSdlEvent(int timeoutMs) {
    // SDL takes a negative timeout as a wait without limit, so zero and below return at once.
    if (timeoutMs > 0) SDL_WaitEventTimeout(nullptr, timeoutMs);
}

}  // namespace engine
