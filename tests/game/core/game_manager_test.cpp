/*
 * Checks what GameManager stores and loads when the game starts, and how it handles a second copy
 * of itself, the language, the version and the back key. A harness stands for one launch and its
 * destruction for a quit, so the scopes in these tests decide when a launch ends. Tests of a
 * returning player give the same data folder to several harnesses in turn, while the others start
 * on a fresh save. Results are read from the store and from GameManager's own fields, since a
 * value has to be right in both.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/i18n/localization.hpp"
#include "game/core/game_bootstrap.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/level_loader.hpp"
#include "game/ghosts/ghost_catalogue.hpp"
#include "game/shell/generic_dialog.hpp"
#include "tests/support/game_harness.hpp"
#include "tests/support/temp_dir.hpp"

using testsupport::GameHarness;
using testsupport::GameHarnessOptions;

TEST(GameManagerStartTest, FirstLaunchStoresTheDefaults) {
    GameHarnessOptions o;
    // The fixed time is the source of the three LastOpenedTime values expected below: 21, 7 and
    // 42.
    o.clock = engine::LocalDateTime::Make(2024, 3, 9, 21, 7, 42);
    GameHarness h(o);
    const struct {
        const char* key;
        int value;
    } ints[] = {{"GameOpened", 1},         {"PlayerCoins", 500},    {"TotalKills", 0},   {"GhostUnlockId", 8},
                {"levelNum", 1},           {"MaxLevel", 1},         {"RewardReceived", 15}, {"LevelSnap", 1},
                {"LessGhostCaughtPopUp", 1}, {"GameHelper", 1},     {"SpinHour", 8},     {"SpinMin", 0},
                {"SpinSec", 0},            {"LastOpenedTime_Hour", 21}, {"LastOpenedTime_Min", 7},
                {"LastOpenedTime_Sec", 42}, {"FirstSpin", 1},       {"ghostRevealShown", 5}, {"Hints", 5},
                {"SoundSettings", 1},      {"MusicSettings", 1}};
    // The default of -999 matches no expected value, so a missing key fails even where 0 is
    // expected.
    for (const auto& e : ints) EXPECT_EQ(h.Int(e.key, -999), e.value) << e.key;
    EXPECT_TRUE(h.store().HasKey("GhostUnlockBar"));
    EXPECT_FLOAT_EQ(h.Float("GhostUnlockBar", -1), 0.f);
    EXPECT_EQ(h.String("LanguageSaved"), "English");

    game::GameManager& gm = h.gm();
    EXPECT_EQ(game::GameManager::levelMode, "LP");
    EXPECT_EQ(game::GameManager::currentMode_maxLevels, 60);
    EXPECT_EQ(game::GameManager::currentMode_maxPacks, 21);
    EXPECT_EQ(game::GameManager::hintCount, 5);
    EXPECT_TRUE(game::GameManager::soundEnabled);
    EXPECT_TRUE(game::GameManager::musicEnabled);
    ASSERT_GE(gm.totalGhostList.size(), 8u);
    ASSERT_EQ(gm.unlockedGhosts.size(), 8u);
    for (size_t i = 0; i < gm.totalGhostList.size(); ++i) {
        const game::GhostRecord* r = game::GhostCatalogue::RecordOf(gm.totalGhostList[i]);
        ASSERT_NE(r, nullptr);
        // The first eight ghosts in list order, indices 0 to 7, start unlocked and the rest
        // locked, which agrees with the eight entries in unlockedGhosts.
        EXPECT_EQ(r->IsGhostLocked(), i >= 8) << r->ghostName;
    }
}

TEST(GameManagerStartTest, ReturningPlayerKeepsWhatWasStoredAndCountsQuits) {
    testsupport::TempDir dir;
    GameHarnessOptions o;
    o.app.dataDir = dir.path();
    {
        GameHarness first(o);
        // Zero is the telling value: loading code that took 0 for "not set" would bring back the
        // default of 5.
        first.store().SetInt("Hints", 0);
        first.store().SetInt("TotalKills", 37);
        first.store().SetFloat("GhostUnlockBar", 0.4f);
        first.store().SetInt("GhostUnlockId", 11);
        first.store().SetInt("PlayerCoins", 1234);
        first.store().SetInt("MusicSettings", 0);
        first.store().SetInt("SoundSettings", 0);
        first.store().SetInt("Boo101Locked", 1);  // relocked by hand: no longer among the unlocked
        first.store().SetInt("Knit109Locked", 0);
        first.RunFrames(1);
    }
    // The first harness ended with the scope above, which counts as one quit, so GameClosed is 1
    // and FirstSpin has gone from 1 to 0.
    GameHarness again(o);
    EXPECT_EQ(again.Int("GameClosed"), 1);
    EXPECT_EQ(again.Int("FirstSpin"), 0);
    EXPECT_EQ(again.Int("PlayerCoins"), 1234) << "the first-launch defaults are not written again";
    EXPECT_EQ(game::GameManager::hintCount, 0) << "a stored 0 stays 0";
    EXPECT_EQ(game::GameManager::totalKills, 37);
    EXPECT_FALSE(game::GameManager::musicEnabled);
    EXPECT_FALSE(game::GameManager::soundEnabled);
    game::GameManager& gm = again.gm();
    EXPECT_FLOAT_EQ(gm.unlockBar, 0.4f);
    EXPECT_EQ(gm.unlockGhostId, 11);
    // One ghost was relocked and another unlocked, so there are eight as before and the count
    // alone would not show the change. The names are compared in order instead.
    std::vector<std::string> names;
    for (auto& t : gm.unlockedGhosts) names.push_back(game::GhostCatalogue::RecordOf(t)->ghostName);
    const std::vector<std::string> expected = {"Snooze", "Patch", "Crumb", "Beat", "Lumen", "Nimbus", "Wobble", "Knit"};
    EXPECT_EQ(names, expected);
}

// The counterpart of the stored 0 above: with the key deleted the next launch writes 5 to the
// store as well as to hintCount.
TEST(GameManagerStartTest, AbsentHintsAreStoredAsFiveForAReturningPlayer) {
    testsupport::TempDir dir;
    GameHarnessOptions o;
    o.app.dataDir = dir.path();
    { GameHarness first(o); first.store().DeleteKey("Hints"); first.RunFrames(1); }
    GameHarness again(o);
    EXPECT_EQ(again.Int("Hints", -1), 5);
    EXPECT_EQ(game::GameManager::hintCount, 5);
}

TEST(GameManagerStartTest, QuittingTwiceOverTwoLaunchesCountsTwo) {
    testsupport::TempDir dir;
    GameHarnessOptions o;
    o.app.dataDir = dir.path();
    { GameHarness first(o); }
    { GameHarness second(o); }
    // The third launch is still running when the count is read, so only the two ended ones are
    // included.
    GameHarness third(o);
    EXPECT_EQ(third.Int("GameClosed"), 2);
    EXPECT_EQ(third.Int("FirstSpin", -1), 0);
}

TEST(GameManagerStartTest, ASecondControllerRemovesItselfAndTheFirstKeepsItsState) {
    GameHarness h;
    game::GameManager* first = &h.gm();
    // Neither value is what a fresh start would give (hints start at 5), so a copy that ran the
    // start-up again would show in the checks below.
    game::GameManager::currentLevel = 7;
    game::GameManager::hintCount = 3;
    engine::GameObject* copy = engine::GameObject::Create("GameManager (copy)");
    copy->AddComponent<game::GameManager>();
    game::EnsureGameServices();
    // Gives the extra controller frames in which to start and be removed before the objects are
    // counted.
    h.RunFrames(2);
    EXPECT_EQ(game::GameManager::instance, first);
    EXPECT_EQ(h.FindAll("GameManager (copy)").size(), 0u);
    EXPECT_EQ(h.FindAll("GameManager").size(), 1u);
    EXPECT_EQ(game::GameManager::currentLevel, 7);
    EXPECT_EQ(game::GameManager::hintCount, 3);
}

TEST(GameManagerLanguageTest, SetsAndStoresMappedLanguagesOnly) {
    GameHarness h;
    game::GameManager& gm = h.gm();
    // The order of the cases matters. Indices 8 and -1 have no language, so they must leave the
    // Hindi set by the case before them, both in the store and in the active localization.
    const struct {
        int index;
        const char* language;
    } cases[] = {{5, "Bangla"}, {1, "Hindi"}, {8, "Hindi"}, {-1, "Hindi"}, {0, "English"}};
    for (const auto& c : cases) {
        gm.SetLanguageByIndex(c.index);
        EXPECT_EQ(h.String("LanguageSaved"), c.language) << c.index;
        EXPECT_EQ(engine::Localization::Instance().CurrentLanguage(), c.language) << c.index;
    }
}

TEST(GameManagerVersionTest, BlankVersionClearsTheStoreAndADifferentOneIsReplaced) {
    GameHarness h;
    game::GameManager& gm = h.gm();
    // A version of spaces only counts as blank and wipes the whole store. PlayerCoins was stored
    // at start-up, so its absence proves the wipe, after which the current version is written.
    h.store().SetString("Version", "  ");
    gm.VersionCheck();
    EXPECT_FALSE(h.store().HasKey("PlayerCoins"));
    EXPECT_EQ(h.String("Version"), GT_VERSION);
    // A version that is merely different gets replaced and the rest is kept. The coins are set
    // again because the first half of the test removed them.
    h.store().SetString("Version", "0.0.1");
    h.store().SetInt("PlayerCoins", 9);
    gm.VersionCheck();
    EXPECT_EQ(h.String("Version"), GT_VERSION);
    EXPECT_EQ(h.Int("PlayerCoins"), 9);
}

TEST(GameManagerBackKeyTest, OpensTheExitDialogOnlyInTheHomeScene) {
    GameHarness h;
    // Both scenes have the same contents, so the scene name is the only thing that can make the
    // back key act differently.
    engine::SceneManager::RegisterScene("HomeScene", [](engine::Scene&) { game::EnsureGameServices(); });
    engine::SceneManager::RegisterScene("Elsewhere", [](engine::Scene&) { game::EnsureGameServices(); });
    for (const char* scene : {"Elsewhere", "HomeScene"}) {
        h.LoadScene(scene);
        h.gm().genericDialog = nullptr;
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        engine::GameObject* d = engine::Instantiate(h.gm().genericDialogTemplate, canvas);
        // The dialog starts hidden, so finding it active afterwards means the back key opened it.
        d->SetActive(false);
        h.gm().genericDialog = d->GetComponent<game::GenericDialog>();
        h.BackKey();
        h.RunFrames(1);
        EXPECT_EQ(d->activeSelf(), std::string(scene) == "HomeScene") << scene;
    }
}
