/*
 * Computes Pluto's heliocentric longitude, latitude and radius from a table of periodic terms, and
 * from these a rectangular vector. The terms turn on three angles that grow evenly with time. One
 * pass over the table builds all three sums, since a row uses the same angle for each, and the
 * sums are scaled to degrees and au only at the end.
 */
#include "precise/pluto_meeus.h"

#include <cmath>

namespace korvalis {

namespace {

constexpr double degree = 3.14159265358979323846 / 180.0;

// Meeus, table 37.A: the multiples of J, S and P, then the sine and cosine
// coefficients of the longitude and latitude (1e-6 degree) and the radius
// vector (1e-7 au).
struct PlutoTerm {
    // Multiples may be negative: the row starting 1, 0, -1 turns on the angle J - P.
    int j, s, p;
    double lon_a, lon_b, lat_a, lat_b, rad_a, rad_b;
};

constexpr PlutoTerm pluto_terms[] = {
    {0, 0, 1, -19799805, 19850055, -5452852, -14974862, 66865439, 68951812},
    {0, 0, 2, 897144, -4954829, 3527812, 1672790, -11827535, -332538},
    {0, 0, 3, 611149, 1211027, -1050748, 327647, 1593179, -1438890},
    {0, 0, 4, -341243, -189585, 178690, -292153, -18444, 483220},
    {0, 0, 5, 129287, -34992, 18650, 100340, -65977, -85431},
    {0, 0, 6, -38164, 30893, -30697, -25823, 31174, -6032},
    {0, 1, -1, 20442, -9987, 4878, 11248, -5794, 22161},
    {0, 1, 0, -4063, -5071, 226, -64, 4601, 4032},
    {0, 1, 1, -6016, -3336, 2030, -836, -1729, 234},
    {0, 1, 2, -3956, 3039, 69, -604, -415, 702},
    {0, 1, 3, -667, 3572, -247, -567, 239, 723},
    {0, 2, -2, 1276, 501, -57, 1, 67, -67},
    {0, 2, -1, 1152, -917, -122, 175, 1034, -451},
    {0, 2, 0, 630, -1277, -49, -164, -129, 504},
    {1, -1, 0, 2571, -459, -197, 199, 480, -231},
    {1, -1, 1, 899, -1449, -25, 217, 2, -441},
    {1, 0, -3, -1016, 1043, 589, -248, -3359, 265},
    {1, 0, -2, -2343, -1012, -269, 711, 7856, -7832},
    {1, 0, -1, 7042, 788, 185, 193, 36, 45763},
    {1, 0, 0, 1199, -338, 315, 807, 8663, 8547},
    {1, 0, 1, 418, -67, -130, -43, -809, -769},
    {1, 0, 2, 120, -274, 5, 3, 263, -144},
    {1, 0, 3, -60, -159, 2, 17, -126, 32},
    {1, 0, 4, -82, -29, 2, 5, -35, -16},
    {1, 1, -3, -36, -29, 2, 3, -19, -4},
    {1, 1, -2, -40, 7, 3, 1, -15, 8},
    {1, 1, -1, -14, 22, 2, -1, -4, 12},
    {1, 1, 0, 4, 13, 1, -1, 5, 6},
    {1, 1, 1, 5, 2, 0, -1, 3, 1},
    {1, 1, 3, -1, 0, 0, 0, 6, -2},
    {2, 0, -6, 2, 0, 0, -2, 2, 2},
    {2, 0, -5, -4, 5, 2, 2, -2, -2},
    {2, 0, -4, 4, -7, -7, 0, 14, 13},
    {2, 0, -3, 14, 24, 10, -8, -63, 13},
    {2, 0, -2, -49, -34, -3, 20, 136, -236},
    {2, 0, -1, 163, -48, 6, 5, 273, 1065},
    {2, 0, 0, 9, -24, 14, 17, 251, 149},
    {2, 0, 1, -4, 1, -2, 0, -25, -9},
    {2, 0, 2, -3, 1, 0, 0, 9, -2},
    {2, 0, 3, 1, 3, 0, 0, -8, 7},
    {3, 0, -2, -3, -1, 0, 1, -2, 9},
    {3, 0, -1, 5, -3, 0, 0, 19, -7},
    {3, 0, 0, 0, 0, 1, 0, 10, 2},
};

}  // namespace

PlutoHeliocentric pluto_heliocentric(double jd_tt) {
    // Julian centuries from JD 2451545.0; the rates below are degrees per century.
    const double t = (jd_tt - 2451545.0) / 36525.0;
    const double j = 34.35 + 3034.9057 * t;
    const double s = 50.08 + 1222.1138 * t;
    const double p = 238.96 + 144.9600 * t;
    double lon = 0, lat = 0, rad = 0;
    for (const PlutoTerm& term : pluto_terms) {
        // The angles are summed in degrees and turned into radians once. At t = 0 the first row
        // has alpha = 238.96 degrees, and it alone adds about 6.73 degrees to the longitude.
        const double alpha = (term.j * j + term.s * s + term.p * p) * degree;
        const double sa = std::sin(alpha), ca = std::cos(alpha);
        lon += term.lon_a * sa + term.lon_b * ca;
        lat += term.lat_a * sa + term.lat_b * ca;
        rad += term.rad_a * sa + term.rad_b * ca;
    }
    // The longitude is not reduced to one turn: its steady part starts at 238.958116 and passes
    // 360 after about 0.835 century. A caller that needs [0, 360) has to wrap it; the vector below
    // takes only its sine and cosine, so it does not.
    return {238.958116 + 144.96 * t + lon * 1e-6, -3.908239 + lat * 1e-6, 40.7241346 + rad * 1e-7};
}

Vector3 pluto_heliocentric_vector(double jd_tt) {
    const PlutoHeliocentric h = pluto_heliocentric(jd_tt);
    const double l = h.longitude * degree, b = h.latitude * degree;
    // The squares of the three parts add up to the radius squared, so the vector keeps the
    // distance in au.
    return {h.radius * std::cos(b) * std::cos(l), h.radius * std::cos(b) * std::sin(l), h.radius * std::sin(b)};
}

}  // namespace korvalis
