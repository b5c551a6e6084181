/*
 * Turns a direction in the observer's sky into right ascension and declination, and finds the
 * table star closest to such a point. The search compares degrees with degrees, so right
 * ascensions held in hours are converted first.
 */
#include "stars/sky_position.h"

#include "astro/angles.h"
#include "astro/angular_separation.h"

namespace korvalis {

SkyPoint sky_point_from_horizon(HorizonCache& cache, double observed_altitude, double azimuth, double latitude,
                                double lmst_seconds, const ObservingConditions& conditions) {
    const double true_altitude = correct_altitude(observed_altitude, AltitudeSense::observed_to_true, conditions);
    const HourAngleDeclination local = hour_angle_from_horizon(cache, azimuth, true_altitude, latitude);
    // With sidereal time 2 h and hour angle 5 h the difference is -3 h, wrapped to 21 h.
    const double ra_hours = normalize_hours(lmst_seconds / 3600.0 - local.hour_angle);
    return {ra_hours * degrees_per_hour, local.declination};
}

std::int32_t nearest_table_star(const StarTable& table, SkyPoint point) {
    SeparationCache cache;
    // Larger than any angle, so the first row measured replaces it.
    double smallest = 1e15;
    std::int32_t best = first_table_star;
    for (std::size_t row = 0; row < table.size(); ++row) {
        const double separation = angular_separation(cache, point.ra_degrees, point.dec_degrees,
                                                     degrees_per_hour * table[row].ra_hours, table[row].dec_degrees);
        if (separation < smallest) {
            smallest = separation;
            best = static_cast<std::int32_t>(row);
        }
    }
    return best;
}

}  // namespace korvalis
