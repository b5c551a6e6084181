/*
 * Works out a position fix by repeated least squares, updating the navigation state and the sights
 * in place. Each pass carries the current estimate along the course to every reducible sight's
 * time, compares corrected with computed altitude there, and adds the difference to five sums.
 * iterate_fix solves those sums for a shift and moves the estimate until the shift is small, the
 * result is no place, or the passes run out. lines_of_position only reads what the last pass
 * stored in the sights, so it belongs after reduce_sights.
 */
#include "navigation/sight_reduction.h"

#include <cmath>

#include "astro/angles.h"
#include "navigation/body_sight_place.h"
#include "navigation/star_sight_place.h"

namespace korvalis {

SightTimePosition sight_time_position(const NavigationState& nav, double sight_hours) {
    // Julian days begin at noon, hence the half day: 2451545.25 gives fix_day 2451544 and
    // fix_hours 1.25 * 24 - 12 = 18.
    const double fix_day = std::floor(nav.fix_jd - 0.5);
    const double fix_hours = (nav.fix_jd - fix_day) * 24.0 - 12.0;
    // Knots times hours are nautical miles, and 60 of them make a degree: 12 knots for 2.5 hours
    // run 0.5 degrees. A sight earlier than the fix gives a negative run, back along the course.
    const double run_degrees = nav.speed_knots * (sight_hours - fix_hours) / 60.0;
    const double course = nav.course * degrees_to_radians;
    SightTimePosition at;
    // Meridians close up toward the poles, so at latitude 60 an eastward run of 0.5 degrees
    // changes the longitude by 1 degree.
    at.assumed.longitude =
        nav.fix_longitude + run_degrees * std::sin(course) / std::cos(nav.fix_latitude * degrees_to_radians);
    at.assumed.latitude = nav.fix_latitude + run_degrees * std::cos(course);
    at.jd = fix_day + 0.5 + sight_hours / 24.0;
    return at;
}

namespace {

struct ComputedSight {
    HorizonPosition computed;
    double corrected_altitude = 0;
};

ComputedSight compute_sight(const Sight& sight, const SightTimePosition& at, const StarTable& table,
                            double epoch_jd, double index_error, const ObservingConditions& conditions,
                            const PlaceTheory& theory) {
    const double sextant = sight.sextant_altitude - index_error;
    if (sight.body == SightBody::star) {
        return {star_horizon_place(table[static_cast<std::size_t>(sight.star)], sight.star, epoch_jd, at.jd,
                                   at.assumed.longitude, at.assumed.latitude),
                correct_altitude(sextant, AltitudeSense::observed_to_true, conditions)};
    }
    BodySightPlace place = body_sight_place(sight.body, at.jd, at.assumed.longitude, at.assumed.latitude, theory);
    // Must be set before the altitude is corrected, which takes the disc; a planet gets the centre
    // whatever limb the sight holds.
    place.disc.limb = has_visible_limb(sight.body) ? sight.limb : Limb::centre;
    return {place.computed, correct_body_altitude(sextant, place.disc, conditions)};
}

// Each sight's line of position at the estimate in `nav`, and their sums.
ReductionSums one_pass(const NavigationState& nav, SightList& sights, const StarTable& table, double epoch_jd,
                       const ObservingConditions& conditions, const PlaceTheory& theory, int& last_star) {
    ReductionSums sums;
    for (Sight& sight : sights) {
        if (!is_reducible(sight)) continue;
        if (sight.body == SightBody::star) last_star = sight.star;
        const ComputedSight worked = compute_sight(sight, sight_time_position(nav, sight.ut_hours), table,
                                                   epoch_jd, nav.index_error, conditions, theory);
        sight.corrected_altitude = worked.corrected_altitude;
        sight.azimuth = worked.computed.azimuth;
        // Degrees, positive toward the body: 45.1 corrected against 45.0 computed is 0.1, a
        // residual of 6 nm. The sums take the degrees, so the solved shift is in degrees too.
        const double intercept = sight.corrected_altitude - worked.computed.altitude;
        sight.residual_nm = 60.0 * intercept;
        const double z = sight.azimuth * degrees_to_radians;
        const double cos_z = std::cos(z), sin_z = std::sin(z);
        sums.a += cos_z * cos_z;
        sums.b += cos_z * sin_z;
        sums.c += sin_z * sin_z;
        sums.d += intercept * cos_z;
        sums.e += intercept * sin_z;
    }
    return sums;
}

ReductionOutcome iterate_fix(NavigationState& nav, SightList& sights, const StarTable& table, double epoch_jd,
                             const ObservingConditions& conditions, int pass_limit, const PlaceTheory& theory) {
    ReductionOutcome outcome;
    while (outcome.passes < pass_limit) {
        ++outcome.passes;
        const ReductionSums s = one_pass(nav, sights, table, epoch_jd, conditions, theory, outcome.last_star);
        // Determinant of the normal equations: 1 for two sights at azimuths 0 and 90, 0 when all
        // azimuths agree or no sight is reducible.
        double g = s.a * s.c - s.b * s.b;
        if (g < 1e-20) {  // parallel lines of position stay finite
            g = 1e-20;
            outcome.parallel_lines = true;
        }
        const double longitude = nav.fix_longitude;
        const double latitude = nav.fix_latitude;
        const double cos_latitude = std::cos(latitude * degrees_to_radians);
        const double new_longitude = longitude + (s.a * s.e - s.b * s.d) / (g * cos_latitude);
        const double new_latitude = latitude + (s.c * s.d - s.b * s.e) / g;
        const double east = (new_longitude - longitude) * cos_latitude;
        const double north = new_latitude - latitude;
        // Measured before the longitude is brought into range below; otherwise a small step across
        // the 180th meridian would count as nearly a full turn.
        const double shift_nm = 60.0 * std::sqrt(east * east + north * north);

        // Sights that lead off the globe or to no number at all keep the last
        // estimate that was a place.
        if (!std::isfinite(shift_nm) || std::fabs(new_latitude) > 90.0) return outcome;
        double reduced = normalize_degrees(new_longitude);
        if (reduced > 180.0) reduced -= 360.0;
        nav.fix_longitude = reduced;
        nav.fix_latitude = new_latitude;
        if (shift_nm <= settled_shift_nm) {
            outcome.settled = true;
            return outcome;
        }
    }
    return outcome;
}

}  // namespace

ReductionOutcome reduce_sights(NavigationState& nav, SightList& sights, const StarTable& table, double epoch_jd,
                               const ObservingConditions& conditions, const PlaceTheory& theory, int pass_limit) {
    ReductionOutcome outcome = iterate_fix(nav, sights, table, epoch_jd, conditions, pass_limit, theory);
    // The residuals are those of the fix itself, not of the estimate the
    // last pass started from.
    int last_star = outcome.last_star;
    // Runs even after an unsettled end, and writes to a copy of last_star so the outcome still
    // describes the iteration alone.
    one_pass(nav, sights, table, epoch_jd, conditions, theory, last_star);
    return outcome;
}

// Indices count reducible sights only, the same count the sights screen uses to mark or drop a
// flagged line.
std::vector<LineOfPosition> lines_of_position(const SightList& sights) {
    std::vector<LineOfPosition> lines;
    for (const Sight& sight : sights)
        if (is_reducible(sight)) lines.push_back({sight.azimuth, sight.residual_nm});
    return lines;
}

}  // namespace korvalis
