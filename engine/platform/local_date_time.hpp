#pragma once
// LocalDateTime: a wall-clock moment as the player's device shows it, with the instant it stands for.
#include <cstdint>

namespace engine {

struct LocalDateTime {
    int year = 1970;
    int month = 1;             // 1..12
    int day = 1;               // 1..31
    int hour = 0;              // 0..23
    int minute = 0;            // 0..59
    int second = 0;            // 0..59 (60 only in a leap second the system reports)
    int weekday = 4;           // 0 is Sunday
    int utcOffsetSeconds = 0;  // local time minus UTC
    int64_t epochSeconds = 0;  // seconds since 1970-01-01 00:00 UTC

    /// The moment at these local fields in a zone utcOffsetSeconds ahead of UTC. Fields out of range
    /// roll over (month 13 is January of the next year).
    static LocalDateTime Make(int year, int month, int day, int hour, int minute, int second,
                              int utcOffsetSeconds = 0);
    /// The fields of an instant in a zone utcOffsetSeconds ahead of UTC.
    static LocalDateTime FromEpoch(int64_t epochSeconds, int utcOffsetSeconds = 0);
    /// Whole days since 1970-01-01 of the local date; the same number all through one local day.
    int64_t LocalDayNumber() const;
};

}  // namespace engine
