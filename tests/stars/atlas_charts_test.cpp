/*
 * Checks the chart numbers found from a star's declination in degrees and right ascension in
 * hours, and the hour angles and altitude label used with them. Tables of cases go through
 * atlas_chart_numbers, and each result is compared as one plain number and one joined volume text.
 * Most rows sit on or beside a zone edge, where a changed comparison or constant shows first. The
 * hour angle functions mix units, taking sidereal time in seconds but right ascension in hours.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "stars/atlas_charts.h"
#include "stars/hour_angles.h"
#include "stars/navigational_star.h"

namespace korvalis {
namespace {

struct ChartCase {
    const char* what;
    double dec, ra;
    int sa;
    std::string u;  // volume text and chart, as the display prints them
};

// Nothing is put between the two parts, so the volume text has to bring its own hyphen, as "II-"
// followed by 273.
std::string u_text(const AtlasCharts& c) { return std::string(c.u_volume) + std::to_string(c.u_chart); }

TEST(AtlasChartNumbers, WorkedExamplesFromTheTable) {
    // Stars are picked by position in the table, with Polaris at 0 and Vega at 49, so reordering
    // the table breaks these rows.
    const StarTable& t = built_in_star_table();
    // Worked chart numbers of the target display for the J2000.0 table.
    const ChartCase cases[] = {
        {"Vega", t[49].dec_degrees, t[49].ra_hours, 8, "I-117"},
        {"Sirius", t[18].dec_degrees, t[18].ra_hours, 12, "II-273"},
        {"Betelgeuse", t[16].dec_degrees, t[16].ra_hours, 11, "I-181"},
        {"Polaris", t[0].dec_degrees, t[0].ra_hours, 1, "I-1"},
        {"23.5 h +2", 2.0, 23.5, 17, "I/II-259"},
    };
    for (const ChartCase& c : cases) {
        const AtlasCharts charts = atlas_chart_numbers(c.dec, c.ra);
        EXPECT_EQ(charts.sa_chart, c.sa) << c.what;
        EXPECT_EQ(u_text(charts), c.u) << c.what;
    }
}

TEST(AtlasChartNumbers, ZoneEdgesAndWraps) {
    // In the first two rows 0.6 h gives 0.6 / 3 + 0.833333 = 1.03, past 1 and so chart 10, while
    // 0.4 h gives 0.97 and wraps to chart 17. The caps beyond 84.5 degrees split at 12 h, and the
    // southern pair is numbered in the opposite order to the northern one.
    const ChartCase cases[] = {
        {"equatorial charts wrap", 0.0, 0.4, 17, "I/II-216"},
        {"first equatorial chart", 0.0, 0.6, 10, "I/II-216"},
        {"U equatorial zone wraps at 24 h", 0.0, 23.8, 17, "I/II-215"},
        {"just south of the U equatorial zone", -5.6, 0.0, 17, "II-260"},
        {"just north of it", 5.6, 0.0, 17, "I-170"},
        {"-52 is polar", -52.0, 0.0, 24, "II-416"},
        {"just north of -52 is the middle zone", -51.9999, 0.0, 18, "II-416"},
        {"-52 polar, late RA", -52.0, 23.0, 26, "II-439"},
        {"+18.5 starts the middle zone", 18.5, 0.0, 4, "I-125"},
        {"84.5 north, morning", 84.5, 11.9, 2, "I-1"},
        {"84.5 north, evening", 84.5, 12.0, 2, "I-2"},
        {"84.5 south, morning", -84.5, 11.9, 25, "II-473"},
        {"84.5 south, evening", -84.5, 12.0, 25, "II-472"},
        {"just inside 84.5", 84.4999, 0.0, 1, "I-3"},
        {"72.5 zone wraps", 80.0, 23.9, 3, "I-3"},
        {"72.5 zone south", -80.0, 6.0, 24, "II-463"},
    };
    for (const ChartCase& c : cases) {
        const AtlasCharts charts = atlas_chart_numbers(c.dec, c.ra);
        EXPECT_EQ(charts.sa_chart, c.sa) << c.what;
        EXPECT_EQ(u_text(charts), c.u) << c.what;
    }
}

// 0.833333 as a single is 0.8333330154418945: the edge of chart SA 10 sits
// where a / 3 + that constant reaches 1, a hair past 0.5 h.
TEST(AtlasChartNumbers, UsesTheSinglePrecisionConstants) {
    const double edge = 3.0 * (1.0 - static_cast<double>(0.833333f));
    // With the constant held as a double the edge would lie at 0.500001 h, about 4.6e-8 h later,
    // and this first probe would still fall on chart 17.
    EXPECT_EQ(atlas_chart_numbers(0.0, edge + 1e-12).sa_chart, 10);
    EXPECT_EQ(atlas_chart_numbers(0.0, edge - 1e-9).sa_chart, 17);
}

TEST(AtlasChartNumbers, OutOfRangeInputStaysOnTheCharts) {
    // 42.6 h is reduced by a full day to 18.6 h, which is Vega's place. A declination past the
    // pole, as in the next line, lands on the polar chart.
    EXPECT_EQ(u_text(atlas_chart_numbers(38.78, 18.6 + 24.0)), "I-117");
    EXPECT_EQ(u_text(atlas_chart_numbers(95.0, 2.0)), "I-1");
    const AtlasCharts none = atlas_chart_numbers(std::nan(""), 1.0);
    // Zero stands for no chart, for a declination that is not a number.
    EXPECT_EQ(none.sa_chart, 0);
    EXPECT_EQ(none.u_chart, 0);
}

TEST(HourAngles, SiderealHourAngleIsNotReduced) {
    // The angle is 360 minus 15 times the right ascension, so 0 h gives 360 and is not folded to
    // 0.
    EXPECT_EQ(sidereal_hour_angle_degrees(0.0), 360.0);
    EXPECT_DOUBLE_EQ(sidereal_hour_angle_degrees(18.0), 90.0);
}

TEST(HourAngles, GreenwichAndLocalHourAnglesAreReduced) {
    // GAST 2 h (7200 s) with RA 6 h: 30 - 90 = -60, reduced to 300.
    EXPECT_DOUBLE_EQ(greenwich_hour_angle_degrees(7200.0, 6.0), 300.0);
    // Sidereal seconds become degrees by dividing by 240. Just short of a full day the angle must
    // stay just below 360 and not drop to 0.
    EXPECT_DOUBLE_EQ(greenwich_hour_angle_degrees(86400.0 - 1e-9, 0.0), 360.0 - 1e-9 / 240.0);
    // 1 h minus 23 h is -22 h, brought up by 24 to 2.
    EXPECT_DOUBLE_EQ(local_hour_angle_hours(3600.0, 23.0), 2.0);
}

TEST(HourAngles, SightLabelFollowsTheElevation) {
    EXPECT_EQ(apparent_altitude_label(0.0), "[Ho]");
    EXPECT_EQ(apparent_altitude_label(10.0), "[Hs]");
    // The negative case shows that the label depends on the elevation being other than zero, not
    // on its being above zero.
    EXPECT_EQ(apparent_altitude_label(-2.0), "[Hs]");
}

}  // namespace
}  // namespace korvalis
