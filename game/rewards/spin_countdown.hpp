#pragma once
// SpinCountdown: the arithmetic of the free-spin countdown kept as hours, minutes and seconds: one
// one-second step, the "spin is due" test, the label and the time taken off for the time away from the
// home scene.
#include <string>

namespace game {

struct SpinTime {
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool operator==(const SpinTime& o) const { return hour == o.hour && minute == o.minute && second == o.second; }
};

class SpinCountdown {
public:
    /// The cool-down a spin starts: 8:0:0.
    static constexpr SpinTime COOL_DOWN{8, 0, 0};
    static constexpr int SECONDS_PER_DAY = 24 * 60 * 60;

    /// All three at or below zero: the free spin is available.
    static bool IsDue(SpinTime t);
    /// One run's step down (nothing once all three are below zero). A minute boundary goes from
    /// h:m:0 to h:(m-1):58, as the countdown has always counted.
    static SpinTime Step(SpinTime t);
    /// hour:minute:second in decimal without leading zeros, e.g. "7:59:58".
    static std::string Label(SpinTime t);
    /// The label shown once the spin is available.
    static constexpr const char* DUE_LABEL = "00:00:00";

    /// Seconds of the day from `left` to `now`, both times of day; a return after midnight counts
    /// across it (23:50:00 to 00:10:00 is 1200 s), the date is not known.
    static int SecondsAway(SpinTime left, SpinTime now);
    /// The stored countdown less the time away, normalised to h:m:s; never below 0:0:0, so a long
    /// absence leaves the spin due rather than growing anything.
    static SpinTime TakeTimeAway(SpinTime stored, SpinTime left, SpinTime now);
};

}  // namespace game
