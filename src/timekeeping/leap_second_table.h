#pragma once
// TAI - UTC from 1972 on: the leap seconds and the date until which the list
// that announced them is known to be complete. The built-in table is the
// fallback; tzdata's leap-seconds.list (the IERS Bulletin C data in the NTP
// layout) brings leap seconds announced since, with its "#@" expiry date.
#include <optional>
#include <string_view>
#include <vector>

#include "timekeeping/delta_t_tables.h"

namespace korvalis {

struct LeapSecondTable {
    // TAI - UTC from the first day of each month named, in date order.
    std::vector<LeapSecondStep> steps;
    // Julian Date (UTC, 0h) from which the list no longer vouches for the
    // value: later leap seconds may have been announced since.
    double expires_jd = 0.0;
    bool operator==(const LeapSecondTable&) const = default;
};

// The leap seconds known when this program was built, 1972 to 2017, with
// the expiry of the IERS bulletin they come from (2026 June 28).
const LeapSecondTable& built_in_leap_second_table();

// True when the list's "#h" line holds the SHA-1 of its data (the "#$" and
// "#@" values and the data lines), as tzdata writes it; false without one.
bool leap_seconds_list_hash_holds(std::string_view text);

// The table in the text of a leap-seconds.list (its hash aside); nothing when
// the text is not a sound list: a line that is neither a comment nor "NTP-seconds TAI-UTC",
// a date that is not the first of a month, dates out of order, a step other
// than one second, a start other than 10 s on 1972 January 1, disagreement
// with the built-in table, or no "#@" expiry line.
std::optional<LeapSecondTable> parse_leap_seconds_list(std::string_view text);

// The table to use: the system's list when its hash holds, it reads soundly
// and it reaches as far as the built-in one, else the built-in table.
LeapSecondTable choose_leap_second_table(const std::optional<std::string_view>& system_list_text);

// TAI - UTC in whole seconds for a month of a year from the table; before
// 1992 the half-yearly A.1 and TAI table, before 1958 0. Past the table's
// last step its value holds.
int tai_minus_utc_seconds(const LeapSecondTable& table, int year, int month);

// True from the table's expiry on, when TAI - UTC is a prediction.
bool tai_minus_utc_is_predicted(const LeapSecondTable& table, double jd);

}  // namespace korvalis
