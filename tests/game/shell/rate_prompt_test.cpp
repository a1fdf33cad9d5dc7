/*
 * Opens the rate panel over the home scene, clicks its buttons by name and reads the outcome from
 * the object tree, the cages' animators, the store and the recorded page opens. SetUp leaves a new
 * panel in the fixture, and the helpers look up their paths below it. A click is followed by a
 * frame or more before anything is read, so that the panel can react first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/platform/device.hpp"
#include "engine/ui/animator.hpp"
#include "game/rewards/pop_up_script.hpp"
#include "game/services/game_settings.hpp"
#include "game/shell/rate_controller.hpp"
#include "game/shell/ui_factory.hpp"
#include "tests/support/game_harness.hpp"

using namespace engine;
using testsupport::GameHarness;

namespace {

class RatePromptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Comes before any click, so that opening the store page ends up in RecordedOpens, where
        // the tests can count it.
        Device::UseRecorders();
        h.LoadScene("HomeScene");
        panel = game::UiFactory::OpenOnCanvas(game::BuildRatePanelTemplate());
        ASSERT_NE(panel, nullptr);
        h.RunFrames(2);
    }
    // A missing object counts as not shown, so an expectation of false also holds for a mistyped
    // path. The object's parents must be active too.
    bool Shown(const std::string& path) const {
        GameObject* g = panel->FindChild(path);
        return g && g->activeInHierarchy();
    }
    // Marks shown, one letter a star: "11100".
    std::string Marks() const {
        std::string out;
        for (int k = 1; k <= 5; ++k)
            out += Shown("Panel/Body/Stars/" + std::to_string(k) + "/Mark") ? '1' : '0';
        return out;
    }
    std::vector<std::string> CageStates() const {
        std::vector<std::string> out;
        for (int k = 1; k <= 5; ++k)
            out.push_back(panel->FindChild("Panel/Body/Cages/Cage" + std::to_string(k))
                              ->GetComponent<Animator>()
                              ->currentState());
        return out;
    }
    // The star buttons are named by their number, so star 3 is clicked as "3".
    void TapStar(int k) {
        ASSERT_TRUE(h.Click(std::to_string(k)));
        h.RunFrames(2);
    }
    GameHarness h;
    GameObject* panel = nullptr;
};

}  // namespace

// Tapping 3 marks three stars but drops cage 3 alone. Tapping 1 afterwards cuts the marks to one
// and puts cage 3 back at rest. Five stars drop all the cages and settle the rating: the later tap
// on 2 changes nothing, and the rate button replaces the start text.
TEST_F(RatePromptTest, StarTapsMarkTheStarsAndDropTheTappedCage) {
    struct Case {
        std::vector<int> taps;
        std::string marks;
        std::vector<std::string> cages;
        bool rateButton;
    };
    const std::vector<std::string> rest = {"cage1", "cage2", "cage3", "cage4", "cage5"};
    EXPECT_EQ(CageStates(), rest) << "cages start at rest";
    EXPECT_FALSE(Shown("Panel/Body/RateUsButton"));
    for (const Case& c : {Case{{3}, "11100", {"cage1", "cage2", "drop3", "cage4", "cage5"}, false},
                          Case{{3, 1}, "10000", {"drop1", "cage2", "cage3", "cage4", "cage5"}, false},
                          Case{{5, 2}, "11111", {"drop1", "drop2", "drop3", "drop4", "drop5"}, true}}) {
        SetUp();  // a fresh panel on the same home scene
        for (int k : c.taps) TapStar(k);
        EXPECT_EQ(Marks(), c.marks) << c.taps.size() << " taps ending with " << c.taps.back();
        EXPECT_EQ(CageStates(), c.cages);
        EXPECT_EQ(Shown("Panel/Body/RateUsButton"), c.rateButton);
        EXPECT_EQ(Shown("Panel/Body/StartText"), !c.rateButton);
        EXPECT_EQ(Shown("Panel/Body/RateUsText"), c.rateButton);
        engine::Destroy(panel);
        h.RunFrames(1);
    }
}

// The same body is watched through both taps, so tapping star 4 has to bring back the existing
// cage 2, not build another.
TEST_F(RatePromptTest, ADroppedCageFallsAndComesBackToRest) {
    GameObject* body = panel->FindChild("Panel/Body/Cages/Cage2/Body");
    TapStar(2);
    h.RunSeconds(1.0);
    EXPECT_LT(body->GetLocalPosition().y, -200.f) << "the cage under star 2 has fallen";
    TapStar(4);
    h.RunSeconds(1.0);
    EXPECT_NEAR(body->GetLocalPosition().y, 0.f, 0.01f) << "back at rest when another star is tapped";
}

TEST_F(RatePromptTest, RatingOpensTheStorePageOnceAndStopsThePromptForGood) {
    TapStar(5);
    ASSERT_TRUE(h.Click("RateUsButton"));
    h.RunFrames(1);
    const game::GameSettings& s = game::GameSettings::Current();
    ASSERT_EQ(Device::RecordedOpens().size(), 1u);
    EXPECT_EQ(Device::RecordedOpens()[0], s.storePageAddress + s.appIdentifier);
    EXPECT_EQ(h.Int("RateUs"), 1);
    EXPECT_TRUE(game::PopUpScript::instance->boolRateUs);
    EXPECT_TRUE(Shown("Panel")) << "the panel stays open until back is pressed";
    ASSERT_TRUE(h.Click("BackButton"));
    h.RunFrames(2);
    EXPECT_EQ(h.Find("RatePanel"), nullptr);
}

TEST_F(RatePromptTest, BackWithoutRatingStoresNothing) {
    TapStar(4);
    ASSERT_TRUE(h.Click("BackButton"));
    h.RunFrames(2);
    EXPECT_EQ(h.Find("RatePanel"), nullptr);
    EXPECT_EQ(h.Int("RateUs"), 0) << "a later run may ask again";
    // The 0 read above would look the same for a stored zero, so the key itself must be absent.
    EXPECT_FALSE(h.store().HasKey("RateUs"));
    EXPECT_TRUE(Device::RecordedOpens().empty());
}
