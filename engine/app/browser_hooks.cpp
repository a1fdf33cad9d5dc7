/*
 * Gives the page around the browser build a text view of the running game and a few ways to act on
 * it. The class functions work on any platform: they look up live engine objects and return JSON
 * text. Under Emscripten, C functions wrap them, turn null arguments into empty strings and keep
 * each returned text in a static buffer. The state provider is one shared slot that the game fills
 * and State() reads.
 */
#include "engine/app/browser_hooks.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <nlohmann/json.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/i18n/localization.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/text/script_runs.hpp"
#include "engine/text/text_engine.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {
namespace {
// Built on first use, so it is ready even for a caller that runs during static initialization.
BrowserHooks::StateProvider& Provider() {
    static BrowserHooks::StateProvider provider;
    return provider;
}
}  // namespace

void BrowserHooks::SetStateProvider(StateProvider provider) {
    Provider() = std::move(provider);
}

std::string BrowserHooks::State() {
    nlohmann::json state = nlohmann::json::object();
    if (Provider()) {
        // With exceptions turned off, text that does not parse yields a discarded value. That is
        // no object either, so the next line replaces it with an empty one.
        state = nlohmann::json::parse(Provider()(), nullptr, false);
        if (!state.is_object()) state = nlohmann::json::object();
    }
    // Written after the provider's fields, so a "scene" key from the provider is overwritten by
    // the active scene's name.
    state["scene"] = SceneManager::GetActiveScene().name();
    return state.dump();
}

std::string BrowserHooks::ScreenPoint(const std::string& name) {
    GameObject* g = GameObject::Find(name);
    if (!g || !g->activeInHierarchy()) return "null";
    Vector2 p;
    // An interface element is placed by the centre of its rect; other objects go through the main
    // camera, and without one there is no point to report.
    if (const RectTransform* rt = g->GetComponent<RectTransform>()) {
        p = rt->LocalToScreen().Apply(rt->Rect().Center());
    } else if (Camera* cam = Camera::main()) {
        p = cam->WorldToScreenPoint(g->GetPosition());
    } else {
        return "null";
    }
    return nlohmann::json::array({p.x, p.y}).dump();
}

bool BrowserHooks::SetLanguage(const std::string& name) {
    return Localization::Instance().SetLanguage(name);
}

std::string BrowserHooks::Shape(const std::string& utf8, int pixelSize) {
    nlohmann::json runs = nlohmann::json::array();
    if (!TextEngine::HasInstance()) return runs.dump();
    for (const TextRun& run : SplitScriptRuns(utf8)) {
        nlohmann::json glyphs = nlohmann::json::array();
        for (const ShapedGlyph& g : TextEngine::Instance().Shape(run.utf8, run.script, pixelSize))
            glyphs.push_back({g.glyph, g.cluster});
        runs.push_back({{"script", ScriptTag(run.script)}, {"glyphs", glyphs}});
    }
    return runs.dump();
}

}  // namespace engine

#ifdef __EMSCRIPTEN__
// The page's entry points; returned strings stay valid until the next call.
extern "C" {
EMSCRIPTEN_KEEPALIVE void gt_browser_back() {
    engine::Input::FeedBackKey();
}
EMSCRIPTEN_KEEPALIVE const char* gt_state() {
    // Static so that the pointer outlives the call. Each entry point has its own buffer, so a call
    // to another one leaves this text intact.
    static std::string text;
    text = engine::BrowserHooks::State();
    return text.c_str();
}
EMSCRIPTEN_KEEPALIVE int gt_set_language(const char* name) {
    return engine::BrowserHooks::SetLanguage(name ? name : "") ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE const char* gt_shape(const char* utf8, int pixelSize) {
    static std::string text;
    text = engine::BrowserHooks::Shape(utf8 ? utf8 : "", pixelSize);
    return text.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* gt_screen_point(const char* name) {
    static std::string text;
    text = engine::BrowserHooks::ScreenPoint(name ? name : "");
    return text.c_str();
}
}
#endif
