#pragma once
// The current instant in every time scale the clocks show: local civil time,
// UTC (the computer's clock), UT1, TAI, dynamical time (TDT, ET before 1984),
// mean sidereal and local mean solar time, and its Julian Date.
#include <string>

#include "platform/clock.h"
#include "timekeeping/calendar.h"

namespace korvalis {

struct LeapSecondTable;

// The UT time-zone offset of the computer's clock that means "not set".
inline constexpr long clock_ut_offset_not_set = 100000;

inline bool clock_ut_offset_is_set(long clock_ut_offset_seconds) {
    return clock_ut_offset_seconds < clock_ut_offset_not_set;
}

// The computer's clock keeps UTC; the local time is that UTC seen in the
// local zone. With the clocks OFF (or in SIMULATION) the instant is held by
// local_seconds and local_date_jd (with the local date fields and texts that
// go with them), every UT value derived from those two; when the zone changes
// under a held instant its UT stays and its local time moves.
struct CurrentInstant {
    // Local civil time and date.
    double local_seconds = 0.0;
    int local_hour = 0, local_minute = 0, local_second = 0;  // of the last whole-second clock reading
    std::string local_time_text = "00:00:00";
    double local_date_jd = 2451544.5;
    int local_year = 2000, local_month = 1, local_day = 1;
    std::string local_date_text = "01-01-2000";

    // UTC, the computer's clock: the UT the clock panel and the entries name
    // (before 1960, when there was no UTC, the clock is read as UT1).
    double ut_seconds = 0.0;
    double ut_date_jd = 2451544.5;
    int ut_year = 2000, ut_month = 1, ut_day = 1;
    std::string ut_date_text = "01-01-2000";
    std::string ut_time_text = "00:00:00";

    double jd = 2451545.0;       // Julian Date of the instant, UT1 (what astronomy wants)
    double utc_jd = 2451545.0;   // Julian Date of the instant, UTC (what the clock reads)
    double ut1_seconds = 0.0;    // UT1 time of day
    double ut1_minus_utc = 0.0;  // seconds
    double djd = 36525.0;        // jd - 2415020 (days from 1900 January 0.5)
    long day_number = 0;         // whole days since JD 2440000.5 of the local date

    double gmst_seconds = 0.0, lmst_seconds = 0.0, lmt_seconds = 0.0;
    std::string gmst_text = "00:00:00", lmst_text = "00:00:00", lmt_text = "00:00:00";
    double target_hour_angle = 0.0;  // hours, [0, 24)

    double delta_t = 0.0;        // TDT (ET) - UT1, seconds
    double tdt_seconds = 0.0;
    std::string tdt_text = "00:00:00";
    double tai_minus_utc = 0.0;  // seconds (with a fraction before 1972), 0 before 1958
    bool atomic_time_kept = false;         // TAI existed: from 1958 on
    bool tai_minus_utc_predicted = false;  // past the leap-second list's expiry
    bool delta_t_extrapolated = false;     // outside the years Delta T was measured
    double utc_seconds = 0.0;    // the same as ut_seconds
    double tai_seconds = 0.0;
    std::string tai_text = "00:00:00";

    // The leap second 23:59:60 UTC: the date and time fields name the second
    // after it (00:00:00 of the next UTC day), the texts and the scales the
    // leap second itself. Only a clock set to it reads it (the kernel's never
    // does), and any other setting of the instant clears it.
    bool in_leap_second = false;

    double simulation_offset = 0.0;   // SIMULATION: seconds added to the system clock
    double last_local_seconds = 0.0;  // SIMULATION: local_seconds of the previous pass
    long held_zone_offset_seconds = 0;  // the zone the local values were last formed in
};

// What the instant is formed from besides the clock.
struct InstantSettings {
    int clock_state = 1;                 // 1 ON, 0 OFF, -1 SIMULATION
    long zone_offset_seconds = 0;        // local civil time minus UT
    double longitude_degrees = 0.0;      // east positive
    double target_ra_hours = 0.0;
    CalendarRule rule = CalendarRule::gregorian_from_1582;
    const LeapSecondTable* leap_seconds = nullptr;  // the built-in table when null
};

// Whole seconds of the local day: the computer's clock (UTC) seen in the zone.
double read_system_time(const Clock& clock, long zone_offset_seconds);
// The same, also setting local_hour, local_minute, local_second and local_time_text.
double read_system_time(CurrentInstant& instant, const Clock& clock, long zone_offset_seconds);

// Julian Date of 0h of the local date of the computer's clock (the UTC date,
// a day on or back where the zone carries the time over midnight); also sets
// local_day, local_month, local_year and local_date_text.
double read_system_date(CurrentInstant& instant, const Clock& clock, long zone_offset_seconds, CalendarRule rule);

// The held instant seen in another zone: its UT stays, its local time, date
// and texts move.
void move_held_instant_to_zone(CurrentInstant& instant, long zone_offset_seconds, CalendarRule rule);

// UT (UTC) time and date from the local ones, and back.
void ut_from_local(CurrentInstant& instant, long zone_offset_seconds);
void local_from_ut(CurrentInstant& instant, long zone_offset_seconds);

// Puts the instant at a Julian Date of UTC: the UT date and time, and the
// local ones with their texts. With the clocks OFF it then stays there.
void set_instant_to_julian_date(CurrentInstant& instant, double jd, long zone_offset_seconds, CalendarRule rule);

// Whole days since Julian Date 2440000.5 of a Gregorian date.
long day_number_of(int year, int month, int day);

// Fills every field from the clock state: ON follows the computer's clock,
// SIMULATION runs at its rate from the frozen instant (the local date moves
// on at local midnight), OFF keeps the instant where it is. The UT values are
// always recomputed from the local ones, UT1 and the dynamical and atomic
// times from UTC; a held instant whose zone changed
// since the last update is first moved into the new zone, keeping its UT.
void update_current_instant(CurrentInstant& instant, const InstantSettings& settings, const Clock& clock);

// "TDT" after 1971, else "ET".
const char* dynamical_time_label(int ut_year);

}  // namespace korvalis
