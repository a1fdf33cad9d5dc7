/*
 * Runs tweens on one target object and checks their timing, easing, callbacks and removal from the
 * tween manager. A tween is set up by chained calls, advances as the headless app runs frames of
 * 1/60 s, and leaves the manager when it completes, is killed or loses its target. Frame counts in
 * the tests are therefore durations: 30 frames are half a second.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/routine/routine.hpp"
#include "engine/tween/tween.hpp"
#include "tests/support/headless_app.hpp"

using namespace engine;

namespace {
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.AddScene("S", [](Scene&) {});
        app.LoadScene("S");
        target = GameObject::Create("Target");
    }
    testsupport::HeadlessApp app;
    GameObject* target = nullptr;
};
}  // namespace

TEST_F(TweenTest, DelayThenEasedProgressThenOneCompletion) {
    int completions = 0;
    TweenLocalMove(*target, {10, 0, 0}, 1.f).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] { ++completions; });
    app.RunFrames(30);  // the delay
    EXPECT_NEAR(target->GetLocalPosition().x, 0, 0.01);
    // Half of the one-second move after the delay. The tolerance is less than one frame's travel
    // of 10 / 60 = 0.17, so the delay must not be off by a frame.
    app.RunFrames(30);
    EXPECT_NEAR(target->GetLocalPosition().x, 5, 0.05);
    // The end is due at frame 90; the 91st leaves room for rounding in the summed time.
    app.RunFrames(31);
    EXPECT_FLOAT_EQ(target->GetLocalPosition().x, 10);
    EXPECT_EQ(completions, 1);
    app.RunFrames(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(TweenManager::Instance().Count(), 0u);
}

TEST_F(TweenTest, EasingsStartAndEndExactlyAndShapeTheMiddle) {
    struct Case {
        Ease ease;
        float mid;
    };
    // The middles follow from the curves: InQuad is 0.5 squared, OutQuad 1 - 0.5 squared, OutCubic
    // 1 - 0.5 cubed.
    for (Case c : {Case{Ease::Linear, 0.5f}, Case{Ease::InQuad, 0.25f}, Case{Ease::OutQuad, 0.75f},
                   Case{Ease::InOutQuad, 0.5f}, Case{Ease::OutCubic, 0.875f}}) {
        EXPECT_FLOAT_EQ(Evaluate(c.ease, 0), 0);
        EXPECT_FLOAT_EQ(Evaluate(c.ease, 1), 1);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.mid, 1e-5) << int(c.ease);
    }
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.f) << "OutBack overshoots";
    EXPECT_EQ(DEFAULT_EASE, Ease::OutQuad);
}

TEST_F(TweenTest, EndsQuietlyWithItsTarget) {
    int completions = 0, steps = 0;
    TweenScale(*target, {3, 3, 1}, 0.5f).OnStep([&](float) { ++steps; }).OnComplete([&] { ++completions; });
    app.RunFrames(5);
    EXPECT_GT(steps, 0);
    Destroy(target);
    // Longer than the 25 frames the tween had left, so a completion that was merely late would
    // show up.
    app.RunFrames(60);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(TweenManager::Instance().Count(), 0u);
}

TEST_F(TweenTest, IntegerTweenReportsEachValueOnceAndRoutinesCanAwaitIt) {
    struct Counter : Component {
        std::vector<int> seen;
        bool finished = false;
        Routine CountUp() {
            // 20 steps over 30 frames is about 0.67 per frame, so some frames land on the same
            // integer as the one before and must not be reported again.
            const TweenId id = TweenInt(gameObject(), 0, 20, 0.5f, [this](int v) { seen.push_back(v); })
                                   .SetEase(Ease::Linear)
                                   .id();
            co_await WaitFor(id);
            finished = true;
        }
    };
    auto& counter = target->AddComponent<Counter>();
    counter.StartCoroutine(counter.CountUp());
    app.RunFrames(40);
    EXPECT_TRUE(counter.finished);
    ASSERT_FALSE(counter.seen.empty());
    EXPECT_EQ(counter.seen.back(), 20);
    // Strictly rising values rule out repeats.
    for (size_t i = 1; i < counter.seen.size(); ++i) EXPECT_LT(counter.seen[i - 1], counter.seen[i]);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
    bool done = false;
    const TweenId id = TweenRotate(*target, 90, 2.f).OnComplete([&] { done = true; }).id();
    app.RunFrames(2);
    // With true, the end value is set and OnComplete runs inside the call, before another frame.
    TweenManager::Instance().Kill(id, true);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(target->GetLocalEulerAngles().z, 90);
    EXPECT_FALSE(TweenManager::Instance().IsRunning(id));
}
