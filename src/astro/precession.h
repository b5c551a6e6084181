#pragma once
// Precession of the equator and equinox between two epochs (IAU 1976 angles
// zeta, z, theta, rigorous rotation) together with proper motion.
#include "astro/equatorial_place.h"
#include "astro/sun_of_date.h"

namespace korvalis {

// The angles of the last precession and the pair of Julian Dates they belong
// to. Changing the table epoch precesses every star between one pair, so the
// angles are kept until another pair is asked for.
struct PrecessionAngles {
    EquatorRotation rotation;  // radians
    double jd_from = 0;
    double jd_to = 0;
};

// Proper motion: right ascension in seconds of time and declination in
// arc seconds, each per Julian century.
struct ProperMotion {
    double right_ascension = 0;
    double declination = 0;
};

// The angles for the pair, computed afresh.
EquatorRotation precession_rotation(double jd_from, double jd_to);

// The mean place of jd_from carried to the mean equator and equinox of jd_to,
// right ascension in [0, 24). When the two dates are equal the place comes
// back untouched, without proper motion, and `angles` keeps its pair.
EquatorialPlace precess(PrecessionAngles& angles, double jd_from, const EquatorialPlace& place,
                        const ProperMotion& motion, double jd_to);

}  // namespace korvalis
