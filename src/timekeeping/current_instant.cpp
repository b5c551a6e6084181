/*
 * Forms the current instant in all the time scales from one pair of values, the local time of day
 * and the Julian Date of local midnight. update_current_instant first settles that pair from the
 * running clock, the simulation or the held instant, then derives UT from it, then UTC's Julian
 * Date, then UT1, atomic and dynamical time, and last sidereal and solar time and the texts. Each
 * stage reads fields written by the one before, so the order is fixed. The CurrentInstant also
 * carries state between passes: the previous simulated time and the zone the local values were
 * formed in.
 */
#include "timekeeping/current_instant.h"

#include <cmath>

#include "astro/angles.h"
#include "console/text_forms.h"
#include "timekeeping/delta_t.h"
#include "timekeeping/leap_second_table.h"
#include "timekeeping/seconds_of_day.h"
#include "timekeeping/sidereal_time.h"
#include "timekeeping/time_scales.h"

namespace korvalis {

namespace {

constexpr double seconds_per_day = 86400.0;
// 86400 seconds over 360 degrees, so 15 degrees of longitude make 3600 seconds.
constexpr double seconds_per_degree_of_time = 240.0;
constexpr long unix_day_of_jd_2440000_5 = -587;  // 1968-05-24 is JD 2440000.5
// Keeps a whole second that is represented a hair low from dropping to the
// second before.
constexpr double whole_second_guard = 0.000005;

// The clock's whole seconds of the UTC day moved into the local zone, not yet
// reduced into one day.
double local_seconds_unreduced(const ClockReading& reading, long zone_offset_seconds) {
    // The result may be negative or reach 86400 and more. That excess is what tells
    // date_from_reading to change the day, so it must not be normalized here.
    return std::floor(reading.seconds) + static_cast<double>(zone_offset_seconds);
}

// Splits the reduced whole seconds into clock fields: 45296 gives 12 hours, then 2096 / 60 = 34
// minutes, then 56 seconds. It leaves local_seconds alone and returns the value for the caller to
// store.
double time_from_reading(CurrentInstant& instant, const ClockReading& reading, long zone_offset_seconds) {
    const double t = normalize_seconds(local_seconds_unreduced(reading, zone_offset_seconds));
    const int whole = static_cast<int>(t);
    instant.local_hour = whole / 3600;
    instant.local_minute = (whole - 3600 * instant.local_hour) / 60;
    instant.local_second = whole - 3600 * instant.local_hour - 60 * instant.local_minute;
    instant.local_time_text = two_digits_fill(instant.local_hour, "0") + ":" + two_digits_fill(instant.local_minute, "0") +
                              ":" + two_digits_fill(instant.local_second, "0");
    return t;
}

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
    // A clock at 23:30 UTC in a zone of +3600 gives 84600 + 3600 = 88200, which is the next local
    // day. A single step is enough only while the offset is shorter than a day. Stepping the
    // Julian Date rather than the day number lets the calendar conversion handle the ends of
    // months and years.
    if (s >= seconds_per_day) j += 1;
    if (s < 0) j -= 1;
    set_local_date(instant, calendar_from_julian_date(j, rule));
    return j;
}

std::string clock_text(double seconds) { return time_of_day_text(seconds, 0, 1, "0"); }

// The second before `seconds` with its seconds written 60: the leap second
// that ends the minute (in any zone of whole minutes).
std::string leap_second_text(double seconds) {
    // For example, 0 steps back to 86399, 23:59:59, and becomes 23:59:60; in a zone of +19800 the
    // same second reads 05:29:60. The floor removes the small guard that ut_from_local adds.
    std::string text = clock_text(normalize_seconds(std::floor(seconds) - 1));
    return text.substr(0, text.size() - 2) + "60";
}

// UT1, dynamical time and atomic time from the clock's UTC.
void derive_time_scales(CurrentInstant& instant, const LeapSecondTable& leap_seconds) {
    TimeScaleOffsets offsets = time_scale_offsets(leap_seconds, instant.utc_jd);
    if (instant.in_leap_second) {
        // One SI second before the second the fields name.
        offsets.tai_minus_utc -= 1;
        // All three offsets drop by the same second, so Delta T, their difference TT - UT1, needs
        // no correction. With TAI - UTC at 37 after the leap second, the fields say 0 seconds and
        // TAI comes out as 0 + 36.
        offsets.tt_minus_utc -= 1;
        offsets.ut1_minus_utc -= 1;
    }
    instant.utc_seconds = instant.ut_seconds;
    instant.delta_t = offsets.delta_t;
    instant.ut1_minus_utc = offsets.ut1_minus_utc;
    instant.jd = instant.utc_jd + offsets.ut1_minus_utc / seconds_per_day;
    instant.ut1_seconds = normalize_seconds(instant.ut_seconds + offsets.ut1_minus_utc);
    instant.tdt_seconds = normalize_seconds(instant.ut_seconds + offsets.tt_minus_utc);
    instant.atomic_time_kept = offsets.atomic;
    instant.tai_minus_utc = offsets.tai_minus_utc;
    instant.tai_minus_utc_predicted = offsets.atomic && tai_minus_utc_is_predicted(leap_seconds, instant.utc_jd);
    instant.tai_seconds = normalize_seconds(instant.ut_seconds + offsets.tai_minus_utc);
}

}  // namespace

double read_system_time(const Clock& clock, long zone_offset_seconds) {
    return normalize_seconds(local_seconds_unreduced(clock.now(), zone_offset_seconds));
}

double read_system_time(CurrentInstant& instant, const Clock& clock, long zone_offset_seconds) {
    return time_from_reading(instant, clock.now(), zone_offset_seconds);
}

double read_system_date(CurrentInstant& instant, const Clock& clock, long zone_offset_seconds, CalendarRule rule) {
    return date_from_reading(instant, clock.now(), zone_offset_seconds, rule);
}

// The day change is found by comparing the two times of day after reduction. West of Greenwich UT
// runs ahead, so a smaller UT means it has passed midnight: local 75600 (21:00) with -18000 gives
// 93600, reduced to 7200, and the UT date is one day on. East of Greenwich the test is reversed.
// This holds for offsets shorter than a day.
void ut_from_local(CurrentInstant& instant, long zone_offset_seconds) {
    instant.ut_date_jd = instant.local_date_jd;
    instant.ut_seconds = normalize_seconds(instant.local_seconds - static_cast<double>(zone_offset_seconds) +
                                           whole_second_guard);
    if (zone_offset_seconds < 0 && instant.ut_seconds < instant.local_seconds)
        instant.ut_date_jd += 1;
    else if (zone_offset_seconds > 0 && instant.ut_seconds > instant.local_seconds)
        instant.ut_date_jd -= 1;
}

// The mirror of ut_from_local: UT 57600 (16:00) with +32400 gives 90000, reduced to 3600, which is
// less than UT, so the local date is one day on.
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
    // Julian Dates change at noon, so midnight falls on a half. For 2451545.0 this gives
    // 2451544.5, and the remaining half day becomes 43200 seconds.
    instant.ut_date_jd = std::floor(jd - 0.5) + 0.5;
    instant.ut_seconds = normalize_seconds((jd - instant.ut_date_jd) * seconds_per_day);
    local_from_ut(instant, zone_offset_seconds);
    instant.local_time_text = clock_text(instant.local_seconds);
    set_local_date(instant, calendar_from_julian_date(instant.local_date_jd, rule));
    instant.in_leap_second = false;
    instant.utc_jd = jd;
    // UT1 as far as the last update knew it; the next update settles it.
    instant.jd = jd + instant.ut1_minus_utc / seconds_per_day;
}

// Works from ut_seconds and ut_date_jd as the last update or setting left them, so it must run
// before anything recomputes UT with the new zone.
void move_held_instant_to_zone(CurrentInstant& instant, long zone_offset_seconds, CalendarRule rule) {
    local_from_ut(instant, zone_offset_seconds);
    instant.local_time_text = clock_text(instant.local_seconds);
    set_local_date(instant, calendar_from_julian_date(instant.local_date_jd, rule));
    // Keeps the simulation from taking the zone's jump for a midnight. Moving 23:00 two hours east
    // gives 01:00 with the date already advanced by local_from_ut; against the old 82800 the next
    // pass would add a second day.
    instant.last_local_seconds = instant.local_seconds;
    instant.held_zone_offset_seconds = zone_offset_seconds;
}

long day_number_of(int year, int month, int day) {
    // Subtracting the negative constant adds 587, so 1970-01-01, day 0 of the Unix count, becomes
    // 587.
    return days_from_civil(year, month, day) - unix_day_of_jd_2440000_5;
}

void update_current_instant(CurrentInstant& instant, const InstantSettings& settings, const Clock& clock) {
    const long zone = settings.zone_offset_seconds;
    if (settings.clock_state != 1 && instant.held_zone_offset_seconds != zone)
        move_held_instant_to_zone(instant, zone, settings.rule);
    // Recorded with the clock ON too, so that an instant frozen later is known to belong to this
    // zone.
    instant.held_zone_offset_seconds = zone;
    if (settings.clock_state == 1) {
        // One reading for both, so a pass at midnight cannot pair the old
        // date with the new time.
        const ClockReading reading = clock.now();
        // A reading of 86400 or more is the leap second. Its time and date then roll over to the
        // start of the next UTC day, and derive_time_scales and the texts below go back by the one
        // second.
        instant.in_leap_second = reading.seconds >= seconds_per_day;
        instant.local_seconds = time_from_reading(instant, reading, zone);
        instant.local_date_jd = date_from_reading(instant, reading, zone, settings.rule);
    } else if (settings.clock_state < 0) {
        instant.in_leap_second = false;
        // This overload also writes the computer clock's own time into local_time_text, so the
        // simulated text has to be set after it. The local hour, minute and second fields keep the
        // clock's reading, not the simulated time.
        const double t = read_system_time(instant, clock, zone);
        instant.local_seconds = normalize_seconds(instant.simulation_offset + t);
        instant.local_time_text = clock_text(instant.local_seconds);
        // Local midnight passed: the time of day ran back by most of a day (a
        // hair back, from rounding, is no new day).
        if (instant.last_local_seconds - instant.local_seconds > seconds_per_day / 2) instant.local_date_jd += 1;
        set_local_date(instant, calendar_from_julian_date(instant.local_date_jd, settings.rule));
        instant.last_local_seconds = instant.local_seconds;
    }

    // From here on the path is common to all clock states. With the clocks OFF neither branch ran,
    // and UT is formed again from the unchanged local pair.
    ut_from_local(instant, zone);
    const CalendarDate ut_date = calendar_from_julian_date(instant.ut_date_jd, settings.rule);
    instant.ut_day = ut_date.day;
    instant.ut_month = ut_date.month;
    instant.ut_year = ut_date.year;
    instant.ut_date_text = ut_date.text;
    // The Julian Date of the UTC day counts on in the proleptic Gregorian
    // calendar whatever the calendar rule names it.
    instant.utc_jd = instant.ut_date_jd + instant.ut_seconds / seconds_per_day;
    derive_time_scales(instant, settings.leap_seconds != nullptr ? *settings.leap_seconds : built_in_leap_second_table());
    instant.djd = instant.jd - 2415020;
    // The local date at 0h, not the instant itself, is counted, so the number changes at local
    // midnight: 2000-01-01 is 2451544.5 - 2440000.5 = 11544.
    instant.day_number = static_cast<long>(std::floor(
        julian_date_from_calendar(instant.local_day, instant.local_month, instant.local_year, settings.rule) -
        2440000.5));

    instant.gmst_seconds = gmst_seconds_of(instant.jd);
    const double l = settings.longitude_degrees * seconds_per_degree_of_time;
    instant.lmst_seconds = lmst_seconds_of(instant.gmst_seconds, settings.longitude_degrees);
    instant.lmt_seconds = normalize_seconds(instant.ut1_seconds + l);
    // Sidereal seconds become hours before the right ascension is taken off: an LMST of 7200
    // seconds is 2 hours, and a target at 5 hours gives -3, which is reduced to 21.
    instant.target_hour_angle = normalize_hours(instant.lmst_seconds / 3600 - settings.target_ra_hours);
    instant.delta_t_extrapolated = delta_t_is_extrapolated(instant.jd, settings.rule);

    instant.ut_time_text = clock_text(instant.ut_seconds);
    // Only the texts are changed here; the numeric date fields go on naming the following day.
    // This has to come after the ordinary texts are formed, or they would overwrite it.
    if (instant.in_leap_second) {
        instant.ut_time_text = leap_second_text(instant.ut_seconds);
        instant.ut_date_text = calendar_from_julian_date(instant.ut_date_jd - 1, settings.rule).text;
        instant.local_time_text = leap_second_text(instant.local_seconds);
        // The local date text goes back only where the leap second ends the local day, that is,
        // where the local time has just become 0. At +3600 the local time is already 01:00:00, the
        // text reads 00:59:60 and the date stands.
        if (instant.local_seconds < 1)
            instant.local_date_text = calendar_from_julian_date(instant.local_date_jd - 1, settings.rule).text;
    }
    instant.tdt_text = clock_text(instant.tdt_seconds);
    instant.tai_text = clock_text(instant.tai_seconds);
    instant.gmst_text = clock_text(instant.gmst_seconds);
    instant.lmst_text = clock_text(instant.lmst_seconds);
    instant.lmt_text = clock_text(instant.lmt_seconds);
}

const char* dynamical_time_label(int ut_year) { return ut_year > 1971 ? "TDT" : "ET"; }

}  // namespace korvalis
