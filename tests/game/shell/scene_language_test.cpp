// A scene opened straight away (as --scene does) shows its texts in the stored language.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/i18n/localization.hpp"
#include "engine/ui/text_label.hpp"
#include "game/progress/prefs_keys.hpp"
#include "tests/support/game_harness.hpp"

using testsupport::GameHarness;

namespace {

std::string TextOf(GameHarness& h, const std::string& name) {
    engine::GameObject* g = h.Find(name);
    if (!g || !g->GetComponent<engine::TextLabel>()) return "(no label " + name + ")";
    return g->GetComponent<engine::TextLabel>()->text();
}

TEST(SceneLanguageTest, ScenesOpenedDirectlyShowTheStoredLanguage) {
    GameHarness h;
    // Chosen on an earlier run; this run starts in English until something reads the store.
    h.store().SetString(game::PrefsKeys::LANGUAGE_SAVED, "French");
    const struct {
        const char* scene;
        const char* label;
        const char* french;
    } cases[] = {{"GhostsScene", "GhostCount", "Attrapés\u00a0: 0"},
                 {"LP1_level-1", "LevelCaption", "Niveau 1"},
                 {"999GhostsScene", "Title", "999 fantômes attrapés\u202f!"},
                 {"HomeScene", "Tagline", "Glissez les rails, attrapez les fantômes"}};
    for (const auto& c : cases) {
        engine::Localization::Instance().SetLanguage("English");
        h.LoadScene(c.scene);
        h.RunFrames(2);
        EXPECT_EQ(TextOf(h, c.label), c.french) << c.scene;
    }
}

}  // namespace
