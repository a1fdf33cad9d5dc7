// The two unlock paths of the pop-up scheduler: by a full bar, and from the reveal panel.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/sprite/sprite.hpp"
#include "engine/ui/ui_image.hpp"
#include "game/core/game_manager.hpp"
#include "game/ghosts/ghost_catalogue.hpp"
#include "game/rewards/pop_up_script.hpp"
#include "tests/support/game_harness.hpp"

using namespace engine;

namespace {
// The parts are joined without separators: a name Foo with id 8 gives Foo8Locked. A stored 0 means
// unlocked; the tests read with a fallback of 1, so a key not yet written counts as locked.
std::string LockKey(const game::GhostRecord& r) { return r.ghostName + std::to_string(r.ghostId) + "Locked"; }
}  // namespace

// The ghosts are taken from the list at 8 and 9 because GhostUnlockId, asserted to be 8, is the
// index of the next one to unlock. One call has to clear the lock, advance the index to 9, and
// empty both the stored bar and the game manager's copy of it.
TEST(GhostUnlockPathsTest, TheRevealPanelUnlocksTheNextGhostAndThenShowsTheOneAfter) {
    testsupport::GameHarness h;
    ASSERT_TRUE(h.OpenLevel(1, 3));
    game::GameManager& gm = h.gm();
    game::PopUpScript& pop = *game::PopUpScript::instance;
    const game::GhostRecord* eighth = game::GhostCatalogue::RecordOf(gm.totalGhostList[8]);
    const game::GhostRecord* ninth = game::GhostCatalogue::RecordOf(gm.totalGhostList[9]);
    ASSERT_TRUE(eighth && ninth);
    ASSERT_EQ(h.Int("GhostUnlockId"), 8);
    h.store().SetFloat("GhostUnlockBar", 1.0f);
    EXPECT_EQ(h.Int(LockKey(*eighth), 1), 1);

    GameObject* reveal = gm.revealGhostPanel.Get();
    ASSERT_NE(reveal, nullptr);
    pop.UnlockGhostPanel(reveal);
    h.RunFrames(1);

    EXPECT_EQ(h.Int(LockKey(*eighth), 1), 0) << "the next normal ghost is unlocked";
    EXPECT_EQ(h.Int("GhostUnlockId"), 9);
    EXPECT_FLOAT_EQ(h.Float("GhostUnlockBar", -1), 0.0f);
    EXPECT_FLOAT_EQ(gm.unlockBar, 0.0f);
    GameObject* bar = reveal->FindChild("ghostBar");
    ASSERT_NE(bar, nullptr);
    const SpriteRef shown = bar->GetComponent<UiImage>()->sprite;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->name(), SpriteLibrary::Get(ninth->sprite)->name()) << "the bar now fills with the ghost after";
    EXPECT_NE(h.FindAny("ContinueButton"), nullptr) << "the ghost-unlocked panel is open";
}

TEST(GhostUnlockPathsTest, WithEveryNormalGhostUnlockedNothingIsOpenedOrChanged) {
    testsupport::GameHarness h;
    ASSERT_TRUE(h.OpenLevel(1, 3));
    game::GameManager& gm = h.gm();
    // An id equal to the list size is one past the last index, so there is no ghost left to look
    // up.
    h.store().SetInt("GhostUnlockId", int(gm.totalGhostList.size()));
    h.store().SetFloat("GhostUnlockBar", 1.0f);
    game::PopUpScript::instance->UnlockGhostPanel(gm.revealGhostPanel.Get());
    // Both unlock paths are run with a full bar, the state in which either would otherwise unlock.
    // The unchanged id and bar show that each stopped before writing anything.
    game::PopUpScript::instance->UnlockedGhost(nullptr);
    h.RunFrames(1);
    EXPECT_EQ(h.Int("GhostUnlockId"), int(gm.totalGhostList.size()));
    EXPECT_FLOAT_EQ(h.Float("GhostUnlockBar"), 1.0f);
}
