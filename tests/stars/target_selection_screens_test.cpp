// The F5 menu and its table-star, pointed-position and typed-target screens,
// driven key by key on the scripted terminal.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "astro/altitude_correction.h"
#include "astro/angles.h"
#include "astro/horizon_transform.h"
#include "console/colours.h"
#include "console/keys.h"
#include "screen_script.h"
#include "star_tolerances.h"
#include "stars/star_table.h"
#include "stars/target_selection_screens.h"

namespace korvalis {
namespace {

using star_test::arcsecond;
using star_test::ScreenScript;
using star_test::selection_context_on;

class SelectionScreens : public ::testing::Test {
protected:
    // Star 10 differs from the start-up Target, so a test can tell a Target left alone from one
    // that was reset or newly chosen.
    SelectionScreens() { make_table_star_target(targets, 10); }

    // The context works on the fixture's own targets, so what a screen changes can be read there
    // after the call.
    SelectionContext context() { return selection_context_on(s, targets, horizon); }

    ScreenScript s;
    TargetState targets = start_up_target_state();
    HorizonCache horizon;
};

struct StarEntryCase {
    const char* typed;
    int star;  // -1: refused with caution 12
};

// The edge cases of the star prompt: the empty entry is Polaris, a prefix
// takes the first row in table order, numbers round halves to even.
constexpr StarEntryCase star_entries[] = {
    {"", 0},        {"DENEB", 28},  {"DENEB ", 53}, {"53", 53},   {"vega", 49},   {"VEGA", 49},
    {"ve", 49},     {"2.5", 2},     {"3.5", 4},     {"57.5", -1}, {"-1", -1},     {"QWERTY", -1},
    {"57", 57},     {"deneb kaitos", -1},
};

// DENEB stops at row 28, the first name with that prefix; the trailing space in the second entry
// counts as part of the prefix and leads on to 53. 2.5 rounds to 2 and 3.5 to 4, while 57.5 rounds
// to 58, one past the last star, and is refused. Script and state are new for each case, so an
// earlier choice cannot pass for a later one.
TEST_F(SelectionScreens, StarByNameOrNumber) {
    for (const StarEntryCase& c : star_entries) {
        SCOPED_TRACE(c.typed);
        ScreenScript script;
        TargetState state = start_up_target_state();
        make_table_star_target(state, 10);
        script.lines({c.typed});
        if (c.star < 0) script.lines({""});  // RETURN closes the caution box
        script.end();
        SelectionContext ctx = selection_context_on(script, state, horizon);
        EXPECT_EQ(select_star_by_name_or_number(ctx), c.star >= 0);
        EXPECT_EQ(state.target.number, c.star >= 0 ? c.star : 10) << "a refused entry leaves the Target";
        EXPECT_EQ(script.terminal.cautions, c.star >= 0 ? std::vector<int>{} : std::vector<int>{selection_caution::star_not_found});
    }
}

TEST_F(SelectionScreens, StarPromptTextsAndColours) {
    s.lines({"vega"});
    s.end();
    SelectionContext ctx = context();
    select_star_by_name_or_number(ctx);
    EXPECT_NE(s.text(3, 1, 50).find(" SET TARGET COORDINATES "), std::string::npos);
    EXPECT_EQ(s.text(5, 3, 38), "Select USNO Standard Navigational Star");
    EXPECT_EQ(s.screen.cell(5, 3).foreground, colour::yellow);
    EXPECT_EQ(s.text(7, 3, 36), "Enter STAR NAME or STAR NUMBER: vega");
    EXPECT_EQ(s.screen.cell(7, 3).foreground, colour::bright_white);
    // The prompt is 32 characters long from column 3, so the typed text begins at column 35, where
    // it has colours of its own.
    EXPECT_EQ(s.screen.cell(7, 35).foreground, colour::yellow);
    EXPECT_EQ(s.screen.cell(7, 35).background, colour::magenta);
    EXPECT_EQ(targets.target.name, "49 \x04 \xE0 Lyrae \x04 Vega");
}

// During star-sight entry the sight keeps its own window.
TEST_F(SelectionScreens, StarPromptKeepsTheSightWindow) {
    // Row 3 is where StarPromptTextsAndColours finds the window title, so text that survives there
    // shows that no new window was drawn over it.
    s.screen.move_cursor(3, 5);
    s.screen.print("SIGHT");
    s.lines({"1"});
    s.end();
    SelectionContext ctx = context();
    ctx.navigation_state = 120;
    select_star_by_name_or_number(ctx);
    EXPECT_EQ(s.text(3, 5, 5), "SIGHT");
    EXPECT_EQ(targets.target.number, 1);
}

TEST_F(SelectionScreens, MenuShowsItsChoicesAndReturnCancels) {
    // Set beforehand so that the check after RETURN can see whether cancelling cleared the flag,
    // as choosing a star does.
    targets.minor_planet_active = true;
    s.character(13);
    s.end();
    SelectionContext ctx = context();
    EXPECT_EQ(target_selection_menu(ctx), MenuOutcome::cancelled);
    EXPECT_EQ(s.text(5, 3, 46), "F1  Enter USNO Standard Navigation Star Number");
    EXPECT_EQ(s.text(6, 3, 29), "    (0 thru 57) or Star Name.");
    EXPECT_EQ(s.text(11, 3, 26), "F6  For MANUAL DATA ENTRY.");
    EXPECT_EQ(s.text(12, 3, 34), "RETURN To cancel TARGET SELECTION.");
    EXPECT_EQ(s.text(14, 3, 17), "Enter selection: ");
    EXPECT_EQ(s.screen.cell(5, 3).foreground, colour::bright_white);
    EXPECT_EQ(s.screen.cell(5, 7).foreground, colour::yellow);
    EXPECT_EQ(s.screen.cell(12, 10).foreground, colour::yellow);
    EXPECT_TRUE(targets.minor_planet_active) << "RETURN changes nothing";
    EXPECT_EQ(targets.target.number, 10);
}

TEST_F(SelectionScreens, MenuRingsAtOtherKeysThenTakesAChoice) {
    targets.minor_planet_active = true;
    // x and F9 are no choices and ring the bell once each, giving the two bells counted below; F1
    // then opens the star prompt, which reads Sirius from the same script.
    s.character('x');
    s.key(scan::f9);
    s.key(scan::f1);
    s.lines({"Sirius"});
    s.end();
    SelectionContext ctx = context();
    EXPECT_EQ(target_selection_menu(ctx), MenuOutcome::chosen);
    EXPECT_EQ(s.terminal.bells(), 2);
    EXPECT_FALSE(targets.minor_planet_active);
    EXPECT_EQ(targets.target.number, 18);
}

struct HorizonCase {
    const char* altitude;
    const char* azimuth;
    std::vector<int> cautions;
    double accepted_altitude, accepted_azimuth;
};

// Altitudes of exactly 90 and -90 are accepted, while azimuth has to stay below 360. In the last
// case the first carriage return enters the refused 90.5, the second closes the caution box, and
// 45 is ended by the line's own RETURN.
TEST_F(SelectionScreens, HorizonPositionRangesAndCautions) {
    const HorizonCase cases[] = {
        {"90", "0", {}, 90, 0},
        {"-90", "359.9", {}, -90, 359.9},
        {"", "", {}, 0, 0},  // nothing typed counts as 0
        // A refused entry, RETURN for its box, then the entry again.
        {"90.5\r\r45", "360\r\r180", {selection_caution::illegal_altitude, selection_caution::illegal_azimuth}, 45, 180},
    };
    for (const HorizonCase& c : cases) {
        SCOPED_TRACE(std::string(c.altitude) + " / " + c.azimuth);
        ScreenScript script;
        script.lines({c.altitude, c.azimuth});
        script.end();
        TargetState state = start_up_target_state();
        SelectionContext ctx = selection_context_on(script, state, horizon);
        const SkyPoint point = enter_horizon_position(ctx);
        EXPECT_EQ(script.terminal.cautions, c.cautions);
        HorizonCache cache;
        // The expected point comes from the same transform with a cache of its own. The latitude
        // and the sidereal time in seconds must match those in the script's context; 30000 s is
        // 8.333 h.
        const SkyPoint expected = sky_point_from_horizon(cache, c.accepted_altitude, c.accepted_azimuth, 38.921667,
                                                         30000.0, ctx.conditions);
        EXPECT_NEAR(point.ra_degrees, expected.ra_degrees, 1e-9);
        EXPECT_NEAR(point.dec_degrees, expected.dec_degrees, 1e-9);
        EXPECT_EQ(script.text(10, 3, 27), "Enter ALTITUDE (degrees):  ");
        EXPECT_EQ(script.text(11, 3, 27), "Enter AZIMUTH (degrees):   ");
        EXPECT_FALSE(script.screen.cursor_visible());
    }
}

// Pointing at where Vega stands finds Vega.
TEST_F(SelectionScreens, NearestTableStarToAPointedPosition) {
    const NavigationalStar& vega = targets.star_table[49];
    const double lmst = 30000.0;
    HorizonCache cache;
    // The hour angle is 8.333 h less Vega's 18.62 h, or -10.28 h, the same as 13.72 h. Vega is
    // then about 9 degrees below the horizon, which works because the altitude prompt takes values
    // down to -90.
    const HorizonPosition seen =
        horizon_from_hour_angle(cache, normalize_hours(lmst / 3600.0 - vega.ra_hours), vega.dec_degrees, 38.921667);
    const ObservingConditions air{92.0, 20.0, 1010.0};
    // The prompt expects the altitude as observed, so the true one is corrected in this direction
    // before it is typed.
    const double observed = correct_altitude(seen.altitude, AltitudeSense::true_to_observed, air);
    char altitude[32], azimuth[32];
    // Four decimals shift the position by at most 0.00005 degrees, or 0.18 arcseconds, in either
    // coordinate, tiny beside the gaps between table stars.
    std::snprintf(altitude, sizeof altitude, "%.4f", observed);
    std::snprintf(azimuth, sizeof azimuth, "%.4f", seen.azimuth);
    s.lines({altitude, azimuth});
    s.end();
    SelectionContext ctx = context();
    find_nearest_table_star(ctx);
    EXPECT_EQ(targets.target.number, 49);
    EXPECT_EQ(s.text(5, 3, 44), "Locate nearest USNO Standard Navigation Star");
    EXPECT_EQ(s.text(6, 3, 33), "using local observer coordinates:");
    // Three trailing blanks fill the text to 16 characters, the width of the F1=HELP ESC=QUIT hint
    // that the epoch screen shows at this place.
    EXPECT_EQ(s.text(1, 52, 16), "Searching ...   ");
}

TEST_F(SelectionScreens, ManualTargetTakesCheckedValues) {
    // The prompts come in the order right ascension, declination, the two proper motions, name;
    // the empty second line closes the caution box raised by 24.
    s.lines({"24", "", "12:30", "90", "12.5", "-3.25", "my star"});
    s.end();
    SelectionContext ctx = context();
    enter_manual_target(ctx);
    // RA 24 is refused; the Target's own 4.6 h would do, but 12:30 was typed.
    EXPECT_EQ(s.terminal.cautions, std::vector<int>{selection_caution::illegal_right_ascension});
    const Target& t = targets.target;
    EXPECT_EQ(t.number, target_number::typed);
    EXPECT_NEAR(t.ra_hours, 12.5, 1e-12);
    EXPECT_EQ(t.dec_degrees, 90.0) << "a declination of exactly 90 is accepted";
    EXPECT_EQ(t.pm_ra, 12.5f);
    EXPECT_EQ(t.pm_dec, -3.25f);
    EXPECT_EQ(t.name, "MY STAR");
    EXPECT_EQ(t.magnitude, typed_target_magnitude);
    EXPECT_EQ(s.text(13, 3, 35), "Enter TARGET NAME:          my star");
    EXPECT_EQ(s.text(5, 3, 32), "Enter Target Name or Designation");
    EXPECT_EQ(s.text(12, 3, 28), "Enter DEC Proper Motion:    ");
}

// Coordinates that cannot be read keep the Target's present values without a caution, whereas
// motions that cannot be read become 0 and an empty name gets the default text.
TEST_F(SelectionScreens, ManualTargetKeepsValuesNotTyped) {
    // A right ascension marked U is no right ascension: Aldebaran's stays.
    s.lines({"5U", "*", "", "junk", ""});
    s.end();
    SelectionContext ctx = context();
    enter_manual_target(ctx);
    const Target& t = targets.target;
    EXPECT_TRUE(s.terminal.cautions.empty());
    EXPECT_DOUBLE_EQ(t.ra_hours, targets.star_table[10].ra_hours);
    EXPECT_DOUBLE_EQ(t.dec_degrees, targets.star_table[10].dec_degrees);
    EXPECT_EQ(t.pm_ra, 0.0f);
    EXPECT_EQ(t.pm_dec, 0.0f) << "text that is not a number is 0";
    EXPECT_EQ(t.name, "Manual Target Data");
}

TEST_F(SelectionScreens, ManualProperMotionTooLargeForItsFieldIsZero) {
    // Both numbers fit a double but exceed the largest float, about 3.4e38, and the motions are
    // stored as floats; the result is 0 rather than infinity.
    s.lines({"1", "1", "1e300", "1e39", ""});
    s.end();
    SelectionContext ctx = context();
    enter_manual_target(ctx);
    EXPECT_EQ(targets.target.pm_ra, 0.0f);
    EXPECT_EQ(targets.target.pm_dec, 0.0f);
}

TEST_F(SelectionScreens, ManualDeclinationBeyondThePoleIsAskedAgain) {
    // -90.01 is refused, the empty line closes its box, and -90 goes to the declination prompt
    // again, so the right ascension already given stays. The last three lines are RETURN for both
    // motions and the name.
    s.lines({"1", "-90.01", "", "-90", "", "", ""});
    s.end();
    SelectionContext ctx = context();
    enter_manual_target(ctx);
    EXPECT_EQ(s.terminal.cautions, std::vector<int>{selection_caution::illegal_declination});
    EXPECT_EQ(targets.target.dec_degrees, -90.0);
    EXPECT_NEAR(targets.target.ra_hours, 1.0, arcsecond);
}

}  // namespace
}  // namespace korvalis
