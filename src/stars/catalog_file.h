#pragma once
// A star catalog file opened for reading records by number. It is only ever
// opened read-only: a missing catalog is reported, never created, and no
// catalog file is ever deleted.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "stars/catalog_record.h"

namespace korvalis {

enum class CatalogOpenStatus {
    opened,
    missing,     // no such file (or a folder or device by that name): caution 10
    empty,       // a file of 0 bytes holds no star: caution 10
    unreadable,  // there, but it cannot be read (permission, I/O): see failure_category
};

class CatalogFile {
public:
    CatalogFile(std::ifstream stream, std::uint64_t length);

    std::uint64_t length() const { return length_; }
    // The count the searches report (the length over 46, halves to even).
    std::int64_t record_count() const { return catalog_record_count(length_); }
    // Record n (from 1), or nothing when n is outside the file or names a record
    // cut short by the end of the file or by a read error.
    std::optional<CatalogRecord> read_record(std::int64_t n);

private:
    bool load_block_holding(std::int64_t n);

    std::ifstream stream_;
    std::uint64_t length_;
    std::int64_t complete_records_;
    std::vector<std::byte> block_;
    std::int64_t block_first_ = 0;  // record number of the block's first record
    std::int64_t block_count_ = 0;  // records held in the block
};

struct CatalogOpening {
    CatalogOpenStatus status = CatalogOpenStatus::missing;
    std::optional<CatalogFile> file;  // set when status is opened
    int failure_category = 0;         // failure category when unreadable
};

CatalogOpening open_catalog(const std::filesystem::path& path);

}  // namespace korvalis
