#include "timekeeping/current_instant.h"

#include <cmath>

namespace korvalis {

namespace {
constexpr long unix_day_of_jd_2440000_5 = -587;  // 1968-05-24 is JD 2440000.5
constexpr long not_set = 100000;
}  // namespace

double read_system_time(const Clock& clock, long clock_ut_offset_seconds) {
    double seconds = std::floor(clock.now().seconds);
    if (clock_ut_offset_seconds != not_set) {
        seconds += static_cast<double>(clock_ut_offset_seconds);
        seconds -= 86400.0 * std::floor(seconds / 86400.0);
    }
    return seconds;
}

long day_number_of(int year, int month, int day) {
    return days_from_civil(year, month, day) - unix_day_of_jd_2440000_5;
}

void update_current_instant(CurrentInstant& instant, int clock_state, const Clock& clock) {
    if (clock_state == 0) return;
    LocalDateTime now = clock.now();
    if (clock_state < 0) {
        const long days = days_from_civil(now.year, now.month, now.day);
        double seconds = now.seconds + instant.simulation_offset;
        const double whole_days = std::floor(seconds / 86400.0);
        now = civil_from_days(days + static_cast<long>(whole_days), seconds - 86400.0 * whole_days);
    }
    instant.local_year = now.year;
    instant.local_month = now.month;
    instant.local_day = now.day;
    instant.local_seconds = now.seconds;
    instant.last_local_seconds = now.seconds;
    instant.day_number = day_number_of(now.year, now.month, now.day);
    instant.jd = 2440000.5 + static_cast<double>(instant.day_number) + now.seconds / 86400.0;
}

}  // namespace korvalis
