#pragma once
// How old a minor planet's osculating elements are at the instant shown.
// Two-body motion from the elements drifts away from the true orbit as the
// planets perturb it: by arcminutes within a year or two of the osculation
// epoch, more later.
#include <string>

namespace korvalis {

inline constexpr double element_age_warning_years = 1.0;

// Years (of 365.25 days) from the date of the elements (osculation), a
// Julian Date, to the instant, a Julian Date; negative for elements dated
// after the instant.
double element_age_years(double elements_jd, double instant_jd);

// True when the age, either way, is more than a year.
bool elements_are_stale(double age_years);

// "[ Elements 0.4 years old ]", "[ Elements 26.9 years old: positions drift ]",
// "[ Elements 2.3 years ahead: positions drift ]"; at most 48 characters.
std::string element_age_text(double age_years);

}  // namespace korvalis
