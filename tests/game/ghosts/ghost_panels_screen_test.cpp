/*
 * Follows the panels that can come up between a finished level and the next one: the reveal with
 * its progress, the unlocked ghost, the premium offer and the question about missed ghosts. Most
 * tests open a level, set the stored values that make a panel due, call PlayNextLevelW as the next
 * button would, and then click through the panels. What follows is read from three places: the
 * panels still alive, the saved values, and the scene that is active or about to load. The last
 * test measures the labels of these screens in two languages.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/app/app.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/i18n/localization.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_image.hpp"
#include "game/core/game_manager.hpp"
#include "game/ghosts/confirm_ghost_caught_script.hpp"
#include "game/ghosts/ghost_catalogue.hpp"
#include "game/ghosts/ghost_panel_handler.hpp"
#include "game/ghosts/ghost_reveal_script.hpp"
#include "game/ghosts/ghost_unlock_script.hpp"
#include "game/ghosts/unlock_premium_ghost_script.hpp"
#include "game/rewards/pop_up_script.hpp"
#include "tests/support/game_harness.hpp"

using namespace engine;
using game::GameManager;
using game::PopUpScript;
using testsupport::GameHarness;
using testsupport::GameHarnessOptions;

namespace {

class GhostPanelsScreenTest : public ::testing::Test {
protected:
    void SetUp() override { h = std::make_unique<GameHarness>(); }
    GameManager& gm() { return h->gm(); }
    const game::GhostRecord& Entry(int index) { return *game::GhostCatalogue::RecordOf(gm().totalGhostList[size_t(index)]); }
    // A scene change is first requested and carried out later. This gives the requested scene if
    // there is one and the active scene otherwise, so a test need not wait for the level to load.
    std::string Pending() {
        const std::string p = SceneManager::PendingScene();
        return p.empty() ? h->ActiveScene() : p;
    }
    // A closed panel can still be found by name until the engine removes it, so one marked for
    // destruction counts as gone.
    GameObject* Live(const std::string& name) {
        GameObject* g = h->Find(name);
        return g && !g->IsBeingDestroyed() ? g : nullptr;
    }

    std::unique_ptr<GameHarness> h;
};

TEST_F(GhostPanelsScreenTest, RevealPanelCountsTheLevelsOfTheBlockAndHidesTheLineOnATen) {
    struct Case {
        int level;
        bool lineShown;
    };
    // Level 25 lies five levels into its block of ten, so the line reads 5 of 10. Level 30 ends
    // its block exactly, the remainder is 0, and the line is hidden.
    for (const Case c : {Case{25, true}, Case{30, false}}) {
        SCOPED_TRACE(c.level);
        ASSERT_TRUE(h->OpenLevel(1, c.level));
        ASSERT_EQ(gm().MaxLevel(), c.level);
        // The stored number is the level at which the panel is next due. Setting it to the level
        // just opened makes the panel come up now, and showing it moves the number on by 5, from
        // 25 to 30 for instance.
        h->store().SetInt("ghostRevealShown", c.level);
        gm().PlayNextLevelW();
        h->RunFrames(1);
        GameObject* panel = gm().revealGhostPanel.Get();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->activeInHierarchy());
        EXPECT_TRUE(PopUpScript::instance->boolPopup);
        EXPECT_EQ(h->Int("ghostRevealShown"), c.level + 5);
        auto* script = panel->GetComponent<game::GhostRevealScript>();
        TextLabel& line = *script->levelMoreToGoText;
        EXPECT_EQ(line.gameObject().activeSelf(), c.lineShown);
        if (c.lineShown) {
            EXPECT_EQ(line.text(), "Levels done: 5 of 10");
        }
        // Close leaves the player on the completed dialog, with the scheduler free again.
        ASSERT_TRUE(h->Click("CloseButton"));
        h->RunFrames(1);
        EXPECT_FALSE(PopUpScript::instance->boolPopup);
        EXPECT_EQ(Live("RevealGhostPanel"), nullptr);
        // No other scene has been asked for: closing the panel must not start the next level.
        EXPECT_EQ(Pending(), h->ActiveScene());
    }
}

TEST_F(GhostPanelsScreenTest, AFullBarUnlocksTheNextGhostAtThePressAfterTheRevealAndEmptiesTheBar) {
    ASSERT_TRUE(h->OpenLevel(1, 10));
    h->store().SetInt("ghostRevealShown", 10);
    // Both conditions hold at once here, a reveal due at level 10 and a full bar. One press may
    // show only one panel, so the unlocking has to wait for the next.
    h->store().SetFloat("GhostUnlockBar", 1.0f);
    ASSERT_TRUE(Entry(8).IsGhostLocked());
    gm().PlayNextLevelW();
    h->RunFrames(1);
    ASSERT_NE(Live("RevealGhostPanel"), nullptr);
    ASSERT_TRUE(Entry(8).IsGhostLocked()) << "the reveal comes first";

    // This button is on the reveal panel and counts as the next press, which now finds the bar
    // full.
    ASSERT_TRUE(h->Click("ContinueButton"));
    h->RunFrames(1);
    EXPECT_EQ(Live("RevealGhostPanel"), nullptr);
    GameObject* unlocked = Live("UnlockGhostPanel");
    ASSERT_NE(unlocked, nullptr);
    EXPECT_FALSE(Entry(8).IsGhostLocked());
    EXPECT_EQ(h->Float("GhostUnlockBar", -1), 0.f);
    EXPECT_EQ(gm().unlockBar, 0.f);
    // Ghost 8 has just been opened, so the choice moves on to the next locked normal entry, which
    // is 9.
    EXPECT_EQ(h->Int("GhostUnlockId"), 9);
    EXPECT_EQ(unlocked->GetComponent<game::GhostUnlockScript>()->ghostImage->sprite, SpriteLibrary::Get(Entry(8).sprite));
    // Its continue button goes on to the next level.
    ASSERT_TRUE(h->Click("ContinueButton"));
    h->RunFrames(1);
    EXPECT_EQ(Pending(), "LP1_level-11");
}

TEST_F(GhostPanelsScreenTest, PremiumOfferTakesThreeThousandCoinsAndUnlocksTheGhostShown) {
    ASSERT_TRUE(h->OpenLevel(1, 3));
    gm().SetPlayerCoins(4600);
    gm().PlayNextLevelW();
    h->RunFrames(2);
    GameObject* offer = Live("BuyPremiumGhostPanel");
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(gm().boolbuyPremiumGhost);
    auto* script = offer->GetComponent<game::UnlockPremiumGhostScript>();
    EXPECT_EQ(script->coinText->text(), "Your coins: 4600");
    // Which premium ghost is offered is not fixed, so it is looked up by its id. An unknown id
    // would give index 0, a normal ghost, and the check of the kind below would then fail.
    const int index = gm().GetGhostId(script->ghostId);
    ASSERT_EQ(Entry(index).enemyType, game::EnemyType::Premium);
    ASSERT_TRUE(Entry(index).IsGhostLocked());
    EXPECT_EQ(script->GhostImage->sprite, SpriteLibrary::Get(Entry(index).sprite));

    ASSERT_TRUE(h->Click("BuyButton"));
    h->RunFrames(1);
    // 4600 coins less the price of 3000.
    EXPECT_EQ(gm().PlayerCoins(), 1600);
    EXPECT_FALSE(Entry(index).IsGhostLocked());
    EXPECT_EQ(Live("BuyPremiumGhostPanel"), nullptr);
    GameObject* unlocked = Live("UnlockGhostPanel");
    ASSERT_NE(unlocked, nullptr);
    EXPECT_EQ(unlocked->GetComponent<game::GhostUnlockScript>()->ghostImage->sprite, SpriteLibrary::Get(Entry(index).sprite));

    // The next press goes on: the offer is made once a run.
    ASSERT_TRUE(h->Click("ContinueButton"));
    h->RunFrames(1);
    // Called a second time on the same level in the same run. If the offer could come back, it
    // would stand in the way of the scene change here.
    gm().PlayNextLevelW();
    h->RunFrames(1);
    EXPECT_EQ(Pending(), "LP1_level-4");
}

TEST_F(GhostPanelsScreenTest, DecliningThePremiumOfferKeepsCoinsAndLock) {
    ASSERT_TRUE(h->OpenLevel(1, 3));
    gm().SetPlayerCoins(4600);
    gm().PlayNextLevelW();
    h->RunFrames(2);
    // Looked up before the close button is pressed, because the panel and the id it holds are gone
    // afterwards.
    const int index = gm().GetGhostId(h->Find("BuyPremiumGhostPanel")->GetComponent<game::UnlockPremiumGhostScript>()->ghostId);
    ASSERT_TRUE(h->Click("CloseButton"));
    h->RunFrames(1);
    EXPECT_EQ(Live("BuyPremiumGhostPanel"), nullptr);
    EXPECT_EQ(gm().PlayerCoins(), 4600);
    EXPECT_TRUE(Entry(index).IsGhostLocked());
}

TEST_F(GhostPanelsScreenTest, CaughtConfirmationAsksAboutTheMissedGhostsAndFlipsItsCheckBox) {
    ASSERT_TRUE(h->OpenLevel(1, 4));
    GameObject* dialog = gm().ghostConfirmPanel.Get();
    ASSERT_NE(dialog, nullptr);
    auto* script = dialog->GetComponent<game::ConfirmGhostCaughtScript>();
    ASSERT_NE(script, nullptr);
    EXPECT_FALSE(dialog->activeSelf()) << "made hidden with the level";
    EXPECT_EQ(h->Int("LessGhostCaughtPopUp"), 1);
    dialog->SetActive(true);
    h->RunFrames(1);
    // The tick mark is the first child of the check box button, so the order of the children
    // matters.
    GameObject& tick = *script->checkBoxButton->gameObject().GetChild(0);
    EXPECT_FALSE(tick.activeSelf());

    // The argument is the number of ghosts caught. With one caught, this level has two left over.
    script->ConfirmCaught(1);
    EXPECT_EQ(script->ghostNotCaught, 2);
    EXPECT_EQ(script->popUpText->text(), "You missed 2 ghosts. Do you want to catch the ones that got away?");

    ASSERT_TRUE(h->Click("CheckBoxButton"));
    EXPECT_TRUE(tick.activeSelf());
    // The stored value runs opposite to the tick: ticking the box saves 0 and clearing it saves 1,
    // the value found when the level was opened.
    EXPECT_EQ(h->Int("LessGhostCaughtPopUp"), 0);
    ASSERT_TRUE(h->Click("CheckBoxButton"));
    EXPECT_FALSE(tick.activeSelf());
    EXPECT_EQ(h->Int("LessGhostCaughtPopUp"), 1);

    ASSERT_TRUE(h->Click("NextButton"));
    EXPECT_EQ(Pending(), "LP1_level-5");
}

// With GT_SCREENSHOT_DIR set, the ghost screens are drawn in English and Hindi for a look by eye;
// without it this only checks that every label fits at a readable size.
TEST_F(GhostPanelsScreenTest, GhostScreensReadWellInEnglishAndHindi) {
    const char* dir = std::getenv("GT_SCREENSHOT_DIR");
    // The fixture's harness is destroyed first. Assigning a new one directly would build it while
    // the old one still existed.
    h.reset();
    GameHarnessOptions o;
    o.app.width = 1080;
    o.app.height = 1920;
    // Labels measure with the real fonts from the object tree; frames are drawn only to be looked at.
    if (dir) o.app.screenshot = "unused.png";
    h = std::make_unique<GameHarness>(o);
    Entry(0).SetGhostKillCount(27);
    Entry(5).SetGhostKillCount(4);
    auto check = [&](const std::string& shot) {
        // Every visible label with text under the canvas is measured, and hidden or empty ones are
        // passed over. A label that had to shrink below size 24 to fit its box fails with its text
        // and the name of the screen.
        for (TextLabel* label : GameObject::Find("Canvas")->GetComponentsInChildren<TextLabel>())
            if (label->gameObject().activeInHierarchy() && !label->text().empty()) {
                EXPECT_GE(label->ResolvedFontSize(), 24) << shot << ": '" << label->text() << "' is squeezed to fit";
            }
        if (dir) h->app().SaveScreenshot(std::string(dir) + "/" + shot + ".png");
    };
    for (const char* language : {"English", "Hindi"}) {
        const std::string lang = language;
        gm().SetLanguageByIndex(lang == "Hindi" ? 1 : 0);  // saved too: a level load applies the saved one
        h->LoadScene("GhostsScene");
        h->RunSeconds(0.5);
        check("ghosts-normal-" + lang);
        ASSERT_TRUE(h->Click("PremiumTab"));
        h->RunSeconds(0.3);
        check("ghosts-premium-" + lang);

        ASSERT_TRUE(h->OpenLevel(1, 7));
        h->store().SetInt("ghostRevealShown", 10);
        gm().revealGhostPanel->SetActive(true);
        // The bar is filled by hand for the picture, since no level has been finished here. The
        // bar and its parent get the same sprite, so that the filled part lies over the same
        // ghost.
        if (GameObject* bar = gm().revealGhostPanel->FindChild("ghostBar")) {
            bar->GetComponent<UiImage>()->fillAmount = 0.6f;
            bar->GetComponent<UiImage>()->sprite = bar->parent()->GetComponent<UiImage>()->sprite = SpriteLibrary::Get(Entry(8).sprite);
        }
        h->RunSeconds(0.5);
        check("reveal-" + lang);
        // The check reads the whole canvas, so each panel is removed before the next is opened.
        // Its labels would otherwise be measured again and cover the next picture.
        Destroy(gm().revealGhostPanel.Get());

        game::GhostUnlockScript* unlocked = game::GhostUnlockScript::Open(PopUpScript::instance->unlockGhostPanel);
        ASSERT_NE(unlocked, nullptr);
        unlocked->ShowGhost(9);
        h->RunSeconds(0.5);
        check("unlocked-" + lang);
        Destroy(&unlocked->gameObject());

        gm().SetPlayerCoins(4600);
        GameObject* offer = PopUpScript::instance->OpenPopUp(PopUpScript::instance->BuyPremiumGhostPanel);
        ASSERT_NE(offer, nullptr);
        // The offer is opened directly and not by way of PlayNextLevelW, so the ghost and its
        // picture have to be set here.
        offer->GetComponent<game::UnlockPremiumGhostScript>()->ghostId = Entry(26).ghostId;
        offer->FindChild("GhostImage")->GetComponent<UiImage>()->sprite = SpriteLibrary::Get(Entry(26).sprite);
        h->RunSeconds(0.5);
        check("premium-offer-" + lang);
    }
    // The loop ends on Hindi, so the language is put back to English.
    gm().SetLanguageByIndex(0);
}

}  // namespace
