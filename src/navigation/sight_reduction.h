#pragma once
// A fix from sights of stars, the Sun, the Moon and the planets by least squares over
// their lines of position (the intercept method of the almanac: sums of
// cos^2 Z, sin Z cos Z, sin^2 Z, p cos Z and p sin Z), iterated until the fix
// stands still.
#include <array>
#include <vector>

#include "astro/altitude_correction.h"
#include "navigation/dead_reckoning.h"
#include "navigation/fix_quality.h"
#include "navigation/navigation_state.h"
#include "navigation/sight_body.h"
#include "precise/place_theory.h"
#include "stars/navigational_star.h"

namespace korvalis {

struct Sight {
    int star = -1;                   // table star number; -1 = no sight of a star
    double ut_hours = 0;             // UT time of day of the sight
    double sextant_altitude = 0;     // degrees, as read off the arc
    double corrected_altitude = 0;   // degrees, filled by the reduction
    SightBody body = SightBody::star;  // or the Sun, the Moon, a planet
    Limb limb = Limb::centre;        // the Sun's or the Moon's limb observed
    // Filled by the reduction at the fix it settles on: the computed azimuth
    // (degrees) and the line's distance from the fix (nm, toward positive).
    double azimuth = 0;
    double residual_nm = 0;
};

// A sight the reduction works: a body's, or a table star's.
constexpr bool is_reducible(const Sight& sight) {
    return sight.body != SightBody::star || (sight.star >= 0 && sight.star <= last_table_star);
}

inline constexpr int most_sights = 7;
using SightList = std::array<Sight, most_sights>;

// The dead-reckoning position and instant of a sight taken `sight_hours`
// (UT) on the fix's UT date, run along the course from the estimate of the
// fix (longitude, latitude) in `nav`. The current is left out here.
struct SightTimePosition {
    GeoPosition assumed;
    double jd = 0;
};
SightTimePosition sight_time_position(const NavigationState& nav, double sight_hours);

// The least-squares sums over the sights of one pass.
struct ReductionSums {
    double a = 0, b = 0, c = 0, d = 0, e = 0;
};

// A diverging set of sights (nearly parallel lines) would otherwise be
// iterated without end.
inline constexpr int most_reduction_passes = 50;
// The fix has settled when a pass moves it less than this (single precision).
inline constexpr double settled_shift_nm = static_cast<double>(0.1f);

struct ReductionOutcome {
    int passes = 0;
    // false: stopped by the pass limit, or a pass led beyond a pole or to no
    // number, in which case the fix stays at the last estimate that was a place.
    bool settled = false;
    bool parallel_lines = false;  // some pass found the lines of position parallel
    int last_star = -1;    // the star of the last star sight reduced; -1: bodies only
};

// Moves `nav.fix_longitude` and `nav.fix_latitude` to the fix of the sights
// (those of a body, or with a table star's number) and fills their corrected
// altitudes: index error, dip for the eye's height and refraction removed,
// and for a body its semi-diameter and parallax. Each reduced sight's
// azimuth and residual are left as they stand at the final fix.
// The Sun, the Moon and the planets are placed by `theory`.
ReductionOutcome reduce_sights(NavigationState& nav, SightList& sights, const StarTable& table, double epoch_jd,
                               const ObservingConditions& conditions, const PlaceTheory& theory,
                               int pass_limit = most_reduction_passes);

// The lines of position of the reduced sights at the fix, in sight order.
std::vector<LineOfPosition> lines_of_position(const SightList& sights);

}  // namespace korvalis
