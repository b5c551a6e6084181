#include "timekeeping/delta_t.h"

#include "timekeeping/delta_t_tables.h"
#include "timekeeping/leap_second_table.h"

namespace korvalis {
namespace {

constexpr int last_interpolated_year = 2021;  // the last tabled value (2022) is reached at its end
constexpr double last_tabled_delta_t = delta_t_seconds_1993_2022.back();

// Julian centuries from 1800 January 1.5.
constexpr double centuries_from_1800(double jd) { return (jd - 2378497) / 36525; }

// The long-term parabola 32.5 (t - 0.1)^2 seconds (t from 1800). Before 1620
// its constant makes it meet the table's 124.00 s at 1620.
constexpr double long_term_parabola(double jd) {
    const double u = centuries_from_1800(jd) - 0.1;
    return 32.5 * u * u;
}
constexpr double before_1620_constant = 6.6767;

// Observed Delta T has hardly grown since 2020, so the last value is held for
// a few years; from 2030 January 1 (Gregorian) on, the same long-term parabola
// takes over, shifted to start from the held value so there is no jump.
constexpr double parabola_join_jd = 2462502.5;
constexpr double after_join_constant = last_tabled_delta_t - long_term_parabola(parabola_join_jd);

double tabled_delta_t(int year) {
    const int index = year - delta_t_first_year;
    if (index < static_cast<int>(delta_t_hundredths_1620_1992.size()))
        return delta_t_hundredths_1620_1992[static_cast<std::size_t>(index)] / 100.0;
    return delta_t_seconds_1993_2022[static_cast<std::size_t>(index - static_cast<int>(delta_t_hundredths_1620_1992.size()))];
}

}  // namespace

double delta_t_seconds(double jd, CalendarRule rule) {
    const int year = calendar_from_julian_date(jd, rule).year;
    if (year < delta_t_first_year) return long_term_parabola(jd) + before_1620_constant;
    if (year <= last_interpolated_year) {
        const double days_in_year = 365 + is_leap_year(year, rule);
        const double f = (jd - julian_date_from_calendar(1, 1, year, rule)) / days_in_year;
        const double start = tabled_delta_t(year);
        return start + (tabled_delta_t(year + 1) - start) * f;
    }
    if (jd < parabola_join_jd) return last_tabled_delta_t;
    return long_term_parabola(jd) + after_join_constant;
}

bool delta_t_is_extrapolated(double jd, CalendarRule rule) {
    const int year = calendar_from_julian_date(jd, rule).year;
    return year < delta_t_first_year || year > last_interpolated_year;
}

int tai_minus_utc_seconds(int year, int month) {
    return tai_minus_utc_seconds(built_in_leap_second_table(), year, month);
}

}  // namespace korvalis
