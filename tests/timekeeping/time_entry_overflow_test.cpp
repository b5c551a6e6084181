// Typed times whose numbers do not fit a double (found by the fuzz target of
// the typed entries): they read as nothing typed, never as an infinite or
// undefined number of hours.
#include <gtest/gtest.h>

#include "timekeeping/time_entry.h"

namespace korvalis {
namespace {

TEST(TimeEntryOverflow, NumbersTooLargeForADoubleReadAsNothingTyped) {
    // D is an exponent as well as E; "-1E400:1E400" once gave minus infinity
    // plus infinity hours, not a number at all.
    for (const char* typed : {"1E400", "1E400U", "-2D555", "12:1E400", "12:30:1D999T", "-1E400:1E400"}) {
        EXPECT_EQ(parse_time_entry(typed), TimeEntry{}) << typed;
    }
}

TEST(TimeEntryOverflow, LargeNumbersThatFitAreStillTimes) {
    const TimeEntry entry = parse_time_entry("1E300U");
    EXPECT_EQ(entry.kind, time_ut);
    EXPECT_EQ(entry.hours, 1e300);
}

}  // namespace
}  // namespace korvalis
