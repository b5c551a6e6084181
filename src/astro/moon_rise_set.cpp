/*
 * Finds the Moon's events on a local date by sampling the sky every half hour from local midnight
 * and looking for sign changes. One quantity is the altitude less its rising value, the other the
 * hour angle, so horizon crossings and the transit are both roots of a function of time. Each
 * bracketed root is refined on the full lunar position, and the event is then described by the
 * topocentric place at that instant. A date without rise or set is classified by where the Moon
 * stood at midnight.
 */
#include "astro/moon_rise_set.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/horizon_transform.h"
#include "astro/moon_position.h"
#include "astro/moon_topocentric.h"
#include "timekeeping/delta_t.h"

namespace korvalis {

namespace {

constexpr double horizontal_refraction_degrees = 34.0 / 60.0;
// A tenth of a second, in days: the width at which a bracket counts as closed.
constexpr double settled_within_days = 0.1 / 86400.0;

struct Sky {
    double above_rising = 0;  // geocentric altitude less h0, degrees
    double hour_angle = 0;    // geocentric, hours in (-12, 12]
};

// Binds the site and a single Delta T for the whole date, so that the samples, the root refinement
// and the reported events all rest on the same inputs. The horizon cache is shared between calls,
// which is why at() is not const.
class MoonSky {
public:
    MoonSky(const RiseSetKey& inputs, double delta_t)
        : inputs_(inputs), delta_t_(delta_t) {}

    Sky at(double jd) {
        const MoonPlace moon = moon_apparent_place(jd, delta_t_);
        const double local_sidereal = greenwich_apparent_sidereal_hours(jd, delta_t_) +
                                      inputs_.longitude / degrees_per_hour;
        double hour_angle = normalize_hours(local_sidereal - moon.right_ascension);
        // Wrapping to (-12, 12] makes the upper transit a continuous pass from negative to
        // positive; in [0, 24) it would be a jump.
        if (hour_angle > 12.0) hour_angle -= 24.0;
        const HorizonPosition horizon = horizon_from_hour_angle(
            cache_, hour_angle, moon.declination * radians_to_degrees, inputs_.latitude);
        // The rising altitude is recomputed for each instant, because the parallax changes with
        // the Moon's distance. Geocentric altitude is the right one to compare, as the parallax is
        // already part of that limit.
        return {horizon.altitude -
                    moon_rising_altitude(moon.horizontal_parallax, inputs_.elevation_m),
                hour_angle};
    }

    MoonEvent event_at(double jd, double midnight_jd) {
        const TopocentricMoon seen = moon_topocentric_place(
            jd, delta_t_, {inputs_.latitude, inputs_.longitude, inputs_.elevation_m});
        MoonEvent event;
        event.happens = true;
        event.jd = jd;
        event.local_seconds = (jd - midnight_jd) * 86400.0;
        event.azimuth = seen.azimuth;
        event.altitude = seen.altitude;
        return event;
    }

private:
    RiseSetKey inputs_;
    double delta_t_;
    HorizonCache cache_;
};

// The root of f between a and b (f(a) and f(b) of opposite signs) by the
// Illinois variant of false position, which keeps its bracket.
template <typename F>
double bracketed_root(F f, double a, double fa, double b, double fb) {
    // Records which end moved last: -1 for a, +1 for b.
    int side = 0;
    for (int step = 0; step < moon_rise_set_refinement_steps && b - a > settled_within_days;
         ++step) {
        // Where the chord crosses zero: with values -2 at a and 6 at b, c lies a quarter of the
        // way from a to b. Opposite signs keep the divisor from being zero.
        const double c = (a * fb - b * fa) / (fb - fa);
        const double fc = f(c);
        if ((fc < 0) == (fa < 0)) {
            a = c;
            fa = fc;
            // When a moves twice running, b has stayed put; halving its stored value draws the
            // next c towards b. Without this one end could creep along while the bracket hardly
            // narrowed.
            if (side == -1) fb /= 2;
            side = -1;
        } else {
            b = c;
            fb = fc;
            if (side == +1) fa /= 2;
            side = +1;
        }
        if (fc == 0) return c;
    }
    return (a + b) / 2;
}

}  // namespace

// With a parallax of 0.95 degree, 0.7275 * 0.95 - 0.567 is about 0.12 degree before the dip. The
// limit is positive, unlike the Sun's, because the Moon's parallax outweighs refraction.
double moon_rising_altitude(double horizontal_parallax, double elevation_m) {
    return 0.7275 * horizontal_parallax * radians_to_degrees - horizontal_refraction_degrees -
           rising_dip_degrees(elevation_m);
}

MoonRiseSet moon_rise_set(const RiseSetKey& inputs, double delta_t_seconds) {
    MoonSky sky(inputs, delta_t_seconds);
    // Local midnight in UT: an offset of +3600 seconds puts it 1/24 day before the date's 0h.
    const double midnight = inputs.date_jd - inputs.zone_offset_seconds / 86400.0;
    const double step = moon_rise_set_step_hours / 24.0;
    const int steps = static_cast<int>(std::lround(24.0 / moon_rise_set_step_hours));

    MoonRiseSet out;
    double t0 = midnight;
    Sky s0 = sky.at(t0);
    const bool above_at_midnight = s0.above_rising > 0;
    for (int i = 1; i <= steps; ++i) {
        const double t1 = midnight + i * step;
        const Sky s1 = sky.at(t1);
        // An altitude exactly at the limit counts as below, on both sides of the comparison, so
        // touching it at a sample point cannot register the same crossing twice.
        const bool crosses_horizon = (s0.above_rising > 0) != (s1.above_rising > 0);
        if (crosses_horizon) {
            const double jd = bracketed_root(
                [&](double t) { return sky.at(t).above_rising; }, t0, s0.above_rising, t1,
                s1.above_rising);
            // The side on which the step ends tells the kind of event. The test against the next
            // midnight keeps local_seconds under 86400.
            MoonEvent& event = s1.above_rising > 0 ? out.rise : out.set;
            // A second rising on one date is a rare polar grazing; the first
            // one stands.
            if (!event.happens && jd < midnight + 1.0) event = sky.event_at(jd, midnight);
        }
        // The upper transit: the hour angle passes 0 going west (its jump
        // from +12 to -12 is the lower one).
        if (s0.hour_angle < 0 && s1.hour_angle >= 0 && s1.hour_angle - s0.hour_angle < 6.0) {
            const double jd = bracketed_root([&](double t) { return sky.at(t).hour_angle; }, t0,
                                             s0.hour_angle, t1, s1.hour_angle);
            // The Moon transits about 50 minutes later each day, so a date may have no transit at
            // all and `happens` then stays false.
            if (!out.transit.happens && jd < midnight + 1.0) {
                out.transit = sky.event_at(jd, midnight);
            }
        }
        // The end of one step is the start of the next, so the scan takes 49 samples for its 48
        // steps.
        t0 = t1;
        s0 = s1;
    }
    if (!out.rise.happens && !out.set.happens) {
        // With no crossing found, the side the Moon was on at midnight stands for the whole date.
        out.day = above_at_midnight ? MoonDay::above_all_day : MoonDay::below_all_day;
    }
    return out;
}

MoonRiseSet moon_rise_set(const RiseSetKey& inputs) {
    // Delta T is taken once, at the date's 0h, and held for the day, over which it hardly changes.
    return moon_rise_set(inputs, delta_t_seconds(inputs.date_jd));
}

}  // namespace korvalis
