/*
 * Opens the pack list and the level list in a test harness and checks what they show, what they
 * save and how they scroll. Stored records are written before a scene is loaded, since the lists
 * read them while building their buttons and add the ones that are missing. The scrolling tests
 * move a simulated finger and compare the screen position of a button, or the offset and velocity
 * of the grid, before and after. Two smaller tests cover the level numbering and the button styles
 * without loading a list.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/text_label.hpp"
#include "game/core/game_manager.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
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

// Reads the child's own switch and not whether it is visible on screen, so it also works for rows
// the list has switched off because they are out of view. A missing child counts as hidden.
bool ChildShown(GameObject& g, const char* name) {
    GameObject* c = g.FindChild(name);
    return c && c->activeSelf();
}

std::string ChildText(GameObject& g, const char* name) {
    GameObject* c = g.FindChild(name);
    return c ? c->GetComponent<engine::TextLabel>()->text() : "(none)";
}

engine::Vector2 ScreenCenter(GameObject& g) {
    engine::RectTransform& rt = engine::RectTransform::Of(g);
    return rt.LocalToScreen().Apply(rt.Rect().Center());
}

game::ScrollGrid& Grid(GameHarness& h) { return *h.FindAny("Scroll")->GetComponent<game::ScrollGrid>(); }

// A finger on the list: pressed at its middle, moved by dy screen pixels (negative: upwards) over
// `frames` frames, then lifted. A finger that holds still before lifting does not fling.
void DragList(GameHarness& h, float dy, int frames = 12, bool holdBeforeLift = true) {
    const engine::Vector2 from = ScreenCenter(*h.FindAny("Scroll"));
    h.Press(from);
    // The finger moves in equal steps and ends exactly at dy: -600 over 12 frames is 50 pixels a
    // frame. The start of the list's own movement depends on these steps, so fewer frames for the
    // same distance make a faster flick.
    for (int i = 1; i <= frames; ++i) h.MoveTo({from.x, from.y + dy * float(i) / float(frames)});
    if (holdBeforeLift) h.RunFrames(10);
    h.Release();
    h.RunFrames(1);
}

GameObject& PackButton(GameHarness& h, int pack) {
    GameObject* b = h.FindAny("Pack" + std::to_string(pack));
    // The result is a reference and cannot be null, so a missing button ends the test with a
    // message that names the pack.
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
    // A pack holds 60 levels of up to 3 stars each, hence the 180. The stars of closed packs are
    // left empty here and are not compared.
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
    // Opening the list writes a record for each pack that has none, closed and with no stars for
    // pack 2. Records that exist are left alone.
    for (int t = 1; t <= 21; ++t) EXPECT_TRUE(h.store().HasKey(PrefsKeys::Pack("LP", t))) << t;
    EXPECT_EQ(h.Int(PrefsKeys::Pack("LP", 3)), 2) << "an existing record is never changed";
    EXPECT_EQ(h.Int(PrefsKeys::Pack("LP", 2)), 0);
    EXPECT_EQ(h.Int(PrefsKeys::PackStars("LP", 2)), 0);
}

TEST(LevelListsScreenTest, OnlyAnOpenPackLeadsToTheLevelList) {
    GameHarness h;
    // Any value other than 1 keeps a pack closed, and 2 tests that more sharply than the usual 0.
    h.store().SetInt(PrefsKeys::Pack("LP", 2), 2);
    h.LoadScene("SelectLevelPack");
    h.RunFrames(1);
    // The click itself succeeds, because the button is there to be pressed. It is the scene that
    // must stay the same.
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
    // 21 packs of 60 levels. The buttons run on through all packs in one list, so button 61 is the
    // first level of pack 2.
    ASSERT_EQ(panel->ChildCount(), 1260);
    for (int i = 0; i < panel->ChildCount(); ++i) {
        auto* script = panel->GetChild(i)->GetComponent<game::LevelButtonScript>();
        // ASSERT rather than EXPECT, so that a mistake in the numbering stops at the first wrong
        // button and does not report more than a thousand.
        ASSERT_EQ(script->levelText->text(), "Level " + std::to_string(i + 1));
        ASSERT_EQ(ChildShown(*panel->GetChild(i), "LockImage"), i != 0) << "button " << i + 1;
        ASSERT_EQ(ChildShown(*panel->GetChild(i), "LevelUnlocked"), i == 0) << "button " << i + 1;
    }
    EXPECT_EQ(h.Int(PrefsKeys::LEVEL_NUM), 1);
    // The running number has moved one past the last button when the list is finished.
    EXPECT_EQ(h.FindAny("SelectLevel")->GetComponent<game::SelectLevel>()->levelNumber, 1261);
    EXPECT_EQ(h.Int(PrefsKeys::Level("LP", 1, 1)), 1);
    EXPECT_EQ(h.Int(PrefsKeys::Level("LP", 1, 2)), 0);
    EXPECT_TRUE(h.store().HasKey(PrefsKeys::LevelStars("LP", 21, 60)));
    // Level 61 of the last pack does not exist, and building the list must not save a record for
    // it.
    EXPECT_FALSE(h.store().HasKey(PrefsKeys::Level("LP", 21, 61)));
    EXPECT_EQ(ChildText(*h.FindAny("CoinText")->parent(), "CoinText"), "500");
    EXPECT_EQ(ChildText(*h.FindAny("KeyCountText")->parent(), "KeyCountText"), "5");
}

TEST(LevelListsScreenTest, PackSizesAndTheRunningNumber) {
    // Each first number is one more than the levels in all packs before it: for pack 17 that is 16
    // x 60 + 1 = 961, for pack 21 it is 20 x 60 + 1 = 1201.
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
        // All packs are added up, including those that have no row in the table, so the total
        // after the loop covers the whole game.
        first += game::SelectLevel::LevelCount(pack);
    }
    EXPECT_EQ(first - 1, 1260);
}

TEST(LevelListsScreenTest, AnOpenLevelStartsAndAClosedOneDoesNothing) {
    GameHarness h;
    // Level 5 of pack 2 has the running number 60 + 5 = 65. The buttons are named by that number,
    // while the saved key uses pack and level.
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
    // Level 65 is further down the list: the finger pushes the list up until it is in view.
    EXPECT_EQ(h.Find("Level65"), nullptr) << "rows far out of view are switched off";
    // Find does not return switched-off objects, so it stays null until the row comes near the
    // view. The limit of 20 drags keeps a broken list from looping forever.
    for (int i = 0; i < 20 && !h.Find("Level65"); ++i) DragList(h, -500);
    ASSERT_NE(h.Find("Level65"), nullptr);
    // A row can be switched on while it is still too low to be pressed. Shorter drags bring its
    // middle up to 1500 pixels or higher before the click.
    for (int i = 0; i < 10 && ScreenCenter(*h.Find("Level65")).y > 1500; ++i) DragList(h, -200);
    ASSERT_TRUE(h.Click("Level65"));
    h.RunFrames(2);
    EXPECT_EQ(h.ActiveScene(), "LP2_level-5");
    EXPECT_EQ(game::GameManager::currentPack, 2);
    EXPECT_EQ(game::GameManager::currentLevel, 5);
}

TEST(LevelListsScreenTest, SetStarsAndTheSecondButtonStyle) {
    GameHarness h;
    // The button needs a parent. Without a canvas in the current scene a plain object takes that
    // place.
    GameObject* g = game::BuildLevelButton(h.Find("Canvas") ? h.Find("Canvas") : GameObject::Create("Holder"));
    auto* script = g->GetComponent<game::LevelButtonScript>();
    // Each row gives the count passed in and the stars expected to be filled: 7 is more than there
    // are, and fills all three.
    const struct {
        int s;
        int filled;
    } cases[] = {{0, 0}, {2, 2}, {3, 3}, {7, 3}};
    for (const auto& c : cases) {
        script->SetStars(c.s);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(script->stars[size_t(i)]->sprite, i < c.filled ? script->star : script->noStar) << c.s << " " << i;
    }
    // The last case above left all three stars filled, so the third one shows whether a negative
    // count was ignored.
    script->SetStars(-1);
    EXPECT_EQ(script->stars[2]->sprite, script->star) << "a negative count changes nothing";

    // This style is put together by hand, with the row of stars, the tick and the number label
    // connected directly to the component's fields. The Button is added first, and setUp later
    // switches it on or off.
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
    // An open level with two stars: the button can be pressed, the first two stars and the tick
    // are shown, and the third star is off.
    btn.setUp(2, false);
    EXPECT_TRUE(button.interactable);
    EXPECT_TRUE(row->activeSelf());
    EXPECT_TRUE(row->GetChild(1)->activeSelf());
    EXPECT_FALSE(row->GetChild(2)->activeSelf());
    EXPECT_TRUE(tick->activeSelf());
    // A locked level: the button is dead, stars and tick are hidden, and the number takes the
    // locked colour, which is compared by its red channel only.
    btn.setUp(0, true);
    EXPECT_FALSE(button.interactable);
    EXPECT_FALSE(row->activeSelf());
    EXPECT_FALSE(tick->activeSelf());
    EXPECT_EQ(label.color.r, btn.LockedTextColor.r);
}

TEST(LevelListsScreenTest, TheListFollowsTheFingerFlingsOnAndStopsAtBothEnds) {
    GameHarness h;
    h.LoadScene("SelectLevel");
    h.RunFrames(2);
    game::ScrollGrid& grid = Grid(h);
    GameObject* level4 = h.Find("Level4");  // the second row
    ASSERT_NE(level4, nullptr);
    // The resting position. Every later position in this test is measured from here, so the drags
    // add up: -600, then +250 makes -350.
    const float y0 = ScreenCenter(*level4).y;

    DragList(h, -600);
    EXPECT_NEAR(ScreenCenter(*level4).y, y0 - 600, 2) << "the finger moved up 600 pixels, and so did the button";
    EXPECT_EQ(grid.Velocity(), 0) << "a finger that stopped does not fling";
    DragList(h, 250);
    EXPECT_NEAR(ScreenCenter(*level4).y, y0 - 350, 2) << "and back down with it";
    // Far more than the 350 pixels left, so the list has to stop at the top instead of following
    // the finger.
    DragList(h, 2000);
    EXPECT_EQ(grid.Offset(), 0) << "the top stops the list";
    EXPECT_NEAR(ScreenCenter(*level4).y, y0, 2);

    // A quick flick upwards: the list runs on after the finger has gone, slows down and stops.
    DragList(h, -300, 4, false);
    const float released = grid.Offset();
    EXPECT_GT(grid.Velocity(), 0);
    h.RunFrames(10);
    EXPECT_GT(grid.Offset(), released + 100) << "the fling carries the list on";
    // Long enough for the fling to slow down to nothing. The velocity must become exactly 0 and
    // not just small, or the list would keep creeping.
    h.RunSeconds(4);
    EXPECT_EQ(grid.Velocity(), 0);
    const float rest = grid.Offset();
    h.RunFrames(10);
    EXPECT_EQ(grid.Offset(), rest) << "at rest";

    // Flicks towards the end stop dead at the last row.
    for (int i = 0; i < 60 && grid.Offset() < grid.MaxOffset(); ++i) {
        DragList(h, -900, 3, false);
        h.RunSeconds(1);
    }
    EXPECT_EQ(grid.Offset(), grid.MaxOffset());
    // One more flick while already at the end: the offset stays put, and the velocity is dropped
    // as well instead of pushing against the edge.
    DragList(h, -900, 3, false);
    h.RunFrames(5);
    EXPECT_EQ(grid.Offset(), grid.MaxOffset()) << "never past the end";
    EXPECT_EQ(grid.Velocity(), 0);
    EXPECT_NE(h.Find("Level1260"), nullptr) << "the last level is in view";
}

TEST(LevelListsScreenTest, AScrolledListTakesNoPressOverTheBar) {
    GameHarness h;
    h.LoadScene("SelectLevel");
    h.RunFrames(2);
    GameObject* home = h.Find("HomeButton");
    GameObject* level1 = h.Find("Level1");  // open: a press on it starts the first level
    ASSERT_TRUE(home && level1);
    // Push the list up until the first level lies under the home button.
    DragList(h, ScreenCenter(*home).y - ScreenCenter(*level1).y);
    ASSERT_NEAR(ScreenCenter(*level1).y, ScreenCenter(*home).y, 2);
    // Without this the test would prove nothing: a row that was switched off could not take the
    // press anyway.
    ASSERT_TRUE(level1->activeInHierarchy()) << "the row is still laid out there, under the bar";
    engine::Graphic* hit = engine::EventSystem::Instance()->RaycastTopmost(ScreenCenter(*home));
    ASSERT_NE(hit, nullptr);
    // The topmost graphic may be the button's own or that of a child such as its icon, and both
    // count as the home button.
    EXPECT_TRUE(hit->gameObject().parent() == home || &hit->gameObject() == home) << hit->gameObject().name();
    ASSERT_TRUE(h.Click("HomeButton"));
    h.RunFrames(2);
    EXPECT_EQ(h.ActiveScene(), "HomeScene");
}

TEST(LevelListsScreenTest, ThePackListScrollsWithTheFingerUnderItsBar) {
    GameHarness h;
    h.LoadScene("SelectLevelPack");
    h.RunFrames(2);
    GameObject* pack2 = h.Find("Pack2");
    // Pack 2 only measures the movement. It is the open pack 1 that is later pushed under the bar.
    ASSERT_NE(pack2, nullptr);
    const float y0 = ScreenCenter(*pack2).y;
    DragList(h, -400);
    EXPECT_NEAR(ScreenCenter(*pack2).y, y0 - 400, 2);
    // Pack 1 (open) pushed under the home button takes none of its presses.
    GameObject* home = h.Find("HomeButton");
    // Measured after the first drag, so the distance already takes in the 400 pixels moved. If
    // pack 1 took the press, the level list would open and not the home scene.
    DragList(h, ScreenCenter(*home).y - ScreenCenter(PackButton(h, 1)).y);
    ASSERT_TRUE(h.Click("HomeButton"));
    h.RunFrames(2);
    EXPECT_EQ(h.ActiveScene(), "HomeScene");
}

// On a phone a tap on a list that is still flinging only stops it; a tap on a list at rest presses the
// button under the finger at once. Both lists, with every entry open so that any button would lead on.
TEST(LevelListsScreenTest, ATapOnAFlingingListStopsItAndATapAtRestPresses) {
    const struct {
        const char* scene;
        const char* buttonPrefix;
        const char* leadsTo;  // the scene a pressed button opens (prefix)
    } cases[] = {{"SelectLevel", "Level", "LP1_level-"}, {"SelectLevelPack", "Pack", "SelectLevel"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        GameHarness h;
        // With everything open, a scene that stays the same after the first tap cannot be
        // explained by a closed entry under the finger.
        for (int n = 1; n <= 60; ++n) h.store().SetInt(PrefsKeys::Level("LP", 1, n), 1);
        for (int n = 1; n <= 21; ++n) h.store().SetInt(PrefsKeys::Pack("LP", n), 1);
        h.LoadScene(c.scene);
        h.RunFrames(2);
        game::ScrollGrid& grid = Grid(h);

        DragList(h, -300, 4, false);  // a quick flick upwards
        h.RunFrames(2);
        // Makes sure the list is still moving at some speed when the finger lands. On a list at
        // rest the tap would press the button.
        ASSERT_GT(grid.Velocity(), 100) << "the list flings on";
        // The button nearest the middle of the list, under the finger as it lands.
        const engine::Vector2 middle = ScreenCenter(*h.FindAny("Scroll"));
        GameObject* target = nullptr;
        // Goes through the cells that are switched on and whose names begin with the prefix, and
        // keeps the one closest to the middle. The prefix leaves out other children of the
        // content.
        for (int i = 0; i < grid.content->ChildCount(); ++i)
            if (GameObject* cell = grid.content->GetChild(i);
                cell->activeInHierarchy() && cell->name().rfind(c.buttonPrefix, 0) == 0 &&
                (!target || engine::Vector2::Distance(ScreenCenter(*cell), middle) <
                                engine::Vector2::Distance(ScreenCenter(*target), middle)))
                target = cell;
        ASSERT_NE(target, nullptr);
        h.Tap(ScreenCenter(*target));
        h.RunFrames(2);
        EXPECT_EQ(h.ActiveScene(), c.scene) << "the tap only stopped the list";
        EXPECT_EQ(grid.Velocity(), 0);
        const float stopped = grid.Offset();
        h.RunFrames(10);
        EXPECT_EQ(grid.Offset(), stopped) << "and it stays where the finger stopped it";

        // The position is worked out again, because the list may have moved between choosing the
        // button and stopping.
        h.Tap(ScreenCenter(*target));
        h.RunFrames(2);
        EXPECT_EQ(h.ActiveScene().rfind(c.leadsTo, 0), 0u)
            << h.ActiveScene() << ": a tap at rest presses at once";
    }
}
