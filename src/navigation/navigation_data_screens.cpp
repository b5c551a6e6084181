// The navigation data: shown, typed in, accepted; and the destination.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "console/caution_box.h"
#include "console/frames.h"
#include "console/text_forms.h"
#include "console/typed_number.h"
#include "navigation/navigation_screens.h"
#include "navigation/navigation_texts.h"
#include "timekeeping/angle_entry.h"
#include "timekeeping/date_entry.h"
#include "timekeeping/line_editor.h"
#include "timekeeping/time_entry.h"

namespace korvalis {

namespace {

// Shows the navigation record in the window and lets the user type a new fix, course, speed, drift
// and destination. The entries are written straight into ProgramState as they are made, so the
// data screen is redrawn from the record after them and not from values handed back. With the
// accept prompt, navigation is switched off before new entries begin, and RETURN on valid data
// switches it on and takes a dead-reckoning step at once. The destination is a separate record,
// and an empty name marks it as not entered.
constexpr int caution_invalid_data = 62;
constexpr int caution_before_julian_date_zero = 1;

CalendarRule rule_of(const ProgramState& state) { return calendar_rule_from_flag(state.calendar_flag); }

std::string angle_of(const ProgramState& state, double degrees) { return angle_text(degrees, state.format_option); }

// The columns left inside the window after a label that starts at `column`.
std::size_t room_after(int column, std::string_view label) {
    // For the distance label of 18 characters at column 5 this gives 49 - 5 + 1 - 18 = 27 columns.
    // The result is unsigned, so a label longer than the room would wrap round to a huge width.
    return static_cast<std::size_t>(navigation_window_last_column - column + 1) - label.size();
}

// The value starts directly after the label, so the spaces that line values up belong to the label
// itself. The offset counts bytes, which equals columns as long as labels are plain ASCII.
void print_label_value(Screen& screen, int row, int column, std::string_view label, const std::string& cp437) {
    print_at(screen, row, column, colour::yellow, label);
    print_cp437_at(screen, row, column + static_cast<int>(label.size()), colour::yellow, cp437);
}

std::string fix_time_text(const ProgramState& state) {
    return time_of_day_text(fix_seconds_of_day(state.navigation.fix_jd, rule_of(state)), 0, format_sexagesimal, "0");
}

// Everything after the validity test works from the fix, so an unset or 0, 0 fix returns early
// with a notice instead of showing times and distances counted from Julian Date 0.
void show_data_lines(Screen& screen, const ProgramState& state) {
    const NavigationState& nav = state.navigation;
    if (!navigation_data_valid(nav)) {
        print_at(screen, 5, 3, colour::yellow + colour::blink, "Current Navigation Data are INVALID!");
        print_at(screen, 7, 3, colour::bright_white, "The navigation position (fix) and/or the");
        print_at(screen, 8, 3, colour::bright_white, "date/time are not set to valid values.");
        return;
    }
    // Negative when the instant lies before the fix, and the distance then turns negative with it.
    const double hours = hours_since_fix(nav, state.instant.jd);
    const double run_nm = nav.speed_knots * hours;
    const double run_km = run_nm * kilometres_per_nautical_mile;  // for the picture's width
    print_at(screen, 4, 3, colour::bright_white, "The current NAVIGATIONAL DATA are:");
    print_label_value(screen, 5, 5, "Nav LONGITUDE:       ", angle_of(state, nav.fix_longitude));
    print_label_value(screen, 6, 5, "Nav LATITUDE:        ", angle_of(state, nav.fix_latitude));
    print_label_value(screen, 7, 5, "Nav POSITION TIME:     ", fix_time_text(state) + " UT");
    print_label_value(screen, 8, 5, "Nav POSITION DATE:     ", fix_date_text(nav.fix_jd, rule_of(state)));
    print_label_value(screen, 9, 5, "Nav COURSE (true):   ", angle_of(state, nav.course));
    print_label_value(screen, 10, 5, "Nav SPEED (knots):    ", format_picture("###.##", nav.speed_knots));
    const std::string_view label = "DISTANCE Traveled:";
    // The kilometre picture gains a sixth digit from 100000 km on, about 53,899 nm, which a vessel
    // at 20 knots reaches after some 112 days. The size is tested without its sign because a run
    // before the fix is negative.
    print_label_value(screen, 11, 5, label,
                      distance_text(run_nm, "#######.## nm",
                                    std::fabs(run_km) >= 100000.0 ? " =######.## km" : " =#####.## km",
                                    room_after(5, label)));
    print_label_value(screen, 12, 5, "ELAPSED TIME:    ", elapsed_time_text(hours, state.format_option));
    // Either value alone brings the line up, so a direction entered with zero speed still shows.
    if (nav.drift_speed_knots != 0 || nav.drift_direction != 0) {
        print_label_value(screen, 13, 5, "DRIFT CORRECTION:",
                          format_picture("   ####.## k @", nav.drift_speed_knots) + angle_of(state, nav.drift_direction));
    }
}

// An entered number of knots; text that is no number reads as 0, and so does
// one too large to be held as a speed at all.
double knots_of_entry(const std::string& line) {
    // The bound is that of float because enter_direction_and_speed narrows the result to one, and
    // converting a double outside that range is undefined. A NaN fails the comparison and also
    // gives 0.
    const double value = leading_number(line);
    return std::fabs(value) <= std::numeric_limits<float>::max() ? value : 0.0;
}

// A typed angle replaces the field; one too large to be a number at all would
// put the vessel nowhere, so the field keeps what it had.
void take_angle(const AngleEntry& entry, double& field) {
    // Any result other than angle_entered leaves the field alone, which is how an empty entry
    // keeps the old value.
    if (entry.result == angle_entered && std::isfinite(entry.value)) field = entry.value;
}

// The frame shared by the entry screens: heading on rows 5 and 6, hint on row 15. Callers print
// the old values next and the prompt last, because the typing follows on from the prompt.
void entry_screen(NavigationContext& context, const char* first_line, const char* second_line) {
    Screen& screen = context.console.screen();
    draw_navigation_window(screen);
    print_at(screen, 5, 3, colour::bright_white, first_line);
    print_at(screen, 6, 3, colour::bright_white, second_line);
    print_at(screen, 15, 3, colour::yellow, "Press RETURN to leave an entry unchanged.");
    screen.show_cursor();
}

// The colours are set again after the text so that what the user types appears in yellow beside
// the white prompt. Nothing else may be printed between this call and the reading of the entry.
void prompt(Screen& screen, int row, std::string_view text) {
    print_at(screen, row, 3, colour::bright_white, text);
    screen.set_colours(colour::yellow, colour::magenta);
}

// The fix position; false when "*" put the fix on the observer now.
bool enter_fix_position(NavigationContext& context) {
    Screen& screen = context.console.screen();
    ProgramState& state = context.state;
    NavigationState& nav = state.navigation;
    entry_screen(context, "Enter your last ESTIMATED POSITION or last", "NAVIGATIONAL FIX.");
    print_label_value(screen, 8, 5, "LONGITUDE:  ", angle_of(state, nav.fix_longitude));
    print_label_value(screen, 9, 5, "LATITUDE:   ", angle_of(state, nav.fix_latitude));
    // Printed before the row 11 prompt although it stands below it, so that the cursor ends up at
    // the prompt.
    print_at(screen, 13, 3, colour::bright_white, "[Enter * to select current position data]");
    prompt(screen, 11, "Enter LONGITUDE (W = negative): ");
    const AngleEntry longitude = enter_angle(context.console);
    // Longitude, latitude and instant are copied together, so the new fix is the observer's
    // present place at the present time and the elapsed time restarts from zero. The false result
    // makes enter_navigation_data pass over the time and date screen.
    if (longitude.result == angle_kept) {
        nav.fix_longitude = state.local_site.longitude;
        nav.fix_latitude = state.local_site.latitude;
        nav.fix_jd = state.instant.jd;
        return false;
    }
    take_angle(longitude, nav.fix_longitude);
    prompt(screen, 12, "Enter LATITUDE  (S = negative): ");
    const AngleEntry latitude = enter_angle(context.console);
    // Here angle_kept has no special meaning: take_angle ignores it and the latitude stays as it
    // was.
    take_angle(latitude, nav.fix_latitude);
    return true;
}

// Reads both entries first and combines them afterwards, since each may be left empty. With
// neither, the fix keeps its instant; with one, the missing half comes from the old fix or, if
// there was none, from the current instant.
void enter_fix_time(NavigationContext& context) {
    Screen& screen = context.console.screen();
    ProgramState& state = context.state;
    NavigationState& nav = state.navigation;
    entry_screen(context, "Enter the time/date for ESTIMATED POSITION", "or last NAVIGATIONAL FIX; use UT Time ONLY!");
    // A zero fix_jd means no fix time has been set, so there is nothing to convert to a date.
    if (nav.fix_jd != 0) {
        print_label_value(screen, 8, 5, "POSITION TIME:  ", fix_time_text(state) + " UT");
        print_label_value(screen, 9, 5, "POSITION DATE:  ", fix_date_text(nav.fix_jd, rule_of(state)));
    } else {
        print_at(screen, 8, 5, colour::yellow, "(no prior time/date)");
    }
    screen.move_cursor(11, 3);
    const TimeEntry time = enter_time(context.console, "Enter Position Time (HMS): ", colour::bright_white,
                                      colour::yellow, colour::magenta);
    screen.move_cursor(12, 3);
    const DateEntry date = enter_date(context.console, "Enter Position Date (DMY): ", colour::bright_white,
                                      colour::yellow, colour::magenta, state.instant.jd, rule_of(state));
    // Without a fix date a time alone is taken on today's UT date, not on the
    // date of Julian Date 0.
    const double fix_jd = nav.fix_jd != 0 ? nav.fix_jd : state.instant.jd;
    // Julian Dates change at noon, so midnight UT falls on .5. For 2460000.75 this gives
    // floor(2460000.25) + 0.5 = 2460000.5, and the remaining 0.25 day is 06:00.
    const double fix_date = std::floor(fix_jd - 0.5) + 0.5;
    double new_fix_jd = nav.fix_jd;
    // These two kinds of date need a time of day added. It is the typed time, or else the time of
    // day of fix_jd, so changing the date alone keeps the hour: 6 hours add 0.25 to the date
    // value.
    if (date.kind == date_local || date.kind == date_ut) {
        const double hours = time.kind != time_nothing ? time.hours : (fix_jd - fix_date) * 24.0;
        new_fix_jd = date.value + hours / 24.0;
    } else if (date.kind != date_nothing) {
        // The other kinds of date entry are taken as a complete instant, and a time typed beside
        // them is not used.
        new_fix_jd = date.value;
    } else if (time.kind != time_nothing) {
        new_fix_jd = fix_date + time.hours / 24.0;
    }
    // No date is defined before JD 0; the fix is then left unset, as the
    // clock refuses such an instant with the same caution.
    if (new_fix_jd < 0) show_caution(context.console, caution_before_julian_date_zero);
    // Zero is the record's mark for an unset fix, so a refused instant makes navigation_data_valid
    // fail and RETURN on the data screen will not start navigation.
    nav.fix_jd = std::max(new_fix_jd, 0.0);
}

// The course and speed, or the drift, share one screen: a direction and a
// speed in knots, each kept when its entry is left empty.
struct DirectionAndSpeedScreen {
    const char* line1;
    const char* line2;
    // The direction and speed labels of one screen are padded to equal length, because
    // print_label_value puts each value right behind its label.
    const char* direction_label;
    const char* speed_label;
    const char* direction_prompt;
    const char* speed_prompt;
    // When true, a negative entry is stored as 0; when false, the sign is kept.
    bool speed_never_negative;
};

// Works on the caller's fields through the references. The direction is stored before the speed is
// asked for, so leaving the speed empty does not undo it.
void enter_direction_and_speed(NavigationContext& context, const DirectionAndSpeedScreen& texts, double& direction,
                               float& speed_knots) {
    Screen& screen = context.console.screen();
    entry_screen(context, texts.line1, texts.line2);
    print_label_value(screen, 8, 5, texts.direction_label, angle_of(context.state, direction));
    print_label_value(screen, 9, 5, texts.speed_label, format_picture("####.##", speed_knots));
    prompt(screen, 11, texts.direction_prompt);
    const AngleEntry entered = enter_angle(context.console);
    take_angle(entered, direction);
    prompt(screen, 12, texts.speed_prompt);
    const std::string speed = edit_line(context.console, 0);
    // This test has to come before the conversion, which would read an empty line as 0 knots and
    // stop the vessel.
    if (speed.empty()) return;
    const double knots = knots_of_entry(speed);
    // An entry of -5 becomes 0 for the vessel's speed but stays -5 for the drift.
    speed_knots = static_cast<float>(texts.speed_never_negative ? std::max(0.0, knots) : knots);
}

// The final true keeps the rule that speed_knots is never negative, on which the NAVIGATION
// display relies when it decides whether the vessel is moving. The texts are matched to the
// struct's fields by order alone.
void enter_course_and_speed(NavigationContext& context) {
    NavigationState& nav = context.state.navigation;
    enter_direction_and_speed(context,
                              {"Enter your current COURSE and SPEED if you are", "in motion, or enter zeroes if stationary.",
                               "COURSE (true):  ", "SPEED (knots):  ", "Enter new COURSE (true):  ",
                               "Enter new SPEED (knots):  ", true},
                              nav.course, nav.speed_knots);
}

void enter_drift(NavigationContext& context) {
    NavigationState& nav = context.state.navigation;
    enter_direction_and_speed(context,
                              {"Enter your current DRIFT DIRECTION and SPEED", "if known; enter zeroes if unknown.",
                               "DIRECTION (true):", "SPEED (knots):   ", "Enter new DRIFT DIRECTION:  ",
                               "Enter new DRIFT SPEED (k):  ", false},
                              nav.drift_direction, nav.drift_speed_knots);
}

}  // namespace

// Without the accept prompt this is a plain view that waits for RETURN and starts nothing. With
// it, each way out leaves the mode either disabled or first_running_pass, so set_not_running does
// not persist and reopen the screen.
void show_navigation_data(NavigationContext& context, bool with_accept_prompt) {
    Screen& screen = context.console.screen();
    ProgramState& state = context.state;
    for (;;) {
        draw_navigation_window(screen);
        show_data_lines(screen, state);
        // Worked out anew on each redraw, so the prompt on row 15 and the handling of RETURN agree
        // about the data now on the screen.
        const bool valid = navigation_data_valid(state.navigation);
        if (!with_accept_prompt) {
            // Has to follow show_data_lines: it is longer than the heading that function puts on
            // row 4 and covers it completely.
            if (!ut_offset_set(state)) print_at(screen, 4, 3, colour::bright_white, "Navigation Mode is currently DISABLED!");
            screen.show_cursor();
            print_at(screen, 15, 3, colour::bright_white, "Press RETURN to resume KORVALIS: ");
            while (!context.console.wait_key().is(key_return)) {
            }
            return;
        }
        print_at(screen, 14, 3, colour::bright_white, "Press SPACE to enter NEW Navigation Data, or");
        screen.show_cursor();
        print_at(screen, 15, 3, colour::bright_white,
                 valid ? "press RETURN to ACCEPT, F10 to CANCEL: " : "press F10 to CANCEL and resume KORVALIS: ");
        for (;;) {
            const Key key = context.console.wait_key();
            // F10 is the key named in the prompt, but every extended key cancels, and so does
            // Escape. Entries already made stay in the record.
            if (key.is_extended() || key.is(key_escape)) {
                state.navigation_state = navigation_mode::disabled;
                return;
            }
            // Navigation is off while the data change and stays off until RETURN accepts them, so
            // a half-entered record is not put to use from here.
            if (key.is(' ')) {
                state.navigation_state = navigation_mode::disabled;
                enter_navigation_data(context);
                break;  // the data again, with the prompt
            }
            if (key.is(key_return)) {
                if (!valid) {
                    show_caution(context.console, caution_invalid_data);
                    state.navigation_state = navigation_mode::disabled;
                    return;
                }
                // The step is taken at once so that the observer stands on the reckoned position
                // as soon as the screen closes, without waiting for the next pass.
                state.navigation_state = navigation_mode::first_running_pass;
                dead_reckoning_step(context);
                return;
            }
            // Other ordinary keys only sound the bell; the inner loop waits on without redrawing
            // the window.
            screen.bell();
        }
    }
}

// The order matters: the position screen decides whether a time is asked for at all. Course, speed
// and drift follow in both cases, since a fix on the observer says nothing about motion.
void enter_navigation_data(NavigationContext& context) {
    if (enter_fix_position(context)) enter_fix_time(context);
    enter_course_and_speed(context);
    enter_drift(context);
}

// The name entry decides the course: the code of the first preset fills the whole record, a
// leading space clears it, and anything else goes on to the coordinates. An empty name entry keeps
// the old name and still asks for them.
void enter_destination(NavigationContext& context) {
    Screen& screen = context.console.screen();
    ProgramState& state = context.state;
    Site& destination = state.destination;
    draw_navigation_window(screen);
    print_at(screen, 5, 3, colour::bright_white, "Current DESTINATION DATA:");
    if (!destination.name.empty()) {
        print_label_value(screen, 6, 5, "NAME:        ", destination.name);
        print_label_value(screen, 7, 5, "LONGITUDE:  ", angle_of(state, destination.longitude));
        print_label_value(screen, 8, 5, "LATITUDE:   ", angle_of(state, destination.latitude));
    } else {
        print_at(screen, 7, 5, colour::yellow, "(No DESTINATION/WAYPOINT DATA entered)");
    }
    print_at(screen, 14, 3, colour::bright_white, "Enter SPACE + RETURN to cancel Destination.");
    screen.show_cursor();
    prompt(screen, 10, "Enter DESTINATION NAME:  ");
    std::string name = edit_line(context.console, 0);
    if (!name.empty()) {
        name.resize(std::min(name.size(), site_name_limit));
        // The characters pass as unsigned char because toupper is undefined for negative values.
        // Upper case also lets the preset's code be typed in either case.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (name == preset_sites[0].code) {
            const Site preset = site_from_preset(preset_sites[0]);
            // Strips the padding around the preset's name: with the first letter at index 2 and
            // the last at 4, substr takes 4 - 2 + 1 = 3 characters. A name of spaces alone has no
            // first letter and becomes empty, where the subtraction would be meaningless.
            const std::size_t first = preset.name.find_first_not_of(' ');
            const std::size_t last = preset.name.find_last_not_of(' ');
            destination = {first == std::string::npos ? std::string() : preset.name.substr(first, last - first + 1),
                           preset.longitude, preset.latitude, 0.0f};
            return;
        }
        // The name is known not to be empty here, so front() is valid. Any entry that begins with
        // a space clears the destination, whatever follows it.
        if (name.front() == ' ') {
            destination = Site{};
            return;
        }
        destination.name = name;
    }
    prompt(screen, 11, "Enter LONGITUDE (W = negative): ");
    const AngleEntry longitude = enter_angle(context.console);
    // A coordinate left empty keeps the value already in the record, even under a new name.
    take_angle(longitude, destination.longitude);
    prompt(screen, 12, "Enter LATITUDE  (S = negative): ");
    const AngleEntry latitude = enter_angle(context.console);
    take_angle(latitude, destination.latitude);
}

}  // namespace korvalis
