/*
 * Converts between Julian Dates and epoch years along two straight lines, one with the tropical
 * year as its slope and one with the Julian year.
 */
#include "astro/epochs.h"

namespace korvalis {

namespace {
constexpr double tropical_year_days = 365.242198781;
constexpr double julian_year_days = 365.25;
constexpr double jd_of_b1900 = 2415020.31352;
// jd_of_b1900 - 1900 * tropical_year_days: the Besselian line through year 0.
constexpr double jd_of_besselian_year_zero = 1721060.1358360997;
// 2451545.0 - 2000 * 365.25 = 1721045.0, so epoch 2000 converts back to JD 2451545.0.
constexpr double jd_of_julian_year_zero = 1721045.0;
}  // namespace

double besselian_epoch_from_jd(double jd) {
    return 1900.0 + (jd - jd_of_b1900) / tropical_year_days;
}

double jd_from_besselian_epoch(double besselian_epoch) {
    return besselian_epoch * tropical_year_days + jd_of_besselian_year_zero;
}

double julian_epoch_from_jd(double jd) { return 2000.0 + (jd - 2451545.0) / julian_year_days; }

double jd_from_julian_epoch(double julian_epoch) {
    return julian_epoch * julian_year_days + jd_of_julian_year_zero;
}

bool is_besselian_kind(std::string_view kind_text) {
    // The match is exact, so a lower-case "b" counts as Julian.
    return kind_text == "B";
}

}  // namespace korvalis
