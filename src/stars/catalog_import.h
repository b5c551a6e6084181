#pragma once
// Reading star lists that catalog files are built from: a plain CSV list and
// the Hipparcos-Tycho list of the KStars data package.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stars/catalog_writer.h"

namespace korvalis {

struct StarLine {
    std::optional<CatalogStar> star;  // nothing for a comment or blank line, or a bad line
    std::string problem;              // set for a bad line
};

// The fields of one CSV line; a field in double quotes may hold commas, and
// "" inside it is one quote.
std::vector<std::string> csv_fields(std::string_view line);

// One line of the CSV list: designation, name, catalog number, RA (decimal
// hours), Dec (decimal degrees), proper motion in RA (s/cy), in Dec ("/cy),
// magnitude. Empty motions count as 0. Blank lines and lines that begin with
// "#" are not stars.
StarLine star_from_csv_line(std::string_view line);

// One line of the KStars stars.dat list: sexagesimal J2000.0 place in fixed
// columns, proper motions in milliarcseconds a year (the one in right
// ascension already multiplied by cos Dec), magnitude, and after the first
// comma the genitive name ("alp Ori") and the proper name.
StarLine star_from_kstars_line(std::string_view line);

}  // namespace korvalis
