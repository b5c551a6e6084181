#pragma once
// The current instant as the clocks show it. The time scales beyond local
// time (UT, TDT, TAI, sidereal time) are filled by the time-scale computations.
#include <string>

#include "platform/clock.h"

namespace korvalis {

struct CurrentInstant {
    int local_year = 2000, local_month = 1, local_day = 1;
    double local_seconds = 0.0;      // local time of day
    double last_local_seconds = 0.0; // the frozen local time while the clocks are OFF
    double simulation_offset = 0.0;  // SIMULATION: seconds added to the system clock
    long day_number = 0;             // whole days since JD 2440000.5 of the local date
    double jd = 2451545.0;
};

// Whole seconds of the day of the clock reading (honours a set UT time-zone
// offset of the computer clock).
double read_system_time(const Clock& clock, long clock_ut_offset_seconds);

// Whole days since Julian Date 2440000.5 of a Gregorian date.
long day_number_of(int year, int month, int day);

// Follows the clock (ON), the clock plus the simulation offset (SIMULATION)
// or stands still (OFF).
void update_current_instant(CurrentInstant& instant, int clock_state, const Clock& clock);

}  // namespace korvalis
