/*
 * Computes the Sun's longitude, distance and rectangular vector from polynomials in centuries plus
 * a few periodic terms. The mean elements come first: the mean anomaly gives the equation of the
 * centre, which gives the true longitude and anomaly, and from these follow the distance and the
 * vector of date. That vector is then rotated to the other epoch, and the Moon's node enters the
 * apparent longitude last. Nothing is kept between calls.
 */
#include "astro/sun_of_date.h"

#include <cmath>

namespace korvalis {
namespace {

constexpr double radians_per_degree = 0.017453292519943278;

double reduced_degrees(double degrees) {
    double r = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its dividend, so a negative angle is lifted by one turn: -30 becomes
    // 330.
    if (r < 0) r += 360.0;
    return r;
}

double fraction(double x) { return x - std::floor(x); }

// The mean motions are in revolutions per century: taking the fraction of a
// revolution before scaling keeps the angle precise for large t.
double revolutions(double rate, double t) { return 360.0 * fraction(rate * t); }

double sin_degrees(double d) { return std::sin(d * radians_per_degree); }
double cos_degrees(double d) { return std::cos(d * radians_per_degree); }

}  // namespace

MeanElementsOfDate mean_elements_of_date(double t) {
    const double t2 = t * t;
    const double t3 = t2 * t;
    MeanElementsOfDate out;
    // At t = 1 the rate leaves 0.002135888889 of a turn, 0.76892 degrees, and the sum is 280.4659.
    out.sun_mean_longitude = reduced_degrees(revolutions(100.002135888889, t) + 279.696678 + 0.0003025 * t2);
    out.sun_mean_anomaly =
        reduced_degrees(revolutions(99.9973604166667, t) - 0.00015 * t2 - 0.0000033 * t3 + 358.475833);
    out.moon_mean_longitude = reduced_degrees(revolutions(1336.85523095, t) - 0.001133 * t2 + 270.434164);
    out.moon_mean_anomaly = reduced_degrees(revolutions(1325.55235863333, t) + 296.104608 + 0.009192 * t2);
    // The node moves backwards, so its turns are subtracted and the sum may be negative before
    // reduction.
    out.moon_node_longitude = reduced_degrees(259.183275 - revolutions(5.37261666666667, t) + 0.002078 * t2);
    return out;
}

SunOfDate sun_of_date(double t, const EquatorRotation& rotation) {
    const double t2 = t * t;
    const double t3 = t2 * t;
    SunOfDate sun;

    const MeanElementsOfDate mean = mean_elements_of_date(t);
    sun.mean_longitude = mean.sun_mean_longitude;
    sun.mean_anomaly = mean.sun_mean_anomaly;

    // Perturbation arguments, in degrees unless named in radians.
    const double venus_a = reduced_degrees(22518.7541 * t) + 153.23;
    const double venus_b = reduced_degrees(45037.5082 * t) + 216.57;
    const double jupiter = reduced_degrees(32964.3577 * t) + 312.69;
    // The added phase is in radians, so the degrees are converted first and the result goes to
    // std::sin and std::cos, not the degree helpers.
    const double moon_radians = (reduced_degrees(445267.1142 * t) - 0.00144 * t2) * radians_per_degree + 6.121567818444905;
    const double long_period_radians = 4.035026697685686 + 0.3525565089028542 * t;
    const double moon_h = reduced_degrees(65928.7155 * t) + 353.4;

    const double m = sun.mean_anomaly;
    // At t = 0 and m = 90 the terms are 1.91946, 0 and -0.000293, giving 1.919167 degrees.
    sun.equation_of_centre = (1.91946 - 0.004789 * t - 0.000014 * t2) * sin_degrees(m) +
                             (0.020094 - 0.0001 * t) * sin_degrees(2 * m) + 0.000293 * sin_degrees(3 * m);
    const double c = sun.equation_of_centre;

    sun.true_longitude = reduced_degrees(sun.mean_longitude + c + 0.00134 * cos_degrees(venus_a) +
                                         0.00154 * cos_degrees(venus_b) + 0.002 * cos_degrees(jupiter) +
                                         0.00179 * std::sin(moon_radians) + 0.00178 * std::sin(long_period_radians));
    sun.true_anomaly = reduced_degrees(m + c);

    const double e = 0.01675104 - 0.0000418 * t - 0.000000126 * t2;
    // Ellipse equation plus perturbations: at t = 0 and true anomaly 0 the first term is 0.983249,
    // the perihelion distance.
    sun.radius_vector = 1.0000002 * (1 - e * e) / (1 + e * cos_degrees(sun.true_anomaly)) +
                        0.00000543 * sin_degrees(venus_a) + 0.00001575 * sin_degrees(venus_b) +
                        0.00001627 * sin_degrees(jupiter) + 0.00003076 * std::cos(moon_radians) +
                        0.00000927 * sin_degrees(moon_h);

    // The obliquity of this theory, used only to turn the longitude into a vector.
    const double obliquity = 23.452294 - 0.0130125 * t - 0.00000164 * t2 + 0.000000503 * t3;
    const double r = sun.radius_vector;
    // The Sun's ecliptic latitude is taken as zero, so one tilt about the x axis suffices.
    sun.x_of_date = r * cos_degrees(sun.true_longitude);
    sun.y_of_date = r * sin_degrees(sun.true_longitude) * cos_degrees(obliquity);
    sun.z_of_date = r * sin_degrees(sun.true_longitude) * sin_degrees(obliquity);

    // Case tells the angles apart: cz and sz belong to zeta, cZ and sZ to z.
    const double cz = std::cos(rotation.zeta), sz = std::sin(rotation.zeta);
    const double cZ = std::cos(rotation.z), sZ = std::sin(rotation.z);
    const double ct = std::cos(rotation.theta), st = std::sin(rotation.theta);
    const double p11 = cz * cZ * ct - sz * sZ, p12 = -cz * sZ - ct * cZ * sz, p13 = -cZ * st;
    const double p21 = cZ * sz + ct * cz * sZ, p22 = cz * cZ - ct * sz * sZ, p23 = -sZ * st;
    const double p31 = cz * st, p32 = -sz * st, p33 = ct;
    sun.x_of_epoch = p11 * sun.x_of_date + p12 * sun.y_of_date + p13 * sun.z_of_date;
    sun.y_of_epoch = p21 * sun.x_of_date + p22 * sun.y_of_date + p23 * sun.z_of_date;
    sun.z_of_epoch = p31 * sun.x_of_date + p32 * sun.y_of_date + p33 * sun.z_of_date;

    sun.moon_mean_longitude = mean.moon_mean_longitude;
    sun.moon_mean_anomaly = mean.moon_mean_anomaly;
    sun.moon_node_longitude = mean.moon_node_longitude;

    // Constant aberration and the main nutation term; the node must be copied into sun before this
    // line reads it.
    sun.apparent_longitude = sun.true_longitude - 0.00569 - 0.00479 * sin_degrees(sun.moon_node_longitude);
    return sun;
}

}  // namespace korvalis
