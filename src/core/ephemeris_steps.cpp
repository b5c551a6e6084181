#include "core/ephemeris_steps.h"

#include "bodies/body_target.h"
#include "bodies/mean_elements.h"
#include "core/app.h"
#include "core/screen_calls.h"

namespace korvalis {

namespace {

// IAU 2012, kilometres.
constexpr double astronomical_unit_km = 149597870.7;

// The Target at the instant the clocks now hold, as the tracking display
// reduces it.
EphemerisPlace place_of_target(App& app, PrecessionAngles& angles) {
    ProgramState& state = app.state();
    update_solar_data(app);
    const SolarInstant now = solar_instant_of(state);
    const Target& target = state.targets.target;
    if (target.number == target_number::sun) return sun_ephemeris_place(state.solar, state.sun);
    if (const std::optional<int> body = body_of_target(target.number)) {
        // The same chain as the tracking display of a body, minor planets included.
        update_body_target(*body, state.bodies, state.targets, now.jd, state.instant.lmst_seconds, state.solar,
                           state.sun, place_theory(state.theory));
        return {{state.bodies.place.apparent_ra_hours, state.bodies.place.apparent_dec_degrees},
                {state.targets.target.ra_hours, state.targets.target.dec_degrees},
                state.targets.target.magnitude};
    }
    ReductionInstant instant;
    instant.jd = now.jd;
    instant.delta_t_seconds = now.delta_t;
    return star_ephemeris_place(angles, target, state.targets.epoch_jd, instant);
}

std::optional<double> distance_of_body(const ProgramState& state) {
    if (state.targets.target.number == target_number::sun) return state.sun.radius_vector;
    const std::optional<int> body = body_of_target(state.targets.target.number);
    if (!body) return std::nullopt;
    if (*body == moon_body) return state.bodies.moon.distance_km / astronomical_unit_km;
    return state.bodies.position.distance;
}

}  // namespace

void for_each_ephemeris_step(App& app, bool with_horizon,
                             const std::function<void(int, const EphemerisStep&)>& each) {
    ProgramState& state = app.state();
    PrecessionAngles angles;
    // The reduction's caches, kept from step to step; the display's own stay as drawn.
    TrackingDisplay horizon = state.tracking;
    EphemerisStep step;
    for (int k = 0; k < state.ephemeris_count; ++k) {
        apply_entered_julian_date(app, state.ephemeris_start_jd + k * state.ephemeris_interval_days);
        app.update_instant();
        step.place = place_of_target(app, angles);
        const CurrentInstant& now = state.instant;
        const EquatorialPlace& shown =
            state.ephemeris_equinox == ephemeris_standard_epoch ? step.place.mean : step.place.apparent;
        step.row = {now.jd, now.utc_seconds, shown.right_ascension, shown.declination, step.place.magnitude,
                    now.ut_date_jd};
        if (with_horizon) {
            // The solar record is already of this step's instant.
            if (body_of_target(state.targets.target.number)) hand_body_place_to(state, horizon);
            if (state.targets.target.number == target_number::sun) {
                horizon.apparent_ra_hours = step.place.apparent.right_ascension;
                horizon.apparent_dec_degrees = step.place.apparent.declination;
            }
            reduce_target_at_instant(app, horizon);
            step.altitude = horizon.target_altitude;
            step.azimuth = horizon.target_azimuth;
            step.distance_au = distance_of_body(state);
        }
        each(k, step);
    }
}

}  // namespace korvalis
