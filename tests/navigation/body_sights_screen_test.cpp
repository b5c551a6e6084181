// F4 with the Sun, the Moon and the planets named at the star prompt, the
// limb asked for, and the quality of the fix on the result screen: the
// residuals, the warning of two lines crossing too fine, and the blunder that
// one key drops.
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>

#include "console/colours.h"
#include "navigation_screen_harness.h"
#include "sight_voyage.h"

namespace korvalis {
namespace {

using testing::evening_jd;
using testing::miles_between;
using testing::NavigationScreens;
using testing::Voyage;

constexpr double arcminute = 1.0 / 60.0;

std::string decimal_text(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.8f", value);
    return text;
}

class BodySightsScreen : public ::testing::Test {
protected:
    void SetUp() override {
        n.set_fix(-40.25 + 0.25, 35.5 + 0.3, 0.0, 0.0f);
        n.state.local_site.elevation_m = 8.0f;
        voyage.truth.fix_jd = evening_jd;
        voyage.truth.fix_longitude = -40.25;
        voyage.truth.fix_latitude = 35.5;
        voyage.conditions = observing_conditions_of(n.state);
        n.then_return();  // begin
        n.then_return();  // no index error
        n.then_return();  // the site's elevation for the height of eye
    }
    // What the navigator types for a sight: its body or star at the prompt,
    // the limb, the time and the sextant altitude.
    void type(const Sight& sight, const char* name = nullptr, const char* limb_key = nullptr) {
        if (name) n.stars_to_select.push_back(name);
        else n.stars_to_select.push_back(sight.star);
        if (limb_key) n.then_type(limb_key, false);
        n.then_type(decimal_text(sight.ut_hours));
        n.then_type(decimal_text(sight.sextant_altitude));
    }
    double miles_off_truth() const {
        return miles_between(voyage.true_fix(), {n.state.navigation.fix_longitude, n.state.navigation.fix_latitude});
    }
    const Screen* screen_showing(const std::string& text) const {
        for (const Screen& s : n.waits)
            for (int row = 1; row <= 25; ++row)
                if (s.row_text(row, 1, 80).find(text) != std::string::npos) return &s;
        return nullptr;
    }
    NavigationScreens n;
    Voyage voyage;
};

TEST_F(BodySightsScreen, TheSunByNameWithItsUpperLimbAndTwoStarsGiveTheFix) {
    const Sight sun = voyage.observe(SightBody::sun, 17.5, Limb::upper);
    ASSERT_GT(voyage.sky_of(SightBody::sun, 17.5).altitude, 10.0);
    const testing::StarPair stars = testing::stars_crossing_at(evening_jd, voyage.true_fix(), 60.0);
    type(sun, "sun", "u");
    type(voyage.observe(stars.first, 18.0));
    type(voyage.observe(stars.second, 18.1));
    n.then_return();  // accept
    std::string hint_at_prompt;
    auto answer = n.context.select_star;
    n.context.select_star = [&](const NavigationContext::OtherEntry& other_entry) {
        hint_at_prompt = n.screen.row_text(6, 3, 42);
        return answer(other_entry);
    };
    enter_star_sights(n.context);

    EXPECT_EQ(hint_at_prompt, "or SUN, MOON, VENUS, MARS, JUPITER, SATURN");
    const Screen* limb = screen_showing("Limb observed: L = LOWER, U = UPPER: ");
    ASSERT_NE(limb, nullptr);
    EXPECT_EQ(limb->row_text(5, 3, 16), "Sight of the SUN");
    EXPECT_TRUE(n.ever_showed("Limb observed: L = LOWER, U = UPPER: UPPER"));
    EXPECT_TRUE(n.ever_showed("Enter UT TIME for Sight #1: "));
    EXPECT_TRUE(n.ever_showed("Enter UT TIME for StarSight #2: "));

    const Screen& result = n.waits.back();
    EXPECT_EQ(result.row_text(5, 4, 9), "1 SUN UL ");
    EXPECT_EQ(result.row_text(6, 4, 3), "2 #");
    EXPECT_EQ(result.row_text(9, 4, 10), "Resid. nm:");
    EXPECT_EQ(result.row_text(13, 4, 3), "SD ");
    EXPECT_LT(miles_off_truth(), 0.2);
    EXPECT_EQ(n.state.navigation_state, 2);
    EXPECT_EQ(n.state.targets.target.number, stars.second);  // the last star, not the Sun
}

TEST_F(BodySightsScreen, TheLimbQuestionTakesOnlyLowerOrUpperAndReturnMeansLower) {
    const Sight sun = voyage.observe(SightBody::sun, 17.5, Limb::lower);
    n.stars_to_select.push_back("SUN");
    n.then_type("x", false);  // rings
    n.then_return();          // lower
    n.then_type(decimal_text(sun.ut_hours));
    n.then_type(decimal_text(sun.sextant_altitude));
    n.then_return();  // no more sights: one is not enough, caution 63
    enter_star_sights(n.context);
    EXPECT_EQ(n.terminal.bells(), 2);  // the refused key, and the caution's
    EXPECT_TRUE(n.ever_showed("Limb observed: L = LOWER, U = UPPER: LOWER"));
    EXPECT_TRUE(n.ever_showed("Requires 2 Star Sights."));
}

TEST_F(BodySightsScreen, TwoLinesCrossingAtTwentyDegreesAreAWeakFix) {
    const testing::StarPair stars = testing::stars_crossing_at(evening_jd, voyage.true_fix(), 20.0);
    ASSERT_LT(stars.off, 3.0);
    type(voyage.observe(stars.first, 18.0));
    type(voyage.observe(stars.second, 18.0));
    n.then_type("n", false);  // discard
    enter_star_sights(n.context);
    const Screen& result = n.waits.back();
    EXPECT_EQ(result.row_text(9, 4, 41), "2 sights, no error estimate: lines cross ");
    EXPECT_EQ(result.row_text(9, 47, 4), "°  ║");  // two digits, inside the frame
    EXPECT_EQ(result.row_text(13, 4, 34), "Lines cross under 30°: a weak fix!");
    EXPECT_EQ(result.cell(13, 4).foreground, colour::yellow + colour::blink);
    EXPECT_EQ(n.state.navigation.fix_latitude, 35.5 + 0.3);  // discarded
}

TEST_F(BodySightsScreen, ABlunderIsFlaggedAndDDropsItAndReducesAgain) {
    const auto list = visible_stars(testing::star_table(), j2000_jd, evening_jd, voyage.truth.fix_longitude,
                                    voyage.truth.fix_latitude, {});
    ASSERT_GE(list.size(), 5u);
    const double errors[] = {0.4, -0.5, 10.0, 0.5, -0.3};  // the third read 10' high
    for (std::size_t k = 0; k < 5; ++k) {
        Sight sight = voyage.observe(list[k * (list.size() - 1) / 4].star, 18.0);
        sight.sextant_altitude += errors[k] * arcminute;
        type(sight);
    }
    n.then_type("d", false);  // drop the third
    n.then_return();          // accept
    enter_star_sights(n.context);

    const Screen* flagged = screen_showing("Sight #3 is a likely blunder: D drops it.");
    ASSERT_NE(flagged, nullptr);
    // Its residual blinks in light red among the others, five columns each.
    EXPECT_EQ(flagged->row_text(9, 4, 10), "Resid. nm:");
    EXPECT_EQ(flagged->cell(9, 14 + 2 * 5 + 1).foreground, colour::light_red + colour::blink);
    EXPECT_EQ(flagged->cell(9, 14).foreground, colour::bright_white);
    EXPECT_EQ(flagged->row_text(5, 27, 2), "5 ");  // five sights listed
    // The standard deviation and the ellipse stay above the warning, and the
    // prompt says what RETURN and the other keys do.
    const std::string quality_of_five = flagged->row_text(13, 4, 46);
    EXPECT_EQ(quality_of_five.substr(0, 3), "SD ");
    EXPECT_NE(quality_of_five.find(" nm, 95% ellipse "), std::string::npos) << quality_of_five;
    EXPECT_EQ(flagged->cell(14, 4).foreground, colour::yellow + colour::blink);
    EXPECT_EQ(flagged->row_text(15, 4, 44), "RETURN accepts the fix, other keys discard: ");

    const Screen& result = n.waits.back();
    EXPECT_EQ(result.row_text(5, 27, 1), " ");  // four after the drop
    // After D, the four sights' own figures: the blunder's 10' no longer
    // swells the standard deviation, and the warning is gone.
    const std::string quality_of_four = result.row_text(13, 4, 46);
    EXPECT_EQ(quality_of_four.substr(0, 3), "SD ");
    EXPECT_NE(quality_of_four.find(" nm, 95% ellipse "), std::string::npos) << quality_of_four;
    EXPECT_LT(std::stod(quality_of_four.substr(3)), 0.5 * std::stod(quality_of_five.substr(3)));
    EXPECT_EQ(result.row_text(14, 4, 43), "Press RETURN to ACCEPT the calculated posi-");
    EXPECT_LT(miles_off_truth(), 1.0);
    EXPECT_EQ(n.state.navigation_state, 2);
}

TEST_F(BodySightsScreen, SevenSightsWithABodyInTheSecondColumnStayInsideTheWindow) {
    const auto list = visible_stars(testing::star_table(), j2000_jd, evening_jd, voyage.truth.fix_longitude,
                                    voyage.truth.fix_latitude, {});
    ASSERT_GE(list.size(), 6u);
    for (std::size_t k = 0; k < 4; ++k) type(voyage.observe(list[k * (list.size() - 1) / 5].star, 18.0));
    type(voyage.observe(SightBody::sun, 17.5, Limb::lower), "SUN", "L");
    for (std::size_t k = 4; k < 6; ++k) type(voyage.observe(list[k * (list.size() - 1) / 5].star, 18.0));
    n.then_type("n", false);  // discard
    enter_star_sights(n.context);
    const Screen& result = n.waits.back();
    // The list reads down the first column and on down the second, each
    // entry under its sight's number, with a gap between the columns.
    EXPECT_EQ(result.row_text(5, 27, 9), "5 SUN LL ");
    EXPECT_EQ(result.row_text(7, 27, 3), "7 #");
    for (int row = 5; row <= 8; ++row) {
        EXPECT_EQ(result.row_text(row, 4, 1), std::to_string(row - 4)) << row;
        EXPECT_EQ(result.row_text(row, 26, 1), " ") << row;
    }
    for (int row = 4; row <= 15; ++row) EXPECT_EQ(result.row_text(row, 50, 1), "║") << row;
    EXPECT_EQ(result.row_text(9, 4, 10), "Resid. nm:");
    EXPECT_NE(result.row_text(9, 44, 5), "     ");  // seven residuals of five columns
}

}  // namespace
}  // namespace korvalis
