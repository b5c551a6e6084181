#pragma once
// Sunrise, sunset and the three twilights for a local date and a site: the
// transit from the equation of time, the hour angle at which the Sun's
// centre reaches each zenith distance, refined with the precise Sun.
#include <array>
#include <functional>
#include <optional>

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

// What the table was computed for. ΔT follows from the date and is not part
// of it.
struct RiseSetKey {
    double date_jd = 0;              // Julian Date of 0h of the local civil date
    double latitude = 0;             // degrees, north positive
    double longitude = 0;            // degrees, east positive
    double elevation_m = 0;          // metres
    double zone_offset_seconds = 0;  // local time - UT, daylight time included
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

// Smart's equation of time at the Julian Date jd (0h of a date), hours.
double smart_equation_of_time_hours(double jd);

}  // namespace korvalis
