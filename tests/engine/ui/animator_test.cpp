/*
 * Tests an animator that plays named states made of keys, each key moving one property of an
 * object from a start to an end value. The fixture builds a hidden object with a rest state, a
 * drop that hands over to rest, and a looping spin, joined by triggers. Tests show the object,
 * play states by name or trigger, and run frames of 1/60 s. They then compare the object's
 * transform, the current state and the recorded order of entered states.
 */
#include "engine/ui/animator.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "tests/support/headless_app.hpp"

using namespace engine;

namespace {

// Delay and duration are in seconds. The default ease is linear, so values partway through can be
// worked out by simple proportion.
AnimatorKey Key(AnimatedProperty p, std::string target, Vector3 from, Vector3 to, float delay, float duration,
                Ease ease = Ease::Linear) {
    AnimatorKey k;
    k.property = p;
    k.target = std::move(target);
    k.from = from;
    k.to = to;
    k.delay = delay;
    k.duration = duration;
    k.ease = ease;
    return k;
}

// When a state that does not loop ends, the one named in next is entered; without a name the
// animator just stops playing.
AnimatorState State(std::string name, std::vector<AnimatorKey> keys, bool loop = false,
                    std::string next = {}) {
    AnimatorState s;
    s.name = std::move(name);
    s.keys = std::move(keys);
    s.loop = loop;
    s.next = std::move(next);
    return s;
}

// Sets up the shared cage with its states and triggers, and records each state entered from then
// on.
class AnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        app.AddScene("S", [](Scene&) {});
        app.LoadScene("S");
        cage = GameObject::Create("Cage");
        // Hidden before the animator is added, so the default state cannot start until a test
        // shows the cage.
        cage->SetActive(false);
        animator = &cage->AddComponent<Animator>();
        // A cage at rest at y 0, and a drop from y 3 down to 0 that settles back into rest.
        animator->AddState(
            State("cage1", {Key(AnimatedProperty::LocalPosition, "", {0, 0, 0}, {0, 0, 0}, 0, 0)}));
        // 0.5 s is 30 frames, so the cage falls 0.1 per frame.
        animator->AddState(State("drop1",
                                 {Key(AnimatedProperty::LocalPosition, "", {0, 3, 0}, {0, 0, 0}, 0, 0.5f)},
                                 false, "cage1"));
        animator->AddState(
            State("spin", {Key(AnimatedProperty::Rotation, "", {0, 0, 0}, {90, 0, 0}, 0, 0.25f)}, true));
        animator->SetDefaultState("cage1");
        // The last argument is the state the trigger must leave from. "whirl" below omits it and
        // works from whichever state is current.
        animator->AddTransition("fall", "drop1", "cage1");
        animator->AddTransition("whirl", "spin");
        animator->onStateEntered = [this](const std::string& s) { entered.push_back(s); };
    }
    testsupport::HeadlessApp app;
    GameObject* cage = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> entered;
};

}  // namespace

TEST_F(AnimatorTest, DefaultStateOnFirstShowThenPlayRunsTheClipAndHandsOver) {
    EXPECT_TRUE(entered.empty()) << "nothing plays while the object is hidden";
    cage->SetActive(true);
    EXPECT_EQ(animator->currentState(), "cage1");
    // ASSERT, because the position checks below mean nothing if the clip did not start.
    ASSERT_TRUE(animator->Play("drop1"));
    EXPECT_FLOAT_EQ(cage->GetLocalPosition().y, 3) << "a key with a start value snaps to it at once";
    // Half of the 30-frame drop, so y is near 1.5; the tolerance allows one frame's travel.
    app.RunFrames(15);
    EXPECT_NEAR(cage->GetLocalPosition().y, 1.5f, 0.1f);
    EXPECT_TRUE(animator->IsPlaying());
    // 35 frames in all, five past the end of the drop, which leaves time for the handover to rest.
    app.RunFrames(20);
    EXPECT_FLOAT_EQ(cage->GetLocalPosition().y, 0);
    EXPECT_EQ(animator->currentState(), "cage1") << "the follow-up state is entered when the clip ends";
    EXPECT_EQ(entered, (std::vector<std::string>{"cage1", "drop1", "cage1"}));
    cage->SetActive(false);
    cage->SetActive(true);
    EXPECT_EQ(entered.size(), 3u) << "showing the animator again does not restart the default state";
}

TEST_F(AnimatorTest, ReplayingAStateMidwayRestartsItFromItsStart) {
    cage->SetActive(true);
    animator->Play("drop1");
    // Brings y to about 3 - 20 * 0.1 = 1, well below the point where the replay starts.
    app.RunFrames(20);
    ASSERT_LT(cage->GetLocalPosition().y, 1.5f);
    animator->Play("drop1");
    EXPECT_FLOAT_EQ(cage->GetLocalPosition().y, 3);
    // The new run alone gives about 2.5. A first run still active would be at 0.5 by now.
    app.RunFrames(5);
    EXPECT_GT(cage->GetLocalPosition().y, 2.f) << "the first run's tween no longer pulls the cage down";
    animator->Play("cage1");
    app.RunFrames(40);
    EXPECT_FLOAT_EQ(cage->GetLocalPosition().y, 0);
    EXPECT_EQ(animator->currentState(), "cage1");
}

TEST_F(AnimatorTest, TriggersFollowTheirTransitionsAndUnknownNamesChangeNothing) {
    cage->SetActive(true);
    // Both calls report failure by returning false, and the current state is left as it was.
    EXPECT_FALSE(animator->SetTrigger("nothing"));
    EXPECT_FALSE(animator->Play("missing"));
    EXPECT_EQ(animator->currentState(), "cage1");
    EXPECT_TRUE(animator->SetTrigger("fall"));
    EXPECT_EQ(animator->currentState(), "drop1");
    EXPECT_FALSE(animator->SetTrigger("fall")) << "that transition leaves cage1 only";
    EXPECT_TRUE(animator->SetTrigger("whirl")) << "a transition from any state";
    app.RunFrames(40);  // over two turns of a quarter second: the looping state keeps going
    EXPECT_EQ(animator->currentState(), "spin");
    EXPECT_TRUE(animator->IsPlaying());
    // Leaves the looping state at once, with no frame needed.
    animator->ResetToDefault();
    EXPECT_EQ(animator->currentState(), "cage1");
}

TEST_F(AnimatorTest, AlphaKeysDriveTheSpriteOfANamedChild) {
    GameObject* glow = GameObject::Create("Glow", cage);
    auto& sprite = glow->AddComponent<SpriteRenderer>(nullptr);
    // Alpha is carried in the x component of the start and end values. The key waits 0.1 s, then
    // fades over 0.2 s.
    animator->AddState(
        State("fade", {Key(AnimatedProperty::Alpha, "Glow", {1, 0, 0}, {0, 0, 0}, 0.1f, 0.2f)}));
    cage->SetActive(true);
    animator->Play("fade");
    // 0.05 s, still inside the delay.
    app.RunFrames(3);
    EXPECT_FLOAT_EQ(sprite.color.a, 1) << "held at the start value during the delay";
    // 33 frames are 0.55 s, past the end at 0.3 s. The state neither loops nor names a follow-up,
    // so playing stops.
    app.RunFrames(30);
    EXPECT_FLOAT_EQ(sprite.color.a, 0);
    EXPECT_FALSE(animator->IsPlaying());
}

TEST_F(AnimatorTest, ADefaultStateSetAfterShowingPlaysAtTheFirstRun) {
    GameObject* late = GameObject::Create("Late");
    // This object is already active when the animator is added, so there is no later moment of
    // showing to start the default state; the first frame does it.
    auto& a = late->AddComponent<Animator>();
    a.AddState(State("rest", {Key(AnimatedProperty::Scale, "", {2, 2, 1}, {1, 1, 1}, 0, 0.1f)}));
    a.SetDefaultState("rest");
    EXPECT_EQ(a.currentState(), "");
    app.RunFrames(1);
    EXPECT_EQ(a.currentState(), "rest");
}

TEST_F(AnimatorTest, AnAnimatorStoppedBeforeItsFirstRunStaysStillUntilToldToPlay) {
    // A copy made and stopped at once (a picture placed on a cell, to be lit later) must not start by itself.
    GameObject* icon = GameObject::Create("Icon");
    auto& a = icon->AddComponent<Animator>();
    a.AddState(State("pulse", {Key(AnimatedProperty::Scale, "", {1, 1, 1}, {2, 2, 1}, 0, 0.5f)}, true));
    a.SetDefaultState("pulse");
    // Cancels the start that the first frame would otherwise make, so neither the state nor the
    // scale changes.
    a.Stop();
    app.RunFrames(10);
    EXPECT_EQ(a.currentState(), "");
    EXPECT_EQ(icon->GetLocalScale().x, 1.f);
    // Lifts the earlier stop. After 10 frames, a third of the 0.5 s pulse, the scale is about
    // 1.33.
    a.ResetToDefault();
    app.RunFrames(10);
    EXPECT_EQ(a.currentState(), "pulse");
    EXPECT_GT(icon->GetLocalScale().x, 1.f);
}
