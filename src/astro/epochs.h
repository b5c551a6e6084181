#pragma once
#include <string_view>

// Besselian and Julian epochs (years) and the Julian Dates they stand for.
namespace korvalis {

double besselian_epoch_from_jd(double jd);  // B1900.0 = JD 2415020.31352
double jd_from_besselian_epoch(double besselian_epoch);
double julian_epoch_from_jd(double jd);     // J2000.0 = JD 2451545.0
double jd_from_julian_epoch(double julian_epoch);

// An epoch's kind travels as one letter: "B" is Besselian, any other text Julian.
bool is_besselian_kind(std::string_view kind_text);

}  // namespace korvalis
