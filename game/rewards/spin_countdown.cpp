/*
 * Works on plain SpinTime values and keeps no state of its own: differences between times are
 * taken in seconds, while Step counts the fields down directly.
 */
#include "game/rewards/spin_countdown.hpp"

namespace game {

bool SpinCountdown::IsDue(SpinTime t) { return t.hour <= 0 && t.minute <= 0 && t.second <= 0; }

SpinTime SpinCountdown::Step(SpinTime t) {
    if (t.hour < 0 && t.minute < 0 && t.second < 0) return t;
    if (t.second <= 0) {
        --t.minute;
        if (t.minute <= 0) {
            --t.hour;
            if (t.hour <= 0) {
                t.hour = 0;
            } else {
                // 8:0:0 borrows an hour, becomes 7:59:59 here and leaves as 7:59:58 after the
                // shared decrement below.
                t.minute = 59;
                t.second = 59;
            }
        } else {
            t.second = 59;
        }
    }
    --t.second;
    return t;
}

std::string SpinCountdown::Label(SpinTime t) {
    return std::to_string(t.hour) + ":" + std::to_string(t.minute) + ":" + std::to_string(t.second);
}

int SpinCountdown::SecondsAway(SpinTime left, SpinTime now) {
    const int from = left.hour * 3600 + left.minute * 60 + left.second;
    const int to = now.hour * 3600 + now.minute * 60 + now.second;
    // The remainder keeps its sign in C++, so a day is added: -85200 becomes 1200.
    return ((to - from) % SECONDS_PER_DAY + SECONDS_PER_DAY) % SECONDS_PER_DAY;
}

SpinTime SpinCountdown::TakeTimeAway(SpinTime stored, SpinTime left, SpinTime now) {
    int remaining = stored.hour * 3600 + stored.minute * 60 + stored.second - SecondsAway(left, now);
    if (remaining <= 0) return {0, 0, 0};
    // A stored 8:0:0 less 1200 s leaves 27600 s, split into 7:40:0.
    SpinTime t;
    t.hour = remaining / 3600;
    remaining %= 3600;
    t.minute = remaining / 60;
    t.second = remaining % 60;
    return t;
}

}  // namespace game
