#pragma once
// When the next sky event an alarm is tied to happens: the Sun's rising,
// setting, twilights and transit from the rise/set table of each local date,
// a target's rising, transit and setting from its apparent place and the
// sidereal time (Meeus, Astronomical Algorithms, ch. 15, with the target's
// place held for the day), the Moon's rising, transit and setting from its
// own table of each local date, and its principal phases (Meeus, ch. 49).
// Times are Julian Dates of UT.
#include <optional>

#include "precise/theory_choice.h"
#include "timekeeping/sky_alarm.h"

namespace korvalis {

struct SkyEventObserver {
    double latitude = 0;             // degrees, north positive
    double longitude = 0;            // degrees, east positive
    double elevation_m = 0;          // metres
    double zone_offset_seconds = 0;  // local time - UT: which local date an instant falls on
    // The theory of the Sun's and the Moon's places; the program's callers
    // set the one in force.
    Theory theory = Theory::classic;

    bool operator==(const SkyEventObserver&) const = default;
};

// The target's apparent place of date, when there is a target. The Moon
// moves too fast for a place held for the day: as the target it rises and
// sets as moonrise and moonset do.
struct SkyEventTarget {
    double ra_hours = 0;
    double dec_degrees = 0;
    bool is_moon = false;
};

// Only events up to a year and a day ahead are looked for.
inline constexpr double sky_event_horizon_days = 366.0;

// The first instant after `after_jd` at which the alarm rings (the event
// plus its offset), or nothing when the event does not happen within
// sky_event_horizon_days (the Sun or the target never crossing there).
std::optional<double> next_sky_alarm_jd(const SkyAlarmSpec& alarm, double after_jd, const SkyEventObserver& observer,
                                        const SkyEventTarget& target);

// Altitude of a star-like target's centre at rising and setting: the
// horizontal refraction, -34', degrees.
inline constexpr double target_rising_altitude = -34.0 / 60.0;

}  // namespace korvalis
