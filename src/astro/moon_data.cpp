#include "astro/moon_data.h"

namespace korvalis {

void update_moon_data(MoonData& data, double jd, double delta_t_seconds, const RiseSetKey& site) {
    data.geocentric = moon_apparent_place(jd, delta_t_seconds);
    data.topocentric =
        moon_topocentric(data.geocentric, greenwich_apparent_sidereal_hours(jd, delta_t_seconds),
                         {site.latitude, site.longitude, site.elevation_m});
    data.phase = moon_phase(jd, delta_t_seconds);
    if (data.rise_set_key != site) {
        data.rise_set = moon_rise_set(site, delta_t_seconds);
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
