/*
 * Runs the options screen as a loop that draws the settings from the program state, waits for a
 * key and lets that key's handler write its change back into the state. Handlers that need typed
 * input borrow the lower rows of the window and leave the repainting to the next pass of the loop.
 * When the loop ends, a changed daylight flag may lead to one more question about the clock. Two
 * further entry points start outside programs: one repaints the bottom rows afterwards, the other
 * first plans the run, writes a defaults file and chooses how the command is to be found.
 */
#include "core/options_screen.h"

#include <cctype>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "console/caution_box.h"
#include "console/frames.h"
#include "core/app.h"
#include "core/options_rules.h"
#include "core/outside_programs.h"
#include "core/screen_calls.h"
#include "core/settings_file.h"
#include "platform/file_storage.h"
#include "platform/failure.h"
#include "location/text_rules.h"
#include "timekeeping/daylight_rule.h"
#include "timekeeping/line_editor.h"

namespace korvalis {

namespace {

void print_at(Screen& screen, int row, int column, int foreground, int background, const std::string& text) {
    screen.set_colours(foreground, background);
    screen.move_cursor(row, column);
    screen.print(text);
}

// The value is printed where the label ends, so the blanks that pad each label are what line the
// values up in one column.
void setting_line(Screen& screen, int row, const std::string& label, const std::string& value) {
    print_at(screen, row, 4, colour::yellow, colour::magenta, label);
    screen.set_colours(colour::bright_white, colour::magenta);
    screen.print(value);
}

void draw_options(App& app) {
    Screen& screen = app.screen();
    const ProgramState& s = app.state();
    draw_window(screen, colour::magenta, " SET PROGRAM OPTIONS ");
    setting_line(screen, 4, "F7 = THEORY:            ", theory_setting_text(s.theory));
    setting_line(screen, 5, "F1 = DAYLIGHT FLAG:     ", daylight_setting_text(s.daylight_mode, s.daylight_flag));
    setting_line(screen, 6, "F2 = ZONE CORRECTION:   ",
                 zone_correction_text(s.zone_correction, s.clock_ut_offset_seconds, zone_rules_in_force(s)));
    // This row is printed in one piece on black instead of magenta. The opening bracket belongs to
    // the label, because colour_setting_text returns its text without one.
    print_at(screen, 7, 4, colour::bright_white, colour::black,
             "F3 = COLOR FLAG:        [" + colour_setting_text(s.colour_option));
    setting_line(screen, 8, "F4 = ICE/FA FLAG:       ", ice_fa_setting_text(s.ice_fa_flag));
    setting_line(screen, 9, "F5 = CALENDAR FLAG:     ", calendar_setting_text(s.calendar_flag));
    setting_line(screen, 10, "F6 = SET FILE NAMES & PATHS", "");
    setting_line(screen, 11, "F9 = SET SHELL COMMAND for use with SHIFT-F9", "");
    print_at(screen, 12, 9, colour::bright_white, colour::magenta,
             s.preset_command.empty() ? "(no command has been entered)" : s.preset_command);
    setting_line(screen, 13, "RETURN = Resume program operation", "");
    setting_line(screen, 14, "F8 = TIME ZONE:         ", s.site_zone.empty() ? "(none)" : s.site_zone);
    print_at(screen, 15, 3, colour::bright_white, colour::magenta, "Press Function Key or RETURN when done: ");
    screen.show_cursor();
}

// Clears columns 3 to 47 of rows 12 to 15, where the entry prompts are written. The settings drawn
// there come back with the next draw_options.
void blank_entry_rows(Screen& screen) {
    screen.set_colours(colour::bright_white, colour::magenta);
    for (int row = 12; row <= 15; ++row) {
        screen.move_cursor(row, 3);
        screen.print_spaces(45);
    }
}

void cycle_daylight(App& app) {
    ProgramState& s = app.state();
    const CurrentInstant& i = s.instant;
    const int by_rule = daylight_by_rule(i.local_day, i.local_month, i.local_year, i.local_seconds, s.daylight_flag);
    const DaylightSetting next =
        next_daylight_setting({s.daylight_mode, s.daylight_flag}, by_rule, site_zone_known(app));
    // Mode and flag are both stored before the zone is derived, so the derivation works from the
    // new pair and not from a mix of old and new.
    s.daylight_mode = next.mode;
    s.daylight_flag = next.flag;
    derive_zone_keeping_ut(app);
}

void enter_zone_correction(App& app) {
    ProgramState& s = app.state();
    // This is the same condition under which zone_correction_text shows "[disabled]", so F2 does
    // nothing exactly while the screen says so. Change the two together.
    if (clock_ut_offset_is_set(s.clock_ut_offset_seconds) || zone_rules_in_force(s)) return;
    Screen& screen = app.screen();
    blank_entry_rows(screen);
    print_at(screen, 12, 3, colour::yellow, colour::magenta, "Enter new ZONE CORRECTION or press RETURN");
    print_at(screen, 13, 3, colour::yellow, colour::magenta, "to leave value unchanged: ");
    const auto correction = zone_correction_from_entry(edit_line(app.console(), 0));
    // This tests whether there is an entry, not whether it is nonzero: a typed 0 is stored and the
    // zone derived again, while an empty line leaves both alone.
    if (correction) {
        s.zone_correction = *correction;
        derive_zone_keeping_ut(app);
    }
}

// One step of F6: label and value, prompt, and the line typed below them.
std::string file_step(App& app, const std::string& label, const std::string& shown, const char* prompt) {
    Screen& screen = app.screen();
    blank_entry_rows(screen);
    print_at(screen, 13, 3, colour::yellow, colour::magenta, label);
    screen.set_colours(colour::bright_white, colour::magenta);
    screen.print(shown);
    print_at(screen, 14, 3, colour::bright_white, colour::magenta, prompt);
    screen.set_colours(colour::yellow, colour::magenta);
    screen.move_cursor(15, 3);
    return edit_line(app.console(), 0);
}

constexpr const char* path_prompt = "Enter PATH (RETURN = Skip, SPACE = Clear):";
constexpr const char* file_prompt = "Enter FILENAME (RETURN = Skip, SPACE = Reset):";

// The "(current directory)" text is for display only. file_entry_value gets the real, possibly
// empty path, so RETURN keeps it empty and does not store the text as a path.
std::string path_step(App& app, const std::string& label, const std::string& current) {
    const std::string value =
        file_entry_value(current, file_step(app, label, current.empty() ? "(current directory)" : current, path_prompt));
    // The caution does not reject the entry; a path without a slash is still returned and stored.
    if (path_lacks_slash(value)) show_caution(app.console(), 22);
    return value;
}

// An empty result means either that SPACE cleared the name or that there was none to keep; both
// give reset_name, so the caller does not get an empty file name.
std::string file_name_step(App& app, const std::string& label, const std::string& current, const char* reset_name) {
    const std::string value = file_entry_value(current, file_step(app, label, current, file_prompt));
    return value.empty() ? reset_name : value;
}

void enter_file_names(App& app) {
    ProgramState& s = app.state();
    s.program_path = path_step(app, "KORVALIS PATH: ", s.program_path);
    // ICE and FA share one stored path and only the label differs. With the flag at 0 the step is
    // left out and the path stays as it was.
    if (s.ice_fa_flag == ice_selected || s.ice_fa_flag == fa_selected)
        s.ice_fa_path = path_step(app, s.ice_fa_flag == ice_selected ? "ICE Path: " : "FA Path: ", s.ice_fa_path);
    // The test applies to the resulting name, not just to a typed one, so RETURN on a stored name
    // that fails it asks again. SPACE always gets out of the loop, since KORVALIS.CC1 passes.
    for (;;) {
        const std::string name = file_name_step(app, "Star Catalog:  ", s.star_catalog_file, "KORVALIS.CC1");
        if (catalog_type_accepted(name)) {
            s.star_catalog_file = name;
            break;
        }
        show_caution(app.console(), 29);
    }
    s.minor_planet_file = file_name_step(app, "Minor Planet:  ", s.minor_planet_file, "KORVALIS.MPC");
    s.city_file = file_name_step(app, "City File:     ", s.city_file, "KORVALIS.CTY");
    // Comes last so that it sees all the names entered above.
    resolve_read_only_files(s);
}

// The zone by its tz name, for a site the nearest town puts in the wrong one.
void enter_zone_name(App& app) {
    Screen& screen = app.screen();
    blank_entry_rows(screen);
    print_at(screen, 12, 3, colour::yellow, colour::magenta, "Enter tz ZONE NAME, as Europe/Paris, or '*'");
    print_at(screen, 13, 3, colour::yellow, colour::magenta, "for the zone of the site (RETURN = Keep):");
    screen.set_colours(colour::bright_white, colour::magenta);
    screen.move_cursor(14, 3);
    const std::string typed(trim_blanks(edit_line(app.console(), 0)));
    // The line has been trimmed, so an entry of blanks alone also keeps the zone, unlike the file
    // steps, where a leading blank clears the value.
    if (typed.empty()) return;
    // An unknown name returns before the derivation below, so the zone is derived again only after
    // a choice that was accepted.
    if (!choose_site_zone(app, typed)) {
        show_notice(app.console(), "Unknown time zone:", typed.substr(0, 26));
        return;
    }
    derive_zone_keeping_ut(app);
}

void enter_preset_command(App& app) {
    Screen& screen = app.screen();
    blank_entry_rows(screen);
    print_at(screen, 13, 3, colour::yellow, colour::magenta, "Enter desired shell command (RETURN=Cancel):");
    screen.set_colours(colour::bright_white, colour::magenta);
    screen.move_cursor(14, 3);
    // The line is stored as typed, even when empty. RETURN alone therefore leaves no command, and
    // the next draw shows "(no command has been entered)".
    app.state().preset_command = edit_line(app.console(), 0);
}

// The computer's clock keeps UTC, so a changed daylight flag moves the local
// time. N keeps the local time as it was instead: this program's view of the
// clock moves by the hour (UTC with it), and a running interval timer keeps
// its elapsed time.
void ask_about_computer_clock(App& app, int flag_on_entry) {
    Screen& screen = app.screen();
    draw_window(screen, colour::magenta, " SET PROGRAM OPTIONS ");
    print_at(screen, 12, 8, colour::yellow, colour::magenta, "NOTE:  The computer's clock keeps UTC;");
    print_at(screen, 13, 8, colour::yellow, colour::magenta, "N keeps the local time and moves UTC.");
    print_at(screen, 6, 8, colour::bright_white, colour::magenta, "You have changed the status of the");
    print_at(screen, 7, 8, colour::bright_white, colour::magenta, "DAYLIGHT FLAG. Do you wish the local");
    print_at(screen, 8, 8, colour::bright_white, colour::magenta, "time to move with it, keeping UTC");
    print_at(screen, 9, 8, colour::bright_white, colour::magenta, "(Y/n):  ");
    // The change is signed: switching from 0 to 1 gives +1, from 1 to 0 gives -1. Both ways of
    // handling the clock below take it in this form.
    const int change = app.state().daylight_flag - flag_on_entry;
    const Key answer = app.console().wait_key();
    // Only N or n keeps the local time. Any other key, including a function key, which is not a
    // character, counts as yes.
    if (answer.is_character() && answer.upper() == 'N') {
        keep_local_time_across_daylight_change(app, change);
        return;
    }
    shift_system_clock(app, change);
}

// stat follows symbolic links, so a link to a directory is accepted. A path that cannot be
// examined gives false, the same as one that is not a directory.
bool is_directory(const std::string& path) {
    struct stat status{};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// ICE and FA live in their own directory, where the shell does not look for a
// bare command name: one kept there is started from there, any other is left
// to the search path.
std::string ice_fa_command_line(const std::string& directory, const std::string& command) {
    const std::string beside = path_in_directory(directory, command);
    struct stat status{};
    // The regular-file test matters because a subdirectory named like the command could pass the
    // X_OK check too.
    const bool kept_there =
        ::stat(beside.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(beside.c_str(), X_OK) == 0;
    // The "./" form is right only if the command is started in that directory, so the caller must
    // hand the same directory to the runner. For example, ICE kept in /home/ann/sky becomes
    // "./ICE", run from there.
    return kept_there ? "./" + command : command;
}

}  // namespace

void program_options_screen(App& app) {
    ProgramState& s = app.state();
    // The flag is remembered once, before the loop, so only the net change counts: going round the
    // F1 cycle back to the starting flag asks nothing on leaving.
    const int flag_on_entry = s.daylight_flag;
    for (;;) {
        draw_options(app);
        const Key key = app.console().wait_key();
        if (key.is(key_return)) break;
        // The cases below are scan codes, which apply to extended keys only. An ordinary character
        // must not reach the switch, where its code could be taken for a function key.
        if (!key.is_extended()) continue;
        switch (key.code) {
            case scan::f1: cycle_daylight(app); break;
            case scan::f2: enter_zone_correction(app); break;
            case scan::f3:
                s.colour_option = next_colour_option(s.colour_option);
                // The scheme is installed at once, so the next draw_options already appears in the
                // new colours.
                app.screen().set_scheme(build_colour_scheme(s.colour_option));
                break;
            case scan::f4: s.ice_fa_flag = next_of_three(s.ice_fa_flag); break;
            case scan::f5: s.calendar_flag = next_of_three(s.calendar_flag); break;
            case scan::f6: enter_file_names(app); break;
            case scan::f7: s.theory = next_theory(s.theory); break;
            case scan::f8: enter_zone_name(app); break;
            case scan::f9: enter_preset_command(app); break;
            default: app.screen().bell(); break;
        }
    }
    // While the zone's own rules are in force the question is left out, even if the flag has
    // changed.
    if (s.daylight_flag != flag_on_entry && !zone_rules_in_force(s)) ask_about_computer_clock(app, flag_on_entry);
}

void run_clock_setter_program(App& app) {
    Screen& screen = app.screen();
    auto blank_bottom_rows = [&screen] {
        screen.set_colours(colour::bright_white, colour::black);
        for (int row = 22; row <= 25; ++row) {
            screen.move_cursor(row, 1);
            screen.print_spaces(80);
        }
    };
    if (app.platform().runner.finds("HWTIMSET")) {
        blank_bottom_rows();
        screen.move_cursor(22, 1);
        app.console().present();
        app.platform().runner.run("HWTIMSET");
    } else {
        show_notice(app.console(), missing_program_text("HWTIMSET", ""));
    }
    // Reached whether or not the program was found. The rows are blanked first and the alarm area
    // and timer line drawn after, since the other order could wipe them out again.
    blank_bottom_rows();
    if (app.state().alarm_set) draw_alarm_area(app, 1);
    draw_interval_timer_line(app);
}

void run_ice_fa_program(App& app) {
    ProgramState& s = app.state();
    const CurrentInstant& i = s.instant;
    IceFaRequest request;
    request.ice_fa_flag = s.ice_fa_flag;
    // The local date goes in beside the UTC year because the choice of year for FA also depends on
    // it near the ends of its data.
    request.year = ice_fa_year(s.ice_fa_flag, i.ut_year, i.local_day, i.local_month, i.local_year);
    request.stamp = ice_fa_stamp(i.ut_date_text, i.ut_time_text);
    request.latitude = s.local_site.latitude;
    request.longitude = s.local_site.longitude;
    request.zone_offset_seconds = s.zone_offset_seconds;
    request.ice_fa_path = s.ice_fa_path;
    const IceFaPlan plan = plan_ice_fa(request);
    // A year the program does not cover ends the run here, before the defaults file is written or
    // the screen cleared.
    if (plan.refusal_caution != 0) {
        show_caution(app.console(), plan.refusal_caution);
        return;
    }
    // Each failing step is reported and the run goes on with the next one.
    try {
        write_file_replacing(plan.defaults_file, plan.defaults_text);
    } catch (const Failure&) {
        show_caution(app.console(), plan.failure_caution);
    }
    Screen& screen = app.screen();
    screen.set_colours(colour::bright_white, colour::blue);
    screen.clear();
    app.console().present();
    std::string directory = s.ice_fa_path;
    // A path that is set but is not a directory is reported and then dropped. The steps below go
    // on with an empty directory, which stands for the current one.
    if (!directory.empty() && !is_directory(directory)) {
        show_caution(app.console(), plan.failure_caution);
        directory.clear();
    }
    const std::string command_line = ice_fa_command_line(directory, plan.command);
    // An unchanged command means that no executable was found in the directory, so the search path
    // has to supply it. A "./" command has already been checked and skips this search.
    if (command_line == plan.command && !app.platform().runner.finds(plan.command)) {
        show_notice(app.console(), missing_here_or_on_path_text(plan.command, directory));
        return;
    }
    try {
        // The directory passed here is the one ice_fa_command_line looked in, which is what makes
        // a "./" command resolve.
        app.platform().runner.run(command_line, directory);
    } catch (const Failure&) {
        show_caution(app.console(), plan.failure_caution);
    }
}

}  // namespace korvalis
