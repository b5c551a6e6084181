#include "astro/moon_position.h"

#include <array>
#include <cmath>

#include "astro/angles.h"
#include "astro/ecliptic_equatorial.h"
#include "astro/moon_series.h"
#include "astro/nutation.h"
#include "astro/obliquity.h"
#include "astro/sun_of_date.h"
#include "timekeeping/delta_t.h"

namespace korvalis {

namespace {

double sin_degrees(double x) { return std::sin(x * degrees_to_radians); }

// Factor of the terms in M: the eccentricity of the Earth's orbit decreases.
double eccentricity_factor(const MoonArgumentMultiples& a, double e) {
    const int m = a.m < 0 ? -a.m : a.m;
    return m == 0 ? 1.0 : (m == 1 ? e : e * e);
}

// A point of the unit circle: the cosine and sine of an angle. The product
// adds the angles.
struct UnitTurn {
    double cosine;
    double sine;
    UnitTurn operator*(const UnitTurn& o) const {
        return {cosine * o.cosine - sine * o.sine, sine * o.cosine + cosine * o.sine};
    }
};

// cos k x and sin k x for k = -4 ... 4 of an angle x in degrees.
class ArgumentMultiples {
public:
    explicit ArgumentMultiples(double x_degrees) {
        const double x = x_degrees * degrees_to_radians;
        multiples_[0] = {1.0, 0.0};
        multiples_[1] = {std::cos(x), std::sin(x)};
        for (int k = 2; k <= max_multiple; ++k) multiples_[k] = multiples_[k - 1] * multiples_[1];
    }
    UnitTurn of(int k) const {
        const UnitTurn& u = multiples_[k < 0 ? -k : k];
        return k < 0 ? UnitTurn{u.cosine, -u.sine} : u;
    }

private:
    static constexpr int max_multiple = 4;
    std::array<UnitTurn, max_multiple + 1> multiples_{};
};

}  // namespace

MoonEclipticPlace moon_ecliptic_place(double t, MoonSeriesSum sum) {
    const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
    // Mean longitude, mean elongation, the Sun's and the Moon's mean
    // anomalies and argument of latitude, degrees.
    const double lp = normalize_degrees(218.3164477 + 481267.88123421 * t - 0.0015786 * t2 +
                                        t3 / 538841.0 - t4 / 65194000.0);
    const double d = normalize_degrees(297.8501921 + 445267.1114034 * t - 0.0018819 * t2 +
                                       t3 / 545868.0 - t4 / 113065000.0);
    const double m = normalize_degrees(357.5291092 + 35999.0502909 * t - 0.0001536 * t2 +
                                       t3 / 24490000.0);
    const double mp = normalize_degrees(134.9633964 + 477198.8675055 * t + 0.0087414 * t2 +
                                        t3 / 69699.0 - t4 / 14712000.0);
    const double f = normalize_degrees(93.2720950 + 483202.0175233 * t - 0.0036539 * t2 -
                                       t3 / 3526000.0 + t4 / 863310000.0);
    // Venus, Jupiter and the flattening of the Earth.
    const double a1 = normalize_degrees(119.75 + 131.849 * t);
    const double a2 = normalize_degrees(53.09 + 479264.290 * t);
    const double a3 = normalize_degrees(313.45 + 481266.484 * t);
    const double e = 1.0 - 0.002516 * t - 0.0000074 * t2;

    double sum_l = 0, sum_r = 0, sum_b = 0;
    if (sum == MoonSeriesSum::term_by_term) {
        auto argument = [&](const MoonArgumentMultiples& k) {
            return (k.d * d + k.m * m + k.m_prime * mp + k.f * f) * degrees_to_radians;
        };
        for (const MoonLongitudeDistanceTerm& term : moon_longitude_distance_series) {
            const double x = argument(term.arguments);
            const double factor = eccentricity_factor(term.arguments, e);
            sum_l += term.longitude * factor * std::sin(x);
            sum_r += term.distance * factor * std::cos(x);
        }
        for (const MoonLatitudeTerm& term : moon_latitude_series) {
            sum_b += term.latitude * eccentricity_factor(term.arguments, e) *
                     std::sin(argument(term.arguments));
        }
    } else {
        // The sines and cosines of the multiples k x of each argument
        // (|k| <= 4) by angle addition from one sine and cosine of x: the 120
        // terms then need no trigonometric call of their own.
        const ArgumentMultiples md(d), mm(m), mmp(mp), mf(f);
        auto sine_cosine = [&](const MoonArgumentMultiples& k) {
            return mf.of(k.f) * mmp.of(k.m_prime) * mm.of(k.m) * md.of(k.d);
        };
        for (const MoonLongitudeDistanceTerm& term : moon_longitude_distance_series) {
            const UnitTurn x = sine_cosine(term.arguments);
            const double factor = eccentricity_factor(term.arguments, e);
            sum_l += term.longitude * factor * x.sine;
            sum_r += term.distance * factor * x.cosine;
        }
        for (const MoonLatitudeTerm& term : moon_latitude_series) {
            sum_b += term.latitude * eccentricity_factor(term.arguments, e) *
                     sine_cosine(term.arguments).sine;
        }
    }
    sum_l += 3958 * sin_degrees(a1) + 1962 * sin_degrees(lp - f) + 318 * sin_degrees(a2);
    sum_b += -2235 * sin_degrees(lp) + 382 * sin_degrees(a3) + 175 * sin_degrees(a1 - f) +
             175 * sin_degrees(a1 + f) + 127 * sin_degrees(lp - mp) - 115 * sin_degrees(lp + mp);
    return {normalize_degrees(lp + sum_l / 1e6), sum_b / 1e6, 385000.56 + sum_r / 1000.0};
}

MoonPlace moon_place_with(const MoonEclipticPlace& place, double nutation_in_longitude,
                          double true_obliquity) {
    MoonPlace out;
    out.ecliptic_longitude =
        normalize_radians((place.longitude + nutation_in_longitude) * degrees_to_radians);
    out.ecliptic_latitude = place.latitude * degrees_to_radians;
    const SpherePair equatorial = ecliptic_equatorial_transform(
        out.ecliptic_longitude, out.ecliptic_latitude, true_obliquity * degrees_to_radians,
        EclipticSense::ecliptic_to_equatorial);
    out.right_ascension = equatorial.first * radians_to_hours;
    out.declination = equatorial.second;
    out.distance_km = place.distance_km;
    out.horizontal_parallax = std::asin(earth_equatorial_radius_km / place.distance_km);
    out.semi_diameter =
        std::asin(moon_radius_in_earth_radii * earth_equatorial_radius_km / place.distance_km);
    return out;
}

MoonPlace moon_apparent_place(double jd, double delta_t_seconds) {
    const double t = (jd + delta_t_seconds / 86400.0 - 2451545.0) / 36525.0;
    const double t1900 = t + 1.0;
    const Nutation n = nutation(sun_of_date(t1900), t1900);
    return moon_place_with(moon_ecliptic_place(t), n.in_longitude,
                           mean_obliquity(t) + n.in_obliquity);
}

MoonPlace moon_apparent_place(double jd) { return moon_apparent_place(jd, delta_t_seconds(jd)); }

}  // namespace korvalis
