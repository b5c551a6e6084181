#include "astro/sky_events.h"

#include <cmath>

#include "astro/angles.h"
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

std::optional<double> next_solar_alarm(const SkyAlarmSpec& alarm, double after_jd, const SkyEventObserver& observer) {
    const double offset_days = alarm.offset_minutes / minutes_per_day;
    const double zone_days = observer.zone_offset_seconds / seconds_per_day;
    // Julian Date of 0h of the local date of the instant.
    const double local_date = std::floor(after_jd + zone_days - 0.5) + 0.5;
    const int index = rise_set_index(alarm.event);
    RiseSetTable table;
    for (int day = -days_looked_back; day <= static_cast<int>(sky_event_horizon_days) + 1; ++day) {
        const double date = local_date + day;
        compute_rise_set(table, {date, observer.latitude, observer.longitude, observer.elevation_m,
                                 observer.zone_offset_seconds});
        double event_jd = 0;
        // The table's times count from 0h of the date taken as UT, as its
        // transit does.
        if (alarm.event == SkyEvent::solar_noon) {
            event_jd = date + table.transit_ut_hours / 24.0;
        } else {
            if (table.missing[index]) continue;
            event_jd = date + (table.times[index] - observer.zone_offset_seconds) / seconds_per_day;
        }
        const double ring = event_jd + offset_days;
        if (ring <= after_jd) continue;
        if (ring > after_jd + sky_event_horizon_days) return std::nullopt;
        return ring;
    }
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
    if (is_target_event(alarm.event)) return next_target_alarm(alarm, after_jd, observer, target);
    return next_solar_alarm(alarm, after_jd, observer);
}

}  // namespace korvalis
