/*
 * Computes the Moon's apparent geocentric place from a series of periodic terms.
 * moon_ecliptic_place forms the mean arguments for a time in centuries and sums the series by one
 * of two methods; moon_place_with then adds nutation, turns the result to the equator and derives
 * the parallax and the semi-diameter. Angles are in degrees up to that second step, whose result
 * has right ascension in hours and the other angles in radians. moon_apparent_place chains the two
 * from a UT date.
 */
#include "astro/moon_position.h"

#include <array>
#include <cmath>

#include "astro/angles.h"
#include "astro/ecliptic_equatorial.h"
#include "astro/moon_series.h"
#include "astro/nutation.h"
#include "astro/obliquity.h"
#include "timekeeping/delta_t.h"

namespace korvalis {

namespace {

double sin_degrees(double x) { return std::sin(x * degrees_to_radians); }

// Factor of the terms in M by their multiple of M, -2 ... 2: the
// eccentricity of the Earth's orbit decreases.
std::array<double, 5> eccentricity_by_m(double e) { return {e * e, e, 1.0, e, e * e}; }
// Shifts the multiple of M, which must lie in -2 ... 2, to an index from 0: -2 picks e * e, 0
// picks 1 and 1 picks e.
std::size_t eccentricity_index(const MoonArgumentMultiples& k) { return static_cast<std::size_t>(k.m + 2); }

// A term's multiples made floating once, for the term-by-term sums.
struct TermMultiples {
    double d, m, m_prime, f;
    std::size_t eccentricity;  // into eccentricity_by_m
};
using SeriesMultiples = std::array<TermMultiples, moon_series_terms>;

// Works for both series, since it reads only the `arguments` of a term. The result keeps the order
// of the series, so one index serves the term and its multiples.
template <typename Series>
SeriesMultiples multiples_of(const Series& series) {
    SeriesMultiples out{};
    for (std::size_t i = 0; i < series.size(); ++i) {
        const MoonArgumentMultiples& k = series[i].arguments;
        out[i] = {static_cast<double>(k.d), static_cast<double>(k.m), static_cast<double>(k.m_prime),
                  static_cast<double>(k.f), eccentricity_index(k)};
    }
    return out;
}

// A point of the unit circle: the cosine and sine of an angle. The product
// adds the angles.
struct UnitTurn {
    double cosine;
    double sine;
    // These are the addition formulas for cosine and sine, the same as multiplying two complex
    // numbers of length 1. Negating the sine turns an angle into its opposite, so a product with
    // such a turn subtracts.
    UnitTurn operator*(const UnitTurn& o) const {
        return {cosine * o.cosine - sine * o.sine, sine * o.cosine + cosine * o.sine};
    }
};

// cos k x and sin k x for k = -4 ... 4 of an angle x in degrees.
class ArgumentMultiples {
public:
    explicit ArgumentMultiples(double x_degrees) {
        const double x = x_degrees * degrees_to_radians;
        const UnitTurn once{std::cos(x), std::sin(x)};
        // The middle entry is k = 0, the angle zero, and the loop builds outward from it. With
        // max_multiple 4, k = 3 is entry 7, made from entry 6 by one more turn, and its mirror k =
        // -3 is entry 1 with the sine negated.
        multiples_[max_multiple] = {1.0, 0.0};
        for (int k = 1; k <= max_multiple; ++k) {
            const UnitTurn u = multiples_[max_multiple + k - 1] * once;
            multiples_[max_multiple + k] = u;
            multiples_[max_multiple - k] = {u.cosine, -u.sine};
        }
    }
    // k is not checked: a multiple outside -4 ... 4 would read beyond the array, so a series with
    // larger multiples needs a larger max_multiple.
    const UnitTurn& of(int k) const { return multiples_[k + max_multiple]; }
    const UnitTurn& once() const { return of(1); }

private:
    static constexpr int max_multiple = 4;
    std::array<UnitTurn, 2 * max_multiple + 1> multiples_{};
};

// The mean arguments of the series, degrees.
struct MoonArguments {
    double lp, d, m, mp, f;  // mean longitude, elongation, anomalies, argument of latitude
    double a1, a2, a3;       // Venus, Jupiter and the flattening of the Earth
    double e;                // eccentricity factor of the terms in M
};

// Longitude, distance and latitude sums: 1e-6 degree, 1e-3 km, 1e-6 degree.
struct MoonSums {
    double longitude = 0, distance = 0, latitude = 0;
};

MoonSums sums_term_by_term(const MoonArguments& a) {
    // Built on the first call and kept for later ones; the language runs this initialisation once
    // even when several threads arrive together.
    static const SeriesMultiples longitude_multiples = multiples_of(moon_longitude_distance_series);
    static const SeriesMultiples latitude_multiples = multiples_of(moon_latitude_series);
    const std::array<double, 5> eccentricity = eccentricity_by_m(a.e);
    auto argument = [&](const TermMultiples& k) {
        return (k.d * a.d + k.m * a.m + k.m_prime * a.mp + k.f * a.f) * degrees_to_radians;
    };
    MoonSums s;
    for (std::size_t i = 0; i < moon_series_terms; ++i) {
        const MoonLongitudeDistanceTerm& term = moon_longitude_distance_series[i];
        const TermMultiples& k = longitude_multiples[i];
        const double x = argument(k);
        const double factor = eccentricity[k.eccentricity];
        s.longitude += term.longitude * factor * std::sin(x);
        // Distance goes with the cosine of the same argument whose sine gives the longitude, so
        // one table serves both.
        s.distance += term.distance * factor * std::cos(x);
    }
    for (std::size_t i = 0; i < moon_series_terms; ++i) {
        const TermMultiples& k = latitude_multiples[i];
        s.latitude += moon_latitude_series[i].latitude * eccentricity[k.eccentricity] * std::sin(argument(k));
    }
    // Additive terms outside the tables, in the same units: 3958 is 0.003958 degree.
    // sums_by_angle_addition repeats them in its own form, so a change here has to be made there
    // too.
    s.longitude += 3958 * sin_degrees(a.a1) + 1962 * sin_degrees(a.lp - a.f) + 318 * sin_degrees(a.a2);
    s.latitude += -2235 * sin_degrees(a.lp) + 382 * sin_degrees(a.a3) + 175 * sin_degrees(a.a1 - a.f) +
                  175 * sin_degrees(a.a1 + a.f) + 127 * sin_degrees(a.lp - a.mp) -
                  115 * sin_degrees(a.lp + a.mp);
    return s;
}

// The same sums with the multiples of each argument by angle addition from
// one sine and cosine of it: the 120 terms need no trigonometric call.
MoonSums sums_by_angle_addition(const MoonArguments& a) {
    const ArgumentMultiples d(a.d), m(a.m), mp(a.mp), f(a.f);
    const std::array<double, 5> eccentricity = eccentricity_by_m(a.e);
    auto turn = [&](const MoonArgumentMultiples& k) {
        // Multiplying the four turns adds up the whole argument of the term, and the result holds
        // both its sine and its cosine.
        return f.of(k.f) * mp.of(k.m_prime) * m.of(k.m) * d.of(k.d);
    };
    MoonSums s;
    for (const MoonLongitudeDistanceTerm& term : moon_longitude_distance_series) {
        const UnitTurn x = turn(term.arguments);
        const double factor = eccentricity[eccentricity_index(term.arguments)];
        s.longitude += term.longitude * factor * x.sine;
        s.distance += term.distance * factor * x.cosine;
    }
    for (const MoonLatitudeTerm& term : moon_latitude_series) {
        s.latitude += term.latitude * eccentricity[eccentricity_index(term.arguments)] *
                      turn(term.arguments).sine;
    }
    const double x1 = a.a1 * degrees_to_radians, xl = a.lp * degrees_to_radians;
    // These two angles also occur in sums and differences below, so they are kept as turns; a2 and
    // a3 are needed for one sine each.
    const UnitTurn a1{std::cos(x1), std::sin(x1)}, lp{std::cos(xl), std::sin(xl)};
    const UnitTurn& f1 = f.once();
    const UnitTurn& mp1 = mp.once();
    // The opposite angles of F and M', so that lp * minus_f is the turn through L' - F.
    const UnitTurn minus_f{f1.cosine, -f1.sine}, minus_mp{mp1.cosine, -mp1.sine};
    s.longitude += 3958 * a1.sine + 1962 * (lp * minus_f).sine + 318 * sin_degrees(a.a2);
    s.latitude += -2235 * lp.sine + 382 * sin_degrees(a.a3) + 175 * (a1 * minus_f).sine +
                  175 * (a1 * f1).sine + 127 * (lp * minus_mp).sine - 115 * (lp * mp1).sine;
    return s;
}

}  // namespace

// t is in Julian centuries of dynamical time from 2000. The place is referred to the mean equinox
// of date, as nutation is only added in moon_place_with. Both ways of summing give the same place
// apart from rounding.
MoonEclipticPlace moon_ecliptic_place(double t, MoonSeriesSum sum) {
    const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
    // Mean longitude, mean elongation, the Sun's and the Moon's mean
    // anomalies and argument of latitude, degrees.
    MoonArguments a{};
    a.lp = normalize_degrees(218.3164477 + 481267.88123421 * t - 0.0015786 * t2 + t3 / 538841.0 -
                             t4 / 65194000.0);
    a.d = normalize_degrees(297.8501921 + 445267.1114034 * t - 0.0018819 * t2 + t3 / 545868.0 -
                            t4 / 113065000.0);
    a.m = normalize_degrees(357.5291092 + 35999.0502909 * t - 0.0001536 * t2 + t3 / 24490000.0);
    a.mp = normalize_degrees(134.9633964 + 477198.8675055 * t + 0.0087414 * t2 + t3 / 69699.0 -
                             t4 / 14712000.0);
    a.f = normalize_degrees(93.2720950 + 483202.0175233 * t - 0.0036539 * t2 - t3 / 3526000.0 +
                            t4 / 863310000.0);
    a.a1 = normalize_degrees(119.75 + 131.849 * t);
    a.a2 = normalize_degrees(53.09 + 479264.290 * t);
    a.a3 = normalize_degrees(313.45 + 481266.484 * t);
    a.e = 1.0 - 0.002516 * t - 0.0000074 * t2;
    const MoonSums s = sum == MoonSeriesSum::term_by_term ? sums_term_by_term(a) : sums_by_angle_addition(a);
    // The sums are corrections to the mean longitude and to a distance of 385000.56 km; the
    // latitude has no mean part.
    return {normalize_degrees(a.lp + s.longitude / 1e6), s.latitude / 1e6, 385000.56 + s.distance / 1000.0};
}

// Takes nutation and obliquity in degrees as arguments, so a caller that already has them for the
// instant need not compute them again.
MoonPlace moon_place_with(const MoonEclipticPlace& place, double nutation_in_longitude,
                          double true_obliquity) {
    MoonPlace out;
    // Nutation shifts only the longitude here; its effect on the obliquity must already be in
    // true_obliquity.
    out.ecliptic_longitude =
        normalize_radians((place.longitude + nutation_in_longitude) * degrees_to_radians);
    out.ecliptic_latitude = place.latitude * degrees_to_radians;
    const SpherePair equatorial = ecliptic_equatorial_transform(
        out.ecliptic_longitude, out.ecliptic_latitude, true_obliquity * degrees_to_radians,
        EclipticSense::ecliptic_to_equatorial);
    out.right_ascension = equatorial.first * radians_to_hours;
    out.declination = equatorial.second;
    out.distance_km = place.distance_km;
    // The angle that the Earth's equatorial radius fills as seen from the Moon: at 385000 km about
    // 0.95 degree. The arc sine needs a distance no smaller than that radius.
    out.horizontal_parallax = std::asin(earth_equatorial_radius_km / place.distance_km);
    out.semi_diameter =
        std::asin(moon_radius_in_earth_radii * earth_equatorial_radius_km / place.distance_km);
    return out;
}

MoonPlace moon_apparent_place(double jd, double delta_t_seconds) {
    // Adding Delta T takes the UT date to the dynamical time the series runs on.
    const double t = (jd + delta_t_seconds / 86400.0 - 2451545.0) / 36525.0;
    // nutation_of_date counts from 1900, while the series and the obliquity count from 2000.
    const double t1900 = t + 1.0;
    const Nutation n = nutation_of_date(t1900);
    return moon_place_with(moon_ecliptic_place(t), n.in_longitude,
                           mean_obliquity(t) + n.in_obliquity);
}

MoonPlace moon_apparent_place(double jd) { return moon_apparent_place(jd, delta_t_seconds(jd)); }

}  // namespace korvalis
