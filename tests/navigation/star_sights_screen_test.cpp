// F4: sights typed in, reduced, shown and accepted or discarded; F5: the
// list of visible stars.
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>

#include "astro/angles.h"
#include "console/colours.h"
#include "navigation/sight_reduction.h"
#include "navigation/star_sight_place.h"
#include "navigation_screen_harness.h"

namespace korvalis {
namespace {

using testing::evening_jd;
using testing::NavigationScreens;

// Plays whole sessions at the star-sight screen from queued input and checks the screens and the
// state left behind. The sights are computed, not measured: sextant_reading works out what the
// instrument would show at a fixed true place, sights() queues those readings as typed text, and
// miles_off_truth tells how far the fix lies from that place. Keys and stars must be queued before
// enter_star_sights runs, in the order of its prompts. The last tests check the list of visible
// stars.
constexpr double arcminute = 1.0 / 60.0;
constexpr double one_nautical_mile = 1.0;

std::string degrees_text(double degrees) {
    char text[32];
    // Eight decimals of a degree are 6e-7 nautical miles of altitude, so rounding the typed text
    // is lost in the 0.2 nm the tests allow.
    std::snprintf(text, sizeof text, "%.8f", degrees);
    return text;
}

// The true place of the vessel, and what its sextant reads for a star.
constexpr double true_longitude = -40.25, true_latitude = 35.5;

double sextant_reading(const ProgramState& state, int star, double hours, double index_error) {
    // A Julian day begins at noon, so half a day is taken off before the floor and put back after
    // it to reach 0h UT of the date: 2448611.375 would give 2448610.5.
    const double jd = std::floor(evening_jd - 0.5) + 0.5 + hours / 24.0;
    const HorizonPosition place = star_horizon_place(built_in_star_table()[static_cast<std::size_t>(star)], star,
                                                     j2000_jd, jd, true_longitude, true_latitude);
    return correct_altitude(place.altitude, AltitudeSense::true_to_observed, observing_conditions_of(state)) +
           index_error;
}

class StarSights : public ::testing::Test {
protected:
    void SetUp() override {
        // The starting fix lies 18 nm north and about 12 nm east of the true place, so a result
        // within 0.2 nm can only come from the sights.
        n.set_fix(true_longitude + 0.25, true_latitude + 0.3, 0.0, 0.0f);
        n.state.local_site.elevation_m = 8.0f;
    }
    // RETURN to begin, the index error, RETURN for the site's elevation as
    // the height of eye, then time and altitude of each star.
    void sights(const std::vector<int>& stars, double index_error_minutes = 0) {
        n.then_return();
        n.then_type(index_error_minutes != 0 ? std::to_string(index_error_minutes) : "");
        n.then_return();
        double hours = 18.0;
        for (int star : stars) {
            n.stars_to_select.push_back(star);
            // A negative number answers the star prompt without naming a star: no time or altitude
            // is queued, and the next sight keeps the hour.
            if (star < 0) continue;
            n.then_type(degrees_text(hours));
            n.then_type(degrees_text(sextant_reading(n.state, star, hours, index_error_minutes * arcminute)));
            hours += 0.1;
        }
    }
    double miles_off_truth() const {
        const double north = n.state.navigation.fix_latitude - true_latitude;
        const double east =
            (n.state.navigation.fix_longitude - true_longitude) * std::cos(true_latitude * degrees_to_radians);
        return 60.0 * std::hypot(north, east);
    }
    NavigationScreens n;
};

// Three stars well apart in the sky of the true place, from the visible list.
std::vector<int> three_stars() {
    const auto list = visible_stars(built_in_star_table(), j2000_jd, evening_jd, true_longitude, true_latitude, {});
    // From a full list of twenty these are entries 0, 10 and 19. The list needs three stars or
    // more for them to differ.
    return {list.front().star, list[list.size() / 2].star, list.back().star};
}

TEST_F(StarSights, TypedSightsGiveTheFixAndAcceptingStartsTheRun) {
    const auto stars = three_stars();
    sights(stars, 2.0);
    n.then_return();  // accept
    int state_during_prompt = 0;
    // The handler is copied before it is replaced: a wrapper that called the member would call
    // itself without end.
    auto answer = n.context.select_star;
    n.context.select_star = [&](const NavigationContext::OtherEntry& other_entry) {
        state_during_prompt = n.state.navigation_state;
        return answer(other_entry);
    };
    enter_star_sights(n.context);
    // The state reads 100 while sights are being entered and 2 once the fix is accepted; a
    // discarded fix leaves 0, as the next test shows.
    EXPECT_EQ(state_during_prompt, 100);
    EXPECT_EQ(n.state.navigation_state, 2);
    EXPECT_DOUBLE_EQ(n.state.navigation.index_error, 2.0 * arcminute);
    // A minute of altitude moves a line of position one nautical mile, so the 2' index error, if
    // left in, would shift each line by 2 nm.
    EXPECT_LT(miles_off_truth(), 0.2 * one_nautical_mile);
    EXPECT_EQ(n.state.targets.target.number, stars.back());
    const Screen& result = n.waits.back();
    EXPECT_EQ(result.row_text(4, 4, 45), "The sextant altitudes have been corrected to:");
    // Each altitude under its sight's number, the star's own number after it.
    const std::string first = "1 #" + std::to_string(stars[0]) + " ";
    // The length follows the star's number: "1 #7 " takes five cells, "1 #12 " six.
    EXPECT_EQ(result.row_text(5, 4, static_cast<int>(first.size())), first);
    EXPECT_EQ(result.row_text(7, 4, 2), "3 ");
    EXPECT_EQ(result.row_text(8, 4, 5), "     ");  // three sights, three lines
    EXPECT_EQ(result.row_text(10, 4, 36), "The calculated Navigational Fix is: ");
    EXPECT_EQ(result.row_text(11, 6, 18), "Nav LONGITUDE:    ");
    EXPECT_EQ(result.row_text(15, 4, 34), "tion or any other key to discard: ");
    // Settled: no warning, but the quality of the fix from the residuals.
    EXPECT_EQ(result.row_text(9, 4, 10), "Resid. nm:");
    // Sights worked from the true place: each line passes within a tenth of a
    // mile of the fix.
    EXPECT_EQ(result.row_text(9, 14, 15), " 0.0  0.0  0.0 ");
    EXPECT_EQ(result.row_text(13, 4, 14), "SD 0.00 nm, 95");
}

TEST_F(StarSights, AnyOtherKeyDiscardsTheFix) {
    sights(three_stars());
    n.then_type("n", false);
    enter_star_sights(n.context);
    EXPECT_EQ(n.state.navigation.fix_longitude, true_longitude + 0.25);
    EXPECT_EQ(n.state.navigation.fix_latitude, true_latitude + 0.3);
    EXPECT_EQ(n.state.navigation_state, 0);
}

TEST_F(StarSights, OneSightIsNotEnough) {
    sights({three_stars().front()});
    n.then_return();  // closes the caution
    enter_star_sights(n.context);
    EXPECT_TRUE(n.ever_showed("Requires 2 Star Sights."));
    EXPECT_EQ(n.state.navigation.fix_latitude, true_latitude + 0.3);
    EXPECT_EQ(n.state.navigation_state, 0);
}

TEST_F(StarSights, APromptThatNamedNoStarTakesNoSight) {
    const auto stars = three_stars();
    sights({stars[0], -1, stars[1], stars[2]});
    n.then_return();
    // The message stands while the star prompt asks again.
    std::vector<std::string> at_prompt;
    auto answer = n.context.select_star;
    n.context.select_star = [&](const NavigationContext::OtherEntry& other_entry) {
        at_prompt.push_back(n.screen.row_text(12, 3, 47));
        return answer(other_entry);
    };
    enter_star_sights(n.context);
    // The third prompt is the first after the one that named no star. The size is asserted because
    // at_prompt[2] would otherwise read past the end.
    ASSERT_GE(at_prompt.size(), 3u);
    EXPECT_EQ(at_prompt[2], "No USNO star selected: that sight is not taken.");
    EXPECT_LT(miles_off_truth(), 0.2 * one_nautical_mile);
}

TEST_F(StarSights, AnEmptyTimeEndsTheEntry) {
    const auto stars = three_stars();
    sights({stars[0], stars[1]});
    n.stars_to_select.push_back(stars[2]);
    n.then_return();  // no time for the third
    n.then_return();  // accept
    enter_star_sights(n.context);
    EXPECT_EQ(n.state.navigation_state, 2);
    // The third star was chosen but gave no sight, so the target is the second.
    EXPECT_EQ(n.state.targets.target.number, stars[1]);
}

TEST_F(StarSights, TheIndexErrorIsOfferedAgainAndKept) {
    n.state.navigation.index_error = 2.0 * arcminute;
    n.then_return();
    n.then_return();  // keep it
    n.then_return();  // the site's elevation for the height of eye
    n.then_return();  // no sights: caution 63 closed
    enter_star_sights(n.context);
    // The prompt shows in minutes of arc what is kept in degrees: 2/60 of a degree reads 2.00'.
    EXPECT_EQ(n.waits[1].row_text(10, 3, 31), "[  2.00'] or enter a new value.");
    EXPECT_DOUBLE_EQ(n.state.navigation.index_error, 2.0 * arcminute);
}

TEST_F(StarSights, AnyKeyButReturnCancelsAtOnce) {
    n.then_type("x", false);
    enter_star_sights(n.context);
    EXPECT_EQ(n.waits.size(), 1u);
    EXPECT_EQ(n.waits[0].row_text(5, 3, 43), "Celestial Navigation requires observed data");
}

TEST(VisibleStarsScreen, TwoColumnsOfTenWithTheLineBetween) {
    NavigationScreens n;
    std::vector<VisibleStar> list;
    // Twelve stars fill rows 5 to 14 of the left column and leave two for the right; star 1 gets
    // altitude 16.0 and azimuth 101.0.
    for (int i = 1; i <= 12; ++i) list.push_back({i, 15.0f + i, 100.0f + i, 1.5f});
    draw_visible_stars(n.screen, list);
    EXPECT_EQ(n.screen.row_text(4, 4, 45), "#   ALT     AZ   MAG     #   ALT     AZ   MAG");
    EXPECT_EQ(n.screen.row_text(5, 2, 24), "  1  16.0° 101.0°  1.5  ");
    EXPECT_EQ(n.screen.row_text(14, 2, 3), " 10");
    EXPECT_EQ(n.screen.row_text(5, 26, 4), "│ 11");
    EXPECT_EQ(n.screen.row_text(6, 26, 4), "│ 12");
    // The dividing line stands only beside stars of the right column, so the third row has none.
    EXPECT_EQ(n.screen.row_text(7, 26, 4), "    ");
    EXPECT_EQ(n.screen.row_text(3, 1, 50).find("USNO STARS: 15° < ALTITUDE < 80°") != std::string::npos, true);
}

TEST(VisibleStarsScreen, AnEmptyListShowsOnlyTheHeading) {
    NavigationScreens n;
    draw_visible_stars(n.screen, {});
    EXPECT_EQ(n.screen.row_text(4, 4, 3), "#  ");
    EXPECT_EQ(n.screen.row_text(5, 2, 48), std::string(48, ' '));
}

TEST(VisibleStarsScreen, ListsTheStarsOfNowAndLeavesTheTargetOnTheLast) {
    NavigationScreens n;
    n.state.local_site.longitude = -70.0;
    n.state.local_site.latitude = 40.0;
    n.then_return();
    list_visible_stars(n.context);
    EXPECT_EQ(n.waits[0].row_text(15, 3, 29), "Press RETURN to continue ... ");
    // These cells hold the first star's number, so anything but blanks means that at least one
    // star was listed.
    EXPECT_NE(n.waits[0].row_text(5, 2, 3), "   ");
    EXPECT_EQ(n.state.targets.target.number, 57);
}

}  // namespace
}  // namespace korvalis
