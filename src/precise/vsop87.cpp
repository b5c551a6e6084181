#include "precise/vsop87.h"

#include <cmath>

#include "precise/vsop87_series.h"

namespace korvalis {

namespace {

double sum_series(const vsop87::Series (&powers)[6], double tau) {
    double total = 0.0;
    for (int k = 5; k >= 0; --k) {
        double sum = 0.0;
        const vsop87::Series& s = powers[k];
        for (int i = 0; i < s.count; ++i) sum += s.terms[i].a * std::cos(s.terms[i].b + s.terms[i].c * tau);
        total = total * tau + sum;
    }
    return total;
}

}  // namespace

Vector3 vsop87_heliocentric(Vsop87Planet planet, double jd_tt) {
    const double tau = (jd_tt - 2451545.0) / 365250.0;
    const vsop87::PlanetSeries& series = vsop87::planet_series[static_cast<int>(planet)];
    const double l = sum_series(series.coordinate[0], tau);
    const double b = sum_series(series.coordinate[1], tau);
    const double r = sum_series(series.coordinate[2], tau);
    const double rcb = r * std::cos(b);
    return {rcb * std::cos(l), rcb * std::sin(l), r * std::sin(b)};
}

}  // namespace korvalis
