#include "timekeeping/instant_entry.h"

#include <cmath>

#include "console/text_forms.h"
#include "timekeeping/date_entry.h"
#include "timekeeping/leap_second_table.h"
#include "timekeeping/seconds_of_day.h"
#include "timekeeping/time_entry.h"
#include "timekeeping/time_scales.h"

namespace korvalis {

namespace {

constexpr double seconds_per_day = 86400.0;
constexpr int first_historical_year = -4713;

// Julian Date of 0h of the day that holds the instant.
double jd_of_0h(double jd) { return std::floor(jd + 0.5) - 0.5; }

std::string clock_text(double seconds) { return time_of_day_text(seconds, 0, 1, "0"); }

}  // namespace

void refresh_instant_texts(CurrentInstant& instant, long zone_offset_seconds, CalendarRule rule) {
    const CalendarDate ut = calendar_from_julian_date(instant.ut_date_jd, rule);
    instant.ut_day = ut.day;
    instant.ut_month = ut.month;
    instant.ut_year = ut.year;
    instant.ut_date_text = ut.text;
    instant.ut_time_text = clock_text(instant.ut_seconds);
    local_from_ut(instant, zone_offset_seconds);
    instant.local_time_text = clock_text(instant.local_seconds);
    const CalendarDate local = calendar_from_julian_date(instant.local_date_jd, rule);
    instant.local_day = local.day;
    instant.local_month = local.month;
    instant.local_year = local.year;
    instant.local_date_text = local.text;
    instant.in_leap_second = false;
    instant.utc_jd = instant.ut_date_jd + instant.ut_seconds / seconds_per_day;
    // UT1 as far as the last update knew it; the next update settles it.
    instant.jd = instant.utc_jd + instant.ut1_minus_utc / seconds_per_day;
    instant.djd = instant.jd - 2415020;
}

void apply_entered_time(CurrentInstant& instant, InstantEntryFlags& flags, int kind, double hours,
                        long zone_offset_seconds, CalendarRule rule) {
    // Flags of an earlier entry are dropped even when no time was typed.
    flags = {};
    if (kind == time_nothing) return;
    flags.instant_entered = true;
    flags.entered_in_local_time = kind == time_local;
    if (kind == time_local) {
        instant.local_seconds = hours * 3600;
        ut_from_local(instant, zone_offset_seconds);
    } else {
        flags.time_entered_as_ut = true;
        flags.time_entered_as_tdt = kind == time_tdt;
        instant.ut_seconds = hours * 3600;
        local_from_ut(instant, zone_offset_seconds);
    }
    refresh_instant_texts(instant, zone_offset_seconds, rule);
}

std::vector<int> apply_entered_date(CurrentInstant& instant, InstantEntryFlags& flags, int kind, double value,
                                    long zone_offset_seconds, CalendarRule rule, const LeapSecondTable* leap_seconds) {
    std::vector<int> cautions;
    if (kind > date_nothing) flags.instant_entered = true;
    if (kind >= date_instant || kind == date_ut) flags.entered_in_local_time = false;
    // A local date with the local time of day kept, or typed with it.
    if (kind == date_local && !flags.time_entered_as_ut) flags.entered_in_local_time = true;
    if (kind >= date_instant) {
        if (value < 0) {
            value = 0;
            cautions.push_back(caution_before_first_date);
        }
        flags.time_entered_as_tdt = false;
        // Dates are kept as the Julian Date of their 0h; the rest is the time of day.
        instant.ut_date_jd = jd_of_0h(value);
        instant.ut_seconds = (value - instant.ut_date_jd) * seconds_per_day;
        refresh_instant_texts(instant, zone_offset_seconds, rule);
    } else if (kind == date_local || kind == date_ut) {
        double date = value;
        if (flags.time_entered_as_ut || kind == date_ut) {
            // A UT date: the local date is a day off where the zone carries the time over midnight.
            const double u = instant.local_seconds - static_cast<double>(zone_offset_seconds);
            if (u >= seconds_per_day) date -= 1;
            if (u < 0) date += 1;
        }
        instant.local_date_jd = date;
        ut_from_local(instant, zone_offset_seconds);
        refresh_instant_texts(instant, zone_offset_seconds, rule);
    }
    if (flags.time_entered_as_tdt) {
        // The time typed is TT: UTC is TT less 32.184 s and TAI - UTC (less
        // Delta T before 1960, when the clock is UT).
        const double tt_jd = instant.ut_date_jd + instant.ut_seconds / seconds_per_day;
        const LeapSecondTable& table = leap_seconds != nullptr ? *leap_seconds : built_in_leap_second_table();
        const double tt_minus_utc = (tt_jd - utc_jd_of_tt_jd(table, tt_jd)) * seconds_per_day;
        // Far in the past Delta T exceeds a day, so the date may move by more than one.
        const double ut = instant.ut_seconds - tt_minus_utc;
        const double days = std::floor(ut / seconds_per_day);
        instant.ut_date_jd += days;
        instant.ut_seconds = normalize_seconds(ut - days * seconds_per_day);
        refresh_instant_texts(instant, zone_offset_seconds, rule);
    }
    if (instant.local_year < first_historical_year) cautions.push_back(caution_before_first_date);
    return cautions;
}

}  // namespace korvalis
