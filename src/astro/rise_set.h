#pragma once
// Sunrise, sunset and the three twilights for a local date and a site: the
// transit from the equation of time, the hour angle at which the Sun's
// centre reaches each zenith distance, refined with the Sun of the theory in
// force (the classic theory: the 50-term Sun and Smart's equation of time at
// 0h; the precise one: its own Sun and equation of time at each event).
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "precise/theory_choice.h"

namespace korvalis {

// Order of the entries: morning from astronomical twilight to sunrise, then
// evening from sunset to the end of astronomical twilight.
namespace rise_set {
enum Event : int {
    astronomical_dawn = 0,
    nautical_dawn = 1,
    civil_dawn = 2,
    sunrise = 3,
    sunset = 4,
    civil_dusk = 5,
    nautical_dusk = 6,
    astronomical_dusk = 7,
};
}  // namespace rise_set
inline constexpr int rise_set_events = 8;

// Why an event does not happen: the Sun's centre stays on one side of the
// event's zenith distance all day.
enum class SunStays : int { crosses = 0, above = 1, below = 2 };

// What a row of the page (rise/set, civil, nautical, astronomical) means
// when it has no times.
enum class RiseSetRowState : int {
    times,                    // the events happen
    above_horizon_all_day,    // the Sun does not set
    below_horizon_all_day,    // the Sun does not rise
    twilight_all_night,       // the Sun sets but never sinks as low as the row's depression
    twilight_all_day,         // the Sun does not rise, nor sink as low as the row's depression
    below_depression_all_day, // the Sun stays below the row's depression (-6, -12, -18 degrees)
};
inline constexpr int rise_set_rows = 4;
// The depression of the Sun's centre a row's events are named for, degrees
// (0 for sunrise and sunset, whose altitude is the horizon's).
constexpr int rise_set_row_depression_degrees(int row) {
    constexpr int depressions[rise_set_rows] = {0, 6, 12, 18};
    return depressions[row];
}

// What the table was computed for. ΔT follows from the date and is not part
// of it.
struct RiseSetKey {
    double date_jd = 0;              // Julian Date of 0h of the local civil date
    double latitude = 0;             // degrees, north positive
    double longitude = 0;            // degrees, east positive
    double elevation_m = 0;          // metres
    double zone_offset_seconds = 0;  // local time - UT, daylight time included
    // The theory of the Sun's (and the Moon's) places.
    Theory theory = Theory::classic;
    bool operator==(const RiseSetKey&) const = default;
};

struct RiseSetTable {
    // Local clock time in seconds from local midnight (may lie outside one
    // day), or -1 when the event does not happen on the date.
    std::array<double, rise_set_events> times{};
    std::array<bool, rise_set_events> missing{};
    // Set with `missing` for an entry whose refinement did not settle: near
    // the first or last day of polar day the estimates can alternate between
    // a time and "no event" without end.
    std::array<bool, rise_set_events> unsettled{};
    // For a missing entry, the side of its zenith distance the Sun keeps.
    std::array<SunStays, rise_set_events> sun_stays{};
    double transit_ut_hours = 0;  // local apparent noon, UT hours
    std::optional<RiseSetKey> key;  // empty until the first computation
};

inline constexpr int rise_set_refinement_passes = 20;

// Local time minus UT in seconds at a Julian Date (UT): the offset of the
// zone in force at that instant. Empty: the key's zone_offset_seconds for
// every event. This is the one conversion of UT times into local times that
// the rise and set page makes.
using ZoneOffsetAt = std::function<double(double jd_ut)>;

// Fills the table unless it already holds this key. delta_t_seconds is
// TDT - UT on the date.
void compute_rise_set(RiseSetTable& table, const RiseSetKey& inputs, double delta_t_seconds,
                      const ZoneOffsetAt& zone_offset_at = {});
// The same with Delta T of the date from the time scales.
void compute_rise_set(RiseSetTable& table, const RiseSetKey& inputs, const ZoneOffsetAt& zone_offset_at = {});

// The state of a page row (0 rise/set, 1 civil, 2 nautical, 3 astronomical)
// of a computed table.
RiseSetRowState rise_set_row_state(const RiseSetTable& table, int row);

// The state in words, as the page and the one-shot output say it: "above
// the horizon all day", "below the horizon all day", "twilight all night",
// "twilight all day", "below -12° all day" (UTF-8); empty for times.
std::string rise_set_row_state_text(RiseSetRowState state, int row);

// How far the horizon of rising and setting drops for an eye elevation_m
// above the ground, degrees (none below sea level).
double rising_dip_degrees(double elevation_m);

// Smart's equation of time at the Julian Date jd (0h of a date), hours.
double smart_equation_of_time_hours(double jd);

}  // namespace korvalis
