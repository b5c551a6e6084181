#pragma once
// Alarms tied to sky events: the codes typed at the alarm entry, with an
// offset in minutes, and the texts that name them. Every code starts with a
// letter, so none can be taken for a time of day (which starts with a digit).
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace korvalis {

enum class SkyEvent : int {
    sunrise, sunset,
    civil_dawn, civil_dusk,
    nautical_dawn, nautical_dusk,
    astronomical_dawn, astronomical_dusk,
    solar_noon,
    target_rise, target_transit, target_set,
    moonrise, moonset,
    new_moon, first_quarter, full_moon, last_quarter,
};

struct SkyEventInfo {
    SkyEvent event;
    std::string_view code;  // as typed, in upper case
    std::string_view name;  // at most 14 characters, for the alarm field's title
};

// Every event the alarm takes, in the order the entry screen and the help
// list them. New events (the Moon's) are new rows.
inline constexpr std::array<SkyEventInfo, 18> sky_events = {{
    {SkyEvent::sunrise, "SR", "Sunrise"},
    {SkyEvent::sunset, "SS", "Sunset"},
    {SkyEvent::civil_dawn, "CTM", "Civil dawn"},
    {SkyEvent::civil_dusk, "CTE", "Civil dusk"},
    {SkyEvent::nautical_dawn, "NTM", "Nautical dawn"},
    {SkyEvent::nautical_dusk, "NTE", "Nautical dusk"},
    {SkyEvent::astronomical_dawn, "ATM", "Astro. dawn"},
    {SkyEvent::astronomical_dusk, "ATE", "Astro. dusk"},
    {SkyEvent::solar_noon, "NOON", "Sun transit"},
    {SkyEvent::target_rise, "TR", "Target rises"},
    {SkyEvent::target_transit, "TT", "Target transit"},
    {SkyEvent::target_set, "TS", "Target sets"},
    {SkyEvent::moonrise, "MR", "Moonrise"},
    {SkyEvent::moonset, "MS", "Moonset"},
    {SkyEvent::new_moon, "NM", "New Moon"},
    {SkyEvent::first_quarter, "FQ", "First quarter"},
    {SkyEvent::full_moon, "FM", "Full Moon"},
    {SkyEvent::last_quarter, "LQ", "Last quarter"},
}};

inline constexpr int largest_sky_alarm_offset_minutes = 720;

struct SkyAlarmSpec {
    SkyEvent event = SkyEvent::sunrise;
    int offset_minutes = 0;  // negative: before the event
    bool daily = false;      // re-armed for the next day after it rings
    bool operator==(const SkyAlarmSpec&) const = default;
};

enum class SkyAlarmParse { not_an_event, event, unknown_code, bad_offset };

struct ParsedSkyAlarm {
    SkyAlarmParse result = SkyAlarmParse::not_an_event;
    SkyAlarmSpec spec;
};

// What a typed alarm line means: a code in any case, then optionally blanks
// and a signed offset of whole minutes ("NTM-30", "sr +15", "TT"). A line
// that does not start with a letter is not an event (a time, or nothing).
ParsedSkyAlarm parse_sky_alarm(std::string_view text);

const SkyEventInfo& sky_event_info(SkyEvent event);
bool is_target_event(SkyEvent event);
bool is_moon_event(SkyEvent event);

// "NTM-30", "SR", "TS+15": the code as the settings file keeps it.
std::string sky_alarm_code_text(const SkyAlarmSpec& spec);
// "Nautical dawn -30m", "Sunrise", "Target sets +15m" (at most 20 characters).
std::string sky_alarm_title(const SkyAlarmSpec& spec);

// A sky alarm waiting to ring.
struct ArmedSkyAlarm {
    SkyAlarmSpec spec;
    double ring_jd = 0;      // UT Julian Date it rings at
    double armed_at_jd = 0;  // the instant its ring was found from
};

// The settings line of a sky alarm: the code text quoted, a comma, 1 for
// daily or 0; and its reading (nothing for an empty or unreadable line).
std::string sky_alarm_settings_line(const SkyAlarmSpec& spec);
std::optional<SkyAlarmSpec> sky_alarm_of_settings_line(std::string_view line);

}  // namespace korvalis
