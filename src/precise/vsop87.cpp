/*
 * Sums the VSOP87 series for a planet's longitude, latitude and radius and turns them into
 * rectangular heliocentric coordinates. Each coordinate is a polynomial in time whose six
 * coefficients are themselves sums of cosines, so the work is an inner sum over terms and an outer
 * Horner step. One entry point gives the position alone; the other differentiates the same series
 * to give the velocity as well.
 */
#include "precise/vsop87.h"

#include <cmath>

#include "precise/vsop87_series.h"

namespace korvalis {

namespace {

// The series' time runs in Julian millennia from J2000.0, so rates are divided by this to become
// per day.
constexpr double days_per_millennium = 365250.0;
constexpr double quarter_turn = 1.57079632679489661923;

// Built twice, for processors with AVX2 (four cosines at a time) and for
// any other; the loader picks one.
#define KORVALIS_SERIES_CLONES __attribute__((target_clones("avx2", "default")))

// The coordinate and its rate (per millennium) in one pass over the terms.
struct ValueAndRate {
    double value = 0, rate = 0;
};

// Runs from the highest power down, as Horner's scheme needs; a power with no terms just adds
// zero.
KORVALIS_SERIES_CLONES ValueAndRate sum_series_with_rate(const vsop87::Series (&powers)[6], double tau) {
    ValueAndRate total;
    for (int k = 5; k >= 0; --k) {
        double sum = 0.0, rate = 0.0;
        const vsop87::Series& s = powers[k];
#pragma omp simd reduction(+ : sum, rate)
        for (int i = 0; i < s.count; ++i) {
            const vsop87::Term& t = s.terms[i];
            const double argument = t.b + t.c * tau;
            sum += t.a * std::cos(argument);
            // -sin x as cos(x + pi/2): two vector cosines rather than one
            // scalar sincos.
            rate += t.a * t.c * std::cos(argument + quarter_turn);
        }
        // d/dtau of (total * tau + sum), Horner's way.
        total.rate = total.rate * tau + total.value + rate;
        // Must come after the rate, which needs the total of the higher powers alone. For s1 * tau
        // + s0 with constant sums, the rate becomes s1 only in this order.
        total.value = total.value * tau + sum;
    }
    return total;
}

Vector3 rectangular(double l, double b, double r) {
    const double rcb = r * std::cos(b);
    return {rcb * std::cos(l), rcb * std::sin(l), r * std::sin(b)};
}

}  // namespace

namespace vsop87 {

// The value alone, at one cosine a term instead of two.
KORVALIS_SERIES_CLONES double sum_series(const Series (&powers)[6], double tau) {
    double total = 0.0;
    for (int k = 5; k >= 0; --k) {
        double sum = 0.0;
        const Series& s = powers[k];
#pragma omp simd reduction(+ : sum)
        for (int i = 0; i < s.count; ++i) sum += s.terms[i].a * std::cos(s.terms[i].b + s.terms[i].c * tau);
        total = total * tau + sum;
    }
    return total;
}

}  // namespace vsop87

Vector3 vsop87_heliocentric(Vsop87Planet planet, double jd_tt) {
    const double tau = (jd_tt - 2451545.0) / days_per_millennium;
    // The table is indexed by the enum's value, so their orders must agree; coordinates 0, 1 and 2
    // are longitude, latitude and radius.
    const vsop87::PlanetSeries& series = vsop87::planet_series[static_cast<int>(planet)];
    return rectangular(vsop87::sum_series(series.coordinate[0], tau), vsop87::sum_series(series.coordinate[1], tau),
                       vsop87::sum_series(series.coordinate[2], tau));
}

void vsop87_heliocentric_state(Vsop87Planet planet, double jd_tt, Vector3& position, Vector3& velocity) {
    const double tau = (jd_tt - 2451545.0) / days_per_millennium;
    const vsop87::PlanetSeries& series = vsop87::planet_series[static_cast<int>(planet)];
    const ValueAndRate l = sum_series_with_rate(series.coordinate[0], tau);
    const ValueAndRate b = sum_series_with_rate(series.coordinate[1], tau);
    const ValueAndRate r = sum_series_with_rate(series.coordinate[2], tau);
    position = rectangular(l.value, b.value, r.value);
    const double cl = std::cos(l.value), sl = std::sin(l.value), cb = std::cos(b.value), sb = std::sin(b.value);
    const double dl = l.rate / days_per_millennium, db = b.rate / days_per_millennium;
    const double dr = r.rate / days_per_millennium;
    // The product rule applied to rectangular's formulas: one term each for the change of radius,
    // latitude and longitude. z does not depend on longitude and so has two.
    velocity.x = dr * cb * cl - r.value * sb * db * cl - r.value * cb * sl * dl;
    velocity.y = dr * cb * sl - r.value * sb * db * sl + r.value * cb * cl * dl;
    velocity.z = dr * sb + r.value * cb * db;
}

}  // namespace korvalis
