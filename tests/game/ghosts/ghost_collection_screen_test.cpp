/*
 * Opens the ghost collection scene in a test harness and checks the two grids it builds from the
 * catalogue, the tabs that switch between them, and the two ways to unlock a ghost there: coins
 * for premium ones and a rewarded video for normal ones. Each test boots the game itself, since
 * stored kills, coins and test ads have to be chosen before the scene is loaded. Results are read
 * from both sides, the cells on screen and the catalogue records with the manager's lists behind
 * them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/app.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text_label.hpp"
#include "game/core/game_manager.hpp"
#include "game/ghosts/ghost_catalogue.hpp"
#include "game/ghosts/ghost_cell_info.hpp"
#include "game/ghosts/ghost_grid_handler.hpp"
#include "game/ghosts/ghost_panel_handler.hpp"
#include "game/ghosts/ghost_progress.hpp"
#include "game/ghosts/ghost_unlock_script.hpp"
#include "game/services/ad_manager.hpp"
#include "game/services/test_ad_network.hpp"
#include "tests/support/game_harness.hpp"

using namespace engine;
using game::GameManager;
using game::GhostCellInfo;
using game::GhostGridHandler;
using game::GhostPanelHandler;
using testsupport::GameHarness;
using testsupport::GameHarnessOptions;

namespace {

class GhostCollectionScreenTest : public ::testing::Test {
protected:
    // Called by each test rather than from SetUp, so that a test can ask for the test ad network
    // or start over with a new harness for every case.
    void Boot(bool testAds = false) {
        GameHarnessOptions o;
        o.testAds = testAds;
        h = std::make_unique<GameHarness>(o);
    }
    // The ad manager keeps static state that would outlive the harness and reach the next test.
    void TearDown() override { game::AdManager::ResetStatics(); }

    GhostPanelHandler& Screen() { return *h->FindAny("GhostPanel")->GetComponent<GhostPanelHandler>(); }
    GhostGridHandler& Normal() { return *Screen().normalGridHandler; }
    GhostGridHandler& Premium() { return *Screen().premiumGridHandler; }
    // The index is a position in the catalogue, counted from zero, and not a ghostId. There is no
    // check for a missing record, so the index must lie inside the list.
    const game::GhostRecord& Entry(int index) { return *game::GhostCatalogue::RecordOf(h->gm().totalGhostList[size_t(index)]); }
    // Sends a real tap to the middle of the object, taken from its own rectangle into screen
    // coordinates. The press therefore goes through the same hit testing as a finger and only
    // reaches what lies on top there. The object needs a RectTransform.
    void TapOn(GameObject& g) {
        const auto* rt = g.GetComponent<RectTransform>();
        h->Tap(rt->LocalToScreen().Apply(rt->Rect().Center()));
    }
    static std::string Kills(GhostCellInfo& cell) { return cell.ghostCount->text(); }
    // The ghost-unlocked panels open on the canvas.
    int OpenUnlockPanels() {
        int n = 0;
        // A destroyed panel can still be found until the engine removes it, so those already
        // marked are left out of the count.
        for (GameObject* g : h->FindAll("UnlockGhostPanel"))
            if (!g->IsBeingDestroyed() && g->activeInHierarchy()) ++n;
        return n;
    }

    std::unique_ptr<GameHarness> h;
};

TEST_F(GhostCollectionScreenTest, BuildsOneCellPerCatalogueGhostInItsTabWithTheStoredKills) {
    Boot();
    ASSERT_EQ(h->gm().totalGhostList.size(), 32u);
    // Set before the scene loads, because the cells take their text from the stored counts while
    // the grid is being built.
    Entry(0).SetGhostKillCount(7);
    Entry(3).SetGhostKillCount(12);
    h->LoadScene("GhostsScene");
    h->RunFrames(2);

    ASSERT_EQ(Normal().gridElementList.size(), 24u);
    ASSERT_EQ(Premium().gridElementList.size(), 8u);
    EXPECT_EQ(Normal().gameObject().ChildCount(), 24);
    EXPECT_EQ(Premium().gameObject().ChildCount(), 8);
    EXPECT_EQ(h->gm().maxNormalGhostCount, 24);

    // Unlocked (the first eight), locked normal and locked premium cells.
    struct Case {
        GhostGridHandler* grid;
        int k;
        const char* kills;  // null: no kill count shown
        bool video, buy, lock;
    };
    // The cases sit at the edges of each group: normal cells 0 to 7 are open, 8 is the first
    // locked one and 23 the last, while premium cells 0 and 7 are the first and last of their
    // grid. A locked normal cell offers a video, a locked premium one a price.
    const Case cases[] = {{&Normal(), 0, "7", false, false, false},  {&Normal(), 3, "12", false, false, false},
                          {&Normal(), 7, "0", false, false, false},  {&Normal(), 8, nullptr, true, false, true},
                          {&Normal(), 23, nullptr, true, false, true}, {&Premium(), 0, nullptr, false, true, true},
                          {&Premium(), 7, nullptr, false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("cell " + std::to_string(c.k));
        GhostCellInfo& cell = *c.grid->CellAt(c.k);
        const game::GhostRecord& ghost = *game::GhostCatalogue::RecordOf(c.grid->gridElementList[size_t(c.k)]);
        EXPECT_EQ(cell.ghostID, ghost.ghostId);
        EXPECT_EQ(cell.nameLabel->text(), ghost.ghostName);
        // Checked first because two missing pictures would compare as equal in the next line.
        ASSERT_TRUE(cell.ghostImage->sprite);
        EXPECT_EQ(cell.ghostImage->sprite, SpriteLibrary::Get(ghost.sprite));
        EXPECT_EQ(cell.ghostCount->gameObject().activeSelf(), c.kills != nullptr);
        if (c.kills) {
            EXPECT_EQ(Kills(cell), std::string("Caught: ") + c.kills);
        }
        EXPECT_EQ(cell.adButton->activeSelf(), c.video);
        EXPECT_EQ(cell.BuyPanel->activeSelf(), c.buy);
        EXPECT_EQ(cell.lockedImage->gameObject().activeSelf(), c.lock);
        if (c.buy) {
            EXPECT_EQ(cell.Price(), GhostGridHandler::DEFAULT_GHOST_PRICE);
        }
    }

    // A label that no longer holds the placeholder keeps its text.
    GhostCellInfo& first = *Normal().CellAt(0);
    first.ghostCount->SetText("Boo's kills");
    Normal().TextUpdate(first.gameObject(), first);
    EXPECT_EQ(Kills(first), "Boo's kills");
}

TEST_F(GhostCollectionScreenTest, TabsSwapWhichGroupIsLiveAndEveryBuildCountsTheNormalGhosts) {
    Boot();
    h->LoadScene("GhostsScene");
    h->RunFrames(2);
    GhostPanelHandler& screen = Screen();
    // The panel starts switched off, and its first opening comes with a click on its tab.
    EXPECT_FALSE(screen.premiumGhostPanel->activeSelf()) << "hidden on each showing";
    EXPECT_FLOAT_EQ(screen.mainPanel->GetLocalScale().x, 0.9f) << "smaller outside the home scene";
    EXPECT_EQ(screen.normalPageGroup->alpha, 1.f);
    EXPECT_TRUE(screen.normalPageGroup->blocksRaycasts);

    ASSERT_TRUE(h->Click("PremiumTab"));
    EXPECT_TRUE(screen.premiumGhostPanel->activeSelf());
    EXPECT_EQ(screen.premiumPageGroup->alpha, 1.f);
    EXPECT_TRUE(screen.premiumPageGroup->interactable);
    // Fading a group to zero only hides it. Its cells would still take presses meant for the other
    // tab, so interaction and raycasts have to go off as well.
    EXPECT_EQ(screen.normalPageGroup->alpha, 0.f);
    EXPECT_FALSE(screen.normalPageGroup->interactable);
    EXPECT_FALSE(screen.normalPageGroup->blocksRaycasts);
    EXPECT_EQ(screen.premiumButton->GetComponent<UiImage>()->sprite, screen.clickedImage);
    EXPECT_EQ(screen.normalButton->GetComponent<UiImage>()->sprite, screen.notClickedImage);

    ASSERT_TRUE(h->Click("NormalTab"));
    EXPECT_EQ(screen.normalPageGroup->alpha, 1.f);
    EXPECT_EQ(screen.premiumPageGroup->alpha, 0.f);
    EXPECT_FALSE(screen.premiumPageGroup->blocksRaycasts);
    // From here on only the group's alpha and raycast flags keep the premium cells out of the way,
    // not the active state of the panel.
    EXPECT_TRUE(screen.premiumGhostPanel->activeSelf()) << "stays shown once opened";

    // The count is the catalogue's: a second build of the screen leaves it alone.
    h->LoadScene("GhostsScene");
    h->RunFrames(2);
    EXPECT_EQ(h->gm().maxNormalGhostCount, 24);
    // Back leads home from the ghosts scene.
    ASSERT_TRUE(h->Click("BackButton"));
    h->RunFrames(2);
    EXPECT_EQ(h->ActiveScene(), "HomeScene");
}

// Checks both sides of the price: 2999 coins are one short and nothing changes, 3000 buy the ghost
// and leave 0, and 4200 leave 1200. Every case boots anew, since a ghost bought in one would
// already be open in the next.
TEST_F(GhostCollectionScreenTest, BuyingAPremiumGhostNeedsTheCoinsOnItsButton) {
    struct Case {
        int coins;
        bool bought;
    };
    for (const Case c : {Case{2999, false}, Case{3000, true}, Case{4200, true}}) {
        SCOPED_TRACE(c.coins);
        Boot();
        h->gm().SetPlayerCoins(c.coins);
        h->LoadScene("GhostsScene");
        h->RunFrames(2);
        ASSERT_TRUE(h->Click("PremiumTab"));
        // Taken before the purchase, so that a refused one can be shown to leave the list at the
        // same length.
        const size_t unlockedBefore = h->gm().unlockedGhosts.size();
        TapOn(*Premium().CellAt(0)->btn);
        h->RunFrames(2);
        // The first premium cell shows catalogue entry 24, which follows the 24 normal ghosts
        // numbered 0 to 23.
        const game::GhostRecord& rex = Entry(24);
        EXPECT_EQ(rex.IsGhostLocked(), !c.bought);
        EXPECT_EQ(h->gm().PlayerCoins(), c.bought ? c.coins - 3000 : c.coins);
        EXPECT_EQ(OpenUnlockPanels(), c.bought ? 1 : 0);
        if (!c.bought) {
            EXPECT_EQ(h->gm().unlockedGhosts.size(), unlockedBefore);
            // A refused purchase opens no panel, so the checks below have nothing to look at.
            continue;
        }
        bool listed = false;
        // Templates are matched through the ghostId in their records, as the list and the
        // catalogue are separate containers.
        for (auto& t : h->gm().unlockedGhosts) listed = listed || game::GhostCatalogue::RecordOf(t)->ghostId == rex.ghostId;
        EXPECT_TRUE(listed) << "levels may now show it";
        auto* panel = h->Find("UnlockGhostPanel")->GetComponent<game::GhostUnlockScript>();
        EXPECT_EQ(panel->ghostImage->sprite, SpriteLibrary::Get(rex.sprite));
        EXPECT_TRUE(Entry(1).IsGhostLocked() == false) << "the panel's own ghost was unlocked from the start";
        ASSERT_TRUE(h->Click("ContinueButton"));
        h->RunFrames(1);
        EXPECT_EQ(OpenUnlockPanels(), 0) << "outside the home scene continue just closes it";
    }
}

TEST_F(GhostCollectionScreenTest, ARewardedVideoUnlocksTheCellChosenLastWithNoKillsAtOnce) {
    Boot(true);
    game::TestAdNetwork& network = *h->testAds();
    h->LoadScene("GhostsScene");
    h->RunSeconds(2.5);  // the ads are set up
    ASSERT_TRUE(game::AdManager::instance->isRewardedAvailable());
    // Plays one whole video for cell k: tap its button, end the ad with or without the reward,
    // then pause and resume the app as happens around a full-screen ad. The extra frames and the
    // 0.3 s give the reward time to reach the grid. A failed ASSERT in here leaves only the
    // lambda, and the test itself goes on.
    auto watch = [&](int k, bool earned) {
        TapOn(*Normal().CellAt(k)->adButton);
        ASSERT_EQ(network.onScreenKind(), game::AdKind::Rewarded);
        ASSERT_TRUE(network.FinishShowing(earned));
        h->RunFrames(1);
        h->app().SetPaused(true);
        h->RunFrames(1);
        h->app().SetPaused(false);
        h->RunSeconds(0.3);
    };

    // A reward with no cell chosen changes nothing.
    game::AdManager::OnRewardedFinishedEvent.Raise(true);
    h->RunFrames(1);
    EXPECT_EQ(OpenUnlockPanels(), 0);

    watch(9, false);  // closed early: no reward
    EXPECT_TRUE(Entry(9).IsGhostLocked());
    // Cell 9 was chosen first and its video was cut short. The reward earned now must go to cell
    // 10, and must not open 9 as well.
    watch(10, true);
    EXPECT_TRUE(Entry(9).IsGhostLocked());
    EXPECT_FALSE(Entry(10).IsGhostLocked());
    GhostCellInfo& cell = *Normal().CellAt(10);
    EXPECT_EQ(Kills(cell), "Caught: 0");
    EXPECT_TRUE(cell.ghostCount->gameObject().activeSelf());
    EXPECT_FALSE(cell.adButton->activeSelf());
    EXPECT_FALSE(cell.lockedImage->gameObject().activeSelf());
    // The picture is no longer darkened, which is read from the red channel alone.
    EXPECT_EQ(cell.ghostImage->color.r, 1.f);
    ASSERT_EQ(OpenUnlockPanels(), 1);
    EXPECT_EQ(h->Find("UnlockGhostPanel")->GetComponent<game::GhostUnlockScript>()->ghostImage->sprite,
              SpriteLibrary::Get(Entry(10).sprite));
    EXPECT_EQ(Normal().ghostUnlockByAd.Get(), &cell.gameObject()) << "kept after its reward";
}

}  // namespace
