#include "engine/text/text_engine.hpp"

#include "engine/core/log.hpp"
#include "engine/text/null_text_engine.hpp"

namespace engine {
namespace {
TextEngine* g_instance = nullptr;
}  // namespace

TextEngine& TextEngine::Instance() {
    if (g_instance) return *g_instance;
    // Runs that never set up fonts (most unit tests) still get sizes, just no ink.
    static NullTextEngine fallback;
    static bool warned = false;
    if (!warned) {
        warned = true;
        Log::Warning("no text engine set up: text is measured with fixed metrics and drawn without ink");
    }
    return fallback;
}

void TextEngine::SetInstance(TextEngine* engine) { g_instance = engine; }

bool TextEngine::HasInstance() { return g_instance != nullptr; }

}  // namespace engine
