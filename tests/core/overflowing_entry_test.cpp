// A time typed at F3 whose number does not fit a double ("1E400") once
// reached the calendar as an infinite instant (an integer overflow there);
// now it is taken as nothing typed and the clocks run on as before.
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "support/app_harness.h"

namespace korvalis {
namespace {

using testing::AppHarness;

TEST(OverflowingEntry, AnEnormousTimeAtF3LeavesTheClocksRunning) {
    AppHarness h;
    h.scan_at(4.0, scan::f3);
    const std::string typed = "1E400";
    for (std::size_t i = 0; i < typed.size(); ++i) h.char_at(4.5 + 0.05 * static_cast<double>(i), typed[i]);
    h.char_at(5.0, key_return);  // the time
    h.char_at(5.5, key_return);  // no date
    h.char_at(8.0, key_escape);
    EXPECT_EQ(h.run(), 0);
    EXPECT_EQ(h.state.clock_state, clocks_on);
    EXPECT_TRUE(std::isfinite(h.state.instant.jd));
    // 1991-12-20 12:00 local plus the eight seconds of the run.
    EXPECT_EQ(h.state.instant.local_year, 1991);
}

}  // namespace
}  // namespace korvalis
