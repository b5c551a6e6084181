/*
 * Converts between calendar dates and day counts, and builds both clocks on that pair. SystemClock
 * adds its offset to the system's time and splits the sum into whole days and seconds of the day;
 * set stores only the difference from real time, so the clock runs on from the new reading.
 * FakeClock carries its seconds across midnight through the same conversions.
 */
#include "platform/clock.h"

#include <cmath>
#include <ctime>
#include <time.h>

namespace korvalis {

// Howard Hinnant's civil-date algorithms.
long days_from_civil(int year, int month, int day) {
    // Years start in March here, so a leap day comes last: January and February belong to the year
    // before.
    const long y = static_cast<long>(year) - (month <= 2 ? 1 : 0);
    // Division truncates toward zero, so the 399 makes it round down: y = -1 gives era -1 and yoe
    // 399.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long mp = (month + 9) % 12;
    const long doy = (153 * mp + 2) / 5 + day - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

ClockReading civil_from_days(long days, double seconds) {
    const long z = days + 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day, seconds};
}

namespace {

double real_utc_seconds() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

}  // namespace

ClockReading SystemClock::now() const {
    const double shifted = real_utc_seconds() + offset_;
    // Rounding down keeps the seconds non-negative before 1970: -1 s becomes day -1 and 86399 s.
    const double days = std::floor(shifted / 86400.0);
    return civil_from_days(static_cast<long>(days), shifted - days * 86400.0);
}

void SystemClock::set(const ClockReading& when) {
    const double wanted = static_cast<double>(days_from_civil(when.year, when.month, when.day)) * 86400.0 + when.seconds;
    offset_ = wanted - real_utc_seconds();
}

void FakeClock::advance(double seconds) {
    double total = now_.seconds + seconds;
    const double whole_days = std::floor(total / 86400.0);
    total -= whole_days * 86400.0;
    if (total >= 86400.0) total = 0.0;  // rounding at the very end of a day
    now_ = civil_from_days(days_from_civil(now_.year, now_.month, now_.day) + static_cast<long>(whole_days), total);
}

ClockReading civil_date_of_julian_date(double jd) {
    return civil_from_days(static_cast<long>(std::floor(jd - unix_epoch_jd)), 0.0);
}

}  // namespace korvalis
