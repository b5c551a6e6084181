#pragma once
// The periodic terms of the Moon's longitude, distance and latitude (the
// truncated ELP-2000/82 series), as data.
#include <array>

namespace korvalis {

// Multiples of the arguments D (mean elongation), M (the Sun's mean anomaly),
// M' (the Moon's mean anomaly) and F (argument of latitude).
struct MoonArgumentMultiples {
    int d;
    int m;
    int m_prime;
    int f;
};

struct MoonLongitudeDistanceTerm {
    MoonArgumentMultiples arguments;
    double longitude;  // sine amplitude, 1e-6 degree
    double distance;   // cosine amplitude, 1e-3 km
};

struct MoonLatitudeTerm {
    MoonArgumentMultiples arguments;
    double latitude;  // sine amplitude, 1e-6 degree
};

inline constexpr int moon_series_terms = 60;
extern const std::array<MoonLongitudeDistanceTerm, moon_series_terms> moon_longitude_distance_series;
extern const std::array<MoonLatitudeTerm, moon_series_terms> moon_latitude_series;

}  // namespace korvalis
