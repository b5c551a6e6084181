// F4 of the navigation menu: two to seven star sights give a fix.
#include <cmath>

#include "console/caution_box.h"
#include "console/frames.h"
#include "console/text_forms.h"
#include "console/typed_number.h"
#include "navigation/navigation_screens.h"
#include "navigation/sight_reduction.h"
#include "stars/star_table.h"
#include "timekeeping/angle_entry.h"
#include "timekeeping/line_editor.h"
#include "timekeeping/time_entry.h"

namespace korvalis {

namespace {

constexpr int caution_too_few_sights = 63;

bool introduction_accepted(NavigationContext& context) {
    Screen& screen = context.console.screen();
    draw_navigation_window(screen);
    static constexpr struct {
        int row;
        const char* text;
    } lines[] = {
        {5, "Celestial Navigation requires observed data"}, {6, "for from 2 to 7 USNO Navigational Stars."},
        {8, "For this data to be valid, you must first"},    {9, "have entered your last Navigation Fix using"},
        {10, "Navigation Function Key F2."},                  {12, "Press RETURN to begin data entry or press"},
        {13, "any other key to cancel: "},
    };
    for (const auto& line : lines) print_at(screen, line.row, 3, colour::bright_white, line.text);
    screen.show_cursor();
    return context.console.wait_key().is(key_return);
}

void enter_index_error(NavigationContext& context) {
    Screen& screen = context.console.screen();
    NavigationState& nav = context.state.navigation;
    draw_navigation_window(screen);
    print_at(screen, 5, 3, colour::bright_white, "Altitude measurements made with a sextant or");
    print_at(screen, 6, 3, colour::bright_white, "other instrument often have an associated");
    print_at(screen, 7, 3, colour::bright_white, "INDEX ERROR which must be removed from each");
    print_at(screen, 8, 3, colour::bright_white, "measurement prior to performing calculations.");
    if (nav.index_error != 0) {
        print_at(screen, 9, 3, colour::yellow, "Press RETURN to keep the same INDEX ERROR");
        print_at(screen, 10, 3, colour::yellow, format_picture("[###.##'] ", nav.index_error * 60.0));
        screen.print("or enter a new value.");
    } else {
        print_at(screen, 9, 3, colour::bright_white, "Enter the INDEX ERROR (minutes) for your");
        print_at(screen, 10, 3, colour::bright_white, "instrument or press RETURN to enter zero.");
    }
    print_at(screen, 12, 3, colour::bright_white, "The Index Error will be SUBTRACTED.");
    screen.show_cursor();
    print_at(screen, 14, 3, colour::bright_white, "Enter Index Error: ");
    screen.set_colours(colour::yellow, colour::magenta);
    const std::string line = edit_line(context.console, 0);
    if (line.empty()) return;
    const double minutes = leading_number(line);
    // An error too large for a number is no index error; keep the one we had.
    if (std::isfinite(minutes)) nav.index_error = minutes / 60.0;
}

enum class SightEntry { taken, no_star, finished };

// One sight: its star, time and altitude. A star prompt that named no table
// star takes no sight: a Target left over from before (a planet, a catalog
// star, or simply the wrong star) cannot stand in for the one observed.
SightEntry enter_one_sight(NavigationContext& context, int k, Sight& sight) {
    Screen& screen = context.console.screen();
    ProgramState& state = context.state;
    print_at(screen, 14, 3, colour::bright_white, "Press RETURN if no more star sights.");
    const std::optional<int> star = context.select_star ? context.select_star() : std::nullopt;
    screen.set_colours(colour::bright_white, colour::magenta);
    screen.move_cursor(14, 1);
    screen.print_spaces(50);
    if (!star || !is_table_star(*star)) return SightEntry::no_star;
    if (*star == 0) return SightEntry::finished;
    draw_navigation_window(screen);
    print_at(screen, 5, 3, colour::bright_white, "USNO Star #");
    screen.print_text(state.targets.target.name);
    screen.move_cursor(7, 3);
    const TimeEntry time = enter_time(context.console, "Enter UT TIME for StarSight #" + std::to_string(k) + ": ",
                                      colour::yellow, colour::yellow, colour::magenta);
    if (time.kind == time_nothing) return SightEntry::finished;
    print_at(screen, 8, 3, colour::yellow, "Enter Observed Altitude [Ho]:   ");
    const AngleEntry altitude = enter_angle(context.console);
    if (altitude.result != angle_entered) return SightEntry::finished;
    sight = {*star, time.hours, altitude.value, 0.0};
    return SightEntry::taken;
}

// Returns the number of sights taken.
int enter_sights(NavigationContext& context, SightList& sights) {
    Screen& screen = context.console.screen();
    int taken = 0;
    draw_navigation_window(screen);
    while (taken < most_sights) {
        const SightEntry entry = enter_one_sight(context, taken + 1, sights[static_cast<std::size_t>(taken)]);
        if (entry == SightEntry::finished) break;
        if (entry == SightEntry::no_star) {
            draw_navigation_window(screen);
            print_at(screen, 12, 3, colour::yellow, "No USNO star selected: that sight is not taken.");
            continue;
        }
        ++taken;
        draw_navigation_window(screen);
    }
    return taken;
}

void show_result(NavigationContext& context, const SightList& sights, const ReductionOutcome& outcome) {
    Screen& screen = context.console.screen();
    const ProgramState& state = context.state;
    draw_navigation_window(screen);
    print_at(screen, 4, 4, colour::yellow, "The sextant altitudes have been corrected to:");
    for (int k = 0; k < most_sights; ++k) {
        const Sight& sight = sights[static_cast<std::size_t>(k)];
        if (sight.corrected_altitude == 0) break;
        print_at(screen, k < 4 ? 5 + k : 1 + k, k < 4 ? 4 : 26, colour::bright_white,
                 "#" + format_picture("## =", sight.star));
        screen.print_text(angle_text(sight.corrected_altitude, state.format_option));
    }
    print_at(screen, 10, 4, colour::yellow, "The calculated the Navigational Fix is:");
    print_at(screen, 11, 6, colour::bright_white, "Nav LONGITUDE:    ");
    screen.print_text(angle_text(state.navigation.fix_longitude, state.format_option));
    print_at(screen, 12, 6, colour::bright_white, "Nav LATITUDE:     ");
    screen.print_text(angle_text(state.navigation.fix_latitude, state.format_option));
    if (!outcome.settled) {
        print_at(screen, 13, 4, colour::yellow + colour::blink, "The fix did not settle: check the sights!");
    } else if (outcome.parallel_lines) {
        print_at(screen, 13, 4, colour::yellow + colour::blink, "Lines of position parallel: doubtful fix!");
    }
    screen.show_cursor();
    print_at(screen, 14, 4, colour::yellow, "Press RETURN to ACCEPT the calculated posi-");
    print_at(screen, 15, 4, colour::yellow, "tion or any other key to discard: ");
}

}  // namespace

void enter_star_sights(NavigationContext& context) {
    ProgramState& state = context.state;
    NavigationState& nav = state.navigation;
    if (!introduction_accepted(context)) return;
    const double kept_longitude = nav.fix_longitude;
    const double kept_latitude = nav.fix_latitude;
    enter_index_error(context);

    state.navigation_state += navigation_mode::entering_sights;
    SightList sights;
    const int taken = enter_sights(context, sights);
    state.navigation_state -= navigation_mode::entering_sights;
    if (taken < 2) {
        show_caution(context.console, caution_too_few_sights);
        return;
    }

    Screen& screen = context.console.screen();
    show_status(screen, status_calculating);
    const ObservingConditions conditions = observing_conditions_of(state);
    const ReductionOutcome outcome =
        reduce_sights(nav, sights, state.targets.star_table, state.targets.epoch_jd, conditions);
    show_status(screen, status_normal);
    if (outcome.last_star >= 0) make_table_star_target(state.targets, outcome.last_star);

    show_result(context, sights, outcome);
    if (context.console.wait_key().is(key_return)) {
        if (state.navigation_state < navigation_mode::first_running_pass)
            state.navigation_state = navigation_mode::first_running_pass;
    } else {
        nav.fix_longitude = kept_longitude;
        nav.fix_latitude = kept_latitude;
    }
}

}  // namespace korvalis
