/*
 * Turns the chosen body number into a complete Target: coordinates, hour angle, magnitude, number
 * and name. update_body_target is the entry for each instant; it sends the Moon down its own path
 * and takes bodies 1 to 9 from elements to position, apparent place, theory place and table epoch,
 * in that order. Intermediate results stay in BodyState, and the Target receives the final ones.
 * Both paths finish with describe_body_target, which needs no computed place and so can also be
 * called alone.
 */
#include "bodies/body_target.h"

#include <cmath>
#include <string>

#include "astro/angles.h"
#include "astro/epochs.h"
#include "astro/moon_phase.h"
#include "astro/moon_position.h"
#include "bodies/body_apparent_place.h"
#include "stars/entry_numbers.h"

namespace korvalis {

namespace {

constexpr char diamond = '\x04';                    // the separator of body names

bool is_body_number(int body) { return body >= 1 && body <= moon_body; }

// The Moon's place from the lunar theory; the rest of the chain as a planet's.
void update_moon_target(BodyState& bodies, TargetState& targets, double jd, double lmst_seconds,
                        const SolarData& solar, const PlaceTheory& theory) {
    // The gap between the two time scales, from days to seconds: a difference of 0.0008 day gives
    // 69.12 s.
    const double delta_t_seconds = (solar.jde - jd) * 86400.0;
    // The solar record of the instant has the nutation and obliquity already.
    bodies.moon = moon_place_with(moon_ecliptic_place(solar.t_2000), solar.delta_psi, solar.epsilon_true);
    // Has to precede the magnitude below, which reads the phase angle stored here.
    bodies.moon_phase = moon_phase(bodies.moon, solar.epsilon_true, jd, delta_t_seconds, bodies.lunation);
    bodies.place.julian_epoch = julian_epoch_from_jd(jd);
    // The distance goes in as 0.0 and the returned one is not read; the Moon's distance stays the
    // lunar theory's, in kilometres.
    const PlaceOfDate place = theory.body_place_after_chain(
        moon_body, jd, delta_t_seconds,
        {normalize_hours(bodies.moon.right_ascension), bodies.moon.declination * radians_to_degrees, 0.0});
    bodies.place.apparent_ra_hours = place.right_ascension;
    bodies.place.apparent_dec_degrees = place.declination;
    Target& target = targets.target;
    const EquatorialPlace mean = precess(bodies.angles, jd, {bodies.place.apparent_ra_hours, bodies.place.apparent_dec_degrees},
                                         {}, targets.epoch_jd);
    target.ra_hours = mean.right_ascension;
    target.dec_degrees = mean.declination;
    // The difference can be negative, hence the wrap: 7200 s of sidereal time is 2 h, and with a
    // right ascension of 23 h the -21 h becomes 3 h.
    bodies.place.mean_hour_angle_hours = normalize_hours(lmst_seconds / 3600.0 - target.ra_hours);
    target.magnitude = static_cast<float>(moon_visual_magnitude(bodies.moon_phase.phase_angle, bodies.moon.distance_km));
}

}  // namespace

double perihelion_distance(double eccentricity, double semi_major_axis) { return (1.0 - eccentricity) * semi_major_axis; }

double nearest_perihelion_jd(double elements_jd, double mean_anomaly, double daily_motion) {
    // Takes the anomaly as signed, so the shorter way round is used. At 0.25 degrees per day, 350
    // becomes -10 and gives a perihelion 40 days after the elements' date, while 10 gives one 40
    // days before it. Exactly 180 counts as still to come. The anomaly must already lie in [0,
    // 360) and the motion must not be zero.
    const double from_perihelion = mean_anomaly >= 180.0 ? mean_anomaly - 360.0 : mean_anomaly;
    return elements_jd - from_perihelion / daily_motion;
}

void describe_body_target(int body, BodyState& bodies, TargetState& targets) {
    if (!is_body_number(body)) return;
    Target& target = targets.target;
    // Cleared because the Target may still hold the proper motions of an earlier object.
    target.pm_ra = 0.0f;
    target.pm_dec = 0.0f;
    // Set before the names, since the planet branch derives its label from this number and not
    // from body: Mars is body 3 but Target 104.
    target.number = body_target_number(body, targets.minor_planet_active);
    if (body == moon_body) {
        bodies.body_name = "MOON";
        target.name = "The Moon (Automatic)";
    } else if (body == comet_body && targets.minor_planet_active) {
        const MinorPlanetElements& mp = bodies.minor_planet;
        bodies.body_name = mp.name;
        // Catalog number 0 marks typed elements, which have no number to show.
        target.name = mp.catalog_number != 0
                          ? "MP " + std::to_string(mp.catalog_number) + " " + diamond + " " + mp.name + " (MP Catalog)"
                          : mp.name + " (Manual Data)";
    } else if (body == comet_body) {
        bodies.body_name = std::string(halley_record.name);
        target.name = "Comet " + bodies.body_name + " (Automatic)";
    } else {
        bodies.body_name = upper_case(planet_name(body));
        target.name = "Planet #" + std::to_string(target.number - target_number::planet_base) + " " + diamond + " " +
                      bodies.body_name + " (Automatic)";
    }
}

void update_body_target(int body, BodyState& bodies, TargetState& targets, double jd, double lmst_seconds,
                        const SolarData& solar, const SunOfDate& sun, const PlaceTheory& theory) {
    if (!is_body_number(body)) return;
    if (body == moon_body) {
        update_moon_target(bodies, targets, jd, lmst_seconds, solar, theory);
        describe_body_target(body, bodies, targets);
        return;
    }
    const bool minor_planet = targets.minor_planet_active;
    elements_of_date(solar.t_1900, minor_planet, bodies.elements);
    // The call above leaves slot 9 alone while a minor planet is active, so it must be filled here
    // before planet_position reads the table.
    if (minor_planet) bodies.elements[comet_body] = minor_planet_elements_of_date(bodies.minor_planet, jd, solar.jde);
    bodies.place.julian_epoch = julian_epoch_from_jd(jd);

    bodies.position = planet_position(body, solar.t_1900, bodies.elements, sun);
    const BodyApparentPlace apparent =
        body_apparent_place(bodies.position, {sun.true_longitude, solar.delta_psi, solar.epsilon_true});
    // Slot 9 serves both Halley and a minor planet, so the body number alone cannot tell them
    // apart; the minor planet is passed as 0, Halley stays 9.
    const int theory_body = minor_planet && body == comet_body ? 0 : body;
    const PlaceOfDate place = theory.body_place_after_chain(
        theory_body, jd, (solar.jde - jd) * 86400.0,
        {apparent.right_ascension, apparent.declination, bodies.position.distance});
    bodies.place.apparent_ra_hours = place.right_ascension;
    bodies.place.apparent_dec_degrees = place.declination;
    // Replaces the distance found from the elements before body_magnitude runs, so the magnitude
    // and the stored position use the same value.
    bodies.position.distance = place.distance_au;

    Target& target = targets.target;
    const EquatorialPlace mean =
        precess(bodies.angles, jd, {place.right_ascension, place.declination}, {}, targets.epoch_jd);
    target.ra_hours = mean.right_ascension;
    target.dec_degrees = mean.declination;
    bodies.place.mean_hour_angle_hours = normalize_hours(lmst_seconds / 3600.0 - target.ra_hours);
    target.magnitude = static_cast<float>(
        body_magnitude(bodies.position, apparent.ecliptic_longitude, bodies.elements[body].magnitude_1au));
    describe_body_target(body, bodies, targets);
}

}  // namespace korvalis
