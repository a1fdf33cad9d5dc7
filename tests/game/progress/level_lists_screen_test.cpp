#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/text_label.hpp"
#include "game/core/game_manager.hpp"
#include "engine/ui/button.hpp"
#include "game/progress/level_btn.hpp"
#include "game/progress/level_button_script.hpp"
#include "game/progress/prefs_keys.hpp"
#include "game/progress/scroll_grid.hpp"
#include "game/progress/select_level.hpp"
#include "tests/support/game_harness.hpp"

using engine::GameObject;
using game::PrefsKeys;
using testsupport::GameHarness;

namespace {

bool ChildShown(GameObject& g, const char* name) {
    GameObject* c = g.FindChild(name);
    return c && c->activeSelf();
}

std::string ChildText(GameObject& g, const char* name) {
    GameObject* c = g.FindChild(name);
    return c ? c->GetComponent<engine::TextLabel>()->text() : "(none)";
}

GameObject& PackButton(GameHarness& h, int pack) {
    GameObject* b = h.FindAny("Pack" + std::to_string(pack));
    if (!b) throw std::runtime_error("no button for pack " + std::to_string(pack));
    return *b;
}

}  // namespace

TEST(LevelListsScreenTest, ThePackListOnAFreshInstallAndWithStoredRecords) {
    GameHarness h;
    h.store().SetInt(PrefsKeys::Pack("LP", 3), 2);  // neither open nor closed
    h.store().SetInt(PrefsKeys::Pack("LP", 4), 1);
    h.store().SetInt(PrefsKeys::PackStars("LP", 4), 12);
    h.store().SetInt(PrefsKeys::PackCompleted("LP", 4), 1);
    h.LoadScene("SelectLevelPack");
    h.RunFrames(1);
    const struct {
        int pack;
        bool unlocked, locked, completed;
        const char* stars;
    } cases[] = {
        {1, true, false, false, "0/180"},  {2, false, true, false, ""}, {3, false, true, false, ""},
        {4, true, false, true, "12/180"}, {21, false, true, false, ""},
    };
    for (const auto& c : cases) {
        GameObject& b = PackButton(h, c.pack);
        EXPECT_EQ(ChildShown(b, "Unlocked"), c.unlocked) << "pack " << c.pack;
        EXPECT_EQ(ChildShown(b, "Locked"), c.locked) << "pack " << c.pack;
        EXPECT_EQ(ChildShown(b, "PackCompleted"), c.completed) << "pack " << c.pack;
        if (c.unlocked) {
            EXPECT_EQ(ChildText(b, "StarsCollectedText"), c.stars) << "pack " << c.pack;
        }
        EXPECT_EQ(ChildText(b, "PackName"), "Level Pack " + std::to_string(c.pack));
    }
    for (int t = 1; t <= 21; ++t) EXPECT_TRUE(h.store().HasKey(PrefsKeys::Pack("LP", t))) << t;
    EXPECT_EQ(h.Int(PrefsKeys::Pack("LP", 3)), 2) << "an existing record is never changed";
    EXPECT_EQ(h.Int(PrefsKeys::Pack("LP", 2)), 0);
    EXPECT_EQ(h.Int(PrefsKeys::PackStars("LP", 2)), 0);
}

TEST(LevelListsScreenTest, OnlyAnOpenPackLeadsToTheLevelList) {
    GameHarness h;
    h.store().SetInt(PrefsKeys::Pack("LP", 2), 2);
    h.LoadScene("SelectLevelPack");
    h.RunFrames(1);
    ASSERT_TRUE(h.Click("Pack2"));
    h.RunFrames(2);
    EXPECT_EQ(h.ActiveScene(), "SelectLevelPack");
    ASSERT_TRUE(h.Click("Pack1"));
    h.RunFrames(2);
    EXPECT_EQ(h.ActiveScene(), "SelectLevel");
    EXPECT_EQ(game::GameManager::currentPack, 1);
}

TEST(LevelListsScreenTest, TheLevelListOnAFreshInstall) {
    GameHarness h;
    h.LoadScene("SelectLevel");
    h.RunFrames(1);
    GameObject* panel = h.FindAny("Buttons-Panel");
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->ChildCount(), 1260);
    for (int i = 0; i < panel->ChildCount(); ++i) {
        auto* script = panel->GetChild(i)->GetComponent<game::LevelButtonScript>();
        ASSERT_EQ(script->levelText->text(), "Level " + std::to_string(i + 1));
        ASSERT_EQ(ChildShown(*panel->GetChild(i), "LockImage"), i != 0) << "button " << i + 1;
        ASSERT_EQ(ChildShown(*panel->GetChild(i), "LevelUnlocked"), i == 0) << "button " << i + 1;
    }
    EXPECT_EQ(h.Int(PrefsKeys::LEVEL_NUM), 1);
    EXPECT_EQ(h.FindAny("SelectLevel")->GetComponent<game::SelectLevel>()->levelNumber, 1261);
    EXPECT_EQ(h.Int(PrefsKeys::Level("LP", 1, 1)), 1);
    EXPECT_EQ(h.Int(PrefsKeys::Level("LP", 1, 2)), 0);
    EXPECT_TRUE(h.store().HasKey(PrefsKeys::LevelStars("LP", 21, 60)));
    EXPECT_FALSE(h.store().HasKey(PrefsKeys::Level("LP", 21, 61)));
    EXPECT_EQ(ChildText(*h.FindAny("CoinText")->parent(), "CoinText"), "500");
    EXPECT_EQ(ChildText(*h.FindAny("KeyCountText")->parent(), "KeyCountText"), "5");
}

TEST(LevelListsScreenTest, PackSizesAndTheRunningNumber) {
    const struct {
        int pack, count, first;
    } cases[] = {{1, 60, 1}, {17, 60, 961}, {18, 60, 1021}, {19, 60, 1081}, {20, 60, 1141}, {21, 60, 1201}};
    int first = 1;
    for (int pack = 1; pack <= 21; ++pack) {
        for (const auto& c : cases)
            if (c.pack == pack) {
                EXPECT_EQ(game::SelectLevel::LevelCount(pack), c.count) << pack;
                EXPECT_EQ(first, c.first) << pack;
            }
        first += game::SelectLevel::LevelCount(pack);
    }
    EXPECT_EQ(first - 1, 1260);
}

TEST(LevelListsScreenTest, AnOpenLevelStartsAndAClosedOneDoesNothing) {
    GameHarness h;
    h.store().SetInt(PrefsKeys::Level("LP", 2, 5), 1);
    h.store().SetInt(PrefsKeys::Level("LP", 1, 3), 7);  // exists, not 1: closed
    h.LoadScene("SelectLevel");
    h.RunFrames(1);
    EXPECT_EQ(h.Int(PrefsKeys::LEVEL_NUM), 65) << "the last open level's running number";
    GameObject* closed = h.FindAny("Level3");
    ASSERT_NE(closed, nullptr);
    EXPECT_TRUE(ChildShown(*closed, "LockImage"));
    ASSERT_TRUE(h.Click("Level3"));
    h.RunFrames(2);
    EXPECT_EQ(h.ActiveScene(), "SelectLevel");
    EXPECT_EQ(h.Int(PrefsKeys::Level("LP", 1, 3)), 7);
    // Level 65 is further down the list: scroll to it first, as a player would.
    EXPECT_EQ(h.Find("Level65"), nullptr) << "rows far out of view are switched off";
    h.FindAny("Scroll")->GetComponent<game::ScrollGrid>()->ScrollToCell(64);
    h.RunFrames(1);
    ASSERT_TRUE(h.Click("Level65"));
    h.RunFrames(2);
    EXPECT_EQ(h.ActiveScene(), "LP2_level-5");
    EXPECT_EQ(game::GameManager::currentPack, 2);
    EXPECT_EQ(game::GameManager::currentLevel, 5);
}

TEST(LevelListsScreenTest, SetStarsAndTheSecondButtonStyle) {
    GameHarness h;
    GameObject* g = game::BuildLevelButton(h.Find("Canvas") ? h.Find("Canvas") : GameObject::Create("Holder"));
    auto* script = g->GetComponent<game::LevelButtonScript>();
    const struct {
        int s;
        int filled;
    } cases[] = {{0, 0}, {2, 2}, {3, 3}, {7, 3}};
    for (const auto& c : cases) {
        script->SetStars(c.s);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(script->stars[size_t(i)]->sprite, i < c.filled ? script->star : script->noStar) << c.s << " " << i;
    }
    script->SetStars(-1);
    EXPECT_EQ(script->stars[2]->sprite, script->star) << "a negative count changes nothing";

    GameObject* b = GameObject::Create("LevelBtn");
    auto& button = b->AddComponent<engine::Button>();
    GameObject* row = GameObject::Create("Stars", b);
    for (int i = 0; i < 3; ++i) GameObject::Create("Star", row);
    GameObject* tick = GameObject::Create("Tick", b);
    auto& label = GameObject::Create("Num", b)->AddComponent<engine::TextLabel>();
    auto& btn = b->AddComponent<game::LevelBtn>();
    btn.StarsContainer = row;
    btn.numtext = &label;
    btn.bkMarkTick = tick;
    btn.setNumtext(42);
    EXPECT_EQ(label.text(), "42");
    btn.setUp(2, false);
    EXPECT_TRUE(button.interactable);
    EXPECT_TRUE(row->activeSelf());
    EXPECT_TRUE(row->GetChild(1)->activeSelf());
    EXPECT_FALSE(row->GetChild(2)->activeSelf());
    EXPECT_TRUE(tick->activeSelf());
    btn.setUp(0, true);
    EXPECT_FALSE(button.interactable);
    EXPECT_FALSE(row->activeSelf());
    EXPECT_FALSE(tick->activeSelf());
    EXPECT_EQ(label.color.r, btn.LockedTextColor.r);
}
