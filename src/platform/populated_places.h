#pragma once
// The towns of the world with their tz zones: the GeoNames cities of 15 000
// people or more that Debian's libgeonames carries (names, state or
// province, country code, population, coordinates, zone name).
#include <string>
#include <vector>

namespace korvalis {

struct PopulatedPlace {
    std::string name;     // UTF-8, "Zurich"
    std::string state;    // UTF-8, "Zurich"; may be empty
    std::string country;  // ISO 3166 code, "CH"
    std::string zone;     // tz name, "Europe/Zurich"
    double longitude = 0; // degrees, east positive
    double latitude = 0;  // degrees, north positive
    long population = 0;
};

// Every city libgeonames knows, in its own order; read once by the caller.
std::vector<PopulatedPlace> read_geonames_places();

}  // namespace korvalis
