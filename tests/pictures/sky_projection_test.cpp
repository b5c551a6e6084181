// Where a direction lands on the pictures: the whole-sky disc of the window
// (48 x 48 dots, horizon radius 23.5 dots round the point (24, 24)), the
// chart round a centre, and the day graph's axes. The expected dots are
// worked by hand from x = 24 - r sin A, y = 24 - r cos A, r = 23.5 (90 - h) / 90.
#include <cmath>
#include <gtest/gtest.h>

#include "pictures/sky_projection.h"

namespace korvalis {
namespace {

constexpr double hundredth_of_a_dot = 0.01;
constexpr double arc_minute = 1.0 / 60.0;

struct ProjectionCase {
    const char* what;
    double altitude, azimuth;
    DotAndCell expected;
};

const ProjectionCase window_cases[] = {
    {"zenith", 90, 0, {24, 24, 12, 6}},
    {"zenith, any azimuth", 90, 217, {24, 24, 12, 6}},
    {"north point, at the top", 0, 0, {24, 0, 12, 0}},
    {"east point, on the left", 0, 90, {0, 24, 0, 6}},
    {"south point, at the bottom", 0, 180, {24, 47, 12, 11}},
    {"west point, on the right", 0, 270, {47, 24, 23, 6}},
    {"azimuth 360 is north", 0, 360, {24, 0, 12, 0}},
    {"just west of north wraps to the right of the meridian", 0, 359.9, {24, 0, 12, 0}},
    {"just east of north falls left of it", 0, 0.1, {23, 0, 11, 0}},
    {"azimuth -90 is west", 0, -90, {47, 24, 23, 6}},
    // r = 11.75, 11.75 sin 45 = 8.3085: x = y = 15.69.
    {"45 degrees up in the north-east", 45, 45, {15, 15, 7, 3}},
    // r = 23.5 * 60 / 90 = 15.667: y = 24 + 15.667 = 39.67.
    {"30 degrees up in the south", 30, 180, {24, 39, 12, 9}},
    // Below the horizon the point leaves the disc: r = 23.5 * 100 / 90 = 26.1.
    {"10 degrees below the west point", -10, 270, {50, 24, 25, 6}},
    {"10 degrees below the east point: left of the canvas", -10, 90, {-3, 24, -2, 6}},
};

TEST(SkyProjection, WholeSkyDotsAndCells) {
    const SkyDisc disc = sky_disc_of(48, 48);
    EXPECT_DOUBLE_EQ(disc.centre_x, 24.0);
    EXPECT_DOUBLE_EQ(disc.centre_y, 24.0);
    EXPECT_DOUBLE_EQ(disc.radius, 23.5);
    for (const ProjectionCase& c : window_cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(dot_and_cell(project_horizon(disc, c.altitude, c.azimuth)), c.expected);
    }
}

TEST(SkyProjection, ThePointBackIsTheDirection) {
    const SkyDisc disc = sky_disc_of(240, 152);  // a full-screen map of 120 x 38 cells
    for (const double altitude : {0.0, 12.5, 45.0, 89.0})
        for (const double azimuth : {0.0, 1.0, 89.0, 180.0, 271.0, 359.5}) {
            const SkyDirection back = horizon_of_point(disc, project_horizon(disc, altitude, azimuth));
            EXPECT_NEAR(back.altitude, altitude, arc_minute);
            EXPECT_NEAR(std::remainder(back.azimuth - azimuth, 360.0), 0.0, arc_minute);
        }
}

TEST(SkyProjection, TheDiscFitsTheShorterSide) {
    const SkyDisc wide = sky_disc_of(240, 80);
    EXPECT_DOUBLE_EQ(wide.radius, 39.5);
    EXPECT_DOUBLE_EQ(wide.centre_x, 120.0);
    EXPECT_DOUBLE_EQ(wide.centre_y, 40.0);
}

struct ChartCase {
    const char* what;
    double ra0, dec0, ra, dec;
    double east, north;
};

// Azimuthal equidistant offsets worked by hand: along the equator an hour of
// RA is 15 degrees east; from the pole every place lies its polar distance
// away, east of the pole at 6 h when the chart's centre is at 0 h.
const ChartCase chart_cases[] = {
    {"the centre itself", 5.0, 20.0, 5.0, 20.0, 0, 0},
    {"an hour east on the equator", 0.0, 0.0, 1.0, 0.0, 15.0, 0},
    {"an hour west across 0 h", 0.5, 0.0, 23.5, 0.0, -15.0, 0},
    {"ten degrees north", 3.0, 0.0, 3.0, 10.0, 0, 10.0},
    {"from the pole, 80 degrees at 6 h", 0.0, 90.0, 6.0, 80.0, 10.0, 0},
    // Just below the pole the centre's own meridian runs down the chart, so at the
    // pole 0 h is down and 12 h up.
    {"from the pole, 80 degrees at 12 h is above", 0.0, 90.0, 12.0, 80.0, 0, 10.0},
    {"from the pole, 80 degrees at 0 h is below", 0.0, 90.0, 0.0, 80.0, 0, -10.0},
};

TEST(ChartProjection, OffsetsEastAndNorth) {
    for (const ChartCase& c : chart_cases) {
        SCOPED_TRACE(c.what);
        const ChartOffset offset = chart_offset(c.ra0, c.dec0, c.ra, c.dec);
        EXPECT_NEAR(offset.east, c.east, 1e-9);
        EXPECT_NEAR(offset.north, c.north, 1e-9);
    }
}

TEST(ChartProjection, EastIsLeftAndNorthUp) {
    const ChartFrame frame{24, 24, 30.0 / 48.0};
    const DotPoint east = project_chart(frame, {5.0, 0.0});
    const DotPoint north = project_chart(frame, {0.0, 5.0});
    EXPECT_NEAR(east.x, 24 - 8, hundredth_of_a_dot);
    EXPECT_NEAR(east.y, 24, hundredth_of_a_dot);
    EXPECT_NEAR(north.x, 24, hundredth_of_a_dot);
    EXPECT_NEAR(north.y, 24 - 8, hundredth_of_a_dot);
}

TEST(DayAxes, HoursAcrossAndAltitudeUp) {
    const DayAxes axes{72, 40, -18, 90};
    EXPECT_EQ(dot_and_cell(project_day(axes, 0, 90)), (DotAndCell{0, 0, 0, 0}));
    EXPECT_EQ(dot_and_cell(project_day(axes, 12, 0)), (DotAndCell{36, 33, 18, 8}));  // 40 * 90 / 108 = 33.3
    EXPECT_EQ(dot_and_cell(project_day(axes, 23.99, -17.99)), (DotAndCell{71, 39, 35, 9}));
    EXPECT_DOUBLE_EQ(hours_of_column(axes, 0), 1.0 / 6.0);  // the middle of the first 20 minutes
    EXPECT_DOUBLE_EQ(hours_of_column(axes, 71), 24.0 - 1.0 / 6.0);
}

}  // namespace
}  // namespace korvalis
