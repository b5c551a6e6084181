/*
 * Pins down the built-in star table and the ways a target is made from it. The tests read chosen
 * rows of the shared table, then copy a row into a target, look a star up by typed text and step
 * from row to row. The last ones cover typed targets, the ranges of typed positions and the number
 * ranges that tell kinds of target apart. Tests that change something work on their own copy of
 * the table or target state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "console/cp437.h"
#include "stars/star_table.h"

namespace korvalis {
namespace {

TEST(BuiltInStarTable, HoldsPolarisThenTheAlmanacStarsAtJ2000) {
    const StarTable& table = built_in_star_table();
    // Polaris in row 0 and 57 stars after it, so a row number is also the star's number. A wrong
    // size stops the test before the rows are indexed.
    ASSERT_EQ(table.size(), 58u);
    EXPECT_EQ(table[0].common_name, "Polaris");
    EXPECT_EQ(table[0].ra_hours, 2.530195556);
    EXPECT_EQ(table[0].dec_degrees, 89.264088889);
    EXPECT_EQ(table[18].common_name, "Sirius");
    // The f matters: motions and magnitudes are floats, and -120.530 as a double is a different
    // value.
    EXPECT_EQ(table[18].pm_dec, -120.530f);
    EXPECT_EQ(table[17].magnitude, -0.72f);
    EXPECT_EQ(table[44].dec_degrees, -15.724919440);
    EXPECT_EQ(table[57].common_name, "Markab");
}

TEST(BuiltInStarTable, DenebKeepsItsTrailingBlank) {
    // The blank is what lets a typed "DENEB " reach row 53, since "DENEB" alone stops at Denebola
    // in row 28.
    EXPECT_EQ(built_in_star_table()[53].common_name, "Deneb ");
}

TEST(BuiltInStarTable, DesignationsAreCodePage437Bytes) {
    const StarTable& table = built_in_star_table();
    struct Case { int row; const char* utf8; };
    const Case cases[] = {
        {49, "α Lyrae"}, {4, "ß Ceti"}, {13, "τ Orionis"}, {7, "Θ1 Eridani"}, {15, "ε Orionis"},
        {50, "σ Sagittarii"}, {39, "α² Librae"}, {37, "α Boötes"}, {34, "n Ursae Majoris"}, {23, "Lambda Velae"},
    };
    for (const Case& c : cases) EXPECT_EQ(table[c.row].designation, cp437(c.utf8)) << "row " << c.row;
    // Looks at the stored byte without going through cp437, which the loop above uses for its
    // expected values. The cast is needed because a signed char would hold 0xE0 as -32.
    EXPECT_EQ(static_cast<unsigned char>(table[49].designation[0]), 0xE0);
}

TEST(LoadStarTable, RestoresEveryRowExactly) {
    // A copy is spoiled here, so the built-in table stays intact as the measure for the
    // comparison.
    StarTable table = built_in_star_table();
    table[49].ra_hours = 0.0;
    table[12].dec_degrees = -1.0;
    load_star_table(table);
    for (std::size_t row = 0; row < table.size(); ++row) {
        EXPECT_EQ(table[row].ra_hours, built_in_star_table()[row].ra_hours);
        EXPECT_EQ(table[row].dec_degrees, built_in_star_table()[row].dec_degrees);
    }
}

TEST(MakeTableStarTarget, CopiesTheRowAndNamesItWithDiamonds) {
    TargetState state = start_up_target_state();
    ASSERT_TRUE(make_table_star_target(state, 49));
    const Target& t = state.target;
    EXPECT_EQ(t.number, 49);
    EXPECT_EQ(t.name, cp437("49 ♦ α Lyrae ♦ Vega"));
    EXPECT_EQ(t.ra_hours, 18.615647778);
    EXPECT_EQ(t.dec_degrees, 38.783658333);
    EXPECT_EQ(t.pm_ra, 1.7260f);
    EXPECT_EQ(t.pm_dec, 28.610f);
    EXPECT_EQ(t.magnitude, 0.03f);
}

TEST(MakeTableStarTarget, ANumberOutsideTheTableLeavesTheTargetAlone) {
    TargetState state = start_up_target_state();
    // Copied before the calls, which try the first number past each end of the table.
    const Target before = state.target;
    EXPECT_FALSE(make_table_star_target(state, 58));
    EXPECT_FALSE(make_table_star_target(state, -1));
    EXPECT_EQ(state.target.name, before.name);
    EXPECT_EQ(state.target.number, before.number);
}

TEST(StartUp, TargetsPolarisAtJ2000) {
    const TargetState state = start_up_target_state();
    EXPECT_EQ(state.target.number, 0);
    EXPECT_EQ(state.target.name, cp437("0 ♦ α Ursae Minoris ♦ Polaris"));
    EXPECT_EQ(state.epoch_jd, 2451545.0);
    EXPECT_EQ(state.epoch_prefix, "J");
    EXPECT_FALSE(state.minor_planet_active);
}

TEST(FindTableStar, ByNameOrNumber) {
    const StarTable& table = built_in_star_table();
    struct Case { const char* entry; std::optional<std::int32_t> star; };
    // An entry that starts with a digit is rounded to a row number; other text is matched without
    // regard to case as the beginning of a common name. The entry may be shorter than the name but
    // not longer, so "ve" finds Vega and "VEGAS" finds nothing. The twenty-digit entry must give
    // no star, not a number wrapped into range.
    const Case cases[] = {
        {"", 0},             // the empty entry is Polaris
        {"DENEB", 28},       // first prefix match in row order: Denebola
        {"DENEB ", 53},      // the trailing blank picks Deneb
        {"53", 53},
        {"vega", 49}, {"VEGA", 49}, {"ve", 49},
        {"Al Na'ir", 55},
        {"2.5", 2}, {"3.5", 4},  // halves to even
        {"57.4", 57},
        {"57.5", std::nullopt},  // 58 is past the table
        {"-1", std::nullopt},    // a sign is no digit: looked for as a name
        {"VEGAS", std::nullopt},
        {"XYZ", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"0", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(find_table_star_by_name_or_number(table, c.entry), c.star) << "entry \"" << c.entry << "\"";
}

TEST(StepTableStar, WrapsAsTheTrackingKeysDo) {
    struct Case { std::int32_t from; TableStep step; std::int32_t to; };
    // The wrap is not a plain remainder of 58. Going up past 57 lands on 0 however far the step
    // overshoots: 50 + 10 gives 0, not 2. Going down, 3 - 10 = -7 gives 50, which is 57 - 7, and
    // one step back from 0 gives 57.
    const Case cases[] = {
        {57, TableStep::next, 0},      {0, TableStep::previous, 57}, {3, TableStep::ten_down, 50},
        {50, TableStep::ten_up, 0},    {47, TableStep::ten_up, 57},  {10, TableStep::ten_down, 0},
        {20, TableStep::next, 21},     {20, TableStep::previous, 19},
    };
    for (const Case& c : cases) EXPECT_EQ(step_table_star(c.from, c.step), c.to) << "from " << c.from;
}

TEST(TypedTarget, TakesTheTypedNumberAndAnUnknownMagnitude) {
    TargetState state = start_up_target_state();
    begin_typed_target(state.target);
    EXPECT_EQ(state.target.number, target_number::typed);
    EXPECT_EQ(state.target.magnitude, typed_target_magnitude);
    EXPECT_EQ(state.target.ra_hours, 2.530195556);  // kept as the value the entry starts from
    EXPECT_EQ(typed_target_name(""), "Manual Target Data");
    EXPECT_EQ(typed_target_name("NOVA"), "NOVA");
}

TEST(TypedTarget, RangeChecksOfTypedPositions) {
    // Right ascension and azimuth run round a circle, so 0 is in and the full turn, 24 h or 360
    // degrees, is out. Declination and altitude include both ends, -90 and 90.
    EXPECT_TRUE(is_valid_right_ascension(0.0));
    EXPECT_TRUE(is_valid_right_ascension(23.999999));
    EXPECT_FALSE(is_valid_right_ascension(24.0));
    EXPECT_FALSE(is_valid_right_ascension(-0.0001));
    EXPECT_TRUE(is_valid_declination(90.0));
    EXPECT_TRUE(is_valid_declination(-90.0));
    EXPECT_FALSE(is_valid_declination(90.0001));
    EXPECT_TRUE(is_valid_altitude(90.0));
    EXPECT_TRUE(is_valid_altitude(-90.0));
    EXPECT_FALSE(is_valid_altitude(-90.5));
    EXPECT_TRUE(is_valid_azimuth(0.0));
    EXPECT_FALSE(is_valid_azimuth(360.0));
    EXPECT_FALSE(is_valid_azimuth(-1.0));
    // Comparisons with NaN are false, so the check has to ask whether the value is inside the
    // range; asking whether it is outside would let NaN through.
    EXPECT_FALSE(is_valid_declination(std::nan("")));
}

TEST(TargetNumbers, TellWhatATargetIs) {
    EXPECT_TRUE(is_table_star(0));
    EXPECT_TRUE(is_table_star(57));
    EXPECT_FALSE(is_table_star(58));
    EXPECT_TRUE(is_catalog_star(-1));
    // Catalog stars have negative numbers, as -1 and -40000 show, yet the number of a typed target
    // must not be taken for one.
    EXPECT_FALSE(is_catalog_star(target_number::typed));
    EXPECT_TRUE(is_body(target_number::comet_halley));
    EXPECT_TRUE(is_reduced_from_mean_place(target_number::typed));
    EXPECT_TRUE(is_reduced_from_mean_place(-40000));
    // Typed targets and catalog stars start from a mean place that still has to be reduced; a
    // minor planet must stay off that path.
    EXPECT_FALSE(is_reduced_from_mean_place(target_number::minor_planet));
}

}  // namespace
}  // namespace korvalis
