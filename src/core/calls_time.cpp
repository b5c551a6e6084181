// The clocks: the instant, the clock panel, the legend, the big clocks, the
// daylight change and the zone offset.
#include "core/app.h"
#include "core/screen_calls.h"
#include "timekeeping/big_clocks.h"
#include "timekeeping/clock_panel.h"
#include "timekeeping/daylight_rule.h"
#include "timekeeping/precision_time_labels.h"
#include "timekeeping/system_clock_shift.h"
#include "timekeeping/time_zones.h"
#include "core/options_rules.h"
#include "location/great_circle.h"
#include "location/places.h"

namespace korvalis {

// Keeps the zone offset, the instant and the clock displays in step. derive_zone_offset works out
// the offset from the rules of the site's zone or else from the longitude, and the functions here
// that use it store the result before they move or reform the instant. daylight_check repeats this
// for the automatic daylight modes, and give_site_its_zone chooses the mode after a change of
// site. The displays read the stored state, naming the local zone first where they need its name.
void draw_clock_panel_labels(App& app) {
    draw_clock_panel_labels(app.screen());
    draw_interval_timer_line(app);
}

void draw_clock_panel_values(App& app) {
    const ProgramState& s = app.state();
    draw_clock_panel_values(app.screen(), s.instant, s.zone_offset_seconds, s.colour_option);
}

namespace {

constexpr double seconds_per_day = 86400.0;

double unix_seconds_of(double jd) { return (jd - unix_epoch_jd) * seconds_per_day; }

// The held instant, or the running one, takes the zone offset just derived.
void keep_ut_in_new_zone(App& app) {
    ProgramState& s = app.state();
    move_held_instant_to_zone(s.instant, s.zone_offset_seconds, calendar_rule_from_flag(s.calendar_flag));
}

}  // namespace

// A running dead reckoning carries the observer away from the site's zone,
// into the zones of the longitude, as at sea.
bool zone_rules_in_force(const ProgramState& state) {
    // A navigation state of 2 or more switches the rules off but leaves site_zone set, so they
    // apply again once the state drops back to 1.
    return state.daylight_mode == daylight_by_zone && !state.site_zone.empty() && state.navigation_state <= 1;
}

ZoneOffsetAt zone_offset_at(App& app) {
    const ProgramState& s = app.state();
    if (!zone_rules_in_force(s)) return {};
    // The function keeps a reference to app and reads the site's zone when called, so it must not
    // outlive app. If the lookup finds nothing, the current offset stands in.
    return [&app](double jd_ut) {
        const ProgramState& state = app.state();
        const auto zone = app.platform().zones.at(state.site_zone, unix_seconds_of(jd_ut));
        return static_cast<double>(zone ? zone->offset_seconds : state.zone_offset_seconds);
    };
}

long derive_zone_offset(App& app) {
    ProgramState& s = app.state();
    if (zone_rules_in_force(s)) {
        if (const auto zone = app.platform().zones.at(s.site_zone, unix_seconds_of(s.instant.utc_jd))) {
            s.daylight_flag = zone->daylight ? 1 : 0;
            s.zone_rules_abbreviation = zone->abbreviation;
            s.zone_hours = zone_hours_of(s.daylight_flag, 0.0);
            return zone->offset_seconds;
        }
    }
    s.zone_rules_abbreviation.clear();
    s.zone_hours = zone_hours_of(s.daylight_flag, s.zone_correction);
    return zone_offset_from_site(s.local_site.longitude, s.zone_hours);
}

void derive_zone_keeping_ut(App& app) {
    // The offset must be stored before the next call, which reads it from the state.
    app.state().zone_offset_seconds = derive_zone_offset(app);
    keep_ut_in_new_zone(app);
}

void derive_zone_and_instant(App& app) {
    app.state().zone_offset_seconds = derive_zone_offset(app);
    app.update_instant();
    // The zone's rules are looked up again at the instant just formed.
    if (zone_rules_in_force(app.state())) {
        // The first lookup used the previous instant, which may lie on the other side of a
        // daylight change. The second uses the new one, and the instant is then formed again with
        // that offset.
        derive_zone_keeping_ut(app);
        app.update_instant();
    }
}

void shift_system_clock(App& app, int hours) {
    shift_system_clock(hours, app.state().clock_ut_offset_seconds);
    derive_zone_keeping_ut(app);
}

void keep_local_time_across_daylight_change(App& app, int change_hours) {
    ProgramState& s = app.state();
    const double seconds = -3600.0 * change_hours;
    app.platform().clock.shift(seconds);
    if (s.interval_timer.running()) app.shift_interval_timer(seconds);
    if (s.clock_state != clocks_on)
        set_instant_to_julian_date(s.instant, s.instant.utc_jd + seconds / seconds_per_day, s.zone_offset_seconds,
                                   calendar_rule_from_flag(s.calendar_flag));
}

bool daylight_check(App& app) {
    ProgramState& s = app.state();
    if (s.daylight_mode <= daylight_by_hand) return false;
    const int old_flag = s.daylight_flag;
    if (zone_rules_in_force(s)) {
        const long old_offset = s.zone_offset_seconds;
        // The old values are copied first because derive_zone_offset overwrites the flag and the
        // abbreviation. The abbreviation is compared too, since a zone can change its name while
        // offset and flag stay the same.
        const std::string old_abbreviation = s.zone_rules_abbreviation;
        s.zone_offset_seconds = derive_zone_offset(app);
        if (s.zone_offset_seconds == old_offset && s.daylight_flag == old_flag &&
            s.zone_rules_abbreviation == old_abbreviation)
            return false;
        keep_ut_in_new_zone(app);
        return true;
    }
    // Without rules in force this mode keeps its present flag; the date rule below serves the
    // other modes.
    if (s.daylight_mode == daylight_by_zone) return false;
    const CurrentInstant& i = s.instant;
    s.daylight_flag = daylight_by_rule(i.local_day, i.local_month, i.local_year, i.local_seconds, old_flag);
    const int change = s.daylight_flag - old_flag;
    if (change == 0) return false;
    if (s.daylight_mode == daylight_by_us_rule) {
        shift_system_clock(app, change);
    } else {
        derive_zone_keeping_ut(app);
    }
    return true;
}

const Places& places(App& app) {
    ProgramState& s = app.state();
    if (!s.places) {
        const TimeZones& zones = app.platform().zones;
        s.places = std::make_shared<const Places>(zones.populated_places(),
                                                  parse_zone_city_table(zones.zone_city_table()));
    }
    return *s.places;
}

bool site_zone_known(App& app) {
    const ProgramState& s = app.state();
    // Any instant would do, since only the presence of an answer is tested.
    return !s.site_zone.empty() && app.platform().zones.at(s.site_zone, 0.0).has_value();
}

void give_site_its_zone(App& app) {
    ProgramState& s = app.state();
    s.site_zone = zone_of_site(places(app), s.local_site);
    if (site_zone_known(app)) {
        s.daylight_mode = daylight_by_zone;
    } else if (s.daylight_mode == daylight_by_zone) {
        s.daylight_mode = daylight_by_hand;
        s.daylight_flag = 0;
    }
}

std::string settle_site_zone(App& app) {
    ProgramState& s = app.state();
    const std::string kept = s.site_zone;
    if (!kept.empty() && app.platform().zones.at(kept, 0.0)) return {};
    const std::string ruled = zone_of_site(places(app), s.local_site);
    // A database that knows neither has nothing better to offer.
    if (!kept.empty() && !app.platform().zones.at(ruled, 0.0)) return {};
    s.site_zone = ruled;
    if (kept.empty()) return {};
    const std::string rule = is_nautical_zone(s.site_zone) ? "the nautical zone of the longitude, "
                                                           : "the zone of the nearest town, ";
    return "the zone '" + kept + "' is unknown to the tz database; " + rule + s.site_zone + ", is used";
}

bool choose_site_zone(App& app, std::string_view name) {
    ProgramState& s = app.state();
    const std::string zone =
        name == "*" ? zone_of_site(places(app), s.local_site) : app.platform().zones.zone_spelling(name);
    if (zone.empty() || !app.platform().zones.at(zone, 0.0)) return false;
    s.site_zone = zone;
    s.daylight_mode = daylight_by_zone;
    s.zone_correction = 0.0;
    return true;
}

std::optional<long> zone_offset_near_town(App& app, double longitude, double latitude, double jd) {
    ReckonedZone& kept = app.state().reckoned_zone;
    constexpr double lookup_step_km = 1.0;
    if (!kept.looked_up || great_circle_km(longitude, latitude, kept.longitude, kept.latitude) > lookup_step_km) {
        kept = {longitude, latitude, places(app).zone_of_nearest_city(longitude, latitude), true};
    }
    if (kept.zone.empty()) return std::nullopt;
    const auto zone = app.platform().zones.at(kept.zone, unix_seconds_of(jd));
    if (!zone) return std::nullopt;
    return zone->offset_seconds;
}

ZoneName name_local_zone(App& app) {
    ProgramState& s = app.state();
    const bool by_rules = zone_rules_in_force(s) && !s.zone_rules_abbreviation.empty();
    ZoneName zone = by_rules ? zone_name_of_rules(s.zone_offset_seconds, s.daylight_flag, s.zone_rules_abbreviation,
                                                  s.site_zone)
                             : zone_name(s.zone_offset_seconds, s.daylight_flag);
    // Far from any town the zone is the longitude's, and the legend says so.
    if (by_rules && is_nautical_zone(s.site_zone)) {
        zone.name = "NAUTICAL ZONE";
        zone.legend = " " + s.zone_rules_abbreviation + " = NAUTICAL ZONE " + zone.letter + ", NO DAYLIGHT TIME ";
    }
    s.local_zone_abbreviation = zone.abbreviation;
    return zone;
}

std::string written_zone_abbreviation(App& app) {
    const ZoneName zone = name_local_zone(app);
    const ProgramState& s = app.state();
    return zone_rules_in_force(s) && !s.zone_rules_abbreviation.empty() ? s.zone_rules_abbreviation : zone.abbreviation;
}

void draw_clock_legend(App& app, int display_mode) {
    ProgramState& s = app.state();
    std::string local_zone_legend;
    if (display_mode == local_time) local_zone_legend = name_local_zone(app).legend;
    draw_clock_legend(app.screen(), display_mode, local_zone_legend, s.instant.ut_year);
}

void draw_big_clocks(App& app, int display_mode) {
    const ProgramState& s = app.state();
    // This range test also guards the array index below, so it must stay ahead of it.
    if (display_mode < local_time || display_mode > dynamical_time) return;
    const ClockLabelSources labels{s.local_zone_abbreviation, s.dynamical_time_label, s.daylight_flag,
                                   s.zone_offset_seconds};
    const int selector = s.second_clock_selector[static_cast<std::size_t>(display_mode)];
    draw_big_clocks(app.screen(), s.instant, display_mode, selector, labels);
}

void draw_precision_time_labels(App& app, int page) {
    // Named afresh: the zone may have changed since the local-time display last named it.
    const std::string abbreviation = name_local_zone(app).abbreviation;
    const ProgramState& s = app.state();
    draw_precision_time_labels(app.screen(), page, s.instant.ut_year, abbreviation, s.daylight_flag);
}

void derive_ut_from_local(App& app) { ut_from_local(app.state().instant, app.state().zone_offset_seconds); }

}  // namespace korvalis
