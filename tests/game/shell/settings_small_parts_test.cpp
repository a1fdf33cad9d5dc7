/*
 * Checks small shell components one at a time: a sound button, a background scaler, the top panel
 * and the canvas scaling. Where a component is tested alone, its object is built by hand, its
 * fields are filled in, and only then do frames run, since its first run reads those fields.
 * Stored values and the static sound flag are the state through which the results are seen.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/sprite/sprite.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_image.hpp"
#include "game/core/game_manager.hpp"
#include "game/progress/prefs_keys.hpp"
#include "game/shell/canvas_scale_setter.hpp"
#include "game/shell/sound_button.hpp"
#include "game/shell/sprite_scaler.hpp"
#include "game/shell/top_panel_script.hpp"
#include "engine/ui/canvas.hpp"
#include "tests/support/game_harness.hpp"

using engine::GameObject;
using testsupport::GameHarness;

TEST(SettingsSmallPartsTest, ASoundButtonStoresAMissingSettingAsOnAndTogglesItsPicture) {
    GameHarness h;
    GameObject* g = GameObject::Create("SoundButton");
    g->AddComponent<engine::UiImage>();
    auto& button = g->AddComponent<game::SoundButton>();
    button.soundSetting = "OtherSoundKey";
    button.soundButtonEnabled = engine::SpriteLibrary::Get("ui/icon-sound-on");
    button.soundButtonDisabled = engine::SpriteLibrary::Get("ui/icon-sound-off");
    // Set to false first, so that finding it true after one frame proves the button itself
    // switched it on.
    game::GameManager::soundEnabled = false;
    h.RunFrames(1);
    // The fallback of -1 is neither on nor off, so a key that was never written cannot pass for a
    // stored 1.
    EXPECT_EQ(h.Int("OtherSoundKey", -1), 1);
    EXPECT_TRUE(game::GameManager::soundEnabled);
    button.ToggleSoundButton();
    EXPECT_EQ(h.Int("OtherSoundKey"), 0);
    EXPECT_FALSE(game::GameManager::soundEnabled);
    EXPECT_EQ(g->GetComponent<engine::UiImage>()->sprite, button.soundButtonDisabled);
    button.ToggleSoundButton();
    EXPECT_EQ(g->GetComponent<engine::UiImage>()->sprite, button.soundButtonEnabled);
}

TEST(SettingsSmallPartsTest, ABackgroundSpansTheVisibleWidth) {
    // Twice 5 times 1080 / 1920 gives a visible width of 5.625. A picture 5.625 wide then needs
    // scale 1, and one of 11.25 needs 0.5.
    EXPECT_FLOAT_EQ(game::SpriteScaler::ScaleFor(5, {1080, 1920}, 5.625f), 1);
    EXPECT_FLOAT_EQ(game::SpriteScaler::ScaleFor(5, {1080, 1920}, 11.25f), 0.5f);
}

TEST(SettingsSmallPartsTest, TheTopPanelShowsCoinsAndHintsOnce) {
    GameHarness h;
    GameObject* bar = GameObject::Create("TopPanel");
    GameObject* coins = GameObject::Create("CoinSystem", bar);
    auto& coinLabel = GameObject::Create("Count", coins)->AddComponent<engine::TextLabel>();
    auto& hintLabel = GameObject::Create("Hints", bar)->AddComponent<engine::TextLabel>();
    // The bar stays inactive while its fields and the stored hint count are put in place, so that
    // they are ready when it is switched on and fills its labels.
    bar->SetActive(false);
    auto& top = bar->AddComponent<game::TopPanelScript>();
    top.CoinSystem = coins;
    top.hintText = &hintLabel;
    h.store().SetInt(game::PrefsKeys::HINTS, 7);
    bar->SetActive(true);
    h.RunFrames(1);
    // No coin count is stored here, so 500 is the balance a new store shows.
    EXPECT_EQ(coinLabel.text(), "500");
    EXPECT_EQ(hintLabel.text(), "7");
    h.store().SetInt(game::PrefsKeys::HINTS, 9);
    h.RunFrames(2);
    EXPECT_EQ(hintLabel.text(), "7") << "filled once, not refreshed";
}

TEST(SettingsSmallPartsTest, TheHomeCanvasMatchesWidthOnTallScreens) {
    const struct {
        int width, height;
        float match;
    } cases[] = {{1080, 2340, 0.f}, {1080, 1920, 0.5f}};
    for (const auto& c : cases) {
        testsupport::GameHarnessOptions options;
        options.app.width = c.width;
        options.app.height = c.height;
        GameHarness h(options);
        float told = 0;
        // Subscribed before the scene loads, so that a report made during loading is not missed.
        auto token = game::CanvasScaleSetter::OnScreenAsectDetected.Subscribe([&told](float a) { told = a; });
        h.LoadScene("HomeScene");
        h.RunFrames(1);
        // The event is static and outlives this pass of the loop, while the handler writes to the
        // local told, so it has to be removed before told goes out of scope.
        game::CanvasScaleSetter::OnScreenAsectDetected.Unsubscribe(token);
        EXPECT_FLOAT_EQ(h.Find("Canvas")->GetComponent<engine::Canvas>()->matchWidthOrHeight, c.match) << c.height;
        // The reported ratio is height over width, so 1080 by 2340 gives about 2.17.
        EXPECT_FLOAT_EQ(told, float(c.height) / float(c.width));
    }
}
