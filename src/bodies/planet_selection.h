#pragma once
// Choosing the body to follow: a planet, the comet Halley, a minor planet of
// the catalog file or an orbit typed in.
#include <string>

#include "bodies/body_state.h"
#include "console/console.h"
#include "stars/target.h"
#include "timekeeping/calendar.h"

namespace korvalis {

// The program's records a choice changes, and what its pages print with.
struct BodyChoice {
    int& body_index;
    BodyState& bodies;
    TargetState& targets;
    std::string minor_planet_file;
    double now_jd = 2451545.0;  // the instant (UT), for dates typed relative to it
    CalendarRule calendar_rule = CalendarRule::gregorian_from_1582;
    int format_option = 1;
};

// The " PLANET SELECTION " dialog: asks until a body is chosen; a minor
// planet or typed orbit that is accepted sets minor_planet_active.
void planet_selection(Console& console, BodyChoice& choice);

inline constexpr int choose_from_catalog = 0;
inline constexpr int choose_typed_orbit = 1;
inline constexpr int minor_planet_unavailable = -1;

// Mode 0 the catalog, mode 1 typed elements. Returns -1 when the catalog
// cannot be used (the selection then asks again), otherwise the mode; the
// elements were accepted when minor_planet_active is set.
int choose_minor_planet(Console& console, BodyChoice& choice, int mode);

}  // namespace korvalis
