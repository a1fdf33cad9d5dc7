/*
 * Converts between calendar fields and epoch seconds with integer arithmetic alone. Make turns its
 * fields into an instant and hands that to FromEpoch, which derives the fields again, so
 * out-of-range input comes back normalised and the fields agree with the instant. Division has to
 * round down throughout, or moments before 1970 would land on the wrong day.
 */
#include "engine/platform/local_date_time.hpp"

namespace engine {
namespace {
// Days since 1970-01-01 of a proleptic Gregorian date (the well-known days-from-civil method), so that
// no time zone database is involved.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years are counted from March, which puts the leap day at the very end; January and February
    // belong to the year before.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. Taking off 399 first makes the division round down:
    // year -1 falls in era -1, not 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day of the March-based year, from 0: 1 March gives 0, 1 April gives (153 + 2) / 5 = 31.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the day count from 0000-03-01 to 1970-01-01. For 1970-01-01, era is 4 and doe
    // 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. The last term keeps the era's final day, doe
    // 146096, in year 399 instead of spilling into 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(yoe + era * 400 + (month <= 2));
}

int64_t FloorDiv(int64_t a, int64_t b) {
    // C++ division truncates toward zero; this corrects it, so -1 / 86400 gives -1.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
}  // namespace

LocalDateTime LocalDateTime::Make(int year, int month, int day, int hour, int minute, int second,
                                  int utcOffsetSeconds) {
    const int64_t m0 = int64_t(month) - 1;
    const int64_t y = int64_t(year) + FloorDiv(m0, 12);
    // Month 13 becomes month 1 of the next year, and month 0 becomes month 12 of the year before.
    const int64_t m = m0 - FloorDiv(m0, 12) * 12 + 1;
    // Counting on from the first of the month lets the day roll over: 32 January is 1 February,
    // and day 0 is the last day of the previous month.
    const int64_t days = DaysFromCivil(y, m, 1) + (int64_t(day) - 1);
    const int64_t local = days * 86400 + int64_t(hour) * 3600 + int64_t(minute) * 60 + second;
    return FromEpoch(local - utcOffsetSeconds, utcOffsetSeconds);
}

LocalDateTime LocalDateTime::FromEpoch(int64_t epochSeconds, int utcOffsetSeconds) {
    LocalDateTime t;
    t.epochSeconds = epochSeconds;
    t.utcOffsetSeconds = utcOffsetSeconds;
    const int64_t local = epochSeconds + utcOffsetSeconds;
    const int64_t days = FloorDiv(local, 86400);
    const int64_t rest = local - days * 86400;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = int(rest / 3600);
    t.minute = int(rest / 60 % 60);
    t.second = int(rest % 60);
    // days % 7 lies in -6..6, so adding 11 keeps the sum positive. Day 0 gives 4, Thursday; day -1
    // gives 10 % 7 = 3, Wednesday.
    t.weekday = int(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    return t;
}

int64_t LocalDateTime::LocalDayNumber() const {
    return FloorDiv(epochSeconds + utcOffsetSeconds, 86400);
}

}  // namespace engine
