#pragma once
// The minor-planet catalog file: a header record and one 64-byte record per
// numbered minor planet, little-endian, texts packed. It is only ever opened
// for reading: a missing catalog is reported, never created, never deleted.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <string>

namespace korvalis {

inline constexpr std::size_t minor_planet_record_size = 64;
inline constexpr std::int16_t minor_planet_catalog_marker = 201;

using MinorPlanetBytes = std::array<std::byte, minor_planet_record_size>;

struct MinorPlanetCatalogHeader {
    std::int16_t marker = minor_planet_catalog_marker;
    std::int16_t total = 0;           // minor planets in the file
    std::int16_t first = 0;           // number of the first
    std::int32_t date_value = 0;      // Julian Date at 0h of the elements' date, minus 0.5
    float ecliptic_year = 2000.0f;    // Julian above 1950, else Besselian
    std::string catalog_name;         // 12 characters
    std::string source_name;          // 12 characters
    std::string source_description;   // 40 characters
    // The magnitudes are absolute magnitudes H (a catalog built from the JPL
    // list), not blue magnitudes B. Kept in the header's unused bytes, which
    // a catalog without it has as zeros.
    bool absolute_magnitudes = false;
};

struct MinorPlanetRecord {
    std::string name;                 // 16 characters as stored (trailing blanks kept)
    std::int16_t blue_magnitude_x100 = 0;
    double mean_anomaly = 0.0;        // M0 at the elements' date, degrees
    double perihelion_argument = 0.0; // omega, degrees
    double node_longitude = 0.0;      // Omega, degrees
    double inclination = 0.0;         // degrees
    double eccentricity = 0.0;
    double semi_major_axis = 0.0;     // AU
};

MinorPlanetCatalogHeader decode_catalog_header(std::span<const std::byte, minor_planet_record_size> bytes);
MinorPlanetBytes encode_catalog_header(const MinorPlanetCatalogHeader& header);
MinorPlanetRecord decode_minor_planet_record(std::span<const std::byte, minor_planet_record_size> bytes);
MinorPlanetBytes encode_minor_planet_record(const MinorPlanetRecord& record);

// The name without its trailing blanks; "*" marks a number whose data are missing.
std::string trimmed_name(const MinorPlanetRecord& record);
bool is_missing_record(const MinorPlanetRecord& record);
// Whether the elements describe an ellipse the program can follow: all
// finite, 0 <= e < 1, a > 0.
bool has_usable_elements(const MinorPlanetRecord& record);

// t0, the Julian Date of the elements (the stored value + 0.5).
double elements_jd_of(const MinorPlanetCatalogHeader& header);
// The Julian Date of the ecliptic epoch, Julian above 1950, else Besselian.
double ecliptic_epoch_jd_of(const MinorPlanetCatalogHeader& header);
bool is_julian_ecliptic(const MinorPlanetCatalogHeader& header);
// Number of the last minor planet, first + total - 1.
std::int32_t last_number(const MinorPlanetCatalogHeader& header);
// The record holding minor planet n: n + 2 - first.
std::int64_t record_of_number(const MinorPlanetCatalogHeader& header, std::int32_t number);

enum class MinorPlanetCatalogStatus {
    opened,
    missing,      // no such file, or not a plain file: caution 32
    empty,        // 0 bytes: caution 32
    corrupt,      // wrong marker, a header that does not fit the file: caution 33
    unreadable,   // there, but it cannot be read: caution 33 too
};

class MinorPlanetCatalog {
public:
    MinorPlanetCatalog(std::ifstream stream, std::uint64_t length, MinorPlanetCatalogHeader header);

    const MinorPlanetCatalogHeader& header() const { return header_; }
    // Record n from 1 (the header is record 1), or nothing past the end of the
    // file or on a read error.
    std::optional<MinorPlanetRecord> read_record(std::int64_t n);

private:
    std::ifstream stream_;
    std::uint64_t length_;
    MinorPlanetCatalogHeader header_;
};

struct MinorPlanetCatalogOpening {
    MinorPlanetCatalogStatus status = MinorPlanetCatalogStatus::missing;
    std::optional<MinorPlanetCatalog> catalog;  // set when opened
};

// Opens the catalog read-only and checks its header: the marker, a positive
// first number and a positive total whose records the file holds in full.
MinorPlanetCatalogOpening open_minor_planet_catalog(const std::filesystem::path& path);

}  // namespace korvalis
