// The stars offered for sights: the altitude band, the order and the cap.
#include <gtest/gtest.h>

#include "navigation/star_sight_place.h"
#include "navigation/visible_stars.h"

namespace korvalis {
namespace {

constexpr double jd_evening = 2448611.375;  // 1991 December 20, 21h UT

TEST(VisibleStars, AreInTheBandInNumberOrderWithoutPolaris) {
    const ObservingConditions bridge{10.0, 20.0, 1010.0};
    const auto list = visible_stars(built_in_star_table(), j2000_jd, jd_evening, -70.0, 40.0, bridge);
    ASSERT_FALSE(list.empty());
    int previous = 0;
    for (const VisibleStar& s : list) {
        EXPECT_GT(s.star, previous);
        previous = s.star;
        EXPECT_GE(s.altitude, 15.0f);
        EXPECT_LT(s.altitude, 80.0f);
        const double true_altitude =
            star_horizon_place(built_in_star_table()[s.star], s.star, j2000_jd, jd_evening, -70.0, 40.0).altitude;
        // Seen above the sea horizon a star stands higher than its true altitude.
        EXPECT_GT(s.altitude, true_altitude);
        EXPECT_EQ(s.magnitude, built_in_star_table()[s.star].magnitude);
    }
}

TEST(VisibleStars, NeverMoreThanTwentyAndThoseTheFirstInNumberOrder) {
    // Search the night for a moment with more than twenty qualifying stars:
    // at a height where every star is raised out of the band none qualify, so
    // the count over all 57 can be told from the capped list by stepping the
    // band: count the stars the capped list skips.
    bool capped_seen = false;
    for (int hour = 0; hour < 24 && !capped_seen; ++hour) {
        const double jd = 2448611.0 + hour / 24.0;
        const auto list = visible_stars(built_in_star_table(), j2000_jd, jd, 0.0, 0.0, {});
        ASSERT_LE(list.size(), most_visible_stars);
        if (list.size() < most_visible_stars) continue;
        // Is there a qualifying star after the last one listed?
        for (int n = list.back().star + 1; n <= last_table_star; ++n) {
            const double h = correct_altitude(
                star_horizon_place(built_in_star_table()[n], n, j2000_jd, jd, 0.0, 0.0).altitude,
                AltitudeSense::true_to_observed, {});
            if (h >= 15.0 && h < 80.0) capped_seen = true;
        }
    }
    EXPECT_TRUE(capped_seen);
}

TEST(VisibleStars, NoneWhenEveryStarIsRaisedOutOfTheBand) {
    // An eye so high that a dip of more than 170 degrees lifts even the
    // nadir above 80: the list must come back empty, not short of a guard.
    const ObservingConditions in_orbit{40000000.0, 20.0, 1010.0};
    EXPECT_TRUE(visible_stars(built_in_star_table(), j2000_jd, jd_evening, 0.0, 0.0, in_orbit).empty());
}

}  // namespace
}  // namespace korvalis
