/*
 * Takes sidereal time and the equation of time from the theory, then gets the local and solar
 * times by adding longitude and wrapping each sum into one day.
 */
#include "precise/apparent_clock.h"

#include "timekeeping/seconds_of_day.h"

namespace korvalis {

ApparentClock apparent_clock(const PlaceTheory& theory, const SolarInstant& instant, double longitude,
                             const SolarData& solar) {
    constexpr double seconds_per_degree_of_time = 240.0;
    const ApparentTimes times =
        theory.apparent_times(instant.jd, instant.delta_t, {solar.gast, solar.equation_of_time});
    ApparentClock clock;
    clock.gast = times.gast;
    clock.equation_of_time = times.equation_of_time;
    // East longitude runs ahead: 15 degrees add 15 * 240 = 3600 s, one hour.
    clock.last = normalize_seconds(times.gast + longitude * seconds_per_degree_of_time);
    clock.greenwich_apparent_solar = normalize_seconds(instant.ut_seconds + times.equation_of_time);
    clock.local_apparent_solar =
        normalize_seconds(clock.greenwich_apparent_solar + longitude * seconds_per_degree_of_time);
    return clock;
}

}  // namespace korvalis
