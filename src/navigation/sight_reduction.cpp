#include "navigation/sight_reduction.h"

#include <cmath>

#include "astro/angles.h"
#include "navigation/star_sight_place.h"

namespace korvalis {

SightTimePosition sight_time_position(const NavigationState& nav, double sight_hours) {
    const double fix_day = std::floor(nav.fix_jd - 0.5);
    const double fix_hours = (nav.fix_jd - fix_day) * 24.0 - 12.0;
    const double run_degrees = nav.speed_knots * (sight_hours - fix_hours) / 60.0;
    const double course = nav.course * degrees_to_radians;
    SightTimePosition at;
    at.assumed.longitude =
        nav.fix_longitude + run_degrees * std::sin(course) / std::cos(nav.fix_latitude * degrees_to_radians);
    at.assumed.latitude = nav.fix_latitude + run_degrees * std::cos(course);
    at.jd = fix_day + 0.5 + sight_hours / 24.0;
    return at;
}

namespace {

ReductionSums one_pass(const NavigationState& nav, SightList& sights, const StarTable& table, double epoch_jd,
                       const ObservingConditions& conditions, int& last_star) {
    ReductionSums sums;
    for (Sight& sight : sights) {
        if (sight.star < 0 || sight.star > last_table_star) continue;
        last_star = sight.star;
        const SightTimePosition at = sight_time_position(nav, sight.ut_hours);
        const HorizonPosition computed =
            star_horizon_place(table[static_cast<std::size_t>(sight.star)], sight.star, epoch_jd, at.jd,
                               at.assumed.longitude, at.assumed.latitude);
        sight.corrected_altitude =
            correct_altitude(sight.sextant_altitude - nav.index_error, AltitudeSense::observed_to_true, conditions);
        const double intercept = sight.corrected_altitude - computed.altitude;
        const double z = computed.azimuth * degrees_to_radians;
        const double cos_z = std::cos(z), sin_z = std::sin(z);
        sums.a += cos_z * cos_z;
        sums.b += cos_z * sin_z;
        sums.c += sin_z * sin_z;
        sums.d += intercept * cos_z;
        sums.e += intercept * sin_z;
    }
    return sums;
}

}  // namespace

ReductionOutcome reduce_sights(NavigationState& nav, SightList& sights, const StarTable& table, double epoch_jd,
                               const ObservingConditions& conditions, int pass_limit) {
    ReductionOutcome outcome;
    while (outcome.passes < pass_limit) {
        ++outcome.passes;
        const ReductionSums s = one_pass(nav, sights, table, epoch_jd, conditions, outcome.last_star);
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

}  // namespace korvalis
