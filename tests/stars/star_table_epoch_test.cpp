#include <gtest/gtest.h>

#include <cmath>

#include "astro/epochs.h"
#include "star_tolerances.h"
#include "stars/star_table.h"
#include "stars/star_table_epoch.h"

namespace korvalis {
namespace {

using star_test::arcsecond;
using star_test::milliarcsecond;

const double b1950_jd = jd_from_besselian_epoch(1950.0);

TEST(TableEpochFromEntry, BesselianEpochsAreLabelledB) {
    EXPECT_EQ(table_epoch_from_entry(5, b1950_jd).prefix, "B");
    EXPECT_EQ(table_epoch_from_entry(1, 2448610.5).prefix, "J");  // a calendar date
    EXPECT_EQ(table_epoch_from_entry(4, 2460000.5).jd, 2460000.5);
    EXPECT_EQ(table_epoch_from_entry(0, 1234.0).jd, j2000_jd);     // nothing entered
    EXPECT_EQ(table_epoch_from_entry(0, 1234.0).prefix, "J");
}

TEST(SetTableEpoch, ReturnRestoresJ2000Exactly) {
    TargetState state = start_up_target_state();
    PrecessionAngles angles;
    make_table_star_target(state, 18);
    set_table_epoch(state, angles, {b1950_jd, "B"});
    set_table_epoch(state, angles, table_epoch_from_entry(0, 0.0));
    for (std::size_t row = 0; row < state.star_table.size(); ++row) {
        EXPECT_EQ(state.star_table[row].ra_hours, built_in_star_table()[row].ra_hours) << row;
        EXPECT_EQ(state.star_table[row].dec_degrees, built_in_star_table()[row].dec_degrees) << row;
    }
    EXPECT_EQ(state.target.ra_hours, built_in_star_table()[18].ra_hours);
    EXPECT_EQ(state.target.dec_degrees, built_in_star_table()[18].dec_degrees);
    EXPECT_EQ(state.epoch_jd, j2000_jd);
    EXPECT_EQ(state.epoch_prefix, "J");
}

TEST(SetTableEpoch, B1950PrecessesEveryRowAndTheTableTarget) {
    TargetState state = start_up_target_state();
    PrecessionAngles angles;
    make_table_star_target(state, 49);
    set_table_epoch(state, angles, {b1950_jd, "B"});
    EXPECT_EQ(state.epoch_jd, b1950_jd);
    EXPECT_EQ(state.epoch_prefix, "B");
    // Vega at B1950.0 in the FK4 system is 18h 35m 14.6s +38 44' 10"; the
    // rigorous precession of the FK5 place lands within a few arc seconds of it.
    EXPECT_NEAR(state.star_table[49].ra_hours, 18.0 + 35.0 / 60 + 14.6 / 3600, 2.0 / 3600);
    EXPECT_NEAR(state.star_table[49].dec_degrees, 38.0 + 44.0 / 60 + 10.0 / 3600, 10 * arcsecond);
    EXPECT_EQ(state.target.ra_hours, state.star_table[49].ra_hours);
    for (std::size_t row = 0; row < state.star_table.size(); ++row)
        EXPECT_NE(state.star_table[row].ra_hours, built_in_star_table()[row].ra_hours) << row;
}

TEST(SetTableEpoch, RepeatedChangesStartFromTheBuiltInValues) {
    TargetState once = start_up_target_state();
    TargetState twice = start_up_target_state();
    PrecessionAngles angles;
    set_table_epoch(once, angles, {b1950_jd, "B"});
    set_table_epoch(twice, angles, {2460000.5, "J"});
    set_table_epoch(twice, angles, {b1950_jd, "B"});
    for (std::size_t row = 0; row < once.star_table.size(); ++row)
        EXPECT_EQ(once.star_table[row].ra_hours, twice.star_table[row].ra_hours) << row;
}

// A typed target is precessed with its own motion from the old epoch to the
// new one, each way: without proper motion it comes back to the milliarcsecond;
// with Sirius' large motion, which is not turned with the equator between the
// two legs, to well within an arc second.
TEST(SetTableEpoch, ATypedTargetIsPrecessedThereAndBack) {
    struct Case { float pm_ra, pm_dec; double tolerance; };
    const Case cases[] = {{0.0f, 0.0f, milliarcsecond}, {-3.847f, -120.53f, arcsecond}};
    for (const Case& c : cases) {
        TargetState state = start_up_target_state();
        PrecessionAngles angles;
        begin_typed_target(state.target);
        state.target.ra_hours = 6.752464167;
        state.target.dec_degrees = -16.716108333;
        state.target.pm_ra = c.pm_ra;
        state.target.pm_dec = c.pm_dec;
        set_table_epoch(state, angles, {b1950_jd, "B"});
        EXPECT_GT(std::fabs(state.target.dec_degrees + 16.716108333), 100 * arcsecond);  // it moved
        set_table_epoch(state, angles, {j2000_jd, "J"});
        EXPECT_NEAR(15.0 * state.target.ra_hours, 15.0 * 6.752464167, c.tolerance) << c.pm_dec;
        EXPECT_NEAR(state.target.dec_degrees, -16.716108333, c.tolerance) << c.pm_dec;
    }
}

}  // namespace
}  // namespace korvalis
