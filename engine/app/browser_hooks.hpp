#pragma once
// What the page around the browser build may call into the game: the browser's back button, and for the
// page's automated test a JSON picture of the game's state, the language, and how a text is shaped. On the
// desktop these are plain functions nothing calls.
#include <functional>
#include <string>

namespace engine {

class BrowserHooks {
  public:
    using StateProvider = std::function<std::string()>;
    /// Sets what State() reports (the game installs it at start; empty: only the scene's name).
    static void SetStateProvider(StateProvider provider);
    /// The state as a JSON object text: {"scene": NAME, ...what the provider adds}.
    static std::string State();
    /// The screen point (pixels) of the named object as "[x, y]", or "null" when there is none.
    static std::string ScreenPoint(const std::string& name);
    /// Switches the shown language (a name of assets/i18n/languages); false when there is no such language.
    static bool SetLanguage(const std::string& name);
    /// The glyph runs text shapes to at pixelSize: [{"script": "Deva", "glyphs": [[glyph, cluster], ...]},
    /// ...].
    static std::string Shape(const std::string& utf8, int pixelSize);
};

}  // namespace engine
