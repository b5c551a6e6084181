#pragma once
// The low-precision Sun of date: mean elements of 1900 with the equation of
// the centre and the perturbations by Venus, Jupiter and the Moon. Its mean
// arguments (with the Moon's) also drive the nutation series.

namespace korvalis {

// The precession rotation from the mean equator and equinox of date to another
// epoch, as the three angles zeta, z and theta in radians. All zero leaves a
// vector where it is.
struct EquatorRotation {
    double zeta = 0.0;
    double z = 0.0;
    double theta = 0.0;
};

// All angles in degrees, distances in astronomical units.
struct SunOfDate {
    double mean_longitude = 0.0;      // L, [0, 360)
    double mean_anomaly = 0.0;        // M, [0, 360)
    double equation_of_centre = 0.0;  // C
    double true_longitude = 0.0;      // geometric, mean equinox of date, [0, 360)
    double true_anomaly = 0.0;        // M + C, [0, 360)
    double radius_vector = 0.0;       // R
    double apparent_longitude = 0.0;  // not reduced into [0, 360)
    // Geocentric rectangular equatorial coordinates, mean equator and equinox of date.
    double x_of_date = 0.0, y_of_date = 0.0, z_of_date = 0.0;
    // The same vector turned by the rotation passed to sun_of_date.
    double x_of_epoch = 0.0, y_of_epoch = 0.0, z_of_epoch = 0.0;
    double moon_mean_longitude = 0.0;  // L', [0, 360)
    double moon_mean_anomaly = 0.0;    // M', [0, 360)
    double moon_node_longitude = 0.0;  // Omega, mean ascending node, [0, 360)
};

// The mean elements of the Sun and the Moon that drive the nutation, as
// sun_of_date gives them (degrees, [0, 360)): for a nutation without the
// rest of the Sun.
struct MeanElementsOfDate {
    double sun_mean_longitude = 0.0;   // L
    double sun_mean_anomaly = 0.0;     // M
    double moon_mean_longitude = 0.0;  // L'
    double moon_mean_anomaly = 0.0;    // M'
    double moon_node_longitude = 0.0;  // Omega
};
MeanElementsOfDate mean_elements_of_date(double t1900);

// The Sun of date for t1900, Julian centuries of dynamical time from
// 1900 January 0.5 (JD 2415020.0). The epoch vector is the date vector turned
// by `rotation` (none by default).
SunOfDate sun_of_date(double t1900, const EquatorRotation& rotation = {});

}  // namespace korvalis
