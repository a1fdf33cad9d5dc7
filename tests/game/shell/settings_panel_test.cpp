/*
 * Drives the settings panel of the home scene by clicking objects by name, then checks that the
 * stored preference, the button on screen and the live state agree. The usual path is a new
 * GameHarness, then OpenSettings, then clicks; where the music matters, AwaitTheTune has to come
 * before MusicPlaying, because the tune takes many frames to make. The sound flag, the sound bank
 * and the current language are reached through statics, so they are not members of the harness a
 * test creates. The canvas check at the end needs no scene and calls a static function with plain
 * ratios.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/i18n/localization.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/text_label.hpp"
#include "game/core/game_manager.hpp"
#include "game/progress/prefs_keys.hpp"
#include "game/shell/canvas_scale_setter.hpp"
#include "game/shell/localized_text_label.hpp"
#include "game/shell/music_player.hpp"
#include "game/shell/setting_script.hpp"
#include "game/shell/sound_bank.hpp"
#include "game/shell/ui_factory.hpp"
#include "tests/support/game_harness.hpp"

using engine::GameObject;
using game::LanguageFont;
using game::PrefsKeys;
using testsupport::GameHarness;

namespace {

// A missing object counts as not shown, and so does an active object under an inactive parent.
bool Shown(GameHarness& h, const std::string& name) {
    GameObject* g = h.FindAny(name);
    return g && g->activeInHierarchy();
}

// The ASSERT macros return from the function they stand in, so this helper has to be void, and a
// failure here ends the helper but not the test that called it.
void OpenSettings(GameHarness& h) {
    h.LoadScene("HomeScene");
    ASSERT_TRUE(h.Click("SettingsButton"));
    ASSERT_TRUE(Shown(h, "SettingPanel"));
}

bool MusicPlaying(GameHarness& h) {
    engine::AudioSource* player = h.gm().audioSource.Get();
    return player && player->isPlaying();
}

// The tune is made over the frames after the first and starts once whole: runs frames until it is made
// (from the cache folder at once, synthesised within a few hundred frames), then one more.
void AwaitTheTune(GameHarness& h) {
    // The loop ends as soon as the bank has the tune, so a tune already made costs no frames here;
    // the cap of 1000 turns a tune that never comes into a failure instead of a hang.
    for (int i = 0; i < 1000 && !game::SoundBank::Music(); ++i) h.RunFrames(1);
    ASSERT_NE(game::SoundBank::Music(), nullptr) << "the tune was never made";
    h.RunFrames(1);
}

// Walks the tree depth first and keeps only labels on objects active in the hierarchy, so the text
// of hidden panels is not compared.
void CollectLabels(GameObject& g, std::vector<game::LocalizedTextLabel*>& out) {
    if (auto* l = g.GetComponent<game::LocalizedTextLabel>(); l && g.activeInHierarchy()) out.push_back(l);
    for (auto& child : g.children()) CollectLabels(*child, out);
}

}  // namespace

TEST(SettingsPanelTest, AFreshInstallShowsSoundAndMusicOnAndTheTunePlays) {
    GameHarness h;
    // Both settings are read before the panel is opened, so the value 1 cannot come from opening
    // it.
    EXPECT_EQ(h.Int(PrefsKeys::SOUND_SETTINGS), 1);
    EXPECT_EQ(h.Int(PrefsKeys::MUSIC_SETTINGS), 1);
    OpenSettings(h);
    EXPECT_TRUE(Shown(h, "SoundOn"));
    EXPECT_FALSE(Shown(h, "SoundOff"));
    EXPECT_TRUE(Shown(h, "MusicOn"));
    EXPECT_FALSE(Shown(h, "MusicOff"));
    AwaitTheTune(h);
    EXPECT_TRUE(MusicPlaying(h));
    EXPECT_TRUE(h.gm().audioSource->loop());
}

TEST(SettingsPanelTest, TheSoundToggleStoresItsValueAndSilencesTheEffects) {
    GameHarness h;
    OpenSettings(h);
    // Without this wait the later check that music still plays could fail only because the tune
    // was not made yet.
    AwaitTheTune(h);
    // The visible button names the present state, so pressing SoundOn turns the sound off and
    // stores 0.
    ASSERT_TRUE(h.Click("SoundOn"));
    EXPECT_EQ(h.Int(PrefsKeys::SOUND_SETTINGS), 0);
    EXPECT_FALSE(game::GameManager::soundEnabled);
    EXPECT_TRUE(Shown(h, "SoundOff"));
    EXPECT_FALSE(Shown(h, "SoundOn"));
    EXPECT_TRUE(MusicPlaying(h)) << "the music has its own setting";
    ASSERT_TRUE(h.Click("SoundOff"));
    EXPECT_EQ(h.Int(PrefsKeys::SOUND_SETTINGS), 1);
    EXPECT_TRUE(game::GameManager::soundEnabled);
    EXPECT_TRUE(Shown(h, "SoundOn"));
}

TEST(SettingsPanelTest, TheMusicToggleStopsAndRestartsTheTuneAndTheNextSceneKeepsToIt) {
    GameHarness h;
    OpenSettings(h);
    AwaitTheTune(h);
    ASSERT_TRUE(MusicPlaying(h));
    ASSERT_TRUE(h.Click("MusicOn"));
    EXPECT_EQ(h.Int(PrefsKeys::MUSIC_SETTINGS), 0);
    EXPECT_FALSE(MusicPlaying(h));
    EXPECT_TRUE(Shown(h, "MusicOff"));
    h.LoadScene("LEVEL_SCENE");
    // A few frames give the new scene time to start the tune, so silence after them means the
    // stored setting was respected.
    h.RunFrames(5);
    EXPECT_FALSE(MusicPlaying(h)) << "a scene change does not bring it back";
    h.LoadScene("HomeScene");
    ASSERT_TRUE(h.Click("SettingsButton"));
    EXPECT_TRUE(Shown(h, "MusicOff"));
    ASSERT_TRUE(h.Click("MusicOff"));
    EXPECT_EQ(h.Int(PrefsKeys::MUSIC_SETTINGS), 1);
    EXPECT_TRUE(MusicPlaying(h));
    EXPECT_TRUE(Shown(h, "MusicOn"));
}

TEST(SettingsPanelTest, EachLanguageIsStoredByNameAndSwitchesEveryLabelAndItsFont) {
    GameHarness h;
    OpenSettings(h);
    const struct {
        const char* name;
        LanguageFont font;
    } languages[] = {{"English", LanguageFont::Default}, {"Hindi", LanguageFont::Hindi},
                     {"French", LanguageFont::Default},  {"German", LanguageFont::Default},
                     {"Portuguese", LanguageFont::Default}, {"Bangla", LanguageFont::Bangla},
                     {"Italian", LanguageFont::Default}, {"Spanish", LanguageFont::Default}};
    // The index serves both as the row in the dropdown and the place in the table, so the two
    // orders must match: i = 5 presses the sixth row and expects Bangla with the Bangla font. The
    // bound 8 has to follow the table's length.
    for (int i = 0; i < 8; ++i) {
        // Choose through the list as a player does: open it, press the row.
        ASSERT_TRUE(h.Click("LanguageButton"));
        auto* dropdown = h.Find("LanguageButton")->GetComponent<engine::Dropdown>();
        ASSERT_TRUE(dropdown->IsExpanded());
        GameObject* row = dropdown->List()->GetChild(i);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(h.Click(row->name()));
        EXPECT_EQ(h.String(PrefsKeys::LANGUAGE_SAVED), languages[i].name);
        EXPECT_EQ(engine::Localization::Instance().CurrentLanguage(), languages[i].name);

        std::vector<game::LocalizedTextLabel*> labels;
        for (auto& root : engine::SceneManager::GetActiveScene().roots()) CollectLabels(*root, labels);
        // Guards the loop below, which would pass without checking anything if no labels were
        // found.
        ASSERT_GT(labels.size(), 8u);
        for (auto* l : labels) {
            // The expected text is built from the current language's own entry and the label's
            // arguments, so no translation is written out here and a changed wording does not
            // break the test.
            const std::string expected =
                game::UiFactory::Format(*engine::Localization::Instance().FindText(l->key), l->args);
            EXPECT_EQ(l->gameObject().GetComponent<engine::TextLabel>()->text(), expected)
                << languages[i].name << " " << l->key;
            EXPECT_EQ(l->font, languages[i].font) << languages[i].name << " " << l->key;
        }
    }
    // The words differ between languages: Sound in Bangla is not the English word.
    EXPECT_NE(*engine::Localization::Instance().FindText("Sound"), "Sound");
}

TEST(SettingsPanelTest, TheStoredLanguageSelectsItsOptionWhateverTheLetterCase) {
    const struct {
        const char* stored;
        int expected;
    } cases[] = {{"bangla", 5}, {"SPANISH", 7}, {"Hindi", 1}, {"Klingon", 0}};
    for (const auto& c : cases) {
        GameHarness h;
        // The value is stored before OpenSettings loads the scene, so the dropdown has it to read
        // when it is set up. Expected values are row indexes, and the unknown name Klingon falls
        // back to row 0.
        h.store().SetString(PrefsKeys::LANGUAGE_SAVED, c.stored);
        OpenSettings(h);
        auto* dropdown = h.Find("LanguageButton")->GetComponent<engine::Dropdown>();
        EXPECT_EQ(dropdown->value(), c.expected) << c.stored;
    }
}

TEST(SettingsPanelTest, TallScreensScaleTheCanvasByWidth) {
    // 2340 / 1080 is about 2.17 and gives 0, while 1920 / 1080, about 1.78, and 1.86 give back the
    // 0.5 passed in. The switch therefore lies somewhere between 1.86 and 2.17.
    EXPECT_EQ(game::CanvasScaleSetter::MatchFor(2340.f / 1080.f, 0.5f), 0.f);
    EXPECT_EQ(game::CanvasScaleSetter::MatchFor(1920.f / 1080.f, 0.5f), 0.5f);
    EXPECT_EQ(game::CanvasScaleSetter::MatchFor(1.86f, 0.5f), 0.5f);
}
