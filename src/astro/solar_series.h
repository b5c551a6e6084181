#pragma once
// The 50-term series of the Sun's longitude and distance, as data.
#include <array>

namespace korvalis {

struct SolarSeriesTerm {
    double longitude;  // amplitude, 1e-7 radian
    double distance;   // amplitude, 1e-7 astronomical unit
    double phase;      // radians
    double frequency;  // radians per 10000 Julian years
};

inline constexpr int solar_series_terms = 50;
extern const std::array<SolarSeriesTerm, solar_series_terms> solar_series;

}  // namespace korvalis
