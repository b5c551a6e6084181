#pragma once
// Dip of the sea horizon and atmospheric refraction, applied to an altitude;
// for the Sun, the Moon and the planets also the semi-diameter of the limb
// observed and the parallax, as The Nautical Almanac's altitude corrections
// apply them. Altitudes in degrees.
namespace korvalis {

enum class AltitudeSense : int {
    // A true (geometric) altitude to the altitude seen above the sea horizon.
    true_to_observed = +1,
    // An altitude observed above the sea horizon to the true altitude.
    observed_to_true = -1,
};

// The air and the height of the eye (the local conditions).
struct ObservingConditions {
    double elevation_m = 0;       // height of the eye above sea level
    double temperature_c = 20;
    double pressure_mb = 1010;
};

// Dip of the sea horizon in degrees; an eye below sea level has none.
double horizon_dip_degrees(double elevation_m);

// Altitude in degrees, corrected in the given sense. Refraction is evaluated
// once, at the altitude moved by the dip: for the observed-to-true sense that
// is the apparent altitude above the true horizon, as the tables expect.
double correct_altitude(double altitude, AltitudeSense sense,
                        const ObservingConditions& conditions);

// Which edge of a disc the sextant brought down to the horizon; the centre
// for a star or a planet.
enum class Limb : int { lower = +1, centre = 0, upper = -1 };

// A body's disc and nearness: semi-diameter and horizontal parallax in
// degrees (the geocentric values of the instant), and the limb observed.
struct BodyDisc {
    double semi_diameter = 0;
    double horizontal_parallax = 0;
    Limb limb = Limb::centre;
};

// The Nautical Almanac's refraction at an apparent altitude (degrees, above
// the true horizon), in degrees: Bennett's R0 = 0.0167 / tan(Ha + 7.32 /
// (Ha + 4.32)) scaled for the air by f = 0.28 P / (T + 273), P in mb, T in C.
double almanac_refraction_degrees(double apparent_altitude, const ObservingConditions& conditions);

// A sextant altitude (index error already removed) of a body to the true
// geocentric altitude of its centre, The Nautical Almanac's way: the dip as
// for a star and the almanac's refraction (a Moon low in the sky is where a
// star's older formula strays by a tenth of a minute); the semi-diameter, augmented for the eye's
// nearness to the body (a Moon near the zenith looks larger), added for the
// lower limb and taken off for the upper; the parallax in altitude,
// HP cos h, added. The parallax and the augmentation are taken at the
// centre's altitude seen from the eye, in the exact relations of a
// spherical Earth (the almanac's tables build the same into their entries).
double correct_body_altitude(double altitude, const BodyDisc& disc, const ObservingConditions& conditions);

}  // namespace korvalis
