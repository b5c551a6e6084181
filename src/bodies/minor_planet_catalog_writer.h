#pragma once
// Making a minor-planet catalog from elements in ordinary units.
#include <filesystem>
#include <string>
#include <vector>

#include "bodies/minor_planet_catalog.h"

namespace korvalis {

// A numbered minor planet as a catalog builder reads it.
struct MinorPlanetSource {
    long number = 0;
    std::string name;
    double mean_anomaly = 0.0;         // M0 at the catalog's date, degrees
    double perihelion_argument = 0.0;  // omega, degrees
    double node_longitude = 0.0;       // degrees
    double inclination = 0.0;          // degrees
    double eccentricity = 0.0;
    double semi_major_axis = 0.0;      // AU
    double magnitude = 0.0;            // stored as the blue magnitude B
};

struct MinorPlanetCatalogDescription {
    double elements_jd = 2451545.0;   // the one date of every record's elements
    float ecliptic_year = 2000.0f;    // J2000.0 above 1950, else Besselian
    std::string catalog_name = "KORVALIS.MPC";
    std::string source_name;
    std::string source_description;
    bool absolute_magnitudes = false;  // the magnitudes are H, not B
};

struct MinorPlanetCatalogBuild {
    MinorPlanetCatalogHeader header;
    std::vector<MinorPlanetRecord> records;  // one per number from first to last
    std::vector<std::string> problems;       // minor planets left out, and why
};

// The largest number a catalog can hold: its numbers are 16-bit.
inline constexpr long largest_catalog_number = 32767;

// Records from first to last number, in order; a number without data becomes
// the record "*". Entries that no record can hold (no number, a number past
// the 16-bit range, a repeated number, elements that are not an ellipse, a
// magnitude past +-327) are left out and named in `problems`. Texts are
// upper-cased and cut to their fields (16 characters for a name).
MinorPlanetCatalogBuild build_minor_planet_catalog(std::vector<MinorPlanetSource> sources,
                                                   const MinorPlanetCatalogDescription& description);

// Writes header and records beside the target under a temporary name and
// moves it into place, so a failed write never leaves half a catalog.
// Throws Failure when the file cannot be written.
void write_minor_planet_catalog(const std::filesystem::path& path, const MinorPlanetCatalogBuild& catalog);

}  // namespace korvalis
