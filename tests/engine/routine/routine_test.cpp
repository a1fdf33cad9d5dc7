/*
 * Runs coroutines and delayed calls on components in a headless app and checks in which frame they
 * continue and what ends them. The app advances by a fixed step of 1/60 s, so waits in seconds
 * turn into exact numbers of frames. Host records its progress as text stamped with the frame, and
 * tests start its routines, run frames and compare the marks. The last test asks the scheduler
 * directly how long it could sleep, for one kind of wait after another.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/routine/routine.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "tests/support/headless_app.hpp"

using namespace engine;

namespace {
struct Host : Component {
    std::vector<std::string> marks;
    // Reaching "next" in frame 5 is stored as "next@5", so one comparison checks both the order
    // and the timing.
    void Mark(const std::string& what) { marks.push_back(what + "@" + std::to_string(Time::frameCount())); }

    Routine Waits() {
        Mark("begin");
        co_await NextFrame();
        Mark("next");
        co_await Wait(0.5f);
        Mark("half");
        // Waiting for another routine suspends this one until that routine ends, and it then goes
        // on in the same frame.
        co_await Inner();
        Mark("after-inner");
    }
    Routine Inner() {
        co_await Wait(0.1f);
        Mark("inner");
    }
    // Has no end of its own, so whatever stops it must come from its owner.
    Routine Forever() {
        for (;;) {
            co_await NextFrame();
            Mark("tick");
        }
    }
    Routine Throws() {
        // The wait makes the exception escape from a resumed routine and not from its opening
        // part.
        co_await NextFrame();
        throw std::runtime_error("broken routine");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.AddScene("S", [](Scene&) {});
        app.LoadScene("S");
        host = &GameObject::Create("Host")->AddComponent<Host>();
    }
    testsupport::HeadlessApp app;
    // Not owned: it goes with its GameObject, so a test must not use it after destroying that
    // object.
    Host* host = nullptr;
};
}  // namespace

TEST_F(RoutineTest, ResumesAtTheRightFrameWithTheFixedStep) {
    // Read before the start, because the routine's first part still runs in this frame.
    const uint64_t f = Time::frameCount();
    host->StartCoroutine(host->Waits(), "waits");
    app.RunFrames(60);
    const auto at = [&](uint64_t frame) { return std::to_string(frame); };
    // 0.5 s at 1/60 s is 30 frames after the frame that started the wait; 0.1 s is 6 more.
    EXPECT_EQ(host->marks, (std::vector<std::string>{"begin@" + at(f), "next@" + at(f + 1), "half@" + at(f + 31),
                                                     "inner@" + at(f + 37), "after-inner@" + at(f + 37)}));
}

TEST_F(RoutineTest, EndsWhenItsComponentIsDisabledOrDestroyed) {
    host->StartCoroutine(host->Forever(), "forever");
    app.RunFrames(3);
    EXPECT_EQ(host->marks.size(), 3u);
    // No frame runs between the two calls, so the routine is ended by the disabling itself and not
    // by a later check.
    host->SetEnabled(false);
    host->SetEnabled(true);
    app.RunFrames(3);
    EXPECT_EQ(host->marks.size(), 3u) << "disabling ended it for good";

    // The component can start routines again: two more frames bring the count from 3 to 5.
    host->StartCoroutine(host->Forever(), "forever");
    app.RunFrames(2);
    EXPECT_EQ(host->marks.size(), 5u);
    Destroy(&host->gameObject());
    app.RunFrames(3);  // no use-after-free: the sanitizer watches
    EXPECT_EQ(app.app().exitCode(), 0);
}

TEST_F(RoutineTest, AnEscapingExceptionIsLoggedWithTheOwnerAndEndsTheRoutine) {
    std::vector<std::string> errors;
    Log::SetListener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    host->StartCoroutine(host->Throws(), "fragile");
    app.RunFrames(3);
    // Removed before the assertion below, which returns at once on failure and would leave the
    // listener holding a reference to a dead vector.
    Log::SetListener({});
    // The exception comes in the first of three frames, so a single error also shows that the
    // routine is not resumed again.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'fragile'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("'Host'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("broken routine"), std::string::npos) << errors[0];
}

TEST_F(RoutineTest, DelayedCallsFireOnceWhenDueUnlessTheOwnerIsGone) {
    int fired = 0;
    host->Invoke(0.25f, [&] { ++fired; });
    // 0.25 s is 15 frames. Nothing may fire after 14, and after 16 the call must have come, which
    // leaves a frame for rounding on either side.
    app.RunFrames(14);
    EXPECT_EQ(fired, 0);
    app.RunFrames(2);
    EXPECT_EQ(fired, 1);
    app.RunFrames(30);
    EXPECT_EQ(fired, 1);

    host->Invoke(0.1f, [&] { ++fired; });
    // Cancels the call made just before; the one made afterwards is still pending when its owner
    // is destroyed. Both would be due after 6 frames, so 20 frames without a change cover both.
    host->CancelInvoke();
    host->Invoke(0.1f, [&] { ++fired; });
    Destroy(&host->gameObject());
    app.RunFrames(20);
    EXPECT_EQ(fired, 1);
}

// How long a still window may sleep: the nearest wait, in real seconds, whatever kind it is.
TEST_F(RoutineTest, SecondsUntilDueIsTheNearestWaitInRealSeconds) {
    RoutineScheduler& s = RoutineScheduler::Instance();
    const double inf = std::numeric_limits<double>::infinity();
    // The argument is what a wait on a condition answers, since its end cannot be foreseen; the
    // other kinds ignore it.
    EXPECT_EQ(s.SecondsUntilDue(0.2), inf) << "nothing waits";

    struct Waiter : Component {
        Routine Scaled(float s) { co_await Wait(s); }
        Routine Real(float s) { co_await WaitRealtime(s); }
        Routine Frame() { co_await NextFrame(); }
        // The condition stays false, so this wait goes away only with its owner.
        Routine Condition() { co_await Until([] { return false; }); }
    };
    const struct {
        const char* name;
        std::function<void(Waiter&)> start;
        // Scaled waits are divided by this to get real seconds: 0.5 / 2 = 0.25, and at 0 the wait
        // is never due. Real-time waits do not depend on it.
        float timeScale;
        double expected;
    } cases[] = {
        {"scaled wait", [](Waiter& w) { w.StartCoroutine(w.Scaled(0.5f), "s"); }, 1, 0.5},
        {"scaled wait at double speed", [](Waiter& w) { w.StartCoroutine(w.Scaled(0.5f), "s"); }, 2, 0.25},
        {"scaled wait with time stopped", [](Waiter& w) { w.StartCoroutine(w.Scaled(0.5f), "s"); }, 0, inf},
        {"real-time wait with time stopped", [](Waiter& w) { w.StartCoroutine(w.Real(0.7f), "r"); }, 0, 0.7},
        {"next frame", [](Waiter& w) { w.StartCoroutine(w.Frame(), "f"); }, 1, 0},
        {"condition", [](Waiter& w) { w.StartCoroutine(w.Condition(), "c"); }, 1, 0.2},
        {"delayed call", [](Waiter& w) { w.Invoke(1.5f, [] {}); }, 1, 1.5},
        {"two: the nearer counts",
         [](Waiter& w) {
             w.Invoke(1.5f, [] {});
             w.StartCoroutine(w.Scaled(0.3f), "s");
         },
         1, 0.3},
    };
    for (const auto& c : cases) {
        GameObject* g = GameObject::Create(c.name);
        Waiter& w = g->AddComponent<Waiter>();
        Time::SetTimeScale(c.timeScale);
        c.start(w);
        const double due = s.SecondsUntilDue(0.2);
        // Infinity minus infinity is not a number, so this case is compared for equality and not
        // by difference.
        if (c.expected == inf)
            EXPECT_EQ(due, inf) << c.name;
        else
            EXPECT_NEAR(due, c.expected, 1e-6) << c.name;
        // The time scale is shared by the whole process, so it goes back to 1 before the next
        // case.
        Time::SetTimeScale(1);
        DestroyImmediate(g);
        app.RunFrames(1);
        EXPECT_EQ(s.SecondsUntilDue(0.2), inf) << c.name << ": still waiting after its owner went";
    }
}
