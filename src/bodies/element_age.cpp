/*
 * Measures the age of a set of elements in Julian years and words it for display, with a warning
 * once the age passes the limit in either direction.
 */
#include "bodies/element_age.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace korvalis {

namespace {
constexpr double days_per_julian_year = 365.25;
constexpr double longest_age_shown = 99999.9;  // keeps the text inside the frame
}  // namespace

double element_age_years(double elements_jd, double instant_jd) {
    return (instant_jd - elements_jd) / days_per_julian_year;
}

bool elements_are_stale(double age_years) { return std::fabs(age_years) > element_age_warning_years; }

std::string element_age_text(double age_years) {
    char years[16];
    std::snprintf(years, sizeof years, "%.1f", std::min(std::fabs(age_years), longest_age_shown));
    // The sign is judged after rounding, so -0.04 prints as "0.0 years old" and not as "ahead".
    const bool ahead = age_years < 0 && std::string(years) != "0.0";
    return std::string("[ Elements ") + years + (ahead ? " years ahead" : " years old") +
           (elements_are_stale(age_years) ? ": positions drift ]" : " ]");
}

}  // namespace korvalis
