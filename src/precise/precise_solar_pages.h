#pragma once
// What the precision data pages show of the Sun, the nutation and the
// obliquity, from the precise theory: IAU 2000B nutation and the IAU 2006
// obliquity and precession (ERFA), the equation of the equinoxes (IAU 2000,
// ERFA eraEe00), the Sun from VSOP87 (its geometric place from the Earth's
// heliocentric vector, its apparent place as the precise places give it).
// The mean elements (the Sun's mean longitude and anomaly, the Earth's
// eccentricity, the Moon's mean elements) are the record's: they are the
// same quantities in both theories. Angles in degrees, the radius vector
// and the rectangular coordinates in au.
#include "astro/solar_data.h"
#include "astro/sun_of_date.h"
#include "precise/precise_frame.h"
#include "precise/precise_place.h"

namespace korvalis {

// The apparent place of the Sun turned onto the true ecliptic of the
// frame's date: its apparent longitude, degrees [0, 360).
double apparent_ecliptic_longitude(const PrecisePlace& sun, const PreciseFrame& frame);
// The equation of time from the true Sun: its Greenwich hour angle less the
// mean Sun's (UT1 - 12 h), every term of the apparent place included;
// seconds within half a day of zero.
double true_sun_equation_of_time(const PrecisePlace& sun, const PreciseFrame& frame);

// jd_ut: Julian Date of UT1; delta_t_seconds: TT - UT1; epoch_jd: the
// star-table epoch (Julian Date) the second vector is referred to. `solar`
// and `sun` come in as the classic record of the instant and leave with the
// precise theory's values in the fields it gives.
void precise_solar_pages(double jd_ut, double delta_t_seconds, double epoch_jd, SolarData& solar, SunOfDate& sun);

}  // namespace korvalis
