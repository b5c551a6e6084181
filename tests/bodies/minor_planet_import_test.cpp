// The element lists catalogs are built from.
#include <gtest/gtest.h>

#include "bodies/minor_planet_import.h"
#include "bodies/orbital_elements.h"

namespace korvalis {
namespace {

// The fields stand in the order in which they are checked below, and blanks around them are
// dropped. The second line shows that a comma inside quotes belongs to the name and does not start
// a tenth field.
TEST(MinorPlanetCsv, ALineGivesItsNineFields) {
    const MinorPlanetLine line =
        minor_planet_from_csv_line(" 1, Ceres , 334.327, 73.53, 80.27, 10.587, 0.0786, 2.7666, 3.34");
    ASSERT_TRUE(line.minor_planet) << line.problem;
    const MinorPlanetSource& s = *line.minor_planet;
    EXPECT_EQ(s.number, 1);
    EXPECT_EQ(s.name, "Ceres");
    EXPECT_DOUBLE_EQ(s.mean_anomaly, 334.327);
    EXPECT_DOUBLE_EQ(s.perihelion_argument, 73.53);
    EXPECT_DOUBLE_EQ(s.node_longitude, 80.27);
    EXPECT_DOUBLE_EQ(s.inclination, 10.587);
    EXPECT_DOUBLE_EQ(s.eccentricity, 0.0786);
    EXPECT_DOUBLE_EQ(s.semi_major_axis, 2.7666);
    EXPECT_DOUBLE_EQ(s.magnitude, 3.34);
    EXPECT_EQ(minor_planet_from_csv_line("7,\"Iris, the bright\",1,2,3,4,0.2,2.4,5").minor_planet->name,
              "Iris, the bright");
}

// No minor planet together with no problem means a line to pass over. A bad line also lacks a
// minor planet but has a problem text, so a caller must look at both.
TEST(MinorPlanetCsv, CommentsAndBlankLinesAreNoMinorPlanets) {
    for (const char* text : {"", "   ", "# number, name, M0", "  # indented"}) {
        const MinorPlanetLine line = minor_planet_from_csv_line(text);
        EXPECT_FALSE(line.minor_planet) << text;
        EXPECT_TRUE(line.problem.empty()) << text;
    }
}

// Each text is only a part of the message, enough to show that the right field is blamed. A number
// must fill its whole field, so 2.7AU is refused and not read as 2.7, and nan is refused although
// number parsers commonly accept it.
TEST(MinorPlanetCsv, BadLinesSayWhatIsWrong) {
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {"1,Ceres,1,2,3,4,0.1,2.7", "9 fields"},
        {"1,Ceres,1,2,3,4,0.1,2.7,3,4", "9 fields"},
        {"1,Ceres,x,2,3,4,0.1,2.7,3", "M0"},
        {"1,Ceres,1,2,3,4,nan,2.7,3", "e is not"},
        {"1,Ceres,1,2,3,4,0.1,2.7AU,3", "a is not"},
        {"1.5,Ceres,1,2,3,4,0.1,2.7,3", "not whole"},
        {",Ceres,1,2,3,4,0.1,2.7,3", "number"},
    };
    for (const auto& c : cases) {
        const MinorPlanetLine line = minor_planet_from_csv_line(c.text);
        EXPECT_FALSE(line.minor_planet) << c.text;
        EXPECT_NE(line.problem.find(c.says), std::string::npos) << c.text << ": " << line.problem;
    }
}

// The designation in parentheses is dropped when a name stands before it and becomes the name when
// none does, as for 12345. Without a leading number there is no result, since a catalog finds its
// records by number.
TEST(JplFullName, NumberAndNameWithoutTheDesignation) {
    const struct {
        const char* text;
        long number;
        const char* name;
    } cases[] = {
        {"     1 Ceres (A801 AA)", 1, "Ceres"},
        {"   433 Eros (A898 PA)", 433, "Eros"},
        {"  3200 Phaethon (1983 TB)", 3200, "Phaethon"},
        {" 12345 (1993 FT)", 12345, "1993 FT"},
        {"  4015 Wilson-Harrington (1979 VA)", 4015, "Wilson-Harrington"},
    };
    for (const auto& c : cases) {
        const auto named = numbered_name_of(c.text);
        ASSERT_TRUE(named) << c.text;
        EXPECT_EQ(named->number, c.number);
        EXPECT_EQ(named->name, c.name);
    }
    EXPECT_FALSE(numbered_name_of("       (2022 OH10)"));
    EXPECT_FALSE(numbered_name_of(""));
}

// At a = 2.5 ten days add about 2.4934 degrees. From 359 that passes 360 and leaves 1.4934; going
// back from 1 it falls below zero and gives 358.5066. The start and end dates may thus come in
// either order.
TEST(CarriedMeanAnomaly, FollowsTheMeanMotionAndStaysInOneTurn) {
    const double n = daily_motion_of(2.5);
    EXPECT_NEAR(mean_anomaly_at(30.0, 2.5, 2448600.5, 2448610.5), 30.0 + 10.0 * n, 1e-9);
    EXPECT_NEAR(mean_anomaly_at(359.0, 2.5, 0.0, 10.0), 10.0 * n - 1.0, 1e-9);
    EXPECT_NEAR(mean_anomaly_at(1.0, 2.5, 10.0, 0.0), 361.0 - 10.0 * n, 1e-9);
}

}  // namespace
}  // namespace korvalis
