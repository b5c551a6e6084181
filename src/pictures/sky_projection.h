#pragma once
// Where a direction lands on a picture: the whole sky in the zenithal
// equidistant projection (zenith at the centre, the horizon a circle, north
// up and east left, as a chart held overhead), a small chart of the sky round
// a centre in the azimuthal equidistant projection (north up, east left), and
// the plain axes of the day graph. Dots are continuous here: the dot that
// holds (x, y) is (floor x, floor y), and its cell (floor x / 2, floor y / 4).
namespace korvalis {

struct DotPoint {
    double x = 0;
    double y = 0;
};

struct DotAndCell {
    int dot_x = 0, dot_y = 0;
    int column = 0, row = 0;
    bool operator==(const DotAndCell&) const = default;
};

DotAndCell dot_and_cell(DotPoint point);

// The sky disc of a canvas: centre and horizon radius in dots.
struct SkyDisc {
    double centre_x = 0;
    double centre_y = 0;
    double radius = 1;
};

// The largest disc a canvas of width x height dots holds, centred, with the
// horizon's dots inside the canvas.
SkyDisc sky_disc_of(int dot_width, int dot_height);

// altitude and azimuth in degrees (azimuth from north through east). An
// altitude below the horizon lands outside the disc.
DotPoint project_horizon(const SkyDisc& disc, double altitude, double azimuth);

struct SkyDirection {
    double altitude = 0;  // degrees
    double azimuth = 0;   // degrees, [0, 360)
};
// The inverse: the direction a point of the disc stands for.
SkyDirection horizon_of_point(const SkyDisc& disc, DotPoint point);

// A chart centred on (ra0, dec0): the place's offsets east and north of the
// centre, in degrees of arc along the great circles through the centre
// (azimuthal equidistant; Snyder, Map Projections, eq. 25-2 to 25-4).
// Right ascensions in hours, declinations in degrees.
struct ChartOffset {
    double east = 0;
    double north = 0;
};
ChartOffset chart_offset(double ra0_hours, double dec0_degrees, double ra_hours, double dec_degrees);

// The chart's scale and centre on the canvas.
struct ChartFrame {
    double centre_x = 0;
    double centre_y = 0;
    double degrees_per_dot = 1;
};
DotPoint project_chart(const ChartFrame& frame, const ChartOffset& offset);

// The day graph: hours 0-24 of the local day across, altitude from `bottom`
// to `top` degrees up, on a canvas of width x height dots.
struct DayAxes {
    int dot_width = 1;
    int dot_height = 1;
    double bottom = -18;
    double top = 90;
};
DotPoint project_day(const DayAxes& axes, double hours, double altitude);
// The hour a dot column stands for (its middle).
double hours_of_column(const DayAxes& axes, int dot_x);

}  // namespace korvalis
