#pragma once
// The fixed labels of the two precision time pages; the solar data display
// prints the values beside them.
#include <string>

#include "console/screen.h"

namespace korvalis {

// Page 1 (UTC, UT, atomic and dynamical time, Greenwich times) or page 2
// (local times, the equation of time, Delta T and Delta AT). The labels that
// change with the era follow the UT year.
void draw_precision_time_labels(Screen& screen, int page, int ut_year, const std::string& local_zone_abbreviation,
                                int daylight_flag);

}  // namespace korvalis
