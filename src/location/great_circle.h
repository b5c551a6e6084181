#pragma once
// Distances on the Earth taken as a sphere of the mean radius, close enough
// for a choice between neighbouring towns.
namespace korvalis {

inline constexpr double earth_mean_radius_km = 6371.0;
// Kilometres in a degree of a great circle.
inline constexpr double km_per_degree = earth_mean_radius_km * 3.14159265358979323846 / 180.0;

// Great-circle distance in km between two points given in degrees (east
// and north positive), by the haversine formula, which stays exact for
// short distances.
double great_circle_km(double longitude1, double latitude1, double longitude2, double latitude2);

}  // namespace korvalis
