#pragma once
// Reading the element lists minor-planet catalogs are built from.
#include <optional>
#include <string>
#include <string_view>

#include "bodies/minor_planet_catalog_writer.h"

namespace korvalis {

struct MinorPlanetLine {
    std::optional<MinorPlanetSource> minor_planet;  // nothing for a comment, blank or bad line
    std::string problem;                            // set for a bad line
};

// One line of a plain CSV list: number, name, M0, omega, Omega, i (degrees),
// e, a (AU), magnitude. Blank lines and lines beginning with "#" are not
// minor planets.
MinorPlanetLine minor_planet_from_csv_line(std::string_view line);

// Number and name of a small body as the JPL list writes it:
// "     1 Ceres (A801 AA)" is 1 and "Ceres"; "   433 Eros (A898 PA)" is 433
// and "Eros". Nothing for an unnumbered body ("(2022 OH10)").
struct NumberedName {
    long number = 0;
    std::string name;
};
std::optional<NumberedName> numbered_name_of(std::string_view full_name);

// The mean anomaly (degrees, in [0, 360)) of an orbit carried from the
// Julian Date of its elements to another along its mean motion, so that
// every record of a catalog can share one date.
double mean_anomaly_at(double mean_anomaly, double semi_major_axis, double from_jd, double to_jd);

}  // namespace korvalis
