#pragma once
// A navigator on a known track, and the sextant altitudes he would read:
// each body's true geocentric altitude at the sight's position and instant
// (the program's own apparent places), with the altitude corrections worked
// in reverse and the index error the instrument shows.
#include <cmath>

#include "astro/angles.h"
#include "navigation/body_sight_place.h"
#include "navigation/sight_reduction.h"
#include "navigation/star_sight_place.h"
#include "navigation/visible_stars.h"
#include "stars/star_table.h"

namespace korvalis::testing {

inline const StarTable& star_table() { return built_in_star_table(); }

// Great-circle distance in nm between two nearby places.
inline double miles_between(const GeoPosition& a, const GeoPosition& b) {
    const double north = b.latitude - a.latitude;
    const double east = std::remainder(b.longitude - a.longitude, 360.0) * std::cos(a.latitude * degrees_to_radians);
    return 60.0 * std::hypot(north, east);
}

// The two stars in view at the place and instant (Julian Date of UT) whose
// lines of position cross nearest the angle wanted, and how near.
struct StarPair {
    int first = -1, second = -1;
    double off = 1e9;  // degrees from the angle wanted
};
inline StarPair stars_crossing_at(double jd, const GeoPosition& at, double degrees) {
    const auto list = visible_stars(star_table(), j2000_jd, jd, at.longitude, at.latitude, {});
    StarPair pair;
    for (const auto& a : list)
        for (const auto& b : list) {
            const double off = std::fabs(std::fabs(std::remainder(a.azimuth - b.azimuth, 180.0)) - degrees);
            if (off < pair.off) pair = {a.star, b.star, off};
        }
    return pair;
}

struct Voyage {
    NavigationState truth;  // the true position at the fix time, course and speed
    ObservingConditions conditions{12.0, 15.0, 1020.0};
    double index_error = 0;

    GeoPosition true_fix() const { return {truth.fix_longitude, truth.fix_latitude}; }

    Sight observe(int star, double hours) const {
        const SightTimePosition at = sight_time_position(truth, hours);
        const HorizonPosition place = star_horizon_place(star_table()[static_cast<std::size_t>(star)], star,
                                                         j2000_jd, at.jd, at.assumed.longitude, at.assumed.latitude);
        Sight sight;
        sight.star = star;
        sight.ut_hours = hours;
        sight.sextant_altitude =
            correct_altitude(place.altitude, AltitudeSense::true_to_observed, conditions) + index_error;
        return sight;
    }

    // The altitude corrections of a body have no closed inverse; the forward
    // correction moves an altitude by nearly as much as it moves, so a few
    // steps of the plain iteration settle far below a second of arc.
    Sight observe(SightBody body, double hours, Limb limb = Limb::centre, bool with_parallax = true) const {
        const SightTimePosition at = sight_time_position(truth, hours);
        BodySightPlace place = body_sight_place(body, at.jd, at.assumed.longitude, at.assumed.latitude, place_theory(Theory::classic));
        place.disc.limb = limb;
        if (!with_parallax) place.disc.horizontal_parallax = 0;
        double sextant = place.computed.altitude;
        for (int step = 0; step < 30; ++step)
            sextant += place.computed.altitude - correct_body_altitude(sextant, place.disc, conditions);
        Sight sight;
        sight.body = body;
        sight.limb = limb;
        sight.ut_hours = hours;
        sight.sextant_altitude = sextant + index_error;
        return sight;
    }

    // The computed altitude and azimuth of a sight at its true position.
    HorizonPosition sky_of(SightBody body, double hours) const {
        const SightTimePosition at = sight_time_position(truth, hours);
        return body_sight_place(body, at.jd, at.assumed.longitude, at.assumed.latitude, place_theory(Theory::classic)).computed;
    }
};

}  // namespace korvalis::testing
