// The glyph runs of a few Hindi and Bangla strings (conjuncts, vowel signs that reorder, Latin digits in
// between) as the desktop shapes them. The browser test checks its own shaping against the same file, so
// both builds are held to one answer. GT_WRITE_SHAPING_GOLDEN=1 rewrites the file from this build.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/app/browser_hooks.hpp"
#include "engine/backend/sdl_text_engine.hpp"

namespace {

const char* const GOLDEN = GT_SOURCE_DIR "/tests/web/shaping_golden.json";

TEST(ShapingGolden, HindiAndBanglaShapeToTheRecordedGlyphRuns) {
    std::string error;
    std::unique_ptr<engine::SdlTextEngine> text = engine::SdlTextEngine::Create(&error);
    ASSERT_NE(text, nullptr) << error;
    engine::TextEngine::SetInstance(text.get());
    std::ifstream in(GOLDEN);
    ASSERT_TRUE(in) << GOLDEN;
    nlohmann::json golden = nlohmann::json::parse(in);
    const int size = golden.at("pixelSize").get<int>();
    bool rewrite = std::getenv("GT_WRITE_SHAPING_GOLDEN") != nullptr;
    for (auto& c : golden.at("cases")) {
        const std::string textUtf8 = c.at("text").get<std::string>();
        const nlohmann::json runs = nlohmann::json::parse(engine::BrowserHooks::Shape(textUtf8, size));
        // Shaping must not fall back to one glyph per byte: a conjunct makes fewer glyphs than code units.
        ASSERT_FALSE(runs.empty()) << textUtf8;
        for (const auto& run : runs)
            for (const auto& g : run.at("glyphs"))
                EXPECT_NE(g.at(0).get<int>(), 0) << "missing glyph in " << textUtf8;
        if (rewrite)
            c["runs"] = runs;
        else
            EXPECT_EQ(runs, c.at("runs")) << textUtf8;
    }
    engine::TextEngine::SetInstance(nullptr);
    if (rewrite) {
        std::ofstream out(GOLDEN);
        out << "{\"pixelSize\": " << size << ", \"cases\": [\n";
        for (size_t i = 0; i < golden["cases"].size(); ++i)
            out << " " << golden["cases"][i].dump(-1, ' ', false)
                << (i + 1 < golden["cases"].size() ? ",\n" : "\n");
        out << "]}\n";
    }
}

}  // namespace
