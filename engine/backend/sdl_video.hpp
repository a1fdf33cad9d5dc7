#pragma once
// SDL's video subsystem and windows. Only the window needs the video subsystem; offscreen rendering does
// not. The header names SDL_Window only as an opaque type.
#include <string>

struct SDL_Window;

namespace engine {

class SdlVideo {
  public:
    /// Starts SDL's video subsystem; counted, so every successful Acquire needs one Release.
    static bool Acquire(std::string* error);
    /// Ends one Acquire; the subsystem stops with the last one.
    static void Release();
    /// Number of outstanding Acquire calls.
    static int UseCount();
    /// A shown, resizable window of width x height pixels, centred; null with *error when it cannot be made.
    /// Needs a held Acquire. The caller owns the window (SDL_DestroyWindow).
    static SDL_Window* CreateWindow(const std::string& title, int width, int height, std::string* error);
};

}  // namespace engine
