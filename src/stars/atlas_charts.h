#pragma once
// The chart numbers of a position in the two star atlases the target display
// names: the 26-chart atlas (SA) and the 473-chart two-volume atlas (U).
#include <string_view>

namespace korvalis {

struct AtlasCharts {
    int sa_chart = 0;              // 1-26
    int u_chart = 0;               // 1-473
    std::string_view u_volume;     // "I-", "II-" or "I/II-" (the equatorial charts are in both volumes)
};

// Charts for a mean position (declination in degrees, right ascension in
// hours). The zone constants are the single-precision values the atlases'
// index was computed with, so positions on a chart edge fall the same way.
// A right ascension outside [0, 24) is reduced into it and a declination
// beyond the poles is held at the pole; a NaN position has no chart (zeros).
AtlasCharts atlas_chart_numbers(double dec_degrees, double ra_hours);

}  // namespace korvalis
