// A second, independent computation of the planets from the same mean
// elements: rectangular vectors instead of the spherical formulas, a plain
// fixed-point Kepler solver, no perturbations and no light time. The two must
// agree to within what the perturbations can move a planet.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "astro/sun_of_date.h"
#include "bodies/planet_perturbations.h"
#include "bodies/planet_position.h"
#include "bodies/test_instants.h"

namespace korvalis {
namespace {

struct Vector {
    double x, y, z;
};

Vector operator-(const Vector& a, const Vector& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double length(const Vector& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
double longitude_of(const Vector& v) { return std::atan2(v.y, v.x); }
double latitude_of(const Vector& v) { return std::atan2(v.z, std::hypot(v.x, v.y)); }

// Heliocentric ecliptic vector of an unperturbed Kepler orbit.
Vector kepler_orbit_vector(const OrbitalElements& el) {
    const double e = el.eccentricity;
    const double m = (el.mean_longitude - el.perihelion_longitude) * degrees_to_radians;
    double big_e = m;
    // Slow near perihelion of the comet's orbit, but it gets there.
    for (int i = 0; i < 5000; ++i) big_e = m + e * std::sin(big_e);
    const double x_orbit = el.semi_major_axis * (std::cos(big_e) - e);
    const double y_orbit = el.semi_major_axis * std::sqrt(1.0 - e * e) * std::sin(big_e);

    const double w = (el.perihelion_longitude - el.node_longitude) * degrees_to_radians;
    const double node = el.node_longitude * degrees_to_radians;
    const double inc = el.inclination * degrees_to_radians;
    // Rotate by the argument of perihelion, the inclination, then the node.
    const double x1 = x_orbit * std::cos(w) - y_orbit * std::sin(w);
    const double y1 = x_orbit * std::sin(w) + y_orbit * std::cos(w);
    const double y2 = y1 * std::cos(inc);
    const double z2 = y1 * std::sin(inc);
    return {x1 * std::cos(node) - y2 * std::sin(node), x1 * std::sin(node) + y2 * std::cos(node), z2};
}

Vector earth_vector(const SunOfDate& sun) {
    const double l = sun.true_longitude * degrees_to_radians + pi;
    return {sun.radius_vector * std::cos(l), sun.radius_vector * std::sin(l), 0.0};
}

double angle_difference(double a, double b) { return std::fabs(std::remainder(a - b, two_pi)); }

const double check_dates[] = {2415020.5, 2424316.5, 2433282.5, 2442656.5, 2451544.5,
                              2459003.5, 2469807.5, 2478997.5, 2488069.5};  // 1900 ... 2100

// Pluto and the comet have no perturbations: for them the two computations
// agree to the floor of the tolerance.
TEST(IndependentOrbit, EveryBodyAgreesWithAnUnperturbedVectorComputation) {
    for (int body = 1; body <= comet_body; ++body) {
        for (double jd : check_dates) {
            SCOPED_TRACE(testing::Message() << "body " << body << " at JD " << jd);
            const double t = test_instants::t_1900_of(jd, 60.0);
            const SunOfDate sun = sun_of_date(t);
            OrbitalElementsTable elements;
            elements_of_date(t, false, elements);
            const OrbitalElements el = elements[body];
            const PlanetPosition p = planet_position(body, t, elements, sun);

            // How far the perturbations of this instant can move the planet:
            // delta M shifts the longitude by about 2e as much again as it
            // does the anomaly, delta e by up to 2 radians per unit.
            const PerturbingAnomalies anomalies{elements[1].mean_anomaly_rad, elements[2].mean_anomaly_rad,
                                                elements[3].mean_anomaly_rad, elements[4].mean_anomaly_rad,
                                                sun.mean_anomaly * degrees_to_radians};
            const PlanetPerturbations d = planet_perturbations(body, t, anomalies, el.eccentricity);
            constexpr double slack = 1.5, floor_rad = 2e-6, floor_au = 2e-6;
            const double e = el.eccentricity;
            const double in_longitude =
                slack * (std::fabs(d.mean_longitude_rad) + (1.0 + 2.0 * e) * std::fabs(d.mean_anomaly_rad) +
                         2.0 * std::fabs(d.eccentricity) + std::fabs(d.helio_longitude_deg) * degrees_to_radians) +
                floor_rad;
            const double in_latitude = std::sin(el.inclination * degrees_to_radians) * in_longitude +
                                       slack * std::fabs(d.helio_latitude_rad) + floor_rad;
            const double in_radius =
                slack * (std::fabs(d.semi_major_axis_au) +
                         el.semi_major_axis * (std::fabs(d.eccentricity) + e * std::fabs(d.mean_anomaly_rad)) +
                         std::fabs(d.radius_au)) +
                floor_au;

            const Vector helio = kepler_orbit_vector(el);
            EXPECT_LT(angle_difference(p.helio_longitude, longitude_of(helio)), in_longitude);
            EXPECT_LT(std::fabs(p.helio_latitude - latitude_of(helio)), in_latitude);
            EXPECT_LT(std::fabs(p.radius - length(helio)), in_radius);

            const Vector geo = helio - earth_vector(sun);
            const double displacement = length(helio) * (in_longitude + in_latitude) + in_radius;
            EXPECT_LT(std::fabs(p.distance - length(geo)), displacement);
            EXPECT_LT(angle_difference(p.geo_longitude_geometric, longitude_of(geo)) * std::cos(latitude_of(geo)),
                      displacement / length(geo));
            EXPECT_LT(std::fabs(p.geo_latitude_geometric - latitude_of(geo)), displacement / length(geo));
        }
    }
}

// Elongation from the Sun, degrees in [-180, 180], east positive.
double elongation(int body, double jd) {
    const double t = test_instants::t_1900_of(jd, 69.0);
    const SunOfDate sun = sun_of_date(t);
    OrbitalElementsTable elements;
    elements_of_date(t, false, elements);
    const PlanetPosition p = planet_position(body, t, elements, sun);
    return std::remainder(p.geo_longitude * radians_to_degrees - sun.true_longitude, 360.0);
}

// Known inferior conjunctions (the transits of Mercury and Venus among them)
// and oppositions: the elongation changes sign across each, through 0 at a
// conjunction and through 180 degrees at an opposition.
TEST(IndependentOrbit, ElongationChangesSignAtKnownConjunctionsAndOppositions) {
    const struct {
        const char* event;
        int body;
        double jd_before, jd_after;
        bool opposition;
    } events[] = {
        {"Mercury transit 2019 November 11", 1, 2458797.5, 2458800.5, false},
        {"Venus transit 2004 June 8", 2, 2453163.5, 2453165.5, false},
        {"Venus inferior conjunction 2020 June 3", 2, 2459002.5, 2459005.5, false},
        {"Mars opposition 2003 August 28", 3, 2452877.5, 2452882.5, true},
        {"Jupiter opposition 2022 September 26", 4, 2459846.5, 2459851.5, true},
        {"Saturn opposition 2020 July 20", 5, 2459048.5, 2459053.5, true},
        {"Uranus opposition 2020 October 31", 6, 2459151.5, 2459156.5, true},
        {"Neptune opposition 2020 September 11", 7, 2459101.5, 2459106.5, true},
        {"Pluto opposition 2020 July 15", 8, 2459042.5, 2459048.5, true},
    };
    for (const auto& ev : events) {
        const double before = elongation(ev.body, ev.jd_before);
        const double after = elongation(ev.body, ev.jd_after);
        EXPECT_LT(before * after, 0.0) << ev.event << ": " << before << " then " << after;
        const double nearest = ev.opposition ? 180.0 : 0.0;
        EXPECT_LT(std::fabs(std::fabs(before) - nearest), 10.0) << ev.event;
        EXPECT_LT(std::fabs(std::fabs(after) - nearest), 10.0) << ev.event;
    }
}

}  // namespace
}  // namespace korvalis
