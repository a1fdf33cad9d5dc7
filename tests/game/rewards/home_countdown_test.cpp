#include <gtest/gtest.h>

#include "game/rewards/spin_countdown.hpp"

using game::SpinCountdown;
using game::SpinTime;

TEST(HomeCountdownTest, OneStepDownAcrossTheBoundaries) {
    const struct {
        SpinTime from, to;
    } cases[] = {
        {{8, 0, 0}, {7, 59, 58}},   // the first step of a fresh cool-down
        {{7, 59, 58}, {7, 59, 57}},  // a plain second
        {{5, 10, 0}, {5, 9, 58}},   // a minute boundary
        {{3, 1, 0}, {2, 59, 58}},   // an hour boundary
        {{1, 1, 0}, {0, 0, -1}},    // the last hour ends below zero
        {{0, 0, 0}, {0, -1, -1}},   // past zero the minutes and seconds go on down, the hours stay 0
        {{0, -3, -2}, {0, -4, -3}},
        {{-1, -1, -1}, {-1, -1, -1}},  // all below zero: nothing more
    };
    for (const auto& c : cases) {
        const SpinTime got = SpinCountdown::Step(c.from);
        EXPECT_EQ(got, c.to) << SpinCountdown::Label(c.from) << " gave " << SpinCountdown::Label(got);
    }
}

TEST(HomeCountdownTest, FromACoolDownTheSpinIsDueAfterTheKnownNumberOfRuns) {
    SpinTime t = SpinCountdown::COOL_DOWN;
    int runs = 1;  // the run that finds the countdown due is counted too
    while (!SpinCountdown::IsDue(t)) {
        t = SpinCountdown::Step(t);
        ++runs;
        ASSERT_LT(runs, 40000);
    }
    EXPECT_EQ(runs, 24369);
    EXPECT_EQ(SpinCountdown::Label({7, 59, 58}), "7:59:58");
    EXPECT_EQ(SpinCountdown::Label({0, 0, -1}), "0:0:-1");
}

TEST(HomeCountdownTest, TimeAwayTakesTheRealTimeOffAcrossMidnightAndNeverBelowZero) {
    const struct {
        SpinTime stored, left, now, expected;
        const char* why;
    } cases[] = {
        {{8, 0, 0}, {10, 20, 30}, {10, 25, 40}, {7, 54, 50}, "5 min 10 s away"},
        {{8, 0, 0}, {10, 20, 30}, {12, 10, 30}, {6, 10, 0}, "1 h 50 min away, no second lost to borrowing"},
        {{8, 0, 0}, {23, 50, 0}, {0, 10, 0}, {7, 40, 0}, "20 min across midnight take 20 min off"},
        {{0, 30, 0}, {23, 0, 0}, {1, 0, 0}, {0, 0, 0}, "two hours across midnight use up half an hour"},
        {{2, 0, 0}, {9, 0, 0}, {9, 0, 0}, {2, 0, 0}, "no time away"},
        {{0, -4, -1}, {9, 0, 0}, {9, 0, 5}, {0, 0, 0}, "already due stays due"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpinCountdown::TakeTimeAway(c.stored, c.left, c.now), c.expected) << c.why;
    EXPECT_EQ(SpinCountdown::SecondsAway({23, 50, 0}, {0, 10, 0}), 1200);
}
