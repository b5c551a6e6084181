// F4 of the navigation menu: two to seven sights of stars, the Sun, the Moon and the
// planets give a fix, with the residual of each line and the fix's error.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "console/caution_box.h"
#include "console/frames.h"
#include "console/text_forms.h"
#include "console/typed_number.h"
#include "navigation/fix_quality.h"
#include "navigation/navigation_screens.h"
#include "navigation/sight_body.h"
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
        {5, "Celestial Navigation requires observed data"}, {6, "for 2 to 7 sights: stars, Sun, Moon, planets."},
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

// The eye's height above the sea for these sights: the site's elevation is
// offered and RETURN keeps it; the site itself is left as it is.
double enter_height_of_eye(NavigationContext& context) {
    Screen& screen = context.console.screen();
    const double site_elevation = context.state.local_site.elevation_m;
    draw_navigation_window(screen);
    print_at(screen, 5, 3, colour::bright_white, "The HEIGHT OF EYE above the sea gives the");
    print_at(screen, 6, 3, colour::bright_white, "DIP of the horizon removed from each sight.");
    print_at(screen, 8, 3, colour::yellow, "Press RETURN to keep the site's elevation");
    print_at(screen, 9, 3, colour::yellow, format_picture("[#####.# m] ", site_elevation));
    screen.print("or enter the height of eye.");
    screen.show_cursor();
    print_at(screen, 11, 3, colour::bright_white, "Enter Height of Eye (metres): ");
    screen.set_colours(colour::yellow, colour::magenta);
    const std::string line = edit_line(context.console, 0);
    if (line.empty()) return site_elevation;
    const double metres = leading_number(line);
    return std::isfinite(metres) ? metres : site_elevation;
}

enum class SightEntry { taken, no_star, finished };

// The UT time and the sextant altitude of sight k at rows 7 and 8, or
// nothing when either entry was left empty.
bool enter_time_and_altitude(NavigationContext& context, const std::string& time_prompt, Sight& sight) {
    Screen& screen = context.console.screen();
    screen.move_cursor(7, 3);
    const TimeEntry time = enter_time(context.console, time_prompt, colour::yellow, colour::yellow, colour::magenta);
    if (time.kind == time_nothing) return false;
    print_at(screen, 8, 3, colour::yellow, "Enter Sextant Altitude [Hs]:    ");
    const AngleEntry altitude = enter_angle(context.console);
    if (altitude.result != angle_entered) return false;
    sight.ut_hours = time.hours;
    sight.sextant_altitude = altitude.value;
    return true;
}

// L (or RETURN) for the lower limb, U for the upper; anything else rings.
Limb ask_limb(NavigationContext& context) {
    Screen& screen = context.console.screen();
    print_at(screen, 6, 3, colour::yellow, "Limb observed: L = LOWER, U = UPPER: ");
    for (;;) {
        const Key key = context.console.wait_key();
        if (key.is(key_return) || (key.is_character() && key.upper() == 'L')) {
            screen.print("LOWER");
            return Limb::lower;
        }
        if (key.is_character() && key.upper() == 'U') {
            screen.print("UPPER");
            return Limb::upper;
        }
        screen.bell();
    }
}

SightEntry enter_body_sight(NavigationContext& context, int k, SightBody body, Sight& sight) {
    Screen& screen = context.console.screen();
    draw_navigation_window(screen);
    print_at(screen, 5, 3, colour::bright_white, "Sight of the ");
    screen.print(sight_body_name(body));
    Sight taken;
    taken.body = body;
    if (has_visible_limb(body)) taken.limb = ask_limb(context);
    if (!enter_time_and_altitude(context, "Enter UT TIME for Sight #" + std::to_string(k) + ": ", taken))
        return SightEntry::finished;
    sight = taken;
    return SightEntry::taken;
}

// One sight: its star or body, time and altitude. A star prompt that named
// no table star takes no sight: a Target left over from before (a planet, a
// catalog star, or simply the wrong star) cannot stand in for the one observed.
SightEntry enter_one_sight(NavigationContext& context, int k, Sight& sight) {
    Screen& screen = context.console.screen();
    ProgramState& state = context.state;
    print_at(screen, 6, 3, colour::yellow, sight_body_names_hint);
    print_at(screen, 14, 3, colour::bright_white, "Press RETURN if no more star sights.");
    std::optional<SightBody> named_body;
    const auto other_entry = [&named_body](std::string_view entry) {
        named_body = sight_body_named(entry);
        return named_body.has_value();
    };
    const int star = context.select_star ? context.select_star(other_entry).value_or(-1) : -1;
    screen.set_colours(colour::bright_white, colour::magenta);
    screen.move_cursor(14, 1);
    screen.print_spaces(50);
    if (named_body) return enter_body_sight(context, k, *named_body, sight);
    if (!is_table_star(star)) return SightEntry::no_star;
    if (star == 0) return SightEntry::finished;
    draw_navigation_window(screen);
    print_at(screen, 5, 3, colour::bright_white, "USNO Star #");
    screen.print_text(state.targets.target.name);
    Sight taken;
    taken.star = star;
    if (!enter_time_and_altitude(context, "Enter UT TIME for StarSight #" + std::to_string(k) + ": ", taken))
        return SightEntry::finished;
    sight = taken;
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

// One entry of the list of corrected altitudes: the sight's number, what
// was observed (a star's table number, or the body with its limb) and the
// altitude, in altitude_entry_width columns so that two columns keep a gap.
constexpr int altitude_entry_width = 22;
constexpr int first_altitude_column = 4, second_altitude_column = 27;

std::string sight_label(const Sight& sight) {
    if (sight.body == SightBody::star) return "#" + std::to_string(sight.star);
    std::string label(sight_body_name(sight.body));
    if (has_visible_limb(sight.body)) label += sight.limb == Limb::upper ? " UL" : " LL";
    return label;
}

std::string altitude_entry(int number, const Sight& sight, int format_option) {
    std::string altitude = angle_text(sight.corrected_altitude, format_option);
    altitude.erase(0, std::min(altitude.find_first_not_of(' '), altitude.size()));
    std::string entry = std::to_string(number) + " " + sight_label(sight);
    const std::size_t room = altitude_entry_width - altitude.size();
    if (entry.size() + 1 > room) entry.resize(room > 0 ? room - 1 : 0);
    entry.resize(room, ' ');
    return entry + altitude;
}

// Miles in at most five characters, to two decimals while they fit.
std::string miles_text(double miles) {
    char text[16];
    if (miles < 9.995) std::snprintf(text, sizeof text, "%.2f", miles);
    else if (miles < 99.95) std::snprintf(text, sizeof text, "%.1f", miles);
    else if (miles < 9999.5) std::snprintf(text, sizeof text, "%.0f", miles);
    else return ">9999";
    return text;
}

// A residual in five columns: the distance of the line from the fix and T
// (toward the body) or A (away), as an intercept is named; a line through
// the fix is neither.
std::string residual_text(double residual_nm) {
    const double miles = std::fabs(residual_nm);
    char text[16];
    if (miles < 9.95) std::snprintf(text, sizeof text, "%4.1f", miles);
    else if (miles < 999.5) std::snprintf(text, sizeof text, "%4.0f", miles);
    else std::snprintf(text, sizeof text, " >1k");
    const char* side = std::string_view(text) == " 0.0" ? " " : residual_nm > 0 ? "T" : "A";
    return text + std::string(side);
}

std::string whole_degrees_text(double degrees) {
    char text[8];
    std::snprintf(text, sizeof text, "%03d", static_cast<int>(std::lround(degrees)) % 180);
    return text;
}

// Row 9: each line's residual in nautical miles, T toward the body or A away
// from it, or with two sights why there are none.
void show_residuals(Screen& screen, const SightList& sights, const FixQuality& quality) {
    if (quality.crossing_angle) {
        print_at(screen, 9, 4, colour::bright_white, "2 sights, no error estimate: lines cross ");
        screen.print(std::to_string(std::lround(*quality.crossing_angle)) + "°");
        return;
    }
    print_at(screen, 9, 4, colour::bright_white, "Resid. nm:");
    int line = 0;
    for (const Sight& sight : sights) {
        if (!is_reducible(sight)) continue;
        const bool flagged = quality.flagged && *quality.flagged == line;
        screen.set_colours(flagged ? colour::light_red + colour::blink : colour::bright_white, colour::magenta);
        screen.print(residual_text(sight.residual_nm));
        ++line;
    }
}

// Row 13: what is wrong with the fix, or how good it is; row 14, a sight
// that fails the blunder test.
void show_fix_quality(Screen& screen, const ReductionOutcome& outcome, const FixQuality& quality) {
    const int warning = colour::yellow + colour::blink;
    if (!outcome.settled) {
        print_at(screen, 13, 4, warning, "The fix did not settle: check the sights!");
    } else if (outcome.parallel_lines) {
        print_at(screen, 13, 4, warning, "Lines of position parallel: doubtful fix!");
    } else if (quality.weak_crossing) {
        print_at(screen, 13, 4, warning, "Lines cross under 30°: a weak fix!");
    } else if (quality.standard_deviation_nm && quality.ellipse) {
        const ErrorEllipse& e = *quality.ellipse;
        print_at(screen, 13, 4, colour::bright_white,
                 "SD " + miles_text(*quality.standard_deviation_nm) + " nm, 95% ellipse " +
                     miles_text(e.semi_major_nm) + " x " + miles_text(e.semi_minor_nm) + " nm " +
                     whole_degrees_text(e.major_axis_direction) + "°");
    }
    if (quality.flagged)
        print_at(screen, 14, 4, warning,
                 "Sight #" + std::to_string(*quality.flagged + 1) + " is a likely blunder: D drops it.");
}

void show_result(NavigationContext& context, const SightList& sights, const ReductionOutcome& outcome,
                 const FixQuality& quality) {
    Screen& screen = context.console.screen();
    const ProgramState& state = context.state;
    draw_navigation_window(screen);
    print_at(screen, 4, 4, colour::yellow, "The sextant altitudes have been corrected to:");
    for (int k = 0; k < most_sights; ++k) {
        const Sight& sight = sights[static_cast<std::size_t>(k)];
        if (!is_reducible(sight)) break;
        print_at(screen, k < 4 ? 5 + k : 1 + k, k < 4 ? first_altitude_column : second_altitude_column,
                 colour::bright_white, "");
        screen.print_text(altitude_entry(k + 1, sight, state.format_option));
    }
    show_residuals(screen, sights, quality);
    print_at(screen, 10, 4, colour::yellow, "The calculated Navigational Fix is:");
    print_at(screen, 11, 6, colour::bright_white, "Nav LONGITUDE:    ");
    screen.print_text(angle_text(state.navigation.fix_longitude, state.format_option));
    print_at(screen, 12, 6, colour::bright_white, "Nav LATITUDE:     ");
    screen.print_text(angle_text(state.navigation.fix_latitude, state.format_option));
    show_fix_quality(screen, outcome, quality);
    screen.show_cursor();
    if (quality.flagged) {
        print_at(screen, 15, 4, colour::yellow, "RETURN accepts the fix, other keys discard: ");
    } else {
        print_at(screen, 14, 4, colour::yellow, "Press RETURN to ACCEPT the calculated posi-");
        print_at(screen, 15, 4, colour::yellow, "tion or any other key to discard: ");
    }
}

// The sight behind line `line` of the reduced ones leaves the list; the
// others close up in their order.
void drop_line(SightList& sights, int line) {
    SightList kept;
    std::size_t next = 0;
    int seen = 0;
    for (const Sight& sight : sights) {
        if (!is_reducible(sight)) continue;
        if (seen++ == line) continue;
        kept[next++] = sight;
    }
    sights = kept;
}

}  // namespace

void enter_star_sights(NavigationContext& context) {
    ProgramState& state = context.state;
    NavigationState& nav = state.navigation;
    if (!introduction_accepted(context)) return;
    const double kept_longitude = nav.fix_longitude;
    const double kept_latitude = nav.fix_latitude;
    enter_index_error(context);
    ObservingConditions conditions = observing_conditions_of(state);
    conditions.elevation_m = enter_height_of_eye(context);

    state.navigation_state += navigation_mode::entering_sights;
    SightList sights;
    const int taken = enter_sights(context, sights);
    state.navigation_state -= navigation_mode::entering_sights;
    if (taken < 2) {
        show_caution(context.console, caution_too_few_sights);
        return;
    }

    Screen& screen = context.console.screen();
    Key answer;
    for (;;) {
        show_status(screen, status_calculating);
        const ReductionOutcome outcome =
            reduce_sights(nav, sights, state.targets.star_table, state.targets.epoch_jd, conditions,
                          place_theory(state.theory));
        show_status(screen, status_normal);
        if (outcome.last_star >= 0) make_table_star_target(state.targets, outcome.last_star);
        const FixQuality quality = assess_fix(lines_of_position(sights));
        show_result(context, sights, outcome, quality);
        answer = context.console.wait_key();
        if (!(quality.flagged && answer.is_character() && answer.upper() == 'D')) break;
        // The doubtful sight goes and the rest are reduced again from the
        // dead reckoning they were entered against.
        drop_line(sights, *quality.flagged);
        nav.fix_longitude = kept_longitude;
        nav.fix_latitude = kept_latitude;
    }
    if (answer.is(key_return)) {
        if (state.navigation_state < navigation_mode::first_running_pass)
            state.navigation_state = navigation_mode::first_running_pass;
    } else {
        nav.fix_longitude = kept_longitude;
        nav.fix_latitude = kept_latitude;
    }
}

}  // namespace korvalis
