#include "astro/moon_rise_set.h"

#include <cmath>
#include <optional>
#include <vector>

#include "astro/angles.h"
#include "astro/horizon_transform.h"
#include "astro/moon_position.h"
#include "astro/moon_rise_set_sky.h"
#include "astro/moon_topocentric.h"
#include "precise/place_theory.h"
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

constexpr double series_margin_degrees = moon_rise_set_margin_degrees;
constexpr double series_margin_hours = moon_rise_set_margin_hours;
// The sky turns 15.04 degrees an hour and the Moon moves less than 0.7 of a
// degree an hour among the stars: its altitude changes by less than 16
// degrees an hour (18 are allowed).
constexpr double altitude_change_per_step = 18.0 * moon_rise_set_step_hours;

// The Moon's sky of the site over the search: the series read the steps,
// the full theory in force (the key's) decides every crossing and refines
// it, so the times are that theory's own.
class MoonSky {
public:
    MoonSky(const RiseSetKey& inputs, double delta_t, MoonSkyWindows& windows)
        : inputs_(inputs), theory_(place_theory(inputs.theory)), delta_t_(delta_t), windows_(windows) {}

    // On the full theory, one reading of the instant serving the place and
    // the sidereal time; the classic one summed term by term, so the times
    // of the refinement keep their bits.
    Sky at(double jd) {
        const MoonAndSidereal full = theory_.moon_and_sidereal(jd, delta_t_, MoonSeriesSum::term_by_term);
        return sky_of(full.moon, full.greenwich_sidereal_hours);
    }
    // On the series.
    // The altitude alone, from the spherical triangle.
    Sky estimate_at(double jd) {
        const auto [moon, sidereal] = windows_.at(jd).step_at(jd);
        const double hour_angle = hour_angle_of(moon, sidereal);
        const double altitude = std::asin(sin_latitude_ * std::sin(moon.declination) +
                                          cos_latitude_ * std::cos(moon.declination) *
                                              std::cos(hour_angle * hours_to_radians)) *
                                radians_to_degrees;
        return {altitude - moon_rising_altitude(moon.horizontal_parallax, inputs_.elevation_m), hour_angle};
    }

    // The hour angle alone, on the series (the same as estimate_at's).
    double estimate_hour_angle_at(double jd) {
        const auto [moon, sidereal] = windows_.at(jd).turn_at(jd);
        return hour_angle_of(moon, sidereal);
    }

    MoonEvent event_at(double jd, double midnight_jd) {
        const MoonSkySpan& series = windows_.at(jd);
        const TopocentricMoon seen = moon_topocentric(series.place_at(jd), series.greenwich_sidereal_hours(jd),
                                                      {inputs_.latitude, inputs_.longitude, inputs_.elevation_m});
        MoonEvent event;
        event.happens = true;
        event.jd = jd;
        event.local_seconds = (jd - midnight_jd) * 86400.0;
        event.azimuth = seen.azimuth;
        event.altitude = seen.altitude;
        return event;
    }

private:
    // Hours in (-12, 12].
    double hour_angle_of(const MoonPlace& moon, double greenwich_sidereal_hours) const {
        const double local_sidereal = greenwich_sidereal_hours + inputs_.longitude / degrees_per_hour;
        const double hour_angle = normalize_hours(local_sidereal - moon.right_ascension);
        return hour_angle > 12.0 ? hour_angle - 24.0 : hour_angle;
    }
    Sky sky_of(const MoonPlace& moon, double greenwich_sidereal_hours) {
        const double hour_angle = hour_angle_of(moon, greenwich_sidereal_hours);
        const HorizonPosition horizon = horizon_from_hour_angle(
            cache_, hour_angle, moon.declination * radians_to_degrees, inputs_.latitude);
        return {horizon.altitude - moon_rising_altitude(moon.horizontal_parallax, inputs_.elevation_m), hour_angle};
    }

    RiseSetKey inputs_;
    const PlaceTheory& theory_;
    double sin_latitude_ = std::sin(inputs_.latitude * degrees_to_radians);
    double cos_latitude_ = std::cos(inputs_.latitude * degrees_to_radians);
    double delta_t_;
    MoonSkyWindows& windows_;
    HorizonCache cache_;
};

// The steps of the search: each read on the series, and on the full theory
// once a crossing may lie beside it.
class SearchSteps {
public:
    SearchSteps(MoonSky& sky, double from, double step, int steps) : sky_(sky), from_(from), step_(step) {
        estimates_.reserve(static_cast<std::size_t>(steps) + 1);
        exact_.resize(static_cast<std::size_t>(steps) + 1);
        // A step close after one far from the horizon is on its side and
        // beyond the margin: it takes the bound in place of its altitude,
        // and every decision on it stays what its altitude would give.
        double last = 0;
        int last_read = -1;
        for (int i = 0; i <= steps; ++i) {
            const double bound =
                last_read < 0 ? 0.0 : std::fabs(last) - (i - last_read) * altitude_change_per_step;
            if (bound > 2 * series_margin_degrees) {
                estimates_.push_back({std::copysign(bound, last), sky.estimate_hour_angle_at(time(i))});
                continue;
            }
            estimates_.push_back(sky.estimate_at(time(i)));
            last = estimates_.back().above_rising;
            last_read = i;
        }
    }
    double time(int i) const { return from_ + i * step_; }
    const Sky& estimate(int i) const { return estimates_[static_cast<std::size_t>(i)]; }
    const Sky& exact(int i) {
        std::optional<Sky>& sky = exact_[static_cast<std::size_t>(i)];
        if (!sky) sky = sky_.at(time(i));
        return *sky;
    }
    // Whether the Moon is above its rising altitude at step i on the full
    // theory: a step the series put beyond the margin is on their side (they
    // stay far closer to the theory than that), so only a step close to the
    // horizon is read on the theory to tell.
    bool above(int i) {
        const Sky& series = estimate(i);
        return (std::fabs(series.above_rising) < series_margin_degrees ? exact(i) : series).above_rising > 0;
    }

private:
    MoonSky& sky_;
    double from_, step_;
    std::vector<Sky> estimates_;
    std::vector<std::optional<Sky>> exact_;
};

bool crosses_horizon(const Sky& s0, const Sky& s1) { return (s0.above_rising > 0) != (s1.above_rising > 0); }
bool may_cross_horizon(const Sky& s0, const Sky& s1) {
    return crosses_horizon(s0, s1) || std::fabs(s0.above_rising) < series_margin_degrees ||
           std::fabs(s1.above_rising) < series_margin_degrees;
}

// The upper transit: the hour angle passes 0 going west (its jump from +12
// to -12 is the lower one).
bool passes_meridian(const Sky& s0, const Sky& s1) {
    return s0.hour_angle < 0 && s1.hour_angle >= 0 && s1.hour_angle - s0.hour_angle < 6.0;
}
bool may_pass_meridian(const Sky& s0, const Sky& s1) {
    return s0.hour_angle < series_margin_hours && s1.hour_angle >= -series_margin_hours &&
           s1.hour_angle - s0.hour_angle < 6.0 + series_margin_hours;
}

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

// The local date as UT: from its midnight to the next, each in the offset in
// force then (a date on which the clocks change is 23 or 25 hours long).
struct LocalDay {
    double midnight = 0, next_midnight = 0;  // Julian Dates of UT
    double midnight_offset = 0;              // seconds
};

LocalDay local_day_of(const RiseSetKey& inputs, const ZoneOffsetAt& zone_offset_at) {
    LocalDay day;
    day.midnight_offset = inputs.zone_offset_seconds;
    day.midnight = inputs.date_jd - day.midnight_offset / 86400.0;
    day.next_midnight = day.midnight + 1.0;
    if (!zone_offset_at) return day;
    // Midnight in the offset in force at it: found from the date's own
    // offset, then once more from the offset at that first guess.
    const auto midnight_of = [&](double date_jd, double& offset) {
        offset = zone_offset_at(date_jd - inputs.zone_offset_seconds / 86400.0);
        offset = zone_offset_at(date_jd - offset / 86400.0);
        return date_jd - offset / 86400.0;
    };
    double next_offset = 0;
    day.midnight = midnight_of(inputs.date_jd, day.midnight_offset);
    day.next_midnight = midnight_of(inputs.date_jd + 1.0, next_offset);
    return day;
}

}  // namespace

// With a parallax of 0.95 degree, 0.7275 * 0.95 - 0.567 is about 0.12 degree before the dip. The
// limit is positive, unlike the Sun's, because the Moon's parallax outweighs refraction.
double moon_rising_altitude(double horizontal_parallax, double elevation_m) {
    return 0.7275 * horizontal_parallax * radians_to_degrees - horizontal_refraction_degrees -
           rising_dip_degrees(elevation_m);
}

MoonRiseSet moon_rise_set(const RiseSetKey& inputs, double delta_t_seconds) {
    MoonSkyWindows windows;
    return moon_rise_set(inputs, delta_t_seconds, windows);
}

MoonRiseSet moon_rise_set(const RiseSetKey& inputs, double delta_t_seconds, MoonSkyWindows& windows,
                          const ZoneOffsetAt& zone_offset_at) {
    const LocalDay day = local_day_of(inputs, zone_offset_at);
    const double step = moon_rise_set_step_hours / 24.0;
    const int steps = static_cast<int>(std::lround((day.next_midnight - day.midnight) / step));
    MoonSky sky(inputs, delta_t_seconds, windows);
    const auto event_at = [&](double jd) {
        MoonEvent event = sky.event_at(jd, day.midnight);
        // The clock time of the event, in the offset in force then.
        if (zone_offset_at) event.local_seconds += zone_offset_at(jd) - day.midnight_offset;
        return event;
    };

    MoonRiseSet out;
    SearchSteps search(sky, day.midnight, step, steps);
    const bool above_at_midnight = search.above(0);
    for (int i = 1; i <= steps; ++i) {
        const double t0 = search.time(i - 1), t1 = search.time(i);
        if (may_cross_horizon(search.estimate(i - 1), search.estimate(i)) && search.above(i - 1) != search.above(i)) {
            const Sky& s0 = search.exact(i - 1);
            const Sky& s1 = search.exact(i);
            const double jd = bracketed_root(
                [&](double t) { return sky.at(t).above_rising; }, t0, s0.above_rising, t1,
                s1.above_rising);
            // A second rising or setting on one date (the Moon grazing the
            // horizon near the polar circles) is kept beside the first.
            const bool rising = s1.above_rising > 0;
            MoonEvent& first = rising ? out.rise : out.set;
            MoonEvent& second = rising ? out.second_rise : out.second_set;
            if (jd < day.next_midnight) {
                if (!first.happens) first = event_at(jd);
                else if (!second.happens) second = event_at(jd);
            }
        }
        if (may_pass_meridian(search.estimate(i - 1), search.estimate(i)) &&
            passes_meridian(search.exact(i - 1), search.exact(i))) {
            const Sky& s0 = search.exact(i - 1);
            const Sky& s1 = search.exact(i);
            const double jd = bracketed_root([&](double t) { return sky.at(t).hour_angle; }, t0,
                                             s0.hour_angle, t1, s1.hour_angle);
            if (!out.transit.happens && jd < day.next_midnight) out.transit = event_at(jd);
        }
    }
    if (!out.rise.happens && !out.set.happens) {
        out.day = above_at_midnight ? MoonDay::above_all_day : MoonDay::below_all_day;
    }
    return out;
}

MoonRiseSet moon_rise_set(const RiseSetKey& inputs) {
    // Delta T is taken once, at the date's 0h, and held for the day, over which it hardly changes.
    return moon_rise_set(inputs, delta_t_seconds(inputs.date_jd));
}

}  // namespace korvalis
