/*
 * Takes a Target from its mean place to hour angles, altitude and azimuth in two stages. A star
 * goes through apparent_place_of_star first; that result, or a body's own apparent place, then
 * feeds place_of_date, which treats both alike. The precession angles and the horizon cache belong
 * to the caller and are only passed through.
 */
#include "stars/target_reduction.h"

#include "astro/angles.h"
#include "astro/apparent_place.h"
#include "stars/hour_angles.h"

namespace korvalis {

EquatorialPlace apparent_place_of_star(PrecessionAngles& angles, const Target& target, double epoch_jd,
                                       const ReductionInstant& instant) {
    const EquatorialPlace mean_of_date = precess(angles, epoch_jd, {target.ra_hours, target.dec_degrees},
                                                 ProperMotion{target.pm_ra, target.pm_dec}, instant.jd);
    return apparent_place(instant.jd, instant.delta_t_seconds, mean_of_date);
}

TargetPlaceOfDate place_of_date(HorizonCache& horizon, const Target& target, const EquatorialPlace& apparent,
                                const ReductionInstant& instant, double latitude,
                                const ObservingConditions& conditions) {
    TargetPlaceOfDate place;
    // Wrapped before use, because the hour angle below is taken from this field; 24.5 hours
    // becomes 0.5.
    place.apparent_ra_hours = normalize_hours(apparent.right_ascension);
    place.apparent_dec_degrees = apparent.declination;
    place.apparent_hour_angle_hours = local_hour_angle_hours(instant.last_seconds, place.apparent_ra_hours);
    const HorizonPosition seen =
        horizon_from_hour_angle(horizon, place.apparent_hour_angle_hours, place.apparent_dec_degrees, latitude);
    place.altitude = seen.altitude;
    place.azimuth = seen.azimuth;
    place.apparent_altitude = correct_altitude(seen.altitude, AltitudeSense::true_to_observed, conditions);
    place.mean_hour_angle_hours = local_hour_angle_hours(instant.lmst_seconds, target.ra_hours);
    return place;
}

}  // namespace korvalis
