#include "astro/rise_set.h"

#include <cmath>

#include "astro/angles.h"
#include "precise/place_theory.h"
#include "timekeeping/delta_t.h"

namespace korvalis {

namespace {

constexpr double feet_per_metre = 3.2808330059051514;
// 90 50': 34' of horizontal refraction and 16' of semidiameter.
constexpr double sunrise_zenith_distance = 90.83333333333333;
constexpr double civil_zenith_distance = 96.0;
constexpr double nautical_zenith_distance = 102.0;
constexpr double astronomical_zenith_distance = 108.0;
// In hours, so 0.72 seconds.
constexpr double settled_within_hours = 0.0002;
// Hour angle that stands for "the Sun does not reach this zenith distance".
constexpr double no_event_hours = 100.0;

// Holds the latitude's cosine and tangent, which stay the same for all events and passes of one
// table.
struct HourAngleRule {
    double cos_latitude;
    double tan_latitude;

    // cos H at the zenith distance: above 1 the Sun stays below it all day,
    // below -1 above it.
    double cos_hour_angle(double cos_zenith_distance, double declination) const {
        // The altitude formula solved for cos H. At latitude 60 with declination 23.44, a zenith
        // distance of 96 gives about -0.98, an hour angle near 11.2 h; 102 gives about -1.20, so
        // the Sun stays above that depression all day.
        return cos_zenith_distance / (std::cos(declination) * cos_latitude) - std::tan(declination) * tan_latitude;
    }
    // Hour angle in hours (negative in the morning), or no_event_hours.
    double operator()(double cos_zenith_distance, double declination, double sense) const {
        const double c = cos_hour_angle(cos_zenith_distance, declination);
        // A real hour angle lies within 12 hours of zero, so 100 cannot be mistaken for one, and
        // callers may compare with it exactly.
        if (c > 1 || c < -1) return no_event_hours;
        return sense * safe_arccos(c) * radians_to_hours;
    }
    // Tells the side by the sign alone, so the answer has meaning just where cos_hour_angle falls
    // outside -1 to 1.
    SunStays side(double cos_zenith_distance, double declination) const {
        return cos_hour_angle(cos_zenith_distance, declination) < 0 ? SunStays::above : SunStays::below;
    }
};

}  // namespace

double smart_equation_of_time_hours(double jd) {
    const double t = (jd - 2415020.0) / 36525.0;
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double L = normalize_degrees(279.69668 + 36000.76892 * t + 0.0003025 * t2) *
                     degrees_to_radians;
    const double M =
        normalize_degrees(358.47583 + 35999.04975 * t - 0.00015 * t2 - 0.0000033 * t3) *
        degrees_to_radians;
    const double e = 0.016751 - 0.0000418 * t - 0.000000126 * t2;
    const double eps =
        (23.452294 - 0.0130125 * t - 0.00000164 * t2 + 0.000000503 * t3) * degrees_to_radians;
    const double y = std::pow(std::tan(eps / 2), 2);
    const double radians = y * std::sin(2 * L) - 2 * e * std::sin(M) +
                           4 * e * y * std::sin(M) * std::cos(2 * L) -
                           0.5 * y * y * std::sin(4 * L) - 1.25 * e * e * std::sin(2 * M);
    // The series is in radians; degrees divided by 15 give hours. A positive value puts the
    // transit before 12h mean time, which is why compute_rise_set subtracts it.
    return radians * radians_to_degrees / degrees_per_hour;
}

double rising_dip_degrees(double elevation_m) {
    // An observer below sea level sees no lowered horizon.
    if (elevation_m <= 0) return 0.0;
    // The square root of the height in feet gives arc minutes: 100 m is 328 ft, so 17.6' or 0.29
    // degrees.
    return 0.97 * std::sqrt(elevation_m * feet_per_metre) / 60.0;
}

void compute_rise_set(RiseSetTable& table, const RiseSetKey& inputs, double delta_t_seconds,
                      const ZoneOffsetAt& zone_offset_at) {
    if (table.key == inputs) return;
    table.key = inputs;

    const double phi = inputs.latitude * degrees_to_radians;
    const HourAngleRule hour_angle{std::cos(phi), std::tan(phi)};
    const double dip = rising_dip_degrees(inputs.elevation_m);
    const double zenith_distances[rise_set_events] = {
        astronomical_zenith_distance, nautical_zenith_distance, civil_zenith_distance,
        sunrise_zenith_distance + dip, sunrise_zenith_distance + dip, civil_zenith_distance,
        nautical_zenith_distance, astronomical_zenith_distance};

    const double date = inputs.date_jd;
    const PlaceTheory& theory = place_theory(inputs.theory);
    const auto declination_at = [&](double ut_hours) {
        return theory.sun_place(date + ut_hours / 24.0, delta_t_seconds).declination * degrees_to_radians;
    };
    // Local apparent noon near ut_hours: the classic theory keeps Smart's
    // equation of time of 0h for the whole day, the precise one takes its own
    // at the instant, so each event has the noon of its own half day.
    // (Taken as a change from Smart's noon, which the classic theory leaves
    // exactly as it was.)
    const double smart_noon = 12.0 - smart_equation_of_time_hours(date) - inputs.longitude / degrees_per_hour;
    const ApparentTimes smart_of_date{0.0, smart_equation_of_time_hours(date) * 3600.0};
    const auto transit_near = [&](double ut_hours) {
        const double eot_seconds =
            theory.apparent_times(date + ut_hours / 24.0, delta_t_seconds, smart_of_date).equation_of_time;
        return smart_noon - (eot_seconds - smart_of_date.equation_of_time) / 3600.0;
    };
    const double transit = transit_near(12.0 - inputs.longitude / degrees_per_hour);
    table.transit_ut_hours = transit;
    const double transit_declination = declination_at(transit);

    for (int i = 0; i < rise_set_events; ++i) {
        const double sense = i < rise_set::sunset ? -1.0 : 1.0;
        const double cos_z = std::cos(zenith_distances[i] * degrees_to_radians);
        table.unsettled[i] = false;
        table.sun_stays[i] = SunStays::crosses;
        double h = hour_angle(cos_z, transit_declination, sense);
        // Where an estimate finds no event, the side the Sun keeps there.
        SunStays stays = hour_angle.side(cos_z, transit_declination);
        if (h == no_event_hours) {
            table.missing[i] = true;
            table.sun_stays[i] = stays;
            table.times[i] = -1;
            continue;
        }
        const double noon = transit_near(transit + h);
        double time = noon + h;
        bool settled = false;
        for (int pass = 0; pass < rise_set_refinement_passes && !settled; ++pass) {
            const double declination = declination_at(time);
            h = hour_angle(cos_z, declination, sense);
            if (h == no_event_hours) stays = hour_angle.side(cos_z, declination);
            const double next = noon + h;
            settled = std::fabs(next - time) < settled_within_hours;
            time = next;
        }
        // An estimate that settles on "no event" (the Sun no longer reaches
        // the zenith distance four days on) is no time either.
        if (!settled || h == no_event_hours) {
            table.missing[i] = true;
            table.unsettled[i] = !settled;
            table.sun_stays[i] = stays;
            table.times[i] = -1;
            continue;
        }
        table.missing[i] = false;
        const double offset = zone_offset_at ? zone_offset_at(date + time / 24.0) : inputs.zone_offset_seconds;
        table.times[i] = time * 3600.0 + offset;
    }
}

RiseSetRowState rise_set_row_state(const RiseSetTable& table, int row) {
    // Rows run from the horizon down: rise/set are events 3 and 4, the
    // twilights spread outwards from them.
    const auto stays_of_row = [&table](int r) {
        const int morning = rise_set::sunrise - r, evening = rise_set::sunset + r;
        if (table.missing[morning]) return table.sun_stays[morning];
        return table.missing[evening] ? table.sun_stays[evening] : SunStays::crosses;
    };
    const SunStays stays = stays_of_row(row);
    if (stays == SunStays::crosses) return RiseSetRowState::times;
    if (row == 0)
        return stays == SunStays::above ? RiseSetRowState::above_horizon_all_day : RiseSetRowState::below_horizon_all_day;
    if (stays == SunStays::below) return RiseSetRowState::below_depression_all_day;
    // Here the Sun stays above this twilight's depression, so the horizon row decides the wording:
    // if the Sun still rises and sets, the twilight lasts all night.
    switch (stays_of_row(0)) {
        case SunStays::above: return RiseSetRowState::above_horizon_all_day;
        case SunStays::below: return RiseSetRowState::twilight_all_day;
        default: return RiseSetRowState::twilight_all_night;
    }
}

std::string rise_set_row_state_text(RiseSetRowState state, int row) {
    switch (state) {
        case RiseSetRowState::times: return {};
        case RiseSetRowState::above_horizon_all_day: return "above the horizon all day";
        case RiseSetRowState::below_horizon_all_day: return "below the horizon all day";
        case RiseSetRowState::twilight_all_night: return "twilight all night";
        case RiseSetRowState::twilight_all_day: return "twilight all day";
        case RiseSetRowState::below_depression_all_day:
            return "below -" + std::to_string(rise_set_row_depression_degrees(row)) + "° all day";
    }
    return {};
}


void compute_rise_set(RiseSetTable& table, const RiseSetKey& inputs, const ZoneOffsetAt& zone_offset_at) {
    // The same test as in the function called below, made here first so that an unchanged key
    // costs no Delta T lookup.
    if (table.key == inputs) return;
    compute_rise_set(table, inputs, delta_t_seconds(inputs.date_jd), zone_offset_at);
}

}  // namespace korvalis
