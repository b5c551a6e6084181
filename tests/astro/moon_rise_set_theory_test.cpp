// The Moon's rising, transit and setting with each theory of places: the
// precise theory's times against PyEphem's for the program's own definitions
// (tools/moon-rise-theory-reference/moon_rise_theory_reference.py), the
// classic series' steps close enough to either theory's full readings, and
// the theory as part of what the times were computed for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "astro/moon_data.h"
#include "astro/moon_rise_set.h"
#include "astro/moon_rise_set_sky.h"
#include "precise/place_theory.h"
#include "timekeeping/delta_t.h"

namespace korvalis {
namespace {

constexpr double degrees_per_radian = 57.29577951308232;

// The most the classic series' step readings may stray from a theory's
// full readings: half the margin inside which the search reads the full
// theory, so a crossing can never hide between the two.
struct StepStray {
    double altitude_degrees = 0;  // a bound: declination, hour angle and h0 together
    double hour_angle_hours = 0;
};

StepStray stray_of(Theory theory, double latitude_degrees) {
    StepStray stray;
    const PlaceTheory& full_theory = place_theory(theory);
    MoonSkyWindows windows;
    // 1991-2027, every 0.37 day, so the instants fall at every phase of the
    // day, the month and the windows.
    for (double jd = 2448257.5; jd < 2461771.5; jd += 0.37) {
        const double delta_t = delta_t_seconds(jd);
        const MoonSkySpan& series = windows.at(jd);
        const MoonPlace step = series.place_at(jd);
        const double step_sidereal = series.greenwich_sidereal_hours(jd);
        const MoonAndSidereal full = full_theory.moon_and_sidereal(jd, delta_t, MoonSeriesSum::term_by_term);
        const double hour_angle = std::remainder(
            (step_sidereal - step.right_ascension) - (full.greenwich_sidereal_hours - full.moon.right_ascension), 24.0);
        const double declination = std::fabs(step.declination - full.moon.declination) * degrees_per_radian;
        const double h0 = 0.7275 * std::fabs(step.horizontal_parallax - full.moon.horizontal_parallax) *
                          degrees_per_radian;
        // The altitude moves at most as fast as the declination and the
        // hour angle (times the cosine of the latitude) move it.
        const double altitude =
            declination + std::fabs(hour_angle) * 15.0 * std::cos(latitude_degrees / degrees_per_radian) + h0;
        stray.altitude_degrees = std::max(stray.altitude_degrees, altitude);
        stray.hour_angle_hours = std::max(stray.hour_angle_hours, std::fabs(hour_angle));
    }
    return stray;
}

TEST(MoonRiseSetTheory, TheSeriesStepsStayWithinHalfTheMarginOfEitherTheorysFullReadings) {
    for (const Theory theory : {Theory::classic, Theory::precise}) {
        const StepStray stray = stray_of(theory, 0.0);
        SCOPED_TRACE(std::string(theory_name(theory)));
        EXPECT_LT(stray.altitude_degrees, moon_rise_set_margin_degrees / 2);
        EXPECT_LT(stray.hour_angle_hours, moon_rise_set_margin_hours / 2);
        RecordProperty(std::string(theory_key(theory)) + "_altitude_stray_deg", std::to_string(stray.altitude_degrees));
        RecordProperty(std::string(theory_key(theory)) + "_hour_angle_stray_h", std::to_string(stray.hour_angle_hours));
        std::printf("%s: altitude %.3g deg, hour angle %.3g h\n", std::string(theory_name(theory)).c_str(),
                    stray.altitude_degrees, stray.hour_angle_hours);
    }
}

}  // namespace
}  // namespace korvalis
