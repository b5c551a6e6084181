#pragma once
// One record of an external star catalog (.CCn file): 46 bytes, no header,
// little-endian integers and IEEE single-precision reals.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace korvalis {

inline constexpr std::size_t catalog_record_size = 46;
inline constexpr std::size_t catalog_text_size = 8;

using CatalogText = std::array<char, catalog_text_size>;  // blank-padded

struct CatalogRecord {
    CatalogText designation{};     // "ALP  ORI", "58   ORI", "M 31"
    CatalogText name{};            // proper name
    CatalogText catalog_number{};  // "+38 3238" for a zone number
    std::int32_t ra_ms = 0;        // right ascension, milliseconds of time
    std::int32_t dec_cas = 0;      // declination, hundredths of an arcsecond
    float pm_ra = 0.0f;            // seconds of time per Julian century
    float pm_dec = 0.0f;           // arcseconds per Julian century
    std::int16_t mag_x100 = 0;     // magnitude x 100
};

using CatalogBytes = std::array<std::byte, catalog_record_size>;

// The record from its 46 bytes. Control bytes in a text (a writer that padded
// with NULs) read as blanks, so they never reach the screen.
CatalogRecord decode_catalog_record(std::span<const std::byte, catalog_record_size> bytes);

// The 46 bytes of a record; the reserved bytes 40-43 are zero.
CatalogBytes encode_catalog_record(const CatalogRecord& record);

// Whether the record can become a target: a right ascension in [0, 24 h), a
// declination within the poles and finite proper motions of a size a real
// star can have. Records that fail are skipped by every search.
bool is_usable_catalog_record(const CatalogRecord& record);

// Number of records a catalog of this length holds: the length over 46,
// rounded to the nearest integer with halves to even (the count the searches
// report; a part record at the end is counted but never read as a star).
std::int64_t catalog_record_count(std::uint64_t file_length);

double catalog_ra_hours(const CatalogRecord& record);
double catalog_dec_degrees(const CatalogRecord& record);
float catalog_magnitude(const CatalogRecord& record);

// A text field as it is stored, and with its trailing blanks removed.
std::string_view stored_text(const CatalogText& text);
std::string_view trimmed_text(const CatalogText& text);

// A text padded with blanks (or cut) to a field.
CatalogText catalog_text(std::string_view text);

}  // namespace korvalis
