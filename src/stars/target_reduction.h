#pragma once
// The Target's mean place reduced to the instant and the observer's horizon,
// as the tracking display shows it on every pass.
#include "astro/altitude_correction.h"
#include "astro/horizon_transform.h"
#include "astro/precession.h"
#include "stars/target.h"

namespace korvalis {

struct ReductionInstant {
    double jd = 0;                // Julian Date (UT) of the instant
    double delta_t_seconds = 0;   // TDT - UT
    double lmst_seconds = 0;      // local mean sidereal time
    double last_seconds = 0;      // local apparent sidereal time
};

struct TargetPlaceOfDate {
    double apparent_ra_hours = 0;          // [0, 24)
    double apparent_dec_degrees = 0;
    double mean_hour_angle_hours = 0;      // of the mean place, from the mean sidereal time
    double apparent_hour_angle_hours = 0;  // of the apparent place, from the apparent sidereal time
    double altitude = 0;                   // true (geometric)
    double azimuth = 0;
    double apparent_altitude = 0;          // with refraction and dip added
};

// The apparent place of a star-like Target (table, catalog or typed, whose
// number is 57 or below): precession with its own proper motion from the
// table epoch to the date, then nutation and aberration.
EquatorialPlace apparent_place_of_star(PrecessionAngles& angles, const Target& target, double epoch_jd,
                                       const ReductionInstant& instant);

// Hour angles and horizon coordinates from an apparent place (a star's from
// above, or a body's from its own computation). The apparent right ascension
// refers to the true equinox of date, so its hour angle is taken from the
// apparent sidereal time: the mean one would carry the equation of the
// equinoxes (up to about 17") into altitude and azimuth. The mean hour angle
// pairs the mean place with the mean sidereal time.
TargetPlaceOfDate place_of_date(HorizonCache& horizon, const Target& target, const EquatorialPlace& apparent,
                                const ReductionInstant& instant, double latitude,
                                const ObservingConditions& conditions);

}  // namespace korvalis
