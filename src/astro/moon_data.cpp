/*
 * Brings a MoonData up to date for one instant and site. The places and the phase are computed on
 * each call, while the rise and set times and the phase list are kept in `data` between calls, so
 * a caller should pass the same object again.
 */
#include "astro/moon_data.h"

#include "astro/angles.h"
#include "astro/moon_rise_set_sky.h"
#include "precise/place_theory.h"

namespace korvalis {

void update_moon_data(MoonData& data, double jd, double delta_t_seconds, const RiseSetKey& site,
                      const ZoneOffsetAt& zone_offset_at) {
    const PlaceTheory& theory = place_theory(site.theory);
    const MoonAndSidereal now = theory.moon_and_sidereal(jd, delta_t_seconds, MoonSeriesSum::by_angle_addition);
    data.geocentric = now.moon;
    data.topocentric =
        moon_topocentric(data.geocentric, now.greenwich_sidereal_hours, {site.latitude, site.longitude, site.elevation_m});
    const PlaceOfDate sun = theory.sun_place(jd, delta_t_seconds);
    // The theory gives the Sun's declination in degrees, but moon_phase takes radians; right
    // ascension stays in hours.
    data.phase = moon_phase(data.geocentric, {sun.right_ascension, sun.declination * degrees_to_radians, sun.distance_au},
                            now.true_obliquity, jd, data.lunation);
    // An empty key differs from any site, so the first call computes the events.
    if (data.rise_set_key != site) {
        data.rise_set = moon_rise_set(site, delta_t_seconds, data.sky_windows, zone_offset_at);
        data.rise_set_key = site;
    }
    // The list holds from the instant it was found from up to its first phase.
    if (data.next_phases.empty() || jd < data.next_phases_from_jd ||
        jd >= data.next_phases.front().jd) {
        data.next_phases = next_principal_phases(jd, shown_principal_phases);
        data.next_phases_from_jd = jd;
    }
}

}  // namespace korvalis
