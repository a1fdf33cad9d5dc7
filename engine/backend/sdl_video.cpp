/*
 * Shares SDL's video subsystem among its users by counting them, starting it for the first and
 * stopping it after the last, and opens windows on it.
 */
#include "engine/backend/sdl_video.hpp"

#include <SDL.h>

namespace engine {
namespace {
int useCount = 0;
}

bool SdlVideo::Acquire(std::string* error) {
    // The count rises only on success, so after a failed start the next Acquire tries again and no
    // Release is owed.
    if (useCount == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = std::string("cannot start SDL video: ") + SDL_GetError();
        return false;
    }
    ++useCount;
    return true;
}

void SdlVideo::Release() {
    // An extra Release does nothing, so the count cannot go below zero.
    if (useCount == 0) return;
    if (--useCount == 0) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlVideo::UseCount() {
    return useCount;
}

SDL_Window* SdlVideo::CreateWindow(const std::string& title, int width, int height, std::string* error) {
#ifdef __EMSCRIPTEN__
    // The page sizes the canvas in CSS points; its pixels follow the device's pixel ratio.
    const Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#else
    const Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE;
#endif
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window && error) *error = std::string("cannot open a window: ") + SDL_GetError();
    return window;
}

}  // namespace engine
