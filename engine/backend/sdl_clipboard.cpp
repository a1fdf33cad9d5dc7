/*
 * Copies shared text to SDL's clipboard: Install makes SetText Device's share hook, and SetText
 * checks on each call that SDL video is running and logs the reason when it fails.
 */
#include "engine/backend/sdl_clipboard.hpp"

#include <SDL.h>

#include "engine/core/log.hpp"
#include "engine/platform/device.hpp"

namespace engine {

bool SdlClipboard::SetText(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        Log::Warning("clipboard: SDL video is not running");
        return false;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning(std::string("clipboard: ") + SDL_GetError());
        return false;
    }
    return true;
}

void SdlClipboard::Install() {
    Device::SetShareHook(SetText);
}

}  // namespace engine
