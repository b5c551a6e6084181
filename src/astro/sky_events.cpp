#include "astro/sky_events.h"

#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "astro/moon_phases.h"
#include "astro/moon_rise_set.h"
#include "astro/rise_set.h"
#include "timekeeping/sidereal_time.h"

namespace korvalis {

namespace {

constexpr double seconds_per_day = 86400.0;
constexpr double minutes_per_day = 1440.0;
constexpr double sidereal_per_solar = 1.00273790935;
// The rings looked back over first: an offset of up to half a day makes
// the alarm of an event of yesterday or the day before come after now.
constexpr int days_looked_back = 2;

int rise_set_index(SkyEvent event) {
    switch (event) {
        case SkyEvent::sunrise: return rise_set::sunrise;
        case SkyEvent::sunset: return rise_set::sunset;
        case SkyEvent::civil_dawn: return rise_set::civil_dawn;
        case SkyEvent::civil_dusk: return rise_set::civil_dusk;
        case SkyEvent::nautical_dawn: return rise_set::nautical_dawn;
        case SkyEvent::nautical_dusk: return rise_set::nautical_dusk;
        case SkyEvent::astronomical_dawn: return rise_set::astronomical_dawn;
        case SkyEvent::astronomical_dusk: return rise_set::astronomical_dusk;
        default: return -1;
    }
}

// The first ring after `after_jd` of an event found date by date: `event_of`
// gives the UT Julian Date of the event on a local date (0h as a Julian
// Date), or nothing when it does not happen on that date.
template <typename EventOfDate>
std::optional<double> next_daily_alarm(const SkyAlarmSpec& alarm, double after_jd, const SkyEventObserver& observer,
                                       EventOfDate event_of) {
    const double offset_days = alarm.offset_minutes / minutes_per_day;
    // Julian Date of 0h of the local date of the instant.
    const double local_date = std::floor(after_jd + observer.zone_offset_seconds / seconds_per_day - 0.5) + 0.5;
    for (int day = -days_looked_back; day <= static_cast<int>(sky_event_horizon_days) + 1; ++day) {
        const std::optional<double> event_jd = event_of(local_date + day);
        if (!event_jd) continue;
        const double ring = *event_jd + offset_days;
        if (ring <= after_jd) continue;
        if (ring > after_jd + sky_event_horizon_days) return std::nullopt;
        return ring;
    }
    return std::nullopt;
}

RiseSetKey key_of(double date, const SkyEventObserver& observer) {
    return {date, observer.latitude, observer.longitude, observer.elevation_m, observer.zone_offset_seconds,
            observer.theory};
}

std::optional<double> next_solar_alarm(const SkyAlarmSpec& alarm, double after_jd, const SkyEventObserver& observer) {
    const int index = rise_set_index(alarm.event);
    RiseSetTable table;
    return next_daily_alarm(alarm, after_jd, observer, [&](double date) -> std::optional<double> {
        compute_rise_set(table, key_of(date, observer));
        // The table's times count from 0h of the date taken as UT, as its
        // transit does.
        if (alarm.event == SkyEvent::solar_noon) return date + table.transit_ut_hours / 24.0;
        if (table.missing[index]) return std::nullopt;
        return date + (table.times[index] - observer.zone_offset_seconds) / seconds_per_day;
    });
}

std::optional<double> next_lunar_alarm(const SkyAlarmSpec& alarm, double after_jd, const SkyEventObserver& observer) {
    return next_daily_alarm(alarm, after_jd, observer, [&](double date) -> std::optional<double> {
        const MoonRiseSet day = moon_rise_set(key_of(date, observer));
        const MoonEvent& event = alarm.event == SkyEvent::moonrise || alarm.event == SkyEvent::target_rise ? day.rise
                                 : alarm.event == SkyEvent::target_transit                               ? day.transit
                                                                                                          : day.set;
        if (!event.happens) return std::nullopt;
        return event.jd;
    });
}

std::optional<double> next_phase_alarm(const SkyAlarmSpec& alarm, double after_jd) {
    const PrincipalPhase wanted = alarm.event == SkyEvent::new_moon        ? PrincipalPhase::new_moon
                                  : alarm.event == SkyEvent::first_quarter ? PrincipalPhase::first_quarter
                                  : alarm.event == SkyEvent::full_moon     ? PrincipalPhase::full_moon
                                                                           : PrincipalPhase::last_quarter;
    const double offset_days = alarm.offset_minutes / minutes_per_day;
    // From far enough back that a phase just past whose ring is still to
    // come is among them; eight phases span two lunations.
    for (const PhaseInstant& phase : next_principal_phases(after_jd - std::max(offset_days, 0.0), 8))
        if (phase.phase == wanted && phase.jd + offset_days > after_jd) return phase.jd + offset_days;
    return std::nullopt;
}

std::optional<double> next_target_alarm(const SkyAlarmSpec& alarm, double after_jd, const SkyEventObserver& observer,
                                        const SkyEventTarget& target) {
    double hour_angle_of_event = 0;  // hours
    if (alarm.event != SkyEvent::target_transit) {
        const double phi = observer.latitude * degrees_to_radians;
        const double delta = target.dec_degrees * degrees_to_radians;
        const double c = (std::sin(target_rising_altitude * degrees_to_radians) - std::sin(phi) * std::sin(delta)) /
                         (std::cos(phi) * std::cos(delta));
        // Circumpolar, or never above the horizon: with its place held, a
        // target that does not cross today never does.
        if (!(c >= -1.0 && c <= 1.0)) return std::nullopt;
        const double h0 = std::acos(c) * radians_to_hours;
        hour_angle_of_event = alarm.event == SkyEvent::target_rise ? -h0 : h0;
    }
    const double lmst_hours = lmst_seconds_of(gmst_seconds_of(after_jd), observer.longitude) / 3600.0;
    const double hour_angle_now = normalize_hours(lmst_hours - target.ra_hours);
    const double ahead_sidereal = normalize_hours(hour_angle_of_event - hour_angle_now);
    const double sidereal_day = 1.0 / sidereal_per_solar;
    double event_jd = after_jd + ahead_sidereal / 24.0 * sidereal_day - days_looked_back * sidereal_day;
    const double offset_days = alarm.offset_minutes / minutes_per_day;
    while (event_jd + offset_days <= after_jd) event_jd += sidereal_day;
    return event_jd + offset_days;
}

}  // namespace

std::optional<double> next_sky_alarm_jd(const SkyAlarmSpec& alarm, double after_jd, const SkyEventObserver& observer,
                                        const SkyEventTarget& target) {
    switch (alarm.event) {
        case SkyEvent::moonrise: case SkyEvent::moonset: return next_lunar_alarm(alarm, after_jd, observer);
        case SkyEvent::new_moon: case SkyEvent::first_quarter: case SkyEvent::full_moon: case SkyEvent::last_quarter:
            return next_phase_alarm(alarm, after_jd);
        default: break;
    }
    if (is_target_event(alarm.event))
        return target.is_moon ? next_lunar_alarm(alarm, after_jd, observer)
                              : next_target_alarm(alarm, after_jd, observer, target);
    return next_solar_alarm(alarm, after_jd, observer);
}

}  // namespace korvalis
