#pragma once
// The files of Debian's kstars-data the sky file is made from: the binary
// star lists (namedstars.dat, unnamedstars.dat, with the names of the first
// in starnames.dat) and the constellation lines (clines.dat). The binary
// files describe themselves: a text line, the byte-order mark "SK", a
// version, the fields (name, size, type, scale), then an index of
// (region, offset, count) and the fixed-size records.
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace korvalis {

struct KStarsStar {
    double ra_hours = 0;      // J2000.0
    double dec_degrees = 0;
    double pm_ra_mas = 0;     // milliarcseconds a year, along the great circle
    double pm_dec_mas = 0;
    std::int32_t hd = 0;      // Henry Draper number, 0 when none
    double magnitude = 0;
};

struct KStarsName {
    std::string designation;  // "alp Ori"
    std::string name;         // "Betelgeuse", or empty
};

struct KStarsReading {
    std::vector<KStarsStar> stars;
    std::string problem;      // empty when the file was read
};

// The star records of namedstars.dat or unnamedstars.dat, in file order.
KStarsReading read_kstars_stars(std::istream& in);

struct KStarsNames {
    std::vector<KStarsName> names;
    std::string problem;
};
// The names of starnames.dat, one for each record of namedstars.dat.
KStarsNames read_kstars_names(std::istream& in);

// The chains of the first (Western) sky culture of clines.dat, by HD number:
// "M hd" starts a chain, "D hd" (or "d hd") continues it.
std::vector<std::vector<std::int32_t>> read_constellation_chains(std::istream& in);

}  // namespace korvalis
