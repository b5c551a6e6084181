#pragma once
// Making catalog records from star data and writing a catalog file.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "stars/catalog_record.h"

namespace korvalis {

// A star as a catalog builder reads it, in ordinary units.
struct CatalogStar {
    std::string designation;     // "alp Ori", "ALP ORI", "58 Ori", "M31"
    std::string name;
    std::string catalog_number;  // "+38 3238"
    double ra_hours = 0;         // J2000.0
    double dec_degrees = 0;
    double pm_ra = 0;            // seconds of time per Julian century
    double pm_dec = 0;           // arcseconds per Julian century
    double magnitude = 0;
};

// A designation in the stored form: the first part left-justified and the
// constellation in the last three of eight characters ("alp Ori" -> "ALP  ORI",
// "alp1Cen" -> "ALP1 CEN", "51  And" -> "51   AND"), or a Messier number as "M 31".
std::string catalog_designation(std::string_view text);

struct CatalogRecordBuild {
    std::optional<CatalogRecord> record;
    std::string problem;  // why there is no record
};

// The record of a star, texts in upper case and cut to eight characters; a
// star whose values no record can hold (a place off the sky, a magnitude past
// +-327, a NaN) gets a problem instead.
CatalogRecordBuild catalog_record_from(const CatalogStar& star);

// A catalog file written a record at a time, in blocks, so that memory stays
// the same however many records pass through. The records go to a new file
// beside the target (never through a link or into a file planted there) and
// only commit() moves it into place: a writer dropped before, or a failed
// write, leaves no half catalog and the target as it was. Throws Failure when
// the file cannot be made or written.
class CatalogFileWriter {
public:
    explicit CatalogFileWriter(const std::filesystem::path& path);
    ~CatalogFileWriter();
    CatalogFileWriter(const CatalogFileWriter&) = delete;
    CatalogFileWriter& operator=(const CatalogFileWriter&) = delete;

    void add(const CatalogRecord& record);
    std::int64_t records() const { return records_; }
    // Writes what is left, flushes the file to the disk and renames it over
    // the target (over the file a link there names).
    void commit();

private:
    void write_out();

    std::string target_;
    std::string temporary_;
    int descriptor_ = -1;
    std::string block_;
    std::int64_t records_ = 0;
};

// Writes the records as a catalog file through a CatalogFileWriter.
void write_catalog(const std::filesystem::path& path, std::span<const CatalogRecord> records);

}  // namespace korvalis
