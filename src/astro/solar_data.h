#pragma once
// The quantities that tie the Sun to the clocks, refreshed for one instant:
// nutation and the true obliquity, apparent sidereal time, the Sun's apparent
// place, the equation of time and apparent solar time.
#include "astro/precession.h"
#include "astro/sun_of_date.h"

namespace korvalis {

struct SolarData {
    double jde = 0;                    // Julian Date of dynamical time
    double t_2000 = 0;                 // Julian centuries from J2000.0
    double t_1900 = 0;                 // t_2000 + 1
    double delta_psi = 0;              // nutation in longitude, degrees
    double delta_epsilon = 0;          // nutation in obliquity, degrees
    double epsilon_mean = 0;           // degrees
    double epsilon_true = 0;           // degrees
    double equation_of_equinoxes = 0;  // seconds of time
    double gast = 0;                   // seconds, [0, 86400)
    double last = 0;                   // seconds, [0, 86400)
    double sun_ra = 0;                 // hours, [0, 24)
    double sun_dec = 0;                // degrees
    double equation_of_time = 0;       // apparent - mean solar time, seconds, [-43200, 43200]
    double earth_eccentricity = 0;
    double greenwich_apparent_solar_time = 0;  // seconds of day
    double local_apparent_solar_time = 0;      // seconds of day
    double greenwich_sidereal_date = 0;        // days
};

// The instant as the clocks hold it.
struct SolarInstant {
    double jd = 0;             // Julian Date of UT
    double ut_seconds = 0;     // seconds of the UT day
    double delta_t = 0;        // TDT - UT, seconds
    double gmst_seconds = 0;   // Greenwich mean sidereal time, seconds
};

// Refreshes the solar record, the Sun of date and the precession angles for
// the instant, the observer's longitude (degrees, east positive) and the
// star-table epoch (Julian Date). The Sun's epoch vector is turned from the
// date to the star-table epoch.
void update_solar_data(const SolarInstant& instant, double longitude, double epoch_jd,
                       SolarData& solar, SunOfDate& sun, PrecessionAngles& angles);

// Equation of time from the Sun's mean longitude (degrees) and apparent right
// ascension (hours), in seconds within half a day of zero: each angle is
// reduced into its own circle, so near the March equinox their plain
// difference is a whole day off.
double equation_of_time_seconds(double mean_longitude, double right_ascension);

}  // namespace korvalis
