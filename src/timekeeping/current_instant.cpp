/*
 * Turns a clock reading, a held instant or a given Julian Date into one moment expressed in
 * several time scales. The local seconds and local date are the source: update_current_instant
 * first sets or keeps them according to the clock state, then derives UT, the Julian Date,
 * sidereal and solar time, Delta T and atomic time in that order, since later steps read earlier
 * results. The reverse path, from UT to local, serves when an instant is placed at a Julian Date
 * or when a held one changes zone. The clock texts of the derived scales are formed last, from the
 * finished seconds.
 */
#include "timekeeping/current_instant.h"

#include <cmath>

#include "astro/angles.h"
#include "console/text_forms.h"
#include "timekeeping/delta_t.h"
#include "timekeeping/leap_second_table.h"
#include "timekeeping/seconds_of_day.h"
#include "timekeeping/sidereal_time.h"

namespace korvalis {

namespace {

constexpr double seconds_per_day = 86400.0;
// A full turn of 360 degrees takes 86400 s, so one degree is 240 s.
constexpr double seconds_per_degree_of_time = 240.0;
constexpr long unix_day_of_jd_2440000_5 = -587;  // 1968-05-24 is JD 2440000.5
// Keeps a whole second that is represented a hair low from dropping to the
// second before.
constexpr double whole_second_guard = 0.000005;
// Ephemeris time runs ahead of A.1 by 32.15 s; TDT ahead of TAI by 32.184 s.
constexpr double et_minus_a1 = 32.15;
constexpr double tdt_minus_tai = 32.184;

// The clock's whole seconds of the UTC day moved into the local zone, not yet
// reduced into one day.
double local_seconds_unreduced(const ClockReading& reading, long zone_offset_seconds) {
    // The reduction is left to the callers because the date needs the overshoot: 23:00 UTC (82800)
    // in a zone of +7200 gives 90000, which time_from_reading turns into 01:00 and
    // date_from_reading into the next day.
    return std::floor(reading.seconds) + static_cast<double>(zone_offset_seconds);
}

double time_from_reading(CurrentInstant& instant, const ClockReading& reading, long zone_offset_seconds) {
    const double t = normalize_seconds(local_seconds_unreduced(reading, zone_offset_seconds));
    // Both terms of the sum are whole seconds, so the cast drops nothing. For example, 45296
    // splits into 12 h, 34 min and 56 s.
    const int whole = static_cast<int>(t);
    instant.local_hour = whole / 3600;
    instant.local_minute = (whole - 3600 * instant.local_hour) / 60;
    instant.local_second = whole - 3600 * instant.local_hour - 60 * instant.local_minute;
    instant.local_time_text = two_digits_fill(instant.local_hour, "0") + ":" + two_digits_fill(instant.local_minute, "0") +
                              ":" + two_digits_fill(instant.local_second, "0");
    return t;
}

// Sets the calendar fields and the text but not local_date_jd. The caller stores that itself, and
// the two must describe the same day.
void set_local_date(CurrentInstant& instant, const CalendarDate& date) {
    instant.local_day = date.day;
    instant.local_month = date.month;
    instant.local_year = date.year;
    instant.local_date_text = date.text;
}

double date_from_reading(CurrentInstant& instant, const ClockReading& reading, long zone_offset_seconds,
                         CalendarRule rule) {
    double j = julian_date_from_calendar(reading.day, reading.month, reading.year, rule);
    const double s = local_seconds_unreduced(reading, zone_offset_seconds);
    // A sum of 86400 or more lies in the next local day, a negative one in the day before: 01:00
    // UTC (3600) in a zone of -18000 gives -14400, so the date steps back. One step is enough
    // while the offset is no longer than a day.
    if (s >= seconds_per_day) j += 1;
    if (s < 0) j -= 1;
    set_local_date(instant, calendar_from_julian_date(j, rule));
    return j;
}

std::string clock_text(double seconds) { return time_of_day_text(seconds, 0, 1, "0"); }

// Needs ut_year, ut_month, ut_seconds, jd and delta_t to be set already for the same pass.
void derive_atomic_time(CurrentInstant& instant, const LeapSecondTable& leap_seconds) {
    if (instant.ut_year <= 1957) {
        // No atomic time before 1958; TAI keeps its last value and is not shown.
        instant.utc_seconds = instant.ut_seconds;
        instant.tai_minus_utc_predicted = false;
        return;
    }
    instant.tai_minus_utc = tai_minus_utc_seconds(leap_seconds, instant.ut_year, instant.ut_month);
    instant.tai_minus_utc_predicted = tai_minus_utc_is_predicted(leap_seconds, instant.jd);
    // Delta T is dynamical time minus UT, so taking off TAI-UTC and this constant leaves UTC minus
    // UT. With a Delta T of 63.8, a TAI-UTC of 32 and the constant 32.184, the lead is -0.384 s.
    const double k = instant.ut_year > 1971 ? tdt_minus_tai : et_minus_a1;
    // UTC minus UT, taken before it is reduced into a day, so that UTC a
    // fraction of a second behind UT stays behind it across 0h UT.
    double lead = instant.delta_t - instant.tai_minus_utc - k;
    // Leap seconds keep UTC within a second of UT; those the table does not
    // yet hold are counted from Delta T itself.
    if (instant.ut_year > 1991 && lead >= 1) lead -= std::floor(lead);
    // TAI is built on the UTC just found, so apart from the wrap at the end of a day the two
    // differ by exactly the whole seconds of tai_minus_utc.
    instant.utc_seconds = normalize_seconds(instant.ut_seconds + lead);
    instant.tai_seconds = normalize_seconds(instant.utc_seconds + instant.tai_minus_utc);
}

}  // namespace

double read_system_time(const Clock& clock, long zone_offset_seconds) {
    return normalize_seconds(local_seconds_unreduced(clock.now(), zone_offset_seconds));
}

double read_system_time(CurrentInstant& instant, const Clock& clock, long zone_offset_seconds) {
    return time_from_reading(instant, clock.now(), zone_offset_seconds);
}

// The Julian Date is returned, not stored in local_date_jd. Calling this and read_system_time
// takes two clock readings, which can fall on either side of midnight.
double read_system_date(CurrentInstant& instant, const Clock& clock, long zone_offset_seconds, CalendarRule rule) {
    return date_from_reading(instant, clock.now(), zone_offset_seconds, rule);
}

// The zone's sign tells which way the date can change, and the wrapped time tells whether it did.
// At 20:00 local (72000) in a zone of -18000, UT wraps to 01:00, less than the local time, so the
// UT date is one day later. In zone 0 the date is carried over unchanged.
void ut_from_local(CurrentInstant& instant, long zone_offset_seconds) {
    instant.ut_date_jd = instant.local_date_jd;
    instant.ut_seconds = normalize_seconds(instant.local_seconds - static_cast<double>(zone_offset_seconds) +
                                           whole_second_guard);
    if (zone_offset_seconds < 0 && instant.ut_seconds < instant.local_seconds)
        instant.ut_date_jd += 1;
    else if (zone_offset_seconds > 0 && instant.ut_seconds > instant.local_seconds)
        instant.ut_date_jd -= 1;
}

// The mirror of ut_from_local: 23:00 UT in a zone of +7200 gives 01:00, below the UT time, so the
// local date moves on. The calendar fields and texts are not touched here; callers refresh them
// afterwards.
void local_from_ut(CurrentInstant& instant, long zone_offset_seconds) {
    instant.local_seconds = normalize_seconds(static_cast<double>(zone_offset_seconds) + instant.ut_seconds +
                                              whole_second_guard);
    instant.local_date_jd = instant.ut_date_jd;
    if (zone_offset_seconds > 0 && instant.local_seconds < instant.ut_seconds)
        instant.local_date_jd += 1;
    else if (zone_offset_seconds < 0 && instant.local_seconds > instant.ut_seconds)
        instant.local_date_jd -= 1;
}

void set_instant_to_julian_date(CurrentInstant& instant, double jd, long zone_offset_seconds, CalendarRule rule) {
    // Civil days begin at .5 of a Julian Date. JD 2451545.25 gives the date 2451544.5 and a
    // remainder of 0.75 day, which is 64800 s or 18:00 UT.
    instant.ut_date_jd = std::floor(jd - 0.5) + 0.5;
    instant.ut_seconds = normalize_seconds((jd - instant.ut_date_jd) * seconds_per_day);
    local_from_ut(instant, zone_offset_seconds);
    instant.local_time_text = clock_text(instant.local_seconds);
    set_local_date(instant, calendar_from_julian_date(instant.local_date_jd, rule));
    // The UT calendar fields, the UT texts and the other time scales keep their old values until
    // the next update_current_instant.
    instant.jd = jd;
}

void move_held_instant_to_zone(CurrentInstant& instant, long zone_offset_seconds, CalendarRule rule) {
    local_from_ut(instant, zone_offset_seconds);
    instant.local_time_text = clock_text(instant.local_seconds);
    set_local_date(instant, calendar_from_julian_date(instant.local_date_jd, rule));
    // The SIMULATION midnight test compares against this value. Left as it was in the old zone, a
    // move from 23:00 to 01:00 would look like midnight passing and add a second day to the date
    // that local_from_ut has already advanced.
    instant.last_local_seconds = instant.local_seconds;
    instant.held_zone_offset_seconds = zone_offset_seconds;
}

long day_number_of(int year, int month, int day) {
    // Subtracting the negative constant adds 587: 1970-01-01, day 0 of the Unix count, becomes
    // 587.
    return days_from_civil(year, month, day) - unix_day_of_jd_2440000_5;
}

void update_current_instant(CurrentInstant& instant, const InstantSettings& settings, const Clock& clock) {
    const long zone = settings.zone_offset_seconds;
    // This has to come before ut_from_local, while ut_seconds and ut_date_jd still hold the UT of
    // the held instant. With the clock ON there is nothing to preserve, as both local values are
    // read afresh.
    if (settings.clock_state != 1 && instant.held_zone_offset_seconds != zone)
        move_held_instant_to_zone(instant, zone, settings.rule);
    instant.held_zone_offset_seconds = zone;
    if (settings.clock_state == 1) {
        // One reading for both, so a pass at midnight cannot pair the old
        // date with the new time.
        const ClockReading reading = clock.now();
        instant.local_seconds = time_from_reading(instant, reading, zone);
        instant.local_date_jd = date_from_reading(instant, reading, zone, settings.rule);
    } else if (settings.clock_state < 0) {
        const double t = read_system_time(instant, clock, zone);
        // The clock time t is already in the current zone, so simulation_offset stays valid when
        // the zone changes.
        instant.local_seconds = normalize_seconds(instant.simulation_offset + t);
        instant.local_time_text = clock_text(instant.local_seconds);
        // Local midnight passed: the time of day ran back by most of a day (a
        // hair back, from rounding, is no new day).
        if (instant.last_local_seconds - instant.local_seconds > seconds_per_day / 2) instant.local_date_jd += 1;
        set_local_date(instant, calendar_from_julian_date(instant.local_date_jd, settings.rule));
        instant.last_local_seconds = instant.local_seconds;
    }

    ut_from_local(instant, zone);
    const CalendarDate ut_date = calendar_from_julian_date(instant.ut_date_jd, settings.rule);
    instant.ut_day = ut_date.day;
    instant.ut_month = ut_date.month;
    instant.ut_year = ut_date.year;
    instant.ut_date_text = ut_date.text;
    // Joins the UT date and time of day into the fractional Julian Date that the sidereal time and
    // Delta T below are computed from.
    instant.jd = julian_date_from_calendar(instant.ut_day, instant.ut_month, instant.ut_year, settings.rule) +
                 instant.ut_seconds / seconds_per_day;
    instant.djd = instant.jd - 2415020;
    // Counted from the local date, so it changes at local midnight and not at 0h UT.
    instant.day_number = static_cast<long>(std::floor(
        julian_date_from_calendar(instant.local_day, instant.local_month, instant.local_year, settings.rule) -
        2440000.5));

    instant.gmst_seconds = gmst_seconds_of(instant.jd);
    // East longitude puts mean solar time ahead of UT: 15 degrees give 3600 s, one hour.
    const double l = settings.longitude_degrees * seconds_per_degree_of_time;
    instant.lmst_seconds = lmst_seconds_of(instant.gmst_seconds, settings.longitude_degrees);
    instant.lmt_seconds = normalize_seconds(instant.ut_seconds + l);
    // The hour angle is sidereal time less right ascension: 2 h minus 5 h is -3 h, brought into
    // range as 21 h.
    instant.target_hour_angle = normalize_hours(instant.lmst_seconds / 3600 - settings.target_ra_hours);

    instant.delta_t = delta_t_seconds(instant.jd, settings.rule);
    instant.delta_t_extrapolated = delta_t_is_extrapolated(instant.jd, settings.rule);
    instant.tdt_seconds = normalize_seconds(instant.delta_t + instant.ut_seconds);
    derive_atomic_time(instant, settings.leap_seconds != nullptr ? *settings.leap_seconds : built_in_leap_second_table());

    instant.ut_time_text = clock_text(instant.ut_seconds);
    instant.tdt_text = clock_text(instant.tdt_seconds);
    instant.tai_text = clock_text(instant.tai_seconds);
    instant.gmst_text = clock_text(instant.gmst_seconds);
    instant.lmst_text = clock_text(instant.lmst_seconds);
    instant.lmt_text = clock_text(instant.lmt_seconds);
}

const char* dynamical_time_label(int ut_year) { return ut_year > 1971 ? "TDT" : "ET"; }

}  // namespace korvalis
