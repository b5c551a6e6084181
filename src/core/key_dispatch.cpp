// The key table: what every key of the main loop does, and how the loop goes on.
#include <cstdlib>
#include <unistd.h>

#include "console/caution_box.h"
#include "console/frames.h"
#include "core/app.h"
#include "core/failure_trap.h"
#include "core/outside_programs.h"
#include "core/screen_calls.h"

namespace korvalis {

namespace {

// A file name as one word for the shell, whatever characters it holds.
std::string shell_quoted(const std::string& text) {
    // Between single quotes the shell takes characters literally, so just the quote itself needs
    // care: it is closed, escaped and opened again, and it's becomes 'it'\''s'.
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'') quoted += "'\\''";
        else quoted += c;
    }
    return quoted + "'";
}

// A program of the program directory, quoted so that the directory's name
// cannot change what the shell runs.
std::string program_command(const std::string& directory, const std::string& name) {
    // Without a directory the bare name is left for the shell to look up, and so must be a plain
    // word.
    return directory.empty() ? name : shell_quoted(directory + name);
}

}  // namespace

Continuation App::dispatch_key(Key key) {
    if (key.is(key_escape)) return Continuation::exit;
    if (key.is_character()) {
        // Taken before the handler can change the mode. Extended keys skip this, so
        // target_selection saves the mode for itself.
        state_.previous_display_mode = state_.display_mode;
        return dispatch_character(key);
    }
    if (key.is_extended()) return dispatch_extended(key.code);
    return Continuation::poll;
}

Continuation App::dispatch_character(Key key) {
    const int c = key.upper();
    if (c >= '0' && c <= '9') {
        const int digit = c - '0';
        if (digit == tracking && state_.display_mode == tracking) state_.target_view = state_.target_view == 0 ? 1 : 0;
        if (digit == calendar_display) {
            if (state_.display_mode == calendar_display) {
                state_.calendar_view = -state_.calendar_view;
            } else {
                state_.calendar_view = 1;
                state_.calendar_month = state_.instant.local_month;
                state_.calendar_year = state_.instant.local_year;
            }
        }
        if (digit == solar_data && state_.display_mode == solar_data) state_.solar_page = (state_.solar_page + 1) % (lunar_data_page + 1);
        if (digit == planet_data && state_.display_mode == planet_data) state_.planet_view = state_.planet_view == 1 ? 0 : 1;
        state_.display_mode = digit;
        return Continuation::area;
    }
    switch (c) {
        case 'A':
            state_.display_mode = alarm_countdown;
            return Continuation::area;
        case 'E':
            if (!platform_.runner.finds(state_.program_directory + "KORVAFON")) {
                show_notice(console_, missing_program_text("KORVAFON", state_.program_directory));
                return Continuation::full;
            }
            platform_.runner.run(program_command(state_.program_directory, "KORVAFON"));
            return Continuation::pass;
        case 'N':
            if (state_.navigation_state < 2) {
                show_caution(console_, 60);
                return Continuation::poll;
            }
            if (state_.display_mode == navigation_display) state_.big_position_view = !state_.big_position_view;
            else state_.display_mode = navigation_display;
            return Continuation::area;
        case 'P':
            planet_selection(*this);
            describe_body_target(*this);
            if (state_.display_mode != tracking) state_.display_mode = planet_data;
            return Continuation::area;
        case 'S':
            if (state_.interval_timer.running()) stop_interval_timer();
            else start_interval_timer();
            return Continuation::poll;
        case 'T':
            state_.display_mode = interval_timer_display;
            return Continuation::area;
        case 'Z':
            reset_interval_timer();
            return Continuation::pass;
        case 'V': {
            // SHIFT-V (a capital) in a terminal larger than the screen: the whole sky full screen.
            const TerminalSize size = console_.terminal().size();
            if (key.code == 'V' && size.rows >= screen_rows && size.columns >= screen_columns &&
                (size.rows > screen_rows || size.columns > screen_columns))
                return full_sky_view();
            if (state_.display_mode == sky_display) {
                state_.pictures.sky_view = state_.pictures.sky_view == sky_view_whole ? sky_view_target : sky_view_whole;
            } else {
                state_.display_mode = sky_display;
                state_.pictures.sky_view = sky_view_whole;
            }
            return Continuation::area;
        }
        case 'G':
            state_.display_mode = day_graph_display;
            return Continuation::area;
        default:
            return Continuation::poll;
    }
}

Continuation App::dispatch_extended(int scan_code) {
    switch (scan_code) {
        case scan::f1: return run_help();
        case scan::f2:
            // Stepping an ephemeris moves the program's own date, as for_each_ephemeris_step does,
            // so the date is saved along with the display mode and clock state and put back
            // afterwards.
            save_context();
            generate_ephemeris(*this);
            restore_context();
            return Continuation::full;
        case scan::f3: return time_and_date_entry();
        case scan::f4: return clocks_on_off();
        case scan::f5: return target_selection();
        case scan::f6: return location_entry(false);
        case scan::f7:
            // Cycles -1, 0, 1 and back to -1.
            state_.format_option = state_.format_option == 1 ? -1 : state_.format_option + 1;
            draw_local_coordinates(*this);
            return Continuation::area;
        case scan::f8:
            // The clocks are held off while the epoch is typed and then go back to their earlier
            // state, be it on, off or simulation.
            save_clocks();
            screen().show_cursor();
            enter_star_table_epoch(*this);
            restore_clocks();
            return Continuation::area;
        case scan::f9: return run_shell();
        case scan::f10: return navigation_menu();
        case scan::shift_f(3):
            save_clocks();
            enter_alarm_or_timer(*this);
            restore_clocks();
            return Continuation::area;
        case scan::shift_f(6): return location_entry(true);
        case scan::shift_f(9): return run_preset_command();
        case scan::alt_f(3):
            run_clock_setter(*this);
            return Continuation::poll;
        case scan::alt_f(4): return simulation_on_off();
        case scan::alt_f(5):
            make_table_star_target(*this, 0);
            state_.display_mode = tracking;
            state_.targets.minor_planet_active = false;
            return Continuation::area;
        case scan::alt_f(6):
            enter_local_conditions(*this);
            draw_local_coordinates(*this);
            return Continuation::area;
        case scan::alt_f(7):
            // Swaps 1 and -1. A view of 0 stays 0, so the key changes nothing there; the tracking
            // digit leads from 0 to 1.
            state_.target_view = -state_.target_view;
            return Continuation::area;
        case scan::alt_f(9):
            // Flag 0 is the disabled setting, so the caution comes before any outside program is
            // prepared.
            if (state_.ice_fa_flag == 0) {
                show_caution(console_, 50);
                return Continuation::poll;
            }
            run_ice_fa(*this);
            return Continuation::full;
        case scan::alt_f(10): return program_options();
        case scan::up: case scan::down: case scan::page_up: case scan::page_down:
        case scan::right: case scan::left: case scan::home: case scan::end:
            return stepping_key(scan_code);
        default:
            return Continuation::poll;
    }
}

Continuation App::run_help() {
    // KORVAMAN beside the running program first, else wherever PATH finds it.
    std::string command = "korvaman";
    if (!executable_directory_.empty()) {
        const std::string beside = executable_directory_ + "/korvaman";
        // Execute permission is tested as well as presence, so a copy that cannot be run falls
        // back to the search path.
        if (access(beside.c_str(), X_OK) == 0) command = shell_quoted(beside);
    }
    // An unchanged name means that no copy was found beside the program. A quoted path begins with
    // a quote and so cannot equal it.
    if (command == "korvaman" && !platform_.runner.finds(command)) {
        show_notice(console_, missing_here_or_on_path_text("korvaman", executable_directory_));
        return Continuation::full;
    }
    platform_.runner.run(command + " " + std::to_string(state_.colour_option));
    return Continuation::full;
}

Continuation App::run_shell() {
    Screen& s = screen();
    s.set_colours(colour::white, colour::black);
    s.clear();
    s.set_colours(colour::light_red, colour::black);
    s.print("Enter exit to return to KORVALIS", true);
    s.show_cursor();
    // Sent out before the runner takes over, so the cleared screen and the message are visible
    // while the shell has the terminal.
    console_.present();
    platform_.runner.run("");
    return Continuation::full;
}

Continuation App::run_preset_command() {
    Screen& s = screen();
    s.set_colours(colour::white, colour::black);
    s.clear();
    console_.present();
    // The qualified name reaches the free function. Unqualified, the call would find this member,
    // which takes no argument, and would not compile.
    korvalis::run_preset_command(*this);
    s.hide_cursor();
    return Continuation::full;
}

Continuation App::time_and_date_entry() {
    // Simulation is turned into clocks_on before the state is saved, so a cancelled entry goes
    // back to the running clocks and not to the simulation. Disarming it makes the next F4 start
    // the plain clocks too.
    if (state_.clock_state == simulation) state_.clock_state = clocks_on;
    state_.simulation_armed = false;
    save_clocks();
    screen().show_cursor();
    const bool entered = set_time_and_date(*this);
    // Takes the place of restore_clocks: after an entry the clocks stay off so that the typed time
    // stands, and after a cancel the saved state returns.
    state_.clock_state = entered ? clocks_off : saved_clock_state_;
    update_instant();
    draw_clock_panel_values(*this);
    // The calendar keeps its own month and year, so it has to be moved to the date just entered.
    if (state_.display_mode == calendar_display) {
        state_.calendar_month = state_.instant.local_month;
        state_.calendar_year = state_.instant.local_year;
    }
    draw_clock_state_indicator();
    return Continuation::area;
}

Continuation App::target_selection() {
    save_clocks();
    state_.previous_display_mode = state_.display_mode;  // put back when the menu is cancelled
    state_.display_mode = tracking;
    screen().show_cursor();
    target_selection_menu(*this);
    restore_clocks();
    return Continuation::area;
}

Continuation App::clocks_on_off() {
    bool calendar_restored = false;
    // Stopping leaves simulation_armed as it is, so the next press resumes a simulation and does
    // not jump to the system's time.
    if (state_.clock_state != clocks_off) {
        state_.clock_state = clocks_off;
    } else if (state_.simulation_armed) {
        state_.clock_state = simulation;
    } else {
        state_.clock_state = clocks_on;
        // The running clock is not combined with the Julian-only calendar: starting it sets flag
        // 1, Gregorian from 1582. program_options holds the same rule from the other side by
        // leaving the clocks off.
        if (state_.calendar_flag == 0) {
            show_caution(console_, 28);
            state_.calendar_flag = 1;
            calendar_restored = true;
        }
    }
    draw_clock_state_indicator();
    if (state_.display_mode == dynamical_time) return Continuation::area;
    update_instant();
    if (state_.display_mode == solar_data) draw_solar_page_frame(*this);
    // Labels that name the calendar rule (display 7) are drawn again.
    if (state_.display_mode != calendar_display) return calendar_restored ? Continuation::area : Continuation::pass;
    draw_clock_panel_values(*this);
    // The calendar moves to the current month when the clocks start. When they stop, the month
    // being looked at is kept.
    if (state_.clock_state != clocks_off) {
        state_.calendar_month = state_.instant.local_month;
        state_.calendar_year = state_.instant.local_year;
    }
    return Continuation::area;
}

Continuation App::simulation_on_off() {
    // Simulation starts from stopped clocks. With the normal clocks running neither branch
    // applies, and the key just refreshes the display.
    if (state_.clock_state == clocks_off) {
        const double reading =
            read_system_time(platform_.clock, state_.zone_offset_seconds);
        // The offset ties the shown time to the system's: at 36000 shown and 50000 read it is
        // -14000, and a later reading of 50010 plus the offset gives 36010, so time runs on from
        // where it stood.
        state_.instant.simulation_offset = state_.instant.local_seconds - reading;
        state_.instant.last_local_seconds = state_.instant.local_seconds;
        derive_ut_from_local(*this);
        state_.simulation_armed = true;
        state_.clock_state = simulation;
    } else if (state_.clock_state == simulation) {
        state_.clock_state = clocks_off;
        // Unlike F4, which merely pauses, this also disarms, so the next F4 starts the normal
        // clocks.
        state_.simulation_armed = false;
    }
    draw_clock_state_indicator();
    update_instant();
    return Continuation::area;
}

Continuation App::location_entry(bool destination) {
    save_clocks();
    screen().show_cursor();
    if (!destination && !navigation_may_stop(*this)) {
        restore_clocks();
        return Continuation::area;
    }
    state_.location_choice = destination ? 1 : 0;
    state_.expected_failure = 13;
    run_trapped_step(state_, [&] { enter_location(*this, destination); });
    const bool city_file_failed = state_.expected_failure < 0;
    state_.expected_failure = 0;
    if (city_file_failed) {
        show_caution(console_, 13);
    } else {
        if (destination) {
            state_.location_choice = 0;
        } else {
            state_.navigation_state = 0;
            if (state_.display_mode == navigation_display) state_.display_mode = local_time;
        }
        draw_local_coordinates(*this);
        state_.zone_offset_seconds = zone_offset_from_site(*this);
    }
    update_instant();
    restore_clocks();
    return Continuation::area;
}

Continuation App::navigation_menu() {
    // The context is saved first, while the true clock state is still in place. restore_context
    // runs last and sets that state, so saving in the other order would leave the clocks off.
    save_context();
    save_clocks();
    const int remembered = state_.navigation_state;
    // Zero is put in so that a zero afterwards means nothing was chosen, and the remembered state
    // then returns. -1 asks for a fix; another value brings up the menu screen a second time with
    // that state in place.
    state_.navigation_state = 0;
    navigation_menu_screen(*this);
    if (state_.navigation_state == 0) {
        state_.navigation_state = remembered;
    } else if (state_.navigation_state == -1) {
        state_.navigation_state = 0;
        take_navigation_fix(*this);
    } else {
        navigation_menu_screen(*this);
    }
    restore_clocks();
    restore_context();
    return Continuation::area;
}

Continuation App::program_options() {
    save_clocks();
    const int old_colour = state_.colour_option;
    const int old_calendar = state_.calendar_flag;
    options_screen(*this);
    if (state_.calendar_flag != old_calendar) {
        // The saved state is tested because save_clocks has already set the current one to
        // clocks_off. Changing the saved state makes restore_clocks below leave the clocks off; a
        // saved simulation is not touched.
        if (state_.calendar_flag == 0 && saved_clock_state_ == clocks_on) {
            show_caution(console_, 27);
            saved_clock_state_ = clocks_off;
            draw_clock_state_indicator();
        }
        refresh_instant_texts(*this);
    }
    screen().hide_cursor();
    restore_clocks();
    // A new scheme affects the whole screen, so everything is drawn again. Stepping through the
    // colours back to the starting one counts as no change.
    if (state_.colour_option != old_colour) {
        screen().set_scheme(build_colour_scheme(state_.colour_option));
        screen().set_colours(colour::white, colour::black);
        screen().clear();
        return Continuation::full;
    }
    return Continuation::area;
}

}  // namespace korvalis
