// Progress as a player makes it: levels opened from the level screen, won through the pointer, next
// pressed, the app closed and opened again on the same save.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/text_label.hpp"
#include "game/core/game_manager.hpp"
#include "game/ghosts/ghost_catalogue.hpp"
#include "game/ghosts/ghost_progress.hpp"
#include "game/progress/level_button_script.hpp"
#include "game/progress/prefs_keys.hpp"
#include "game/progress/save_manager.hpp"
#include "tests/game/progress/progress_play.hpp"
#include "tests/support/game_harness.hpp"
#include "tests/support/temp_dir.hpp"

using engine::GameObject;
using game::GameManager;
using game::PrefsKeys;
using testsupport::GameHarness;
using testsupport::GameHarnessOptions;

namespace {
// Two harnesses built from the same directory share one save, which is how these tests close the
// app and open it again.
GameHarnessOptions On(const testsupport::TempDir& dir) {
    GameHarnessOptions o;
    o.app.dataDir = dir.path();
    return o;
}

std::string LabelText(const std::string& name) {
    GameObject* g = GameObject::Find(name);
    auto* label = g ? g->GetComponent<engine::TextLabel>() : nullptr;
    // A missing object or label gives a readable text in place of a null access, so a failed
    // comparison names what wasn't found.
    return label ? label->text() : "(no " + name + ")";
}
}  // namespace

TEST(ProgressByPlayTest, EveryWonFurthestLevelRaisesMaxLevelAndARelaunchContinuesAfterIt) {
    // Levels of the packs whose numbers used to fall behind pack 17's, and one of pack 1 for comparison.
    const struct {
        // maxAfter is the overall number of the level after the won one: pack 18 level 45 gives 17
        // * 60 + 45 + 1 = 1066. The bar is the last digit of the won level's overall number in
        // tenths, so 1065 gives 0.5.
        int pack, level;
        const char* next;
        int maxAfter;
        float bar;  // the unlock bar after the won level
    } cases[] = {{1, 4, "LP1_level-5", 5, 0.4f},
                 {18, 45, "LP18_level-46", 1066, 0.5f},
                 {19, 13, "LP19_level-14", 1094, 0.3f},
                 {21, 22, "LP21_level-23", 1223, 0.2f}};
    for (const auto& c : cases) {
        SCOPED_TRACE("pack " + std::to_string(c.pack) + " level " + std::to_string(c.level));
        // The directory is declared outside the inner block so that it outlives the first harness,
        // which has to be gone before the second one opens the same save.
        testsupport::TempDir dir;
        {
            GameHarness h(On(dir));
            ASSERT_EQ(progresstest::PlayThrough(h, c.pack, c.level), "");
            EXPECT_EQ(h.ActiveScene(), c.next);
            EXPECT_EQ(h.Int(PrefsKeys::MAX_LEVEL), c.maxAfter);
            EXPECT_FLOAT_EQ(h.Float(PrefsKeys::GHOST_UNLOCK_BAR), c.bar)
                << "the bar follows the furthest level";
        }
        // Closed and opened again: play on the home scene continues at the level after the won one.
        GameHarness again(On(dir));
        again.LoadScene("HomeScene");
        again.RunFrames(2);
        ASSERT_TRUE(again.Click("PlayButton"));
        again.RunFrames(2);
        EXPECT_EQ(again.ActiveScene(), c.next);
        // Opening a level from the home scene must not raise the maximum; only the win before the
        // relaunch did.
        EXPECT_EQ(again.Int(PrefsKeys::MAX_LEVEL), c.maxAfter);
    }
}

TEST(ProgressByPlayTest, TheLastLevelEndsInTheCelebrationThenHomeAndPlayOpensThePackList) {
    testsupport::TempDir dir;
    GameHarness h(On(dir));
    // Pack 21 level 60 is overall 1260, the one win with no level after it, so MAX_LEVEL stays at
    // 1260 and doesn't step to 1261.
    ASSERT_EQ(progresstest::PlayThrough(h, 21, 60), "");
    EXPECT_EQ(h.ActiveScene(), "EndingScene") << "never an empty level after the last one";
    EXPECT_EQ(LabelText("Title"), "All levels done!");
    EXPECT_EQ(h.Int(PrefsKeys::MAX_LEVEL), 1260) << "no level beyond the last";
    EXPECT_EQ(h.Int(PrefsKeys::PackCompleted("LP", 21)), 1);
    // The celebration goes home by itself.
    ASSERT_TRUE(h.RunUntil([&] { return h.ActiveScene() == "HomeScene"; }, 60 * 10));
    ASSERT_TRUE(h.Click("PlayButton"));
    h.RunFrames(2);
    EXPECT_EQ(h.ActiveScene(), "SelectLevelPack") << "with every level done the player picks one to replay";
}

TEST(ProgressByPlayTest, TheCelebrationsHomeButtonLeadsHomeOnce) {
    // The scene is loaded directly, since the button's timing doesn't depend on how the levels
    // were won.
    GameHarness h;
    h.LoadScene("EndingScene");
    h.RunFrames(1);
    EXPECT_EQ(h.Find("HomeButton"), nullptr) << "the button comes in after the title";
    // The wait has to be long enough for the button to appear, yet end before the celebration goes
    // home by itself.
    h.RunSeconds(2.5);
    ASSERT_TRUE(h.Click("HomeButton"));
    h.RunFrames(2);
    EXPECT_EQ(h.ActiveScene(), "HomeScene");
}

TEST(ProgressByPlayTest, TheListsKeepTheStarsThatPlayStoredAndShowThem) {
    testsupport::TempDir dir;
    {
        GameHarness h(On(dir));
        // Level 2 opened from the level screen, won, next; level 3 won from there.
        ASSERT_EQ(progresstest::PlayThrough(h, 1, 2), "");
        ASSERT_EQ(h.ActiveScene(), "LP1_level-3");
        // This level was reached through next and has only just opened, so play waits until it
        // takes touches.
        ASSERT_TRUE(h.WaitForTouch());
        ASSERT_EQ(progresstest::WinLevel(h), "");
        // Two levels won with 3 stars each make 6, and the second has its own record of 3.
        ASSERT_EQ(h.Int(PrefsKeys::PackStars("LP", 1)), 6);
        ASSERT_EQ(h.Int(PrefsKeys::LevelStars("LP", 1, 3)), 3);
    }
    // The stars are now read by a new harness on the same save, so what the lists show has to come
    // from storage.
    GameHarness h(On(dir));
    h.LoadScene("SelectLevelPack");
    h.RunFrames(2);
    // The total is shown against 60 levels of 3 stars each, hence 180.
    GameObject* pack = h.Find("Pack1");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->FindChild("Unlocked")
                  ->FindChild("StarsCollectedText")
                  ->GetComponent<engine::TextLabel>()
                  ->text(),
              "6/180");
    EXPECT_EQ(h.Int(PrefsKeys::PackStars("LP", 1)), 6) << "the pack list never writes over a stored total";

    h.LoadScene("SelectLevel");
    h.RunFrames(2);
    EXPECT_EQ(h.Int(PrefsKeys::LevelStars("LP", 1, 3)), 3) << "the level list never writes over stored stars";
    const struct {
        const char* button;
        int stars;
    } cases[] = {{"Level1", 0}, {"Level3", 3}, {"Level4", 0}};
    // Level 1 was passed over and level 4 is open but unplayed, so both must show no stars next to
    // the full row of level 3.
    for (const auto& c : cases) {
        GameObject* b = h.Find(c.button);
        ASSERT_NE(b, nullptr) << c.button;
        auto* script = b->GetComponent<game::LevelButtonScript>();
        // The images fill from the left: the first c.stars of them carry the star sprite and the
        // rest the empty one.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(script->stars[size_t(i)]->sprite, i < c.stars ? script->star : script->noStar)
                << c.button << " " << i;
    }
}

TEST(ProgressByPlayTest, EveryFullUnlockBarUnlocksTheNextGhostWithoutTheCollectionScreen) {
    GameHarness h;
    // The tenth and the twentieth level each fill the bar; the collection screen is never opened.
    const struct { int level, ghost; } cases[] = {{10, 8}, {20, 9}};
    // Both cases run in one harness, so the second shows that the bar can fill again after its
    // reset and that the unlock moves on from ghost 8 to ghost 9.
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const game::GhostRecord* next = game::GhostProgress::RecordAt(h.gm(), c.ghost);
        ASSERT_NE(next, nullptr);
        // The ghost has to be locked beforehand, or the check after the press would pass without
        // any unlock.
        ASSERT_TRUE(next->IsGhostLocked());
        ASSERT_TRUE(h.OpenLevel(1, c.level));
        ASSERT_EQ(progresstest::WinLevel(h), "");
        // The win only fills the bar. It is read here before next is pressed, because that press
        // unlocks the ghost and sets the bar back to 0.
        ASSERT_FLOAT_EQ(h.Float(PrefsKeys::GHOST_UNLOCK_BAR), 1.f);
        ASSERT_EQ(progresstest::PressNext(h), "");
        EXPECT_FALSE(next->IsGhostLocked()) << "the full bar unlocked the next normal ghost";
        EXPECT_FLOAT_EQ(h.Float(PrefsKeys::GHOST_UNLOCK_BAR), 0.f) << "and started again";
        EXPECT_EQ(h.ActiveScene(), "LP1_level-" + std::to_string(c.level + 1));
    }
}

TEST(ProgressByPlayTest, TheLevelThatCatchesTheNineHundredNinetyNinthGhostStoresItsCoinsAndRecordFirst) {
    GameHarness h;
    // With three catches the total goes from 997 to 1000 and steps over 999, so the scene must
    // come from reaching or passing the number, not from landing on it.
    h.store().SetInt(PrefsKeys::TOTAL_KILLS, 997);  // a long hunt so far
    ASSERT_TRUE(h.OpenLevel(1, 5));
    const int coins = h.Int(PrefsKeys::PLAYER_COINS);
    ASSERT_EQ(progresstest::WinLevel(h), "");
    // Next is never pressed here: the win itself leads to this scene, so the coins and records
    // checked below must already be stored by then.
    EXPECT_EQ(h.ActiveScene(), "999GhostsScene");
    EXPECT_EQ(h.Int(PrefsKeys::TOTAL_KILLS), 1000);
    EXPECT_EQ(h.Int(PrefsKeys::PLAYER_COINS), coins + 450) << "150 coins for each of the three ghosts";
    // GetGhostCollected takes the level first and then the pack, as SetLock does.
    EXPECT_EQ(game::SaveManager::instance->GetGhostCollected(5, 1), 3);
    EXPECT_EQ(h.Int(PrefsKeys::Level("LP", 1, 6)), 1) << "the next level is open";
}
