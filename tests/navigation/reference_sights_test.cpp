// Sights built from an independent reference (tools/sight-reference): each
// body's line passes through the true place, and each fix lands on it. A
// body reduced with another's place (Saturn with Uranus's, the Moon with the
// Sun's) puts its line degrees away.
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include <cstdio>

#include "navigation/sight_reduction.h"
#include "navigation_screen_harness.h"
#include "sight_reference_data.h"
#include "sight_voyage.h"

namespace korvalis {
namespace {

using testing::miles_between;
using testing::ReferenceFix;
using testing::ReferenceSight;
using testing::reference_fixes;

constexpr double arcminute = 1.0 / 60.0;
// The program's refraction and the reference's differ by some hundredths of
// a minute, the two theories of the Moon by a little more. The built-in
// theory's places of Jupiter and Saturn are good to about a minute (0.44'
// and 0.80' off in these sights): still far closer than another body's.
constexpr double line_tolerance_nm = 0.15;
constexpr double outer_planet_line_tolerance_nm = 1.0;
constexpr double fix_tolerance_nm = 0.2;
constexpr double fix_with_an_outer_planet_tolerance_nm = 0.3;

bool is_outer_planet(SightBody body) { return body == SightBody::jupiter || body == SightBody::saturn; }

NavigationState navigation_at(const ReferenceFix& fix) {
    NavigationState nav;
    nav.fix_jd = fix.day_jd + fix.fix_hours / 24.0;
    nav.fix_longitude = fix.longitude;
    nav.fix_latitude = fix.latitude;
    nav.course = fix.course;
    nav.speed_knots = static_cast<float>(fix.knots);
    nav.index_error = fix.index_error_minutes * arcminute;
    return nav;
}

ObservingConditions conditions_of(const ReferenceFix& fix) {
    return {fix.height_of_eye_m, fix.celsius, fix.millibars};
}

Sight sight_of(const ReferenceSight& reference) {
    Sight sight;
    sight.body = reference.body;
    sight.star = reference.star;
    sight.limb = reference.limb;
    sight.ut_hours = reference.ut_hours;
    sight.sextant_altitude = reference.sextant_altitude;
    return sight;
}

std::string name_of(const ReferenceSight& s) {
    return s.body == SightBody::star ? "star " + std::to_string(s.star) : std::string(sight_body_name(s.body));
}

TEST(ReferenceSights, EveryBodyAndLimbIsAmongThem) {
    int seen[7] = {};
    int limbs_of_sun = 0, limbs_of_moon = 0;
    for (const ReferenceFix& fix : reference_fixes())
        for (const ReferenceSight& s : fix.sights) {
            ++seen[static_cast<int>(s.body)];
            if (s.body == SightBody::sun) limbs_of_sun |= s.limb == Limb::upper ? 1 : 2;
            if (s.body == SightBody::moon) limbs_of_moon |= s.limb == Limb::upper ? 1 : 2;
        }
    for (int body = 0; body < 7; ++body) EXPECT_GT(seen[body], 0) << body;
    EXPECT_EQ(limbs_of_sun, 3);
    EXPECT_EQ(limbs_of_moon, 3);
}

TEST(ReferenceSights, EachLinePassesThroughTheTruePlace) {
    for (const ReferenceFix& fix : reference_fixes())
        for (const ReferenceSight& reference : fix.sights) {
            // No pass moves the fix: the line is worked at the true place.
            NavigationState nav = navigation_at(fix);
            SightList sights;
            sights[0] = sight_of(reference);
            reduce_sights(nav, sights, testing::star_table(), j2000_jd, conditions_of(fix), place_theory(Theory::classic), 0);
            EXPECT_NEAR(sights[0].residual_nm, 0.0,
                        is_outer_planet(reference.body) ? outer_planet_line_tolerance_nm : line_tolerance_nm)
                << fix.name << ": " << name_of(reference);
        }
}

TEST(ReferenceSights, EachFixLandsOnTheTruePlace) {
    for (const ReferenceFix& fix : reference_fixes()) {
        NavigationState nav = navigation_at(fix);
        nav.fix_longitude += 0.3;  // the estimate is 15 to 20 miles out
        nav.fix_latitude -= 0.2;
        SightList sights;
        bool outer_planet = false;
        for (std::size_t k = 0; k < fix.sights.size(); ++k) {
            sights[k] = sight_of(fix.sights[k]);
            outer_planet = outer_planet || is_outer_planet(fix.sights[k].body);
        }
        const ReductionOutcome outcome =
            reduce_sights(nav, sights, testing::star_table(), j2000_jd, conditions_of(fix), place_theory(Theory::classic));
        EXPECT_TRUE(outcome.settled) << fix.name;
        EXPECT_LT(miles_between({fix.longitude, fix.latitude}, {nav.fix_longitude, nav.fix_latitude}),
                  outer_planet ? fix_with_an_outer_planet_tolerance_nm : fix_tolerance_nm)
            << fix.name;
    }
}

std::string decimal_text(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.8f", value);
    return text;
}

// A navigator's evening typed on the F4 screens as he would: the index error
// his sextant shows, his height of eye (not the site's 3 m), the Sun's lower
// limb in the afternoon, the Moon's upper limb, Jupiter and two stars at
// twilight, the vessel running at 12 knots.
TEST(ReferenceSights, ANavigatorsEveningTypedOnTheScreensGivesTheTruePlace) {
    const ReferenceFix& fix = reference_fixes().front();
    ASSERT_EQ(std::string(fix.name), "habits");
    testing::NavigationScreens n;
    n.set_fix(fix.longitude + 0.25, fix.latitude - 0.2, fix.course, static_cast<float>(fix.knots));
    n.state.navigation.fix_jd = fix.day_jd + fix.fix_hours / 24.0;
    n.state.local_site.elevation_m = 3.0f;
    n.state.local_conditions = {static_cast<float>(fix.celsius), static_cast<std::int16_t>(fix.millibars)};
    n.then_return();                                        // begin
    n.then_type(decimal_text(fix.index_error_minutes));     // index error, minutes
    n.then_type(decimal_text(fix.height_of_eye_m));         // height of eye, metres
    for (const ReferenceSight& s : fix.sights) {
        if (s.body == SightBody::star) {
            n.stars_to_select.push_back(s.star);
        } else {
            n.stars_to_select.push_back(std::string(sight_body_name(s.body)).c_str());
            if (has_visible_limb(s.body)) n.then_type(s.limb == Limb::upper ? "U" : "L", false);
        }
        n.then_type(decimal_text(s.ut_hours));
        n.then_type(decimal_text(s.sextant_altitude));
    }
    n.then_return();  // accept
    enter_star_sights(n.context);
    EXPECT_TRUE(n.ever_showed("[    3.0 m] or enter the height of eye."));
    EXPECT_EQ(n.state.navigation_state, 2);
    EXPECT_LT(miles_between({fix.longitude, fix.latitude},
                            {n.state.navigation.fix_longitude, n.state.navigation.fix_latitude}),
              fix_tolerance_nm);
    // The height of eye served these sights; the site keeps its elevation.
    EXPECT_EQ(n.state.local_site.elevation_m, 3.0f);
    EXPECT_DOUBLE_EQ(n.state.navigation.index_error, fix.index_error_minutes * arcminute);
}

}  // namespace
}  // namespace korvalis
