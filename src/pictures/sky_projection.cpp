/*
 * Converts between directions in degrees and continuous dot positions for the sky disc, the small
 * chart and the day graph. The projections return fractional dots, and dot_and_cell is the step
 * that rounds them down to a dot and its cell.
 */
#include "pictures/sky_projection.h"

#include <algorithm>
#include <cmath>

#include "astro/angles.h"

namespace korvalis {

DotAndCell dot_and_cell(DotPoint point) {
    // A point on a dot's edge (the east point, cos 90 degrees = 6e-17) goes
    // to the dot right of or below the edge, whatever the rounding.
    constexpr double edge = 1e-9;
    const int x = static_cast<int>(std::floor(point.x + edge));
    const int y = static_cast<int>(std::floor(point.y + edge));
    // Floor division, so a point left of or above the canvas has a negative cell.
    const auto cell_of = [](int dot, int size) { return dot >= 0 ? dot / size : -((-dot + size - 1) / size); };
    // A cell is two dots wide and four high: dot (5, -1) lies in column 2, row -1, where plain
    // integer division would give row 0.
    return {x, y, cell_of(x, 2), cell_of(y, 4)};
}

SkyDisc sky_disc_of(int dot_width, int dot_height) {
    const double size = std::min(dot_width, dot_height);
    // The half dot keeps the far edge on the canvas: for 48 dots the circle reaches 24 + 23.5 =
    // 47.5, which is dot 47, while a radius of 24 would reach dot 48.
    return {dot_width / 2.0, dot_height / 2.0, size / 2.0 - 0.5};
}

DotPoint project_horizon(const SkyDisc& disc, double altitude, double azimuth) {
    const double r = disc.radius * (90.0 - altitude) / 90.0;
    const double a = azimuth * degrees_to_radians;
    return {disc.centre_x - r * std::sin(a), disc.centre_y - r * std::cos(a)};
}

SkyDirection horizon_of_point(const SkyDisc& disc, DotPoint point) {
    const double west = point.x - disc.centre_x, south = point.y - disc.centre_y;
    const double r = std::hypot(west, south);
    double azimuth = std::atan2(-west, -south) * radians_to_degrees;
    if (azimuth < 0) azimuth += 360.0;
    // At the centre both offsets are zero and atan2 of two negative zeros would yield 180 degrees,
    // so the zenith is given azimuth 0.
    return {90.0 - 90.0 * r / disc.radius, r == 0 ? 0.0 : azimuth};
}

ChartOffset chart_offset(double ra0_hours, double dec0_degrees, double ra_hours, double dec_degrees) {
    const double d0 = dec0_degrees * degrees_to_radians, d = dec_degrees * degrees_to_radians;
    const double da = (ra_hours - ra0_hours) * hours_to_radians;
    // Rounding can push the sum slightly past 1 for nearly equal places, and acos would then
    // return NaN.
    const double cos_c = std::clamp(std::sin(d0) * std::sin(d) + std::cos(d0) * std::cos(d) * std::cos(da), -1.0, 1.0);
    const double c = std::acos(cos_c);
    // c / sin(c) tends to 1 as c shrinks, and the test avoids 0 / 0 at the chart's centre.
    const double k = c < 1e-12 ? 1.0 : c / std::sin(c);
    const double east = k * std::cos(d) * std::sin(da);
    const double north = k * (std::cos(d0) * std::sin(d) - std::sin(d0) * std::cos(d) * std::cos(da));
    return {east * radians_to_degrees, north * radians_to_degrees};
}

DotPoint project_chart(const ChartFrame& frame, const ChartOffset& offset) {
    return {frame.centre_x - offset.east / frame.degrees_per_dot, frame.centre_y - offset.north / frame.degrees_per_dot};
}

DotPoint project_day(const DayAxes& axes, double hours, double altitude) {
    const double x = hours / 24.0 * axes.dot_width;
    // Rows grow downwards, so top maps to 0: with 90, -18 and 108 dots, altitude 0 lands at y =
    // 90.
    const double y = (axes.top - altitude) / (axes.top - axes.bottom) * axes.dot_height;
    return {x, y};
}

double hours_of_column(const DayAxes& axes, int dot_x) { return (dot_x + 0.5) * 24.0 / axes.dot_width; }

}  // namespace korvalis
