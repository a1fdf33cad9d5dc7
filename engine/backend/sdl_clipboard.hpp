#pragma once
// SdlClipboard: the desktop's share target. SDL's clipboard needs the video subsystem, so it is
// installed as Device's share hook only once a window exists.
#include <string>

namespace engine {

class SdlClipboard {
  public:
    /// Puts text on the clipboard; false (logged) when SDL video is not running or SDL refuses.
    static bool SetText(const std::string& text);
    /// Makes Device::ShareText copy to the clipboard. Call after the window is created.
    static void Install();
};

}  // namespace engine
