#include "stars/atlas_charts.h"

#include <algorithm>
#include <cmath>

namespace korvalis {

namespace {

// Single-precision constants, widened exactly.
constexpr double third_offset = static_cast<double>(0.833333f);     // 0.8333330154418945
constexpr double chart_width_39 = static_cast<double>(0.8f);
constexpr double chart_width_61 = static_cast<double>(1.2f);
constexpr double half_chart_72 = static_cast<double>(0.4166667f);   // 0.4166666567325592

int floor_int(double x) { return static_cast<int>(std::floor(x)); }

int sa_chart(double dec, double ra) {
    const double band = std::fabs(dec);
    if (band < 18.5) {
        const int chart = floor_int(ra / 3.0 + third_offset) + 9;
        return chart == 9 ? 17 : chart;
    }
    if (band < 52.0) return floor_int(ra / 4.0) + 4 + (dec < 0.0 ? 14 : 0);
    return floor_int(ra / 8.0) + 1 + (dec < 0.0 ? 23 : 0);
}

// One declination zone of the 473-chart atlas: the northern chart at right
// ascension a is floor(a * multiplier / divisor + rounding) + first_chart (one
// of multiplier and divisor is 1, so the product or quotient is exact); the
// value wrap_chart, one past the zone, is the zone's first chart again.
struct UZone {
    double upper_band;  // the zone holds |dec| below this
    double multiplier;
    double divisor;
    double rounding;
    int first_chart;
    int wrap_chart;
    int southern_offset;
};

constexpr UZone u_zones[] = {
    {5.5, 1.875, 1.0, 0.5, 215, 260, 0},
    {17.0, 1.875, 1.0, 0.5, 170, 215, 90},
    {28.0, 1.875, 1.0, 0.5, 125, 170, 180},
    {39.0, 1.5, 1.0, 0.5, 89, 125, 261},
    {50.0, 1.0, chart_width_39, 0.5, 59, 89, 327},
    {61.0, 1.0, 1.0, 0.5, 35, 59, 381},
    {72.5, 1.0, chart_width_61, 0.5, 15, 35, 425},
    {84.5, 1.0, 2.0, half_chart_72, 3, 15, 457},
};

}  // namespace

AtlasCharts atlas_chart_numbers(double dec_degrees, double ra_hours) {
    if (!std::isfinite(dec_degrees) || !std::isfinite(ra_hours)) return {};
    double ra = std::fmod(ra_hours, 24.0);
    if (ra < 0.0) ra += 24.0;
    if (ra >= 24.0) ra = 0.0;  // a tiny negative plus 24 can round to 24
    const double dec = std::clamp(dec_degrees, -90.0, 90.0);
    const double band = std::fabs(dec);
    const bool south = dec < 0.0;

    AtlasCharts charts;
    charts.sa_chart = sa_chart(dec, ra);
    charts.u_volume = south ? "II-" : "I-";

    for (const UZone& z : u_zones) {
        if (band >= z.upper_band) continue;
        int n = floor_int(ra * z.multiplier / z.divisor + z.rounding) + z.first_chart;
        if (n == z.wrap_chart) n = z.first_chart;
        if (&z == &u_zones[0]) {
            charts.u_volume = "I/II-";
            charts.u_chart = n;
        } else {
            charts.u_chart = south ? n + z.southern_offset : n;
        }
        return charts;
    }
    const int polar = floor_int(ra / 12.0) + 1;
    charts.u_chart = south ? 474 - polar : polar;
    return charts;
}

}  // namespace korvalis
