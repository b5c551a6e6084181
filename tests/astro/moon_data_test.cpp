// The lunar page's data: its list of the next principal phases follows the
// instant both ways.
#include "astro/moon_data.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvalis {
namespace {

struct ReferencePhase {
    int phase;  // 0 new, 1 first quarter, 2 full, 3 last quarter
    double jd;  // UT
};

// PyEphem 4.1.4, by tools/sun-reference/sun_reference.py phases: the four
// principal phases after 2027 February 10, 12h UT.
constexpr ReferencePhase after_february_10[] = {
    {1, 2461450.832238},  // 2027/2/14 07:58:25 UT
    {2, 2461457.474703},  // 2027/2/20 23:23:34 UT
    {3, 2461464.719739},  // 2027/2/28 05:16:25 UT
    {0, 2461472.895422},  // 2027/3/8 09:29:24 UT
};
constexpr double phases_within_days = 16.0 / 86400.0;  // the phases' limit, 1950-2050
constexpr double march_20_noon = 2461485.0, february_10_noon = 2461447.0;

TEST(MoonData, SteppedBackAMonthListsThatMonthsNextPhases) {
    const RiseSetKey greenwich{2461484.5, 51.4769, 0.0, 0.0, 0.0};
    MoonData data;
    update_moon_data(data, march_20_noon, 69.0, greenwich);
    ASSERT_EQ(data.next_phases.size(), std::size(after_february_10));
    EXPECT_GT(data.next_phases.front().jd, march_20_noon);

    RiseSetKey earlier = greenwich;
    earlier.date_jd = 2461446.5;
    update_moon_data(data, february_10_noon, 69.0, earlier);
    ASSERT_EQ(data.next_phases.size(), std::size(after_february_10));
    for (std::size_t i = 0; i < data.next_phases.size(); ++i) {
        EXPECT_EQ(static_cast<int>(data.next_phases[i].phase), after_february_10[i].phase) << i;
        EXPECT_NEAR(data.next_phases[i].jd, after_february_10[i].jd, phases_within_days) << i;
    }
    // The age counts from February's new moon again, not March's.
    EXPECT_GT(data.phase.age_days, 2.0);
    EXPECT_LT(data.phase.age_days, 5.0);
}

}  // namespace
}  // namespace korvalis
