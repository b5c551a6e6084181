#pragma once
// The navigator's record: the last fix, the motion through the water and the
// current, and the sextant's index error. The running mode of navigation is
// ProgramState::navigation_state.
namespace korvalis {

struct NavigationState {
    double fix_jd = 0;             // Julian Date (UT) of the fix; 0 = not set
    double fix_longitude = 0;      // degrees, east positive
    double fix_latitude = 0;       // degrees, north positive
    double course = 0;             // through the water, degrees true
    float speed_knots = 0;         // through the water, never negative
    double drift_direction = 0;    // toward which the current sets, degrees true
    float drift_speed_knots = 0;
    double index_error = 0;        // degrees; kept in memory only
};

// Values of ProgramState::navigation_state.
namespace navigation_mode {
inline constexpr int disabled = 0;
inline constexpr int set_not_running = 1;
inline constexpr int first_running_pass = 2;
inline constexpr int running = 3;
inline constexpr int draw_window_only = 9;
inline constexpr int draw_labels = 10;
inline constexpr int draw_values = 11;
inline constexpr int back_on_fix = -1;
inline constexpr int entering_sights = 100;  // added while sights are entered
}  // namespace navigation_mode

// A nautical mile is a minute of arc of a great circle.
inline constexpr double kilometres_per_nautical_mile = 1.8553257192191834;
inline constexpr double statute_miles_per_nautical_mile = 1.1515530303030304;

// A fix at 0, 0 is what an untouched record holds, so it never counts.
constexpr bool navigation_data_valid(const NavigationState& nav) {
    return nav.fix_jd != 0 && !(nav.fix_longitude == 0 && nav.fix_latitude == 0);
}

// Hours from the fix to the instant (negative before it).
constexpr double hours_since_fix(const NavigationState& nav, double jd) { return (jd - nav.fix_jd) * 24.0; }

}  // namespace korvalis
