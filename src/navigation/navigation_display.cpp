// The dead reckoning of every pass and the NAVIGATION display.
#include "console/big_digits.h"
#include "console/frames.h"
#include "console/text_forms.h"
#include "navigation/dead_reckoning.h"
#include "navigation/destination_leg.h"
#include "navigation/navigation_screens.h"
#include "navigation/navigation_texts.h"
#include "timekeeping/time_zones.h"

namespace korvalis {

namespace {

// Moves the observer along by dead reckoning and draws the NAVIGATION display, with one function
// choosing the action from the mode. The dead-reckoning step writes the position, zone offset and
// site name into ProgramState; the drawing functions then read them from there. The labels clear
// the window and print what stays fixed between passes, so they must be drawn before the values,
// which fill in what changes with time. Both choose their rows by whether the vessel has speed,
// and the two choices have to match.
constexpr const char* no_destination_text = "(No DESTINATION/WAYPOINT DATA entered)";

void print_value(Screen& screen, int row, int column, const std::string& cp437) {
    print_cp437_at(screen, row, column, colour::yellow, cp437);
}

// At column 23 of the display, to the window's edge.
std::string miles_and_kilometres(double nm) {
    // The width comes to 49 - 23 + 1 = 27 columns.
    return distance_text(nm, "######.## nm", "  ######.## km", navigation_window_last_column - 23 + 1);
}

}  // namespace

// The first and the later running passes take the same step here. Modes without a case of their
// own, among them disabled and back_on_fix, open the menu, so a caller must not pass them on an
// ordinary pass.
void navigation(NavigationContext& context, int mode) {
    switch (mode) {
        case navigation_mode::set_not_running: show_navigation_data(context, true); break;
        case navigation_mode::first_running_pass:
        case navigation_mode::running: dead_reckoning_step(context); break;
        case navigation_mode::draw_window_only: draw_navigation_window(context.console.screen()); break;
        case navigation_mode::draw_labels: draw_navigation_labels(context); break;
        case navigation_mode::draw_values: draw_navigation_values(context); break;
        default: navigation_menu(context); break;
    }
}

void dead_reckoning_step(NavigationContext& context) {
    ProgramState& state = context.state;
    const NavigationState& nav = state.navigation;
    const GeoPosition at = dead_reckoning_position(nav, state.instant.jd);
    // Compared before the two assignments below overwrite the old position. Exact comparison is
    // enough, since the question is just whether the window would show something different.
    const bool moved = at.longitude != state.local_site.longitude || at.latitude != state.local_site.latitude;
    state.local_site.longitude = at.longitude;
    state.local_site.latitude = at.latitude;
    // The callback is optional and empty by default; calling an empty std::function would throw,
    // so an absent one counts as no town found.
    const std::optional<long> town_offset = context.zone_offset_near_town
                                                ? context.zone_offset_near_town(at.longitude, at.latitude, state.instant.jd)
                                                : std::nullopt;
    // A town's offset wins over the zone of the longitude. The UT offset screen copies this same
    // field when the user presses '*'.
    state.zone_offset_seconds = town_offset ? *town_offset : zone_offset_from_site(at.longitude, state.daylight_flag);
    if (nav.speed_knots == 0) {
        // Put on a fix, or carried by the drift alone, the observer keeps its
        // name, but the window must not go on showing the old place.
        if (moved && context.draw_local_coordinates) context.draw_local_coordinates();
        return;
    }
    state.local_site.name = " Calculated Position ";
    // The full name belonged to the site the observer has left and must not remain beside the
    // calculated position.
    state.local_site.full_name.clear();
    // Under way the window is redrawn on every step without asking whether the position changed,
    // since the name may be new as well.
    if (context.draw_local_coordinates) context.draw_local_coordinates();
    const CalendarRule rule = calendar_rule_from_flag(state.calendar_flag);
    // The first five characters hold the hours and minutes; the seconds are cut off to keep the
    // line short.
    const std::string hours_minutes =
        time_of_day_text(fix_seconds_of_day(nav.fix_jd, rule), 0, format_sexagesimal, "0").substr(0, 5);
    Screen& screen = context.console.screen();
    screen.set_colours(colour::bright_white, colour::green);
    screen.move_cursor(21, 2);
    screen.print("[Fix @ " + fix_date_text(nav.fix_jd, rule) + " " + hours_minutes + " UT]");
}

// The fix and destination coordinates are printed here with the labels, because the passing of
// time does not alter them. Distances, times and courses get a bare label, and
// draw_navigation_values supplies the figures.
void draw_navigation_labels(NavigationContext& context) {
    Screen& screen = context.console.screen();
    const ProgramState& state = context.state;
    const NavigationState& nav = state.navigation;
    const bool moving = nav.speed_knots > 0;
    draw_navigation_window(screen);
    print_at(screen, 4, 4, colour::yellow, "Data relative to: ");
    screen.print_text(moving ? std::string("LAST NAVIGATION FIX") : state.local_site.name);
    print_at(screen, 5, 8, colour::bright_white, "LONGITUDE:       ");
    print_value(screen, 5, 25, angle_text(nav.fix_longitude, state.format_option));
    print_at(screen, 6, 8, colour::bright_white, "LATITUDE:        ");
    print_value(screen, 6, 25, angle_text(nav.fix_latitude, state.format_option));
    if (moving) {
        print_at(screen, 7, 8, colour::bright_white, "DISTANCE:");
        print_at(screen, 9, 8, colour::bright_white, "Current COURSE:");
    }
    // Without speed there is no distance row, so the elapsed time moves up from row 8 to row 7.
    // draw_navigation_values makes the same choice for the figure.
    print_at(screen, moving ? 8 : 7, 8, colour::bright_white, "ELAPSED TIME:");
    // Leaves rows 10 to 15 blank; the note that no destination is entered comes from
    // draw_navigation_values.
    if (state.destination.name.empty()) return;
    print_at(screen, 10, 4, colour::yellow, "Data relative to: ");
    screen.print_text(state.destination.name);
    print_at(screen, 11, 8, colour::bright_white, "LONGITUDE:       ");
    print_value(screen, 11, 25, angle_text(state.destination.longitude, state.format_option));
    print_at(screen, 12, 8, colour::bright_white, "LATITUDE:        ");
    print_value(screen, 12, 25, angle_text(state.destination.latitude, state.format_option));
    print_at(screen, 13, 8, colour::bright_white, "DISTANCE:");
    // At rest no arrival time exists, and row 14 is left without a label for the distance in
    // statute miles.
    if (nav.speed_knots != 0) print_at(screen, 14, 8, colour::bright_white, "TIME TO DEST:");
    print_at(screen, 15, 8, colour::bright_white, "Chart COURSE:");
}

// Expects the labels to be on the screen already and does not clear the window. Row and column
// numbers here are tied to those in draw_navigation_labels.
void draw_navigation_values(NavigationContext& context) {
    Screen& screen = context.console.screen();
    const ProgramState& state = context.state;
    const NavigationState& nav = state.navigation;
    const double hours = hours_since_fix(nav, state.instant.jd);
    // The labels test for a speed above zero and this tests for one other than zero; the two agree
    // because the entry screen stores no negative speed.
    const bool moving = nav.speed_knots != 0;
    if (moving) {
        // Distance along the course by speed alone, with no drift in it: 12 knots for 5.5 hours
        // shows 66 nm.
        print_value(screen, 7, 23, miles_and_kilometres(nav.speed_knots * hours));
        print_value(screen, 9, 25, angle_text(nav.course, state.format_option));
    }
    print_value(screen, moving ? 8 : 7, 22, elapsed_time_text(hours, state.format_option));
    if (state.destination.name.empty()) {
        print_at(screen, 12, 4, colour::bright_white, no_destination_text);
        return;
    }
    // The leg starts at the observer's present position, not at the fix, so it shortens or grows
    // as dead_reckoning_step moves local_site.
    const DestinationLeg leg = destination_leg({state.local_site.longitude, state.local_site.latitude},
                                               {state.destination.longitude, state.destination.latitude});
    print_value(screen, 13, 23, miles_and_kilometres(leg.distance_nm));
    if (moving) {
        // Dividing is possible only because the speed is not zero in this branch. A leg of 120 nm
        // at 15 knots gives 8 hours.
        print_value(screen, 14, 22, elapsed_time_text(leg.distance_nm / nav.speed_knots, state.format_option));
    } else {
        // With no speed the row shows the same leg in statute miles, so 100 nm appears as 115.16
        // mi.
        print_value(screen, 14, 23, format_picture("######.## mi", leg.distance_nm * statute_miles_per_nautical_mile));
    }
    print_value(screen, 15, 25, angle_text(leg.chart_course, state.format_option));
}

void draw_big_navigation_position(NavigationContext& context) {
    Screen& screen = context.console.screen();
    const ProgramState& state = context.state;
    // Colours and cursor are set beforehand because draw_big_angle is given neither; the longitude
    // starts on row 5 and the latitude on row 11.
    screen.set_colours(colour::bright_white, colour::magenta);
    screen.move_cursor(5, 3);
    draw_big_angle(screen, state.local_site.longitude, false, state.format_option);
    screen.move_cursor(11, 3);
    draw_big_angle(screen, state.local_site.latitude, false, state.format_option);
}

}  // namespace korvalis
