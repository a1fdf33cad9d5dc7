#include "game/puzzle/level_interface.hpp"

#include <cstdlib>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/app/app.hpp"
#include "engine/i18n/localization.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text_label.hpp"
#include "game/puzzle/level_completed_dialog.hpp"
#include "game/rewards/pop_up_script.hpp"
#include "game/ghosts/ghost_missed_panel_script.hpp"
#include "game/shell/generic_dialog.hpp"
#include "tests/game/shell/dialog_fixture.hpp"

using namespace engine;

namespace {
// A screen size in pixels; cases show as "1080x1920" in test listings, not as the bytes of a vector.
struct ScreenSize {
    float x, y;
};
void PrintTo(const ScreenSize& s, std::ostream* os) { *os << int(s.x) << "x" << int(s.y); }

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Portrait and tall screens.
class LevelInterfaceTest : public testsupport::DialogTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        AppOptions app;
        app.width = int(GetParam().x);
        app.height = int(GetParam().y);
        // Labels measure with the real fonts from the object tree; frames are drawn only when they are
        // to be looked at.
        if (std::getenv("GT_SCREENSHOT_DIR")) app.screenshot = "unused.png";
        Boot(app);
    }
};

// Clearance from the board itself is checked on real levels (tests/game/puzzle/level_screen_test.cpp).
TEST_P(LevelInterfaceTest, ControlsStayOnTheScreenAndNeverMeetEachOther) {
    game::BuildLevelInterface(Canvas());
    harness->RunFrames(1);
    const Vector2 size = Canvas().GetComponent<engine::Canvas>()->Size();
    const char* names[] = {"Home-Button", "Restart-Button", "CoinCounter", "LevelCaption", "GhostTally",
                           "Hint-Button", "HintBadge", "Skip-Button"};
    std::vector<Rect> rects;
    for (const char* name : names) {
        GameObject* g = GameObject::Find(name);
        ASSERT_NE(g, nullptr) << name;
        const Rect r = RectTransform::Of(*g).CanvasRect();
        EXPECT_GE(r.x, 0) << name;
        EXPECT_LE(r.x + r.width, size.x) << name;
        EXPECT_GE(r.y, 0) << name;
        EXPECT_LE(r.y + r.height, size.y) << name;
        rects.push_back(r);
    }
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j)
            if (std::string(names[j]) != "HintBadge" || std::string(names[i]) != "Hint-Button") {
                EXPECT_FALSE(Overlap(rects[i], rects[j])) << names[i] << " and " << names[j];
            }
    EXPECT_EQ(GameObject::Find("HintText")->GetComponent<TextLabel>()->text(), std::to_string(harness->Int("Hints")));
}

// With GT_SCREENSHOT_DIR set, the dialogs are drawn over the level's interface in English and Hindi for
// a look by eye; without it this only checks that every label fits at a readable size.
TEST_P(LevelInterfaceTest, DialogsReadWellInEveryScript) {
    const char* dir = std::getenv("GT_SCREENSHOT_DIR");
    const std::string size = std::to_string(int(GetParam().x)) + "x" + std::to_string(int(GetParam().y));
    for (const char* language : {"English", "Hindi"}) {
        Localization::Instance().SetLanguage(language);
        const struct {
            const char* name;
            Template tmpl;
        } dialogs[] = {{"completed", game::BuildLevelCompletedDialogTemplate()},
                       {"generic", game::BuildGenericDialogTemplate()},
                       {"missed", game::PopUpScript::instance->ghostMissedPopUp},
                       {"level1", game::PopUpScript::instance->Level1popUp},
                       {"skip", game::PopUpScript::instance->skipLevelPanel},
                       {"unlocked", game::PopUpScript::instance->unlockGhostPanel}};
        for (auto& d : dialogs) {
            harness->LoadScene(SCENE);
            game::GameManager::currentPack = 19;
            game::GameManager::currentLevel = 5;
            game::BuildLevelInterface(Canvas());
            PlaceAndCatch({Ghost(1, "ghosts/ghost-01"), Ghost(2, "ghosts/ghost-07"), Ghost(3, "ghosts/ghost-12")},
                          {Ghost(1, "ghosts/ghost-01"), Ghost(2, "ghosts/ghost-07")});
            GameObject* root = Instantiate(d.tmpl, &Canvas());
            if (auto* completed = root->GetComponent<game::LevelCompletedDialog>()) {
                completed->ShowGhostCaughtEffect(2);
                completed->ShowCoinScoreEffect(2);
            }
            if (auto* missed = root->GetComponent<game::GhostMissedPanelScript>()) missed->ShowMissedGhosts(gm());
            if (auto* generic = root->GetComponent<game::GenericDialog>()) {
                generic->SetActiveDialog("HintsInfoDialog", game::GenericDialog::HintsText(3));
            }
            harness->RunSeconds(1.6);
            for (TextLabel* label : root->GetComponentsInChildren<TextLabel>())
                EXPECT_GE(label->ResolvedFontSize(), 24)
                    << language << " " << d.name << ": '" << label->text() << "' is squeezed to fit";
            if (dir) harness->app().SaveScreenshot(std::string(dir) + "/" + d.name + "-" + language + "-" + size + ".png");
        }
    }
    Localization::Instance().SetLanguage("English");
}

// The panel's header band runs from 10 to 200 canvas units under its top edge, where a gold line closes
// it; the ribbon hangs over its upper part. The completed dialog's title reads inside the band, under the
// ribbon, and never across that line, in every language.
TEST_P(LevelInterfaceTest, TheCompletedDialogsTitleSitsInTheHeaderBand) {
    constexpr float BAND_BOTTOM = 200;
    for (const char* language : {"English", "Hindi", "Bangla", "French"}) {
        Localization::Instance().SetLanguage(language);
        harness->LoadScene(SCENE);
        GameObject* root = Instantiate(game::BuildLevelCompletedDialogTemplate(), &Canvas());
        harness->RunSeconds(1.0);
        GameObject* panel = root->FindChild("Panel");
        ASSERT_NE(panel, nullptr);
        GameObject* title = panel->FindChild("Title");
        GameObject* ribbon = panel->FindChild("Ribbon");
        ASSERT_NE(title, nullptr);
        ASSERT_NE(ribbon, nullptr);
        const Rect p = RectTransform::Of(*panel).CanvasRect();
        const Rect t = RectTransform::Of(*title).CanvasRect();
        const Rect r = RectTransform::Of(*ribbon).CanvasRect();
        const float panelTop = p.y + p.height;
        EXPECT_GE(t.y, panelTop - BAND_BOTTOM) << language << ": the title runs across the header's gold line";
        EXPECT_LE(t.y + t.height, r.y + 0.5f) << language << ": the ribbon covers the title";
        EXPECT_GE(title->GetComponent<TextLabel>()->ResolvedFontSize(), 40) << language;
    }
    Localization::Instance().SetLanguage("English");
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelInterfaceTest,
                         ::testing::Values(ScreenSize{1080, 1920}, ScreenSize{1080, 2340}, ScreenSize{1080, 2520},
                                           ScreenSize{1200, 1600}, ScreenSize{1536, 2048}),
                         [](const ::testing::TestParamInfo<ScreenSize>& screen) {
                             return std::to_string(int(screen.param.x)) + "x" + std::to_string(int(screen.param.y));
                         });

}  // namespace
