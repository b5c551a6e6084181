/*
 * Builds one MinorPlanetElements by either of two routes, typed values or a catalog record, and
 * both derive the daily motion from the semi-major axis. The typed route corrects its input in
 * place, so the caller's values afterwards agree with the returned elements. Ask
 * is_followable_orbit first: typed_orbit_elements does not test its input, and its capping would
 * hide an eccentricity that is not a number. The catalog route takes the eccentricity as stored,
 * without capping.
 */
#include "bodies/minor_planet_choice.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/epochs.h"
#include "bodies/body_target.h"
#include "bodies/kepler.h"
#include "console/typed_number.h"
#include "stars/entry_numbers.h"

namespace korvalis {

namespace {

constexpr double julian_epochs_after = 1950.0;

}  // namespace

EclipticEpoch ecliptic_epoch_of_text(std::string_view text) {
    const std::string upper = upper_case(text);
    EclipticEpoch epoch;
    if (!upper.empty() && (upper[0] == 'B' || upper[0] == 'J')) {
        epoch.julian = upper[0] == 'J';
        epoch.year = leading_number(std::string_view(upper).substr(1));
    } else {
        epoch.year = leading_number(upper);
        epoch.julian = epoch.year > julian_epochs_after;
    }
    epoch.jd = epoch.julian ? jd_from_julian_epoch(epoch.year) : jd_from_besselian_epoch(epoch.year);
    return epoch;
}

std::string_view epoch_letter(const EclipticEpoch& epoch) { return epoch.julian ? "J" : "B"; }

double capped_eccentricity(double eccentricity) {
    // Written as a negation so that NaN, for which every comparison is false, is capped as well;
    // "eccentricity >= 1.0" would let it through.
    if (!(eccentricity < 1.0)) return max_eccentricity;
    return eccentricity < 0.0 ? 0.0 : eccentricity;
}

// nearbyint follows the current rounding mode, by default halves to even: 0.125 becomes 12.5, then
// 12, and is kept as 0.12.
double rounded_blue_magnitude(double blue_magnitude) { return std::nearbyint(blue_magnitude * 100.0) / 100.0; }

bool is_followable_orbit(const TypedOrbitDefaults& t) {
    const double values[] = {t.elements_jd, t.perihelion_jd, t.mean_anomaly, t.perihelion_argument, t.node_longitude,
                             t.inclination, t.eccentricity,  t.semi_major_axis, t.blue_magnitude};
    // Infinity is refused along with NaN. M0 and T must both be finite here, although one of them
    // is about to be derived from the other.
    for (double v : values) if (!std::isfinite(v)) return false;
    return t.semi_major_axis > 0.0;
}

MinorPlanetElements typed_orbit_elements(TypedOrbitDefaults& typed, bool from_perihelion_date) {
    typed.name = upper_case(typed.name);
    typed.epoch_text = upper_case(typed.epoch_text);
    typed.eccentricity = capped_eccentricity(typed.eccentricity);
    typed.blue_magnitude = rounded_blue_magnitude(typed.blue_magnitude);
    const double n = daily_motion_of(typed.semi_major_axis);
    if (from_perihelion_date) {
        // With n = 0.25, a perihelion 10 days before t0 gives 2.5 degrees; one 10 days after gives
        // -2.5, normalized to 357.5.
        typed.mean_anomaly = normalize_degrees((typed.elements_jd - typed.perihelion_jd) * n);
    } else {
        typed.perihelion_jd = nearest_perihelion_jd(typed.elements_jd, typed.mean_anomaly, n);
    }
    MinorPlanetElements e;
    e.name = typed.name;
    e.catalog_number = 0;
    e.ecliptic_epoch_jd = ecliptic_epoch_of_text(typed.epoch_text).jd;
    e.elements_jd = typed.elements_jd;
    e.mean_anomaly = typed.mean_anomaly;
    e.daily_motion = n;
    e.perihelion_argument = typed.perihelion_argument;
    e.eccentricity = typed.eccentricity;
    e.inclination = typed.inclination;
    e.node_longitude = typed.node_longitude;
    e.semi_major_axis = typed.semi_major_axis;
    e.blue_magnitude = typed.blue_magnitude;
    return e;
}

MinorPlanetElements catalog_orbit_elements(const MinorPlanetRecord& record, std::int32_t number,
                                           const MinorPlanetCatalogHeader& header) {
    MinorPlanetElements e;
    e.name = trimmed_name(record);
    e.catalog_number = static_cast<std::int16_t>(number);
    e.ecliptic_epoch_jd = ecliptic_epoch_jd_of(header);
    e.elements_jd = elements_jd_of(header);
    e.mean_anomaly = record.mean_anomaly;
    e.daily_motion = daily_motion_of(record.semi_major_axis);
    e.perihelion_argument = record.perihelion_argument;
    e.eccentricity = record.eccentricity;
    e.inclination = record.inclination;
    e.node_longitude = record.node_longitude;
    e.semi_major_axis = record.semi_major_axis;
    // The record holds whole hundredths, so 1234 becomes 12.34; the divisor must stay a double to
    // keep the fraction.
    e.blue_magnitude = record.blue_magnitude_x100 / 100.0;
    e.absolute_magnitude = header.absolute_magnitudes;
    return e;
}

}  // namespace korvalis
