#pragma once
// Dip of the sea horizon and atmospheric refraction, applied to an altitude.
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

}  // namespace korvalis
