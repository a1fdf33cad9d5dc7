// Pick a card, the scratch card and the video reward, driven by pointer input over a bare canvas.
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_image.hpp"
#include "game/progress/prefs_keys.hpp"
#include "game/rewards/gift_table.hpp"
#include "game/rewards/interstitial_reward_script.hpp"
#include "game/rewards/pick_card_script.hpp"
#include "game/rewards/pop_up_script.hpp"
#include "game/rewards/reward_templates.hpp"
#include "game/rewards/scratch.hpp"
#include "game/rewards/scratch_card_script.hpp"
#include "game/services/ad_manager.hpp"
#include "game/services/test_ad_network.hpp"
#include "tests/game/shell/dialog_fixture.hpp"

using namespace engine;
using game::PopUpScript;
using game::PrefsKeys;

namespace {

class RewardGamesTest : public testsupport::DialogTest {
  protected:
    PopUpScript& pop() { return *PopUpScript::instance; }
    int Hints() { return harness->Int(PrefsKeys::HINTS); }
    int Coins() { return gm().PlayerCoins(); }
    // Takes the centre of the rect in local space to the screen, so a tap lands on the object
    // wherever the layout has put it.
    Vector2 ScreenOf(GameObject& g) {
        auto& rt = RectTransform::Of(g);
        return rt.LocalToScreen().Apply(rt.Rect().Center());
    }
    // A seed whose next draw of Range(0, n) is want.
    static uint64_t SeedDrawing(int want, int n) {
        // Finding the seed uses up the draw, so the caller has to seed the generator again with
        // the result. The wanted value must be one that the range can give, as the search has no
        // upper limit.
        for (uint64_t seed = 1;; ++seed) {
            Random::Seed(seed);
            if (Random::Range(0, n) == want) return seed;
        }
    }
    // A closed panel can still be found until its destruction is carried out, so one that is being
    // destroyed counts as gone.
    GameObject* Gift() {
        GameObject* g = harness->Find("GiftReceivedPanel");
        return g && !g->IsBeingDestroyed() ? g : nullptr;
    }
    // Needs an open gift pop-up, because the result of Gift() is used without a null check; the
    // tests assert that it is there first. GiftSprite has the same precondition.
    std::string GiftText() {
        return Gift()->FindChild("Panel/Body/GiftText")->GetComponent<TextLabel>()->text();
    }
    SpriteRef GiftSprite() {
        return Gift()->FindChild("Panel/Body/GiftImage")->GetComponent<UiImage>()->sprite;
    }
};

TEST_F(RewardGamesTest, PickACardTurnsTheTappedCardOnceAndPaysAtTheTap) {
    GameObject* panel = pop().PickACardPopUp();
    ASSERT_NE(panel, nullptr);
    auto* script = panel->GetComponent<game::PickCardScript>();
    harness->RunFrames(2);
    GameObject* first = panel->FindChild("Panel/Body/CardPanel/Card0");
    GameObject* second = panel->FindChild("Panel/Body/CardPanel/Card1");
    ASSERT_TRUE(first && second);
    const int hints = Hints(), coins = Coins();

    // The gift is drawn during the tap, so the seed is set directly before it. Another draw in
    // between would shift the sequence and give a different gift.
    Random::Seed(SeedDrawing(3, game::GiftTable::SIZE));
    harness->Tap(ScreenOf(*first));
    EXPECT_EQ(Coins() - coins, 400) << "gift 3 is paid at the tap";
    EXPECT_EQ(Hints(), hints);
    // The allowance is already spent at the tap, before the turn has shown anything.
    EXPECT_EQ(script->totalCardsToFlip, 0);
    GameObject* face = first->GetChild(0);
    EXPECT_FALSE(face->activeSelf()) << "the face is still hidden at the start of the turn";

    // A second card tapped while the first turns: nothing is flipped or paid.
    harness->Tap(ScreenOf(*second));
    // Still the 400 of the first card: the second tap neither draws nor pays while a turn is
    // running.
    EXPECT_EQ(Coins() - coins, 400);
    EXPECT_FALSE(second->GetChild(0)->activeSelf());
    EXPECT_TRUE(script->flipped);

    // The face shows 0.2 s into the 0.3 s turn; then the gift pop-up opens and the cards go.
    harness->RunUntil([&] { return face->activeSelf(); }, 30);
    ASSERT_TRUE(face->activeSelf());
    // The picture is looked up by the drawn gift and not by the card's position, so Card0 shows
    // entry 3.
    EXPECT_EQ(face->GetComponent<UiImage>()->sprite, script->cardItemList[3].cardSprite);
    EXPECT_EQ(Gift(), nullptr) << "the face shows while the card still turns";
    ASSERT_TRUE(harness->RunUntil([&] { return Gift() != nullptr; }, 60));
    EXPECT_EQ(GiftText(), game::GiftTable::Text(3));
    EXPECT_EQ(GiftText(), "400 COINS");
    EXPECT_EQ(GiftSprite(), script->cardItemList[3].cardSprite);
    harness->RunFrames(2);
    EXPECT_EQ(panel->FindChild("Panel/Body/CardPanel"), nullptr);
    // Checked again after the gift pop-up has opened, because that pop-up only reports the gift;
    // paying there as well would make the difference 800.
    EXPECT_EQ(Coins() - coins, 400);

    // Continue on the cards frees the chain and closes them.
    pop().boolPopup = true;
    ASSERT_TRUE(harness->Click("ContinueButton"));  // the gift pop-up's, on top
    harness->RunFrames(2);
    EXPECT_EQ(Gift(), nullptr);
    ASSERT_TRUE(harness->Click("ContinueButton"));
    harness->RunFrames(2);
    // The flag was raised by hand above, since the panel was opened directly and not through
    // CheckPopUp. Finding it false here shows that closing the cards lowers it, without which the
    // next-level chain would stay blocked.
    EXPECT_FALSE(pop().boolPopup);
    EXPECT_EQ(harness->Find("PickACardPanel"), nullptr);
}

TEST_F(RewardGamesTest, TheFaceShowsTwoTenthsIntoTheTurn) {
    GameObject* panel = pop().PickACardPopUp();
    harness->RunFrames(2);
    GameObject* card = panel->FindChild("Panel/Body/CardPanel/Card2");
    harness->Press(ScreenOf(*card));
    harness->Release();
    const double start = Time::time();
    ASSERT_TRUE(harness->RunUntil([&] { return card->GetChild(0)->activeSelf(); }, 60));
    // The face can only be seen to change at a frame, so the measured time may be slightly off 0.2
    // s; the margin of 0.04 s allows for that.
    EXPECT_NEAR(Time::time() - start, 0.2, 0.04);
}

// Puts the scratch panel straight on the canvas, without PopUpScript, and counts the cover's
// OnScratch events so that tests can tell a stroke that cleared something from one that did not.
class ScratchCardTest : public RewardGamesTest {
  protected:
    void SetUp() override {
        // The base set-up comes first because the lines below already use the harness and the
        // canvas.
        RewardGamesTest::SetUp();
        panel = game::BuildScratchCardPanel(Canvas());
        panel->SetActive(true);
        harness->RunFrames(2);
        cover = panel->FindChild("Panel/Body/ScratchCard/Cover")->GetComponent<game::ScratchCardScript>();
        scratch = panel->FindChild("Panel/Body/ScratchCard")->GetComponent<game::Scratch>();
        cover->OnScratch.Subscribe([this] { ++scratches; });
    }
    // Screen point of a cover pixel.
    Vector2 Pixel(float x, float y) {
        // Half a pixel is added to aim at the pixel's centre, and the result is scaled from
        // texture size to the rect, so it holds at whatever size the cover is drawn. With a width
        // of 700, x = 0 lands 0.5/700 of the way across and x = 699 lands 699.5/700 across.
        auto& rt = RectTransform::Of(cover->gameObject());
        const engine::Rect r = rt.Rect();
        return rt.LocalToScreen().Apply({r.x + (x + 0.5f) / float(cover->width) * r.width,
                                         r.y + (y + 0.5f) / float(cover->height) * r.height});
    }
    GameObject* panel = nullptr;
    game::ScratchCardScript* cover = nullptr;
    game::Scratch* scratch = nullptr;
    int scratches = 0;
};

TEST_F(ScratchCardTest, AStrokeAtTheEdgeClearsOnlyWhatLiesInsideAndAClearedSpotRaisesNothing) {
    ASSERT_EQ(cover->width, 700);
    ASSERT_EQ(cover->height, 440);
    EXPECT_EQ(cover->ClearedFraction(), 0);
    const int r = cover->scratchRadius;
    // The brush is centred on a corner pixel, so about three quarters of it falls outside the
    // texture and has to be clipped away.
    harness->Press(Pixel(0, 0));
    harness->Release();
    EXPECT_FALSE(cover->IsCovered(0, 0));
    EXPECT_FALSE(cover->IsCovered(r - 1, 0));
    // The distances r and r + 1 are left unchecked, which leaves room for rounding at the rim of
    // the brush.
    EXPECT_TRUE(cover->IsCovered(r + 2, 0));
    // This pixel is about 1.41 r from the centre: a square brush would clear it, a round one does
    // not.
    EXPECT_TRUE(cover->IsCovered(r, r)) << "outside the round brush";
    // About a quarter of the disc lies inside the texture.
    const float quarter = 3.14159f * float(r * r) / 4;
    // The fraction times the 700 * 440 = 308000 pixels gives the number cleared. Whole pixels only
    // approximate a curved rim, hence the tolerance of 15 percent.
    EXPECT_NEAR(cover->ClearedFraction() * float(cover->width * cover->height), quarter, quarter * 0.15f);
    EXPECT_EQ(scratches, 1);
    // Kept to show that a stroke over cleared pixels causes no further texture upload, not just no
    // event.
    const int uploads = cover->Uploads();

    harness->Press(Pixel(0, 0));
    harness->Release();
    EXPECT_EQ(scratches, 1) << "nothing left to clear there";
    EXPECT_EQ(cover->Uploads(), uploads) << "and nothing uploaded";
}

TEST_F(ScratchCardTest, AFastSwipeLeavesNoGapsAndUncoveringHalfWinsTheHiddenGiftOnce) {
    harness->Press(Pixel(20, 220));
    harness->MoveTo(Pixel(680, 220));  // one frame from one side to the other
    // Every pixel between the two ends is checked, since stamping the brush only where the pointer
    // was seen would leave the middle covered.
    for (int x = 20; x <= 680; ++x) ASSERT_FALSE(cover->IsCovered(x, 220)) << x;
    harness->Release();

    // The hidden gift is fixed before the card is won, so it is read here and compared with what
    // is paid later.
    const int gift = scratch->giftIndex;
    const int hints = Hints(), coins = Coins();
    // Swipes whole rows 60 pixels apart, at most eight of them from row 0 to row 420, and stops as
    // soon as the gift opens. Stopping there leaves part of the cover for the stroke after the
    // win.
    for (int row = 0; row < 440 && !Gift(); row += 60) {
        harness->Press(Pixel(0, float(row)));
        harness->MoveTo(Pixel(699, float(row)));
        harness->Release();
    }
    ASSERT_NE(Gift(), nullptr);
    EXPECT_GE(cover->ClearedFraction(), game::Scratch::REVEAL_SHARE);
    EXPECT_EQ(GiftText(), game::GiftTable::Text(gift));
    EXPECT_EQ(Hints() - hints, game::GiftTable::Hints(gift));
    EXPECT_EQ(Coins() - coins, game::GiftTable::Coins(gift));
    // Scratches on after the win. The share is still above the limit, so a reveal that was not
    // remembered would pay a second time.
    harness->Press(Pixel(300, 30));
    harness->MoveTo(Pixel(300, 400));
    harness->Release();
    EXPECT_EQ(Coins() - coins + Hints() - hints, game::GiftTable::Coins(gift) + game::GiftTable::Hints(gift))
        << "once";
}

TEST_F(ScratchCardTest, FiveSecondsAfterTheCardShowsScratchingStops) {
    GameObject* area = panel->FindChild("Panel/Body/ScratchCard/ScratchArea");
    ASSERT_TRUE(area->activeSelf());
    // Just past the five seconds, so the check does not hang on the exact frame at which the time
    // runs out.
    harness->RunSeconds(5.1);
    EXPECT_FALSE(area->activeSelf());
    EXPECT_EQ(area->ChildCount(), 0) << "the hint is cleared away";
    EXPECT_FALSE(scratch->enabled());
    const float cleared = cover->ClearedFraction();
    harness->Press(Pixel(350, 220));
    harness->MoveTo(Pixel(600, 220));
    harness->Release();
    // An exact comparison is right here, because a stroke that is ignored leaves the cleared
    // fraction untouched.
    EXPECT_EQ(cover->ClearedFraction(), cleared);
    EXPECT_EQ(scratches, 0);
}

// Builds its own harness instead of calling the base set-up, because test ads are an option given
// when the harness is made. The canvas that the panels need is then supplied by a small scene
// registered here.
class VideoRewardTest : public RewardGamesTest {
  protected:
    void SetUp() override {
        testsupport::GameHarnessOptions options;
        options.testAds = true;
        harness = std::make_unique<testsupport::GameHarness>(options);
        RegisterBareScene();
        harness->RunSeconds(3);  // the ads are set up two seconds after start
    }
    void RegisterBareScene() {
        SceneManager::RegisterScene(SCENE, [](Scene&) {
            GameObject* canvas = GameObject::Create("Canvas");
            canvas->AddComponent<engine::Canvas>().matchWidthOrHeight = 0.5f;
            RectTransform::Of(*canvas);
        });
        harness->LoadScene(SCENE);
    }
    std::string Label(GameObject& panel) {
        return panel.FindChild("Panel/Body/VideoStartText")->GetComponent<TextLabel>()->text();
    }
};

TEST_F(VideoRewardTest, CountsSixToOneThenPlaysTheVideoAndPaysEachReward) {
    GameObject* panel = pop().InterstitialRewardPopUp();
    ASSERT_NE(panel, nullptr);
    auto* script = panel->GetComponent<game::InterstitialRewardScript>();
    // The prefix is taken from the script, so the test checks the countdown and not the wording.
    const std::string prefix = script->textStr;
    ASSERT_FALSE(prefix.empty());
    harness->RunFrames(2);
    game::TestAdNetwork& ads = *harness->testAds();
    // The label is read before each second is run: 6 right after opening, 1 after about five
    // seconds. The last pass runs the sixth second, so the video may only appear after the loop.
    for (int left = 6; left >= 1; --left) {
        EXPECT_EQ(Label(*panel), prefix + std::to_string(left));
        EXPECT_EQ(ads.onScreen(), 0u) << left;
        harness->RunSeconds(1);
    }
    harness->RunFrames(2);
    ASSERT_NE(ads.onScreen(), 0u) << "the video is asked for after six seconds";
    EXPECT_EQ(ads.onScreenKind(), game::AdKind::RewardedInterstitial);
    EXPECT_TRUE(script->boolShowVideo);

    const int hints = Hints(), coins = Coins();
    // The video draws from its own range, VIDEO_GIFTS, so the seed is searched for with that size.
    // It is set just before the video finishes, because the gift is drawn when the reward arrives.
    Random::Seed(SeedDrawing(3, game::InterstitialRewardScript::VIDEO_GIFTS));
    ASSERT_TRUE(ads.FinishShowing(true));
    harness->RunFrames(3);
    ASSERT_NE(Gift(), nullptr);
    EXPECT_EQ(Coins() - coins, 400);
    EXPECT_EQ(Hints(), hints);
    EXPECT_EQ(GiftText(), "400 COINS");
    // Gift 3 pays coins, which makes it a case where the picture and the gift differ.
    EXPECT_EQ(GiftSprite(), script->hintSprite) << "the video's gift always shows the hint picture";
    EXPECT_FALSE(script->boolShowVideo);
    EXPECT_NE(harness->Find("InterstitialRewardPanel"), nullptr) << "the offer stays open after the video";
}

TEST_F(VideoRewardTest, HiddenBeforeTheRewardOrClosedBeforeTheVideoItPaysNothing) {
    GameObject* panel = pop().InterstitialRewardPopUp();
    // Seven seconds is past the countdown of six, so the video is already on screen when the panel
    // is hidden.
    harness->RunSeconds(7);
    game::TestAdNetwork& ads = *harness->testAds();
    ASSERT_NE(ads.onScreen(), 0u);
    // The video outlives the visible panel here, so the reward reaches a hidden panel and has to
    // be dropped.
    panel->SetActive(false);
    const int hints = Hints(), coins = Coins();
    ASSERT_TRUE(ads.FinishShowing(true));
    harness->RunFrames(3);
    EXPECT_EQ(Hints(), hints);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Gift(), nullptr);
    // The first offer is removed so that the later search by name can only find the second one.
    Destroy(panel);
    harness->RunFrames(1);

    const int shown = ads.Shown(game::AdKind::RewardedInterstitial);
    pop().InterstitialRewardPopUp();
    // Closes the offer two seconds into the countdown. Together with the six seconds run
    // afterwards that makes eight, past the point where the video would have started.
    harness->RunSeconds(2);
    ASSERT_TRUE(harness->Click("MayBeLaterButton"));
    harness->RunSeconds(6);
    EXPECT_EQ(harness->Find("InterstitialRewardPanel"), nullptr);
    EXPECT_EQ(ads.Shown(game::AdKind::RewardedInterstitial), shown) << "no video once the offer is closed";
}

}  // namespace
