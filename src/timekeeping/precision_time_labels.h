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

// How far the data behind page 2's Delta T and Delta AT reach.
struct DataAge {
    bool delta_t_extrapolated = false;
    bool tai_minus_utc_predicted = false;
    bool atomic_time_shown = true;      // from 1958 on
    double leap_list_expires_jd = 0.0;  // Julian Date of the list's expiry
};

// Page 2's marks: a "~" after each value that is an extrapolation or a
// prediction, and a line under the values that says why. Drawn on every
// pass, so a date stepped back into the measured years clears them.
void draw_data_age_marks(Screen& screen, const DataAge& age);

}  // namespace korvalis
