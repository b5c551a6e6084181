#include "core/settings_state.h"

#include <algorithm>

#include "core/options_rules.h"
#include "core/screen_calls.h"
#include "timekeeping/time_zones.h"

namespace korvalis {

StoredSettings settings_of(const ProgramState& state) {
    StoredSettings s;
    s.site_name = state.local_site.name;
    s.site_full_name = full_name_beside(state.local_site.name, state.local_site.full_name);
    s.longitude = state.local_site.longitude;
    s.latitude = state.local_site.latitude;
    s.zone_correction = static_cast<float>(state.zone_correction);
    s.daylight_flag = state.daylight_flag;
    // The state's selectors are indexed by display number, the record's from 0: display 3 is
    // element 3 in the state and element 2 in the record. apply_settings shifts them back the same
    // way.
    for (int display = 1; display <= 5; ++display)
        s.second_clock_selector[static_cast<std::size_t>(display - 1)] =
            state.second_clock_selector[static_cast<std::size_t>(display)];
    // The file keeps the six solar pages its readers know: the lunar page is
    // written as the rise/set page before it.
    s.solar_page = std::min(state.solar_page, lunar_data_page - 1);
    s.format_option = state.format_option;
    s.target_view = state.target_view;
    s.colour_option = state.colour_option;
    s.version_tag = state.version_tag;
    s.program_path = state.program_path;
    s.ice_fa_path = state.ice_fa_path;
    s.star_catalog_file = state.star_catalog_file;
    s.city_file = state.city_file;
    s.minor_planet_file = state.minor_planet_file;
    s.ice_fa_flag = state.ice_fa_flag;
    s.timer_start_seconds = state.interval_timer.start_seconds;
    s.timer_start_day = state.interval_timer.start_day;
    s.timer_accumulated_seconds = state.interval_timer.accumulated_seconds;
    s.timer_state = state.interval_timer.state;
    s.preset_command = state.preset_command;
    s.elevation_m = state.local_site.elevation_m;
    s.navigation_state = state.navigation_state;
    s.fix_jd = state.navigation.fix_jd;
    s.fix_longitude = state.navigation.fix_longitude;
    s.fix_latitude = state.navigation.fix_latitude;
    s.course = state.navigation.course;
    s.speed = state.navigation.speed_knots;
    s.drift_direction = state.navigation.drift_direction;
    s.drift_speed = state.navigation.drift_speed_knots;
    s.destination_name = state.destination.name;
    s.destination_longitude = state.destination.longitude;
    s.destination_latitude = state.destination.latitude;
    s.clock_ut_offset_seconds = state.clock_ut_offset_seconds;
    // An older reader takes the zone's rules as the automatic rule that moves
    // only the local time.
    s.daylight_mode = state.daylight_mode == daylight_by_zone ? daylight_by_us_rule_on_utc : state.daylight_mode;
    // The zone name is written in every daylight mode, so it is not lost while another mode is in
    // force. zone_rules alone tells the reader whether the zone decides.
    s.site_zone = state.site_zone;
    s.zone_rules = state.daylight_mode == daylight_by_zone ? 1 : 0;
    // Only the spec is saved, not the ring found for it, because the ring is searched for again
    // after loading.
    if (state.sky_alarm) s.sky_alarm = state.sky_alarm->spec;
    s.theory = state.theory;
    s.air = StoredSettings::Air{state.local_conditions.temperature_c, state.local_conditions.pressure_mb};
    return s;
}

void apply_settings(const ParsedSettings& parsed, ProgramState& state) {
    if (parsed.outcome == SettingsOutcome::damaged) return;
    const StoredSettings& s = parsed.values;
    state.local_site.name = site_name_for_storage(s.site_name);
    state.local_site.full_name = s.site_full_name;
    state.local_site.longitude = s.longitude;
    state.local_site.latitude = s.latitude;
    state.zone_correction = s.zone_correction;
    state.daylight_flag = s.daylight_flag;
    if (parsed.outcome == SettingsOutcome::unreadable) return;
    // Derived from the flag and the correction stored just above, so it has to follow both
    // assignments.
    state.zone_hours = zone_hours_of(state.daylight_flag, state.zone_correction);

    for (int display = 1; display <= 5; ++display)
        state.second_clock_selector[static_cast<std::size_t>(display)] =
            s.second_clock_selector[static_cast<std::size_t>(display - 1)];
    // settings_of never writes the lunar page, so a program saved on it comes back on the page
    // before it.
    state.solar_page = s.solar_page;
    state.format_option = s.format_option;
    state.target_view = s.target_view;
    state.program_path = s.program_path;
    state.ice_fa_path = s.ice_fa_path;
    state.star_catalog_file = s.star_catalog_file;
    state.city_file = s.city_file;
    state.minor_planet_file = s.minor_planet_file;
    state.ice_fa_flag = s.ice_fa_flag;
    state.interval_timer.state = s.timer_state;
    state.interval_timer.start_seconds = s.timer_start_seconds;
    state.interval_timer.start_day = s.timer_start_day;
    state.interval_timer.accumulated_seconds = s.timer_accumulated_seconds;
    state.preset_command = s.preset_command;
    state.local_site.elevation_m = s.elevation_m;
    state.navigation_state = s.navigation_state;
    state.navigation.fix_jd = s.fix_jd;
    state.navigation.fix_longitude = s.fix_longitude;
    state.navigation.fix_latitude = s.fix_latitude;
    state.navigation.course = s.course;
    state.navigation.speed_knots = s.speed;
    state.navigation.drift_direction = s.drift_direction;
    state.navigation.drift_speed_knots = s.drift_speed;
    state.destination.name = site_name_for_storage(s.destination_name);
    state.destination.longitude = s.destination_longitude;
    state.destination.latitude = s.destination_latitude;
    state.clock_ut_offset_seconds = s.clock_ut_offset_seconds;
    state.site_zone = s.site_zone;
    // The zone takes over only with both the flag and a zone name. A record with mode 2, flag 1
    // and an empty name stays at mode 2.
    state.daylight_mode = s.zone_rules == 1 && !s.site_zone.empty() ? daylight_by_zone : s.daylight_mode;
    // Without a stored alarm the state's own is left alone. A restored one gets an infinite arming
    // instant, which makes the first sky_alarm_due search from the current instant.
    if (s.sky_alarm) restore_sky_alarm(state, *s.sky_alarm);
    if (parsed.outcome == SettingsOutcome::complete) state.theory = s.theory;
    // A file without the air line leaves the temperature and pressure already in the state.
    if (s.air) {
        state.local_conditions.temperature_c = s.air->temperature_c;
        state.local_conditions.pressure_mb = static_cast<std::int16_t>(s.air->pressure_mb);
    }
    if (parsed.outcome == SettingsOutcome::complete && state.colour_option == 1) state.colour_option = s.colour_option;
}

}  // namespace korvalis
