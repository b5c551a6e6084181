#pragma once
// Reading a star list into catalog records as it goes, with a message for
// each line that cannot become one.
#include <functional>
#include <filesystem>
#include <istream>
#include <ostream>
#include <string>

#include "stars/catalog_record.h"

namespace korvalis {

enum class StarListKind { csv, kstars };

struct CatalogBuildReport {
    long records = 0;
    long bad_lines = 0;
};

// Hands each record to `take` as its line is read, so no more than a line is
// held; a line that cannot be a record is named (`source_name`:line: problem)
// on `messages` and counted.
CatalogBuildReport read_star_list(std::istream& in, const std::string& source_name, StarListKind kind,
                                  std::ostream& messages, const std::function<void(const CatalogRecord&)>& take);

// Whether a file name has the type KORVALIS accepts for catalogs: CC and a digit.
bool has_catalog_type(const std::filesystem::path& path);

}  // namespace korvalis
