#pragma once
// The bright stars and constellation lines of the pictures, read from the
// sky file (KORVALIS.SKY, made by tools/korvalis-sky from kstars-data). One
// record a line:
//   S <RA hours> <Dec degrees> <pm RA> <pm Dec> <magnitude> <name>
//     mean place J2000.0; proper motion in seconds of time and arcseconds a
//     Julian century, as the star table's; the name may hold spaces;
//   L <star> <star> ...
//     a constellation line through the stars named by their number (the
//     S records counted from 0), as one chain;
//   # a comment.
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace korvalis {

struct SkyStar {
    double ra_hours = 0;
    double dec_degrees = 0;
    double pm_ra = 0;   // seconds of time per Julian century
    double pm_dec = 0;  // arcseconds per Julian century
    double magnitude = 0;
    std::string name;
};

// A segment between two stars of the catalog.
struct SkyLine {
    int from = 0;
    int to = 0;
};

struct SkyCatalog {
    std::vector<SkyStar> stars;
    std::vector<SkyLine> lines;
};

struct SkyCatalogReading {
    std::optional<SkyCatalog> catalog;
    std::string problem;  // why there is none: "line 12: ...", empty when read
};

// A whole catalog, or the first line that is wrong (an unknown record, an
// unreadable number, a line through a star that is not there).
SkyCatalogReading read_sky_catalog(std::istream& in);

inline constexpr const char* sky_file_name = "KORVALIS.SKY";

}  // namespace korvalis
