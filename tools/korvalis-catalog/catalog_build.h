#pragma once
// Reading a whole star list into catalog records, with a message for each
// line that cannot become one.
#include <filesystem>
#include <ostream>
#include <vector>

#include "stars/catalog_record.h"

namespace korvalis {

enum class StarListKind { csv, kstars };

struct CatalogBuildReport {
    bool readable = false;
    std::vector<CatalogRecord> records;
    long bad_lines = 0;
};

CatalogBuildReport read_star_list(const std::filesystem::path& source, StarListKind kind, std::ostream& messages);

// Whether a file name has the type KORVALIS accepts for catalogs: CC and a digit.
bool has_catalog_type(const std::filesystem::path& path);

}  // namespace korvalis
