/*
 * Works out how far UT1, TT and TAI stand from UTC at an instant, and turns UT1 or TT back into
 * UTC. The calendar year picks the source of TAI - UTC: none before UTC began, a drifting formula
 * up to 1971, the leap second table after that. The inverse functions call the forward one
 * repeatedly, since the offsets are looked up by UTC.
 */
#include "timekeeping/time_scales.h"

#include <array>
#include <cmath>

#include "platform/clock.h"
#include "timekeeping/delta_t.h"
#include "timekeeping/leap_second_table.h"

namespace korvalis {

namespace {

constexpr double seconds_per_day = 86400.0;
constexpr int first_leap_second_year = 1972;

// TAI - UTC of 1960-1971 (IERS, as ERFA's eraDat holds it): from the first
// of the month named, base + (MJD - reference MJD) x rate seconds.
struct RubberSecondStep {
    int year, month;
    double base, reference_mjd, rate;
};
// Rows must stay in date order, because the search keeps the last one that has begun.
constexpr std::array<RubberSecondStep, 14> rubber_second_steps = {{
    {1960, 1, 1.4178180, 37300.0, 0.0012960},
    {1961, 1, 1.4228180, 37300.0, 0.0012960},
    {1961, 8, 1.3728180, 37300.0, 0.0012960},
    {1962, 1, 1.8458580, 37665.0, 0.0011232},
    {1963, 11, 1.9458580, 37665.0, 0.0011232},
    {1964, 1, 3.2401300, 38761.0, 0.0012960},
    {1964, 4, 3.3401300, 38761.0, 0.0012960},
    {1964, 9, 3.4401300, 38761.0, 0.0012960},
    {1965, 1, 3.5401300, 38761.0, 0.0012960},
    {1965, 3, 3.6401300, 38761.0, 0.0012960},
    {1965, 7, 3.7401300, 38761.0, 0.0012960},
    {1965, 9, 3.8401300, 38761.0, 0.0012960},
    {1966, 1, 4.3131700, 39126.0, 0.0025920},
    {1968, 2, 4.2131700, 39126.0, 0.0025920},
}};

constexpr double mjd_of_unix_day(long days) { return static_cast<double>(days) + 40587.0; }

}  // namespace

double delta_at_seconds(const LeapSecondTable& table, int year, int month, int day, double utc_seconds_of_day) {
    if (year < first_utc_year) return 0.0;
    if (year >= first_leap_second_year) return tai_minus_utc_seconds(table, year, month);
    const RubberSecondStep* step = &rubber_second_steps.front();
    // June 1963 passes the 1962 row but not that of November 1963, so the 1962 row holds. The loop
    // variable must be a reference, as its address outlives the loop.
    for (const RubberSecondStep& s : rubber_second_steps)
        if (year > s.year || (year == s.year && month >= s.month)) step = &s;
    const double mjd = mjd_of_unix_day(days_from_civil(year, month, day)) + utc_seconds_of_day / seconds_per_day;
    // The drift is negative before the reference day: 1960 January 1, MJD 36934, gives 1.417818 -
    // 366 x 0.001296 = 0.943482 s.
    return step->base + (mjd - step->reference_mjd) * step->rate;
}

TimeScaleOffsets time_scale_offsets(const LeapSecondTable& table, double utc_jd) {
    TimeScaleOffsets offsets;
    // Delta T changes by milliseconds a day: its argument may be UTC.
    offsets.delta_t = delta_t_seconds(utc_jd);
    // Floor, not truncation, keeps days before 1970 whole: a quarter day before the epoch is day
    // -1 at 64800 s.
    const double days = std::floor(utc_jd - unix_epoch_jd);
    const ClockReading date = civil_from_days(static_cast<long>(days), 0.0);
    if (date.year < first_utc_year) {
        // The clock is UT; TAI, from 1958, is what TT makes of it.
        offsets.ut1_minus_utc = 0.0;
        offsets.tt_minus_utc = offsets.delta_t;
        offsets.atomic = date.year >= first_atomic_time_year;
        offsets.tai_minus_utc = offsets.atomic ? offsets.delta_t - tt_minus_tai_seconds : 0.0;
        return offsets;
    }
    const double of_day = (utc_jd - unix_epoch_jd - days) * seconds_per_day;
    offsets.atomic = true;
    offsets.tai_minus_utc = delta_at_seconds(table, date.year, date.month, date.day, of_day);
    offsets.tt_minus_utc = offsets.tai_minus_utc + tt_minus_tai_seconds;
    // With TAI - UTC at 37 s, TT - UTC is 69.184 s; a Delta T of 69.2 s then makes this -0.016 s.
    offsets.ut1_minus_utc = offsets.tt_minus_utc - offsets.delta_t;
    return offsets;
}

double utc_jd_of_ut1_jd(const LeapSecondTable& table, double ut1_jd) {
    double utc = ut1_jd;
    for (int pass = 0; pass < 2; ++pass) utc = ut1_jd - time_scale_offsets(table, utc).ut1_minus_utc / seconds_per_day;
    return utc;
}

// The first pass reads TT as if it were UTC, about a minute late today, and may land beyond a leap
// second not yet reached; later passes look the offset up again from the corrected time.
double utc_jd_of_tt_jd(const LeapSecondTable& table, double tt_jd) {
    double utc = tt_jd;
    for (int pass = 0; pass < 3; ++pass) utc = tt_jd - time_scale_offsets(table, utc).tt_minus_utc / seconds_per_day;
    return utc;
}

}  // namespace korvalis
