#pragma once
// Coordinates in the compact ISO 6709 form of the time-zone tables:
// +DDMM+DDDMM or +DDMMSS+DDDMMSS, latitude first.
#include <optional>
#include <string_view>

namespace korvalis {

struct GeographicPoint {
    double latitude = 0;   // degrees, north positive
    double longitude = 0;  // degrees, east positive
};

std::optional<GeographicPoint> point_of_iso6709(std::string_view text);

}  // namespace korvalis
