/*
 * Walks the star table in number order, turns each star's place at the given moment and site into
 * an observed altitude, and keeps the stars inside the sight band until the list is full.
 */
#include "navigation/visible_stars.h"

#include "navigation/star_sight_place.h"

namespace korvalis {

std::vector<VisibleStar> visible_stars(const StarTable& table, double epoch_jd, double jd, double longitude,
                                       double latitude, const ObservingConditions& conditions) {
    std::vector<VisibleStar> list;
    for (int n = 1; n <= last_table_star && list.size() < most_visible_stars; ++n) {
        const NavigationalStar& star = table[static_cast<std::size_t>(n)];
        const HorizonPosition place = star_horizon_place(star, n, epoch_jd, jd, longitude, latitude);
        const double seen = correct_altitude(place.altitude, AltitudeSense::true_to_observed, conditions);
        // The lower bound is included and the upper is not, tested on the double before it is
        // narrowed to float.
        if (seen >= lowest_sight_altitude && seen < highest_sight_altitude) {
            list.push_back({n, static_cast<float>(seen), static_cast<float>(place.azimuth), star.magnitude});
        }
    }
    return list;
}

}  // namespace korvalis
