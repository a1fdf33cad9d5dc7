// The floor the game's start-up is measured against: a program that does only what any start must do
// here. It sets up SDL and its text the way the game does, opens the store in a data folder, draws one
// line of text with each of the three fonts (Latin, Devanagari, Bengali) and, with --window, opens a
// window as the game does, draws the three lines in it as textures and presents once. Usage: startup_floor DATA_DIR [--window]
#include <cstdio>
#include <string>

#include "engine/backend/sdl_renderer.hpp"
#include "engine/backend/sdl_text_engine.hpp"
#include "engine/core/log.hpp"
#include "engine/store/prefs_store.hpp"
#include "engine/text/text_engine.hpp"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DATA_DIR [--window]\n", argv[0]);
        return 2;
    }
    const bool window = argc > 2 && std::string(argv[2]) == "--window";
    engine::Log::SetListener([](engine::LogLevel, std::string_view) {});
    engine::PrefsStore store;
    store.Open(argv[1]);
    std::string error;
    std::unique_ptr<engine::TextEngine> text = engine::CreateSdlTextEngine(&error);
    if (!text) {
        std::fprintf(stderr, "startup_floor: %s\n", error.c_str());
        return 1;
    }
    // Headless, the game draws no picture either: only the window run has a renderer.
    std::unique_ptr<engine::Renderer> renderer;
    if (window && !(renderer = engine::CreateWindowRenderer("floor", 1080, 1920, 540, 960, &error))) {
        std::fprintf(stderr, "startup_floor: %s\n", error.c_str());
        return 1;
    }
    engine::TextStyle style;
    style.pixelSize = 48;
    size_t pixels = 0;
    if (renderer) renderer->Clear(engine::Color{0.05f, 0.05f, 0.15f, 1});
    float y = 100;
    for (const char* line : {"Ghost Tracks", "\xe0\xa4\x98\xe0\xa5\x8b\xe0\xa4\xb8\xe0\xa5\x8d\xe0\xa4\x9f",
                             "\xe0\xa6\x98\xe0\xa7\x8b\xe0\xa6\xb8\xe0\xa7\x8d\xe0\xa6\x9f"}) {
        const engine::Image image = text->Render(line, style, 0, engine::TextAlign::Left);
        pixels += image.rgba.size();
        // In the window the line goes on screen as the game's labels do: a texture drawn with blending.
        if (renderer && !image.Empty()) {
            engine::DrawParams params;
            params.dst = engine::Rect{100, y, float(image.width), float(image.height)};
            renderer->DrawTexture(renderer->CreateTexture(image), params);
            y += float(image.height) + 20;
        }
    }
    if (renderer) renderer->Present();
    store.Close();
    return pixels > 0 ? 0 : 1;
}
