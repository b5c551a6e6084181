/*
 * Turns catalog stars into horizon positions in two stages: a slow one, cached in apparent(), that
 * forms places for the date, and a quick one in to_horizon() that runs on each call. The two share
 * catalog order, so places[i] belongs to catalog.stars[i].
 */
#include "pictures/sky_places.h"

#include <cmath>

#include "astro/apparent_place.h"
#include "astro/angles.h"
#include "stars/hour_angles.h"

namespace korvalis {

namespace {
constexpr double refresh_days = 1.0 / 24.0;
}  // namespace

const std::vector<EquatorialPlace>& SkyPlaces::apparent(const SkyCatalog& catalog, double jd, double delta_t_seconds) {
    // jd_ is the instant the places were formed, not that of the last call, so many small steps
    // cannot add up unnoticed: after forming at 0h, a call at 0h30 reuses them and one at 1h10
    // forms them again. delta_t_seconds is not part of the test.
    if (catalog_ == &catalog && catalog_size_ == catalog.stars.size() && std::fabs(jd - jd_) <= refresh_days)
        return apparent_;
    catalog_ = &catalog;
    catalog_size_ = catalog.stars.size();
    jd_ = jd;
    ++reductions_;
    apparent_.clear();
    apparent_.reserve(catalog.stars.size());
    for (const SkyStar& star : catalog.stars) {
        const EquatorialPlace mean_of_date = precess(angles_, sky_catalog_epoch_jd, {star.ra_hours, star.dec_degrees},
                                                     ProperMotion{star.pm_ra, star.pm_dec}, jd);
        apparent_.push_back(apparent_place(jd, delta_t_seconds, mean_of_date));
    }
    return apparent_;
}

void SkyPlaces::to_horizon(const SkyCatalog& catalog, double jd, double delta_t_seconds, double last_seconds,
                           double latitude, const ObservingConditions& conditions, double magnitude_limit,
                           std::vector<HorizonStar>& out) {
    const std::vector<EquatorialPlace>& places = apparent(catalog, jd, delta_t_seconds);
    out.clear();
    for (std::size_t i = 0; i < places.size(); ++i) {
        const double magnitude = catalog.stars[i].magnitude;
        if (magnitude > magnitude_limit) continue;
        const double hour_angle = local_hour_angle_hours(last_seconds, normalize_hours(places[i].right_ascension));
        // This altitude is still the true one. The -2 degree bound below lies under the horizon
        // because refraction and dip can lift a star just beneath it into view.
        const HorizonPosition seen = horizon_from_hour_angle(horizon_, hour_angle, places[i].declination, latitude);
        // Refraction only matters where the star can be seen.
        const double altitude = seen.altitude > -2.0
            ? correct_altitude(seen.altitude, AltitudeSense::true_to_observed, conditions)
            : seen.altitude;
        // Keeps the catalog index, since skipped faint stars make the position in out differ from
        // it.
        out.push_back({altitude, seen.azimuth, magnitude, static_cast<int>(i)});
    }
}

}  // namespace korvalis
