#pragma once
// Moonrise, the Moon's upper transit and moonset on a local civil date. The
// Moon's centre rises at the geocentric altitude h0 = 0.7275 x parallax - 34'
// (J. Meeus, Astronomical Algorithms, 2nd ed., chapter 15), lowered by the
// dip of the horizon as sunrise is. The Moon moves fast, so the events are
// bracketed by stepping through the local day and refined on the full
// theory: each belongs to the local date on which it happens.
#include "astro/moon_rise_set_sky.h"
#include "astro/rise_set.h"

namespace korvalis {

struct MoonEvent {
    bool happens = false;
    double local_seconds = 0;  // local clock time, [0, 86400), in the offset of its instant
    double jd = 0;             // Julian Date of UT of the event
    double azimuth = 0;        // degrees from north through east, topocentric
    double altitude = 0;       // degrees, topocentric true altitude (for the transit)
};

enum class MoonDay : int {
    rises_or_sets = 0,  // at least one of the two happens on the date
    above_all_day,      // neither, and the Moon stays above the horizon
    below_all_day,      // neither, and it stays below
};

struct MoonRiseSet {
    MoonEvent rise;
    MoonEvent transit;
    MoonEvent set;
    // A second rising or setting on the same date, after the first (the
    // Moon grazing the horizon near the polar circles).
    MoonEvent second_rise;
    MoonEvent second_set;
    MoonDay day = MoonDay::rises_or_sets;
};

// The bracketing step, and the bound on the refinement of each event.
inline constexpr double moon_rise_set_step_hours = 0.5;
inline constexpr int moon_rise_set_refinement_steps = 40;
// Closer to 0 than these on the series, a step's sign is read on the full
// theory. They cover the series' own error (1e-7 degree) and the
// difference between the theories' places and sidereal times (arcseconds;
// the series are classic whichever theory refines), with room to spare.
inline constexpr double moon_rise_set_margin_degrees = 0.02;  // in altitude
inline constexpr double moon_rise_set_margin_hours = 0.002;   // in hour angle

// The same inputs as the Sun's table: the date's 0h as a Julian Date, the
// site and the zone offset on that date. delta_t_seconds: TDT - UT.
MoonRiseSet moon_rise_set(const RiseSetKey& inputs, double delta_t_seconds);
// The same reading the Moon's place for its steps from series kept in
// `windows` between calls (dates searched one after another share them).
// With zone_offset_at, each event's local time is in the offset in force at
// it, and the date runs from its midnight to the next in the offsets of
// those instants.
MoonRiseSet moon_rise_set(const RiseSetKey& inputs, double delta_t_seconds, MoonSkyWindows& windows,
                          const ZoneOffsetAt& zone_offset_at = {});
// The same with Delta T of the date from the time scales.
MoonRiseSet moon_rise_set(const RiseSetKey& inputs);

// h0 for a horizontal parallax in radians and an eye elevation in metres,
// degrees.
double moon_rising_altitude(double horizontal_parallax, double elevation_m);

}  // namespace korvalis
