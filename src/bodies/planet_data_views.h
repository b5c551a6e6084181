#pragma once
// The two views of the planet data display: the orbital elements of date and
// the position of the current body.
#include "bodies/body_state.h"
#include "console/screen.h"
#include "stars/target.h"
#include "timekeeping/calendar.h"

namespace korvalis {

// What the views print besides the body's own records.
struct PlanetViewContext {
    int body = 1;               // 1-9; any other number prints no values
    bool minor_planet = false;  // body 9 holds a minor planet or typed orbit
    int format_option = 1;      // angle and hour form
    CalendarRule calendar_rule = CalendarRule::gregorian_from_1582;
};

void draw_orbital_data_frame(Screen& screen, const BodyState& bodies, const PlanetViewContext& context);
void print_orbital_data(Screen& screen, const BodyState& bodies, const PlanetViewContext& context);

void draw_position_data_frame(Screen& screen, const BodyState& bodies, const TargetState& targets,
                              const PlanetViewContext& context);
void print_position_data(Screen& screen, const BodyState& bodies, const TargetState& targets,
                         const PlanetViewContext& context);

}  // namespace korvalis
