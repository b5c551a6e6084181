// F8: the star table and the Target taken to another epoch and back.
#include <gtest/gtest.h>

#include "console/colours.h"
#include "screen_script.h"
#include "star_tolerances.h"
#include "stars/star_table.h"
#include "stars/table_epoch_screen.h"

namespace korvalis {
namespace {

using star_test::arcsecond;
using star_test::ScreenScript;

constexpr double b1950_jd = 2433282.4235;  // Besselian epoch 1950.0
constexpr double now_jd = 2448610.75;      // 1991 December 20, 6h UT

class TableEpochScreen : public ::testing::Test {
protected:
    // Keys queued on s beforehand, such as the x of the first test, come before these lines. The
    // screen reads its keys during the call, so the script has to be complete first.
    void run(const std::vector<std::string>& lines) {
        s.lines(lines);
        s.end();
        set_star_table_epoch(s.console, targets, angles, now_jd, CalendarRule::gregorian_from_1582);
    }

    ScreenScript s;
    // Starts at J2000 with star 0, Polaris, as the Target.
    TargetState targets = start_up_target_state();
    PrecessionAngles angles;
};

TEST_F(TableEpochScreen, FirstPageAndReturnCancels) {
    s.character('x');  // ignored
    run({""});
    EXPECT_NE(s.text(3, 1, 50).find(" SET STAR DATABASE EPOCH "), std::string::npos);
    EXPECT_EQ(s.text(5, 3, 36), "The internal database is now set to:");
    EXPECT_EQ(s.text(7, 3, 28), "      Standard Epoch J2000.0");
    EXPECT_EQ(s.screen.cell(7, 9).foreground, colour::yellow);
    EXPECT_EQ(s.text(13, 3, 41), "Press Y to continue or RETURN to cancel: ");
    EXPECT_EQ(s.text(1, 52, 16), "F1=HELP ESC=QUIT");
    EXPECT_EQ(targets.epoch_jd, j2000_jd);
    EXPECT_EQ(s.terminal.bells(), 0);
}

TEST_F(TableEpochScreen, BesselianEpochPrecessesTheTableAndIsLabelledB) {
    // The two literals join into one line, yB1950: y is taken as a single key on the first page,
    // and B1950 with its RETURN answers the epoch prompt.
    run({"y" "B1950"});
    EXPECT_EQ(s.text(10, 6, 41), "Julian/Besselian Epoch:  [J|B]yyyy.yyyyyy");
    EXPECT_EQ(s.text(12, 6, 29), "Current JD ± nnn days:   ±nnn");
    EXPECT_EQ(s.text(15, 3, 28), "Enter new Epoch or RETURN:  ");
    EXPECT_EQ(targets.epoch_prefix, "B");
    EXPECT_NEAR(targets.epoch_jd, b1950_jd, 1e-3);
    // Polaris moves by about 0.3 h in right ascension over the half century.
    const NavigationalStar& polaris = targets.star_table[0];
    EXPECT_LT(polaris.ra_hours, built_in_star_table()[0].ra_hours - 0.2);
    // Compared without a tolerance, so the Target must hold the very values of its row, not a
    // separately rounded result.
    EXPECT_EQ(targets.target.ra_hours, polaris.ra_hours) << "a table star Target takes its new row";
    EXPECT_EQ(targets.target.dec_degrees, polaris.dec_degrees);
}

TEST_F(TableEpochScreen, ReturnAtTheEpochPromptRestoresJ2000Exactly) {
    run({"y" "B1950"});
    ScreenScript again;
    // Y leaves the first page, and the RETURN that ends the line becomes the empty answer at the
    // epoch prompt, which means J2000.
    again.lines({"Y"});
    again.end();
    set_star_table_epoch(again.console, targets, angles, now_jd, CalendarRule::gregorian_from_1582);
    EXPECT_EQ(targets.epoch_jd, j2000_jd);
    EXPECT_EQ(targets.epoch_prefix, "J");
    for (std::size_t n = 0; n < table_star_count; ++n) {
        // Exact equality asks for the built-in values themselves: precessing the B1950 row forward
        // again could leave rounding in the last digits.
        EXPECT_EQ(targets.star_table[n].ra_hours, built_in_star_table()[n].ra_hours) << n;
        EXPECT_EQ(targets.star_table[n].dec_degrees, built_in_star_table()[n].dec_degrees) << n;
    }
    EXPECT_EQ(targets.target.ra_hours, built_in_star_table()[0].ra_hours);
}

// A calendar date is used as a Julian Date and labelled J; a typed target is
// precessed there and back with its own motion.
TEST_F(TableEpochScreen, CalendarDateIsAJulianEpochAndATypedTargetComesBack) {
    begin_typed_target(targets.target);
    targets.target.ra_hours = 3.0;
    targets.target.dec_degrees = 20.0;
    targets.target.pm_ra = 0.0f;  // as typed with RETURN at both motion prompts
    targets.target.pm_dec = 0.0f;
    run({"y" "1,1,2050"});
    EXPECT_EQ(targets.epoch_prefix, "J");
    // 0h on 1 January 2050 is 18263 days after 0h on 1 January 2000, JD 2451544.5, which gives
    // 2469807.5. J2050.0 falls on the same instant.
    EXPECT_NEAR(targets.epoch_jd, 2469807.5, 1e-9);
    EXPECT_GT(targets.target.ra_hours, 3.0);
    ScreenScript again;
    again.lines({"Y"});
    again.end();
    set_star_table_epoch(again.console, targets, angles, now_jd, CalendarRule::gregorian_from_1582);
    // The tolerance is one milliarcsecond; dividing by 15 turns degrees into hours. A typed target
    // has no built-in row to return to, so a little rounding is allowed here.
    EXPECT_NEAR(targets.target.ra_hours, 3.0, 0.001 * arcsecond / 15.0);
    EXPECT_NEAR(targets.target.dec_degrees, 20.0, 0.001 * arcsecond);
}

}  // namespace
}  // namespace korvalis
