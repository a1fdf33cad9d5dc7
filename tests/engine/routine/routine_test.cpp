#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/routine/routine.hpp"
#include "tests/support/headless_app.hpp"

using namespace engine;

namespace {
struct Host : Component {
    std::vector<std::string> marks;
    void Mark(const std::string& what) { marks.push_back(what + "@" + std::to_string(Time::frameCount())); }

    Routine Waits() {
        Mark("begin");
        co_await NextFrame();
        Mark("next");
        co_await Wait(0.5f);
        Mark("half");
        co_await Inner();
        Mark("after-inner");
    }
    Routine Inner() {
        co_await Wait(0.1f);
        Mark("inner");
    }
    Routine Forever() {
        for (;;) {
            co_await NextFrame();
            Mark("tick");
        }
    }
    Routine Throws() {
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
    Host* host = nullptr;
};
}  // namespace

TEST_F(RoutineTest, ResumesAtTheRightFrameWithTheFixedStep) {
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
    host->SetEnabled(false);
    host->SetEnabled(true);
    app.RunFrames(3);
    EXPECT_EQ(host->marks.size(), 3u) << "disabling ended it for good";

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
    Log::SetListener({});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'fragile'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("'Host'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("broken routine"), std::string::npos) << errors[0];
}

TEST_F(RoutineTest, DelayedCallsFireOnceWhenDueUnlessTheOwnerIsGone) {
    int fired = 0;
    host->Invoke(0.25f, [&] { ++fired; });
    app.RunFrames(14);
    EXPECT_EQ(fired, 0);
    app.RunFrames(2);
    EXPECT_EQ(fired, 1);
    app.RunFrames(30);
    EXPECT_EQ(fired, 1);

    host->Invoke(0.1f, [&] { ++fired; });
    host->CancelInvoke();
    host->Invoke(0.1f, [&] { ++fired; });
    Destroy(&host->gameObject());
    app.RunFrames(20);
    EXPECT_EQ(fired, 1);
}
