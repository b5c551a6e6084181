#pragma once
// The Moon's geocentric apparent place and the equation of the equinoxes
// over spans of eight days, as Chebyshev series fitted at their nodes
// (W. H. Press et al., Numerical Recipes, 3rd ed., section 5.8), so that a
// search for rising and setting reads the full lunar theory two times a day
// for its steps instead of 49. The series stay within 1e-7 degree and 1 m
// of the theory (tested).
#include <array>
#include <optional>

#include "astro/moon_position.h"

namespace korvalis {

inline constexpr int moon_sky_nodes = 16;
inline constexpr double moon_sky_window_days = 8.0;

// The full theory's apparent place and Greenwich apparent sidereal time
// (hours) at a Julian Date of UT, one nutation serving both: the same
// numbers as moon_apparent_place and greenwich_apparent_sidereal_hours.
struct MoonAndSidereal {
    MoonPlace moon;
    double greenwich_sidereal_hours = 0;
    double true_obliquity = 0;  // degrees
};
MoonAndSidereal moon_and_sidereal(double jd, double delta_t_seconds,
                                  MoonSeriesSum sum = MoonSeriesSum::by_angle_addition);

// One quantity over [from, to] (Julian Dates): its values at the nodes
// turned into coefficients, and read back anywhere in the span.
class ChebyshevSeries {
public:
    // The node times of a span, in the order of `fit`'s values.
    static std::array<double, moon_sky_nodes> nodes(double from, double to);
    void fit(double from, double to, const std::array<double, moon_sky_nodes>& values);
    double at(double jd) const;
    // Series fitted over the same span, read at one instant in one pass: the
    // same numbers as `at` gives each.
    template <std::size_t N>
    static std::array<double, N> at_together(const std::array<const ChebyshevSeries*, N>& series, double jd);

private:
    double middle_ = 0, half_width_ = 1;
    std::array<double, moon_sky_nodes> coefficients_{};
};

class MoonSkySpan {
public:
    // jd_from, jd_to: the span, Julian Dates of UT; delta_t_seconds: TDT - UT.
    MoonSkySpan(double jd_from, double jd_to, double delta_t_seconds);

    // The place at a Julian Date of UT in the span: right ascension (hours,
    // [0, 24)), declination, distance and horizontal parallax; the other
    // members are left 0.
    MoonPlace place_at(double jd) const;
    // Greenwich apparent sidereal time, hours, [0, 24), as
    // greenwich_apparent_sidereal_hours gives it.
    double greenwich_sidereal_hours(double jd) const;
    // What a step of the search reads, both at once: the place without its
    // distance, and the sidereal time, both in hours not reduced into
    // [0, 24) (the step takes their difference).
    struct StepReading {
        MoonPlace place;
        double greenwich_sidereal_hours = 0;
    };
    StepReading step_at(double jd) const;
    // The same right ascension and sidereal time alone, for a step whose
    // altitude is known to be far from the horizon.
    StepReading turn_at(double jd) const;

private:
    ChebyshevSeries right_ascension_;  // hours, made continuous over the span
    ChebyshevSeries declination_;
    ChebyshevSeries distance_km_;
    ChebyshevSeries horizontal_parallax_;
    ChebyshevSeries equation_of_equinoxes_;  // hours
};

// The spans read last: each eight days from J2000.0 on a fixed grid, with
// Delta T of its middle, so a place read is the same whichever days were
// searched before.
class MoonSkyWindows {
public:
    const MoonSkySpan& at(double jd);

private:
    struct Window {
        double from;
        MoonSkySpan sky;
    };
    std::array<std::optional<Window>, 2> kept_;
    std::size_t next_ = 0;
};

}  // namespace korvalis
