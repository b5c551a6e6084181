/*
 * Runs the program from the command line to its exit status. After start-up the main loop
 * alternates a pass, which forms the current instant and draws the changing values, with a wait
 * that dispatches keys until the computer's clock shows another second. The Continuation that
 * comes back from the wait decides how much is redrawn before the next pass: the whole screen, the
 * display area or nothing. The steps share ProgramState, so the instant has to be updated before
 * drawing that depends on it. Signals and fatal failures travel as exceptions up to run.
 */
#include "core/app.h"

#include <cmath>
#include <csignal>
#include <new>

#include "console/banner.h"
#include "console/caution_box.h"
#include "console/frames.h"
#include "core/options_rules.h"
#include "core/screen_calls.h"
#include "core/settings_file.h"
#include "core/signals.h"
#include "platform/failure.h"

namespace korvalis {

namespace {
constexpr double title_seconds = 3.0;

// Turns a recorded signal into an exception at points where the program can stop. The signal stays
// pending until run clears it.
void act_on_pending_signal() {
    if (const int signal_number = pending_signal(); signal_number != 0) throw SignalExit(signal_number);
}
}  // namespace

// The console and the state are held by reference and must outlive the App; the platform is kept
// as a member of its own.
App::App(Console& console, const Platform& platform, ProgramState& state)
    : console_(console), platform_(platform), state_(state) {}

void App::idle() {
    act_on_pending_signal();
    // One wake-up a second when nothing happens: the wait ends when the
    // computer's clock reaches its next whole second, or at once for a key.
    const double seconds = platform_.clock.now().seconds;
    // Between 0 and 1, and never 0: a reading of 4.25 waits 0.75 s, and one of exactly 5.0 waits a
    // full second.
    const double to_next_second = std::floor(seconds) + 1.0 - seconds;
    // A terminal that is gone ends the run as its hang-up signal would.
    if (platform_.sleeper.wait_for_input(to_next_second) == WaitResult::input_closed) throw SignalExit(SIGHUP);
    // A signal may have arrived during the wait, so it is looked for again before the caller goes
    // on.
    act_on_pending_signal();
}

// The day is part of the value so that it keeps growing over midnight, where the seconds of the
// day fall back to 0.
double App::clock_tick() const {
    const ClockReading now = platform_.clock.now();
    return static_cast<double>(days_from_civil(now.year, now.month, now.day)) * 86400.0 + std::floor(now.seconds);
}

double App::system_seconds_of_day() const { return std::floor(platform_.clock.now().seconds); }

long App::system_day_number() const {
    const ClockReading now = platform_.clock.now();
    return day_number_of(now.year, now.month, now.day);
}

// Copies the clock, site and target settings out of the state, so a change to any of them shows in
// the instant only after the next call. The label comes last because it depends on the year just
// formed.
void App::update_instant() {
    InstantSettings settings;
    settings.clock_state = state_.clock_state;
    settings.zone_offset_seconds = state_.zone_offset_seconds;
    settings.longitude_degrees = state_.local_site.longitude;
    settings.target_ra_hours = state_.targets.target.ra_hours;
    settings.rule = calendar_rule_from_flag(state_.calendar_flag);
    settings.leap_seconds = &state_.leap_seconds;
    update_current_instant(state_.instant, settings, platform_.clock);
    state_.dynamical_time_label = dynamical_time_label(state_.instant.ut_year);
}

int App::run(const std::vector<std::string>& arguments) {
    try {
        // ESC during start-up has already shown its farewell; end_program is skipped, so the
        // settings file is not written on this way out.
        if (!start_up(arguments)) return 0;
        main_loop();
        end_program();
        return state_.settings_save_failed ? 1 : 0;
    } catch (const SignalExit& signal) {
        // Closing the terminal or an interrupt ends the run as ESC does; the
        // status tells the shell which signal it was, as a killed program's would.
        clear_pending_signal();
        // The signal is cleared before this call because a second SignalExit thrown from inside
        // this handler would not be caught by run.
        end_program();
        // A hang-up, signal 1, gives status 129.
        return 128 + signal.number;
    } catch (const FatalExit&) {
        return 1;
    }
}

// Fills the state for a run without a settings file, so it must come before the settings are read,
// or it would overwrite them. The file places are settled first because the path of the settings
// file is resolved from them.
void App::set_defaults(const CommandTail& tail, bool site_given) {
    state_.program_path = tail.program_path;
    state_.program_directory = tail.program_directory;
    state_.ice_fa_path = tail.program_path;
    state_.file_places = file_places_for(tail.program_path, executable_directory_, config_home_, home_);
    state_.file_places.homeless =
        home_folders_given_ && !state_.file_places.directory_given && state_.file_places.program_directory.empty();
    state_.settings_file = resolve_file_path(state_.file_places, "KORVALIS.INI", FileUse::own);
    state_.star_catalog_file = "KORVALIS.CC1";
    state_.minor_planet_file = "KORVALIS.MPC";
    state_.city_file = "KORVALIS.CTY";
    resolve_read_only_files(state_);
    state_.version_tag = "9117";
    state_.local_conditions = LocalConditions{};
    const ZonedSite first = site_given ? preset_first_site() : first_run_site(*this);
    state_.local_site = first.site;
    state_.site_zone = first.zone;
    state_.targets = start_up_target_state();
    state_.zone_correction = 0.0;
    state_.daylight_flag = 0;
    // The zone's rules when the system's tz database knows the zone, else the
    // classic daylight flag set by hand.
    const bool zone_known = platform_.zones.at(state_.site_zone, 0.0).has_value();
    state_.daylight_mode = zone_known ? daylight_by_zone : daylight_by_hand;
    state_.navigation_state = 0;
    state_.clock_ut_offset_seconds = 100000;
    make_table_star_target(*this, 0);
}

// Takes one waiting key without blocking. A key other than ESC is dropped, so it does not reach
// the main loop later.
bool App::escape_waiting() {
    const Key key = console_.poll_key();
    return key.is(key_escape);
}

bool App::start_up(const std::vector<std::string>& arguments) {
    Screen& screen = console_.screen();
    screen.set_colours(colour::white, colour::black);
    screen.clear();
    const CommandTail tail = parse_command_tail(arguments);
    state_.colour_option = tail.colour_option;
    screen.set_scheme(build_colour_scheme(state_.colour_option));
    // Read before the tables and settings are loaded, so the time spent on loading counts towards
    // the seconds the title stays.
    const double start_seconds = platform_.clock.now().seconds;

    screen.set_colours(colour::white, colour::black);
    screen.clear();
    draw_title_screen(screen);
    screen.set_colours(colour::light_red + colour::blink, colour::black);
    screen.move_cursor(24, 1);
    screen.print("Initializing data, please wait ...");
    console_.present();

    load_built_in_tables(*this);
    if (escape_waiting()) {
        end_during_start_up();
        return false;
    }
    set_defaults(tail, false);
    read_settings(*this);
    // A site from a settings file of an older version takes its zone from the
    // rule of places; its daylight mode stays as the file has it.
    if (const std::string notice = settle_site_zone(*this); !notice.empty()) {
        screen.set_colours(colour::light_red, colour::black);
        screen.move_cursor(25, 1);
        // Cut to 79 characters to fit the row; the farewell line below repeats the notice in full.
        screen.print(("KORVALIS.INI: " + notice).substr(0, 79));
        add_farewell_line(state_.settings_file + ": " + notice + ".");
    }
    // A colour option from the command line keeps the scheme built above; otherwise the scheme is
    // built again now that the settings have been read.
    if (!tail.option_given) screen.set_scheme(build_colour_scheme(state_.colour_option));
    if (escape_waiting()) {
        end_during_start_up();
        return false;
    }
    // The title stays at least three seconds; a reading across midnight ends the wait.
    while (std::fabs(platform_.clock.now().seconds - start_seconds) < title_seconds) {
        if (escape_waiting()) {
            end_during_start_up();
            return false;
        }
        // Sleeps until the next whole second or a key, so that ESC is noticed at once and the loop
        // does not spin.
        idle();
    }
    // The calendar opens on the current local month, so the zone and the instant must be known
    // before the two lines below.
    derive_zone_and_instant(*this);
    state_.calendar_month = state_.instant.local_month;
    state_.calendar_year = state_.instant.local_year;
    return true;
}

std::string App::start_without_screen(const CommandTail& tail, bool site_given) {
    load_built_in_tables(*this);
    set_defaults(tail, site_given);
    const std::string unreadable = read_settings_leaving_file(state_);
    state_.zone_notice = settle_site_zone(*this);
    // Set after the settings are read, so the instant below is formed with the clocks on whatever
    // was there before.
    state_.clock_state = clocks_on;
    derive_zone_and_instant(*this);
    state_.calendar_month = state_.instant.local_month;
    state_.calendar_year = state_.instant.local_year;
    return unreadable;
}

// Prints at the present cursor position, which the caller chooses, and keeps a plain copy of the
// line for the shell's screen.
void App::print_farewell() {
    Screen& screen = console_.screen();
    screen.set_colours(colour::white, colour::black);
    screen.print("Thanks for using ");
    screen.set_colours(colour::light_magenta, colour::black);
    screen.print("KORVALIS");
    screen.set_colours(colour::white, colour::black);
    screen.print("!", true);
    farewell_lines_.push_back("Thanks for using KORVALIS!");
    console_.present();
}

void App::end_during_start_up() {
    Screen& screen = console_.screen();
    screen.set_colours(colour::white, colour::black);
    screen.move_cursor(24, 1);
    // 35 blanks cover the 34 characters of the initializing message; the farewell alone, with 26,
    // would leave its end standing.
    screen.print_spaces(35);
    screen.move_cursor(24, 1);
    print_farewell();
}

void App::end_program() {
    Screen& screen = console_.screen();
    state_.simulation_armed = false;
    // A stopped or simulated clock is put back to real time before write_settings runs, and the
    // instant is formed again to match.
    if (state_.clock_state != clocks_on) {
        state_.clock_state = clocks_on;
        update_instant();
    }
    screen.set_colours(colour::white, colour::black);
    screen.clear();
    screen.hide_cursor();
    screen.set_colours(colour::light_magenta, colour::black);
    screen.move_cursor(6, 18);
    draw_banner(screen);
    screen.set_colours(colour::light_red, colour::black);
    screen.move_cursor(15, 1);
    if (state_.old_settings_deleted) {
        screen.bell();
        const std::string first = "An old version of KORVALIS.INI was deleted and the correct version " +
                                  state_.version_tag + " ";
        screen.print(first, true);
        screen.print("will now be written. ");
        farewell_lines_.push_back(first);
        farewell_lines_.push_back("will now be written. ");
    }
    write_settings(*this);
    print_farewell();
}

// The three texts are ten characters wide each, so a new one covers the old one without clearing.
void App::draw_clock_state_indicator() {
    Screen& screen = console_.screen();
    screen.move_cursor(1, 70);
    switch (state_.clock_state) {
        case clocks_on:
            screen.set_colours(colour::light_green, colour::black);
            screen.print("Clocks  ON");
            break;
        case simulation:
            screen.set_colours(colour::yellow, colour::black);
            screen.print("SIMULATION");
            break;
        default:
            screen.set_colours(colour::red + colour::blink, colour::black);
            screen.print("Clocks OFF");
            break;
    }
}

// Draws what surrounds the display area. The main loop follows it with area_redraw, which fills
// the area itself.
void App::full_redraw() {
    Screen& screen = console_.screen();
    screen.set_colours(colour::white, colour::black);
    screen.clear();
    draw_header(screen);
    show_status(screen, status_normal);
    draw_clock_state_indicator();
    draw_clock_panel_labels(*this);
    draw_local_coordinates(*this);
    derive_zone_and_instant(*this);
    if (state_.alarm_set) draw_alarm_area(*this, 1);
}

void App::fall_back_from_unavailable_display() {
    auto unavailable = [this](int mode) {
        return (mode == alarm_countdown && !state_.alarm_set) ||
               (mode == navigation_display && state_.navigation_state < 2);
    };
    if (!unavailable(state_.display_mode)) return;
    // The display shown before may be unavailable too, for instance a countdown whose alarm is no
    // longer set, so it is tested in turn. Local time needs neither an alarm nor navigation and
    // ends the search.
    state_.display_mode = state_.previous_display_mode;
    if (unavailable(state_.display_mode)) state_.display_mode = local_time;
}

void App::area_redraw() {
    console_.screen().hide_cursor();
    // once_a_second_pass sets 3 after advancing the navigation; a redraw takes it back to 2 until
    // the next pass has advanced it again.
    if (state_.navigation_state == 3) state_.navigation_state = 2;
    fall_back_from_unavailable_display();
    draw_display_fixed_part();
    // The pass compares the current offset with this one while navigating and asks for another
    // area redraw when they differ.
    state_.zone_offset_at_redraw = state_.zone_offset_seconds;
}

void App::draw_display_fixed_part() {
    const int mode = state_.display_mode;
    switch (mode) {
        case tracking: draw_target_display(*this); break;
        case local_time: case utc_time: case local_sidereal: case greenwich_sidereal: case dynamical_time:
        case alarm_countdown: case interval_timer_display:
            update_instant();
            draw_clock_legend(*this, mode);
            break;
        case calendar_display: draw_calendar_display(*this); break;
        case date_info: draw_date_info_frame(*this); break;
        case solar_data:
            draw_solar_page_frame(*this);
            update_instant();
            break;
        case planet_data: draw_planet_data_frame(*this); break;
        case sky_display:
            update_instant();
            draw_sky_display(*this);
            break;
        case day_graph_display:
            update_instant();
            draw_day_graph_display(*this);
            break;
        case navigation_display: {
            // The state doubles as the selector of what is drawn: it is set to 9 or 10 for this
            // call, then put back, as other code tests it for the progress of navigation.
            const int kept = state_.navigation_state;
            state_.navigation_state = state_.big_position_view ? 9 : 10;
            draw_navigation_display(*this, state_.navigation_state);
            state_.navigation_state = kept;
            break;
        }
        default: break;
    }
}

void App::draw_display_values() {
    const int mode = state_.display_mode;
    switch (mode) {
        case tracking:
            // Done before the display is updated, so that the values drawn are those of this pass.
            if (current_target_number(*this) > 57) update_planet_target(*this);
            update_target_display(*this);
            break;
        case local_time: case utc_time: case local_sidereal: case greenwich_sidereal: case dynamical_time:
            draw_big_clocks(*this, mode);
            if (mode == local_time && state_.clock_state == clocks_on) {
                // The fraction is cut first, since a pass rarely falls exactly on the second:
                // 46800.3 becomes 46800, a multiple of 3600, and rings for 13:00.
                const double seconds = std::floor(state_.instant.local_seconds);
                if (std::fmod(seconds, 3600.0) == 0.0) {  // the hourly bell: minute and second both 0
                    console_.screen().move_cursor(24, 1);
                    console_.screen().print_text("\a");
                }
            }
            break;
        case calendar_display: draw_calendar_display(*this); break;
        case date_info: draw_date_info_values(*this); break;
        case solar_data: draw_solar_page_values(*this); break;
        case planet_data: draw_planet_data_values(*this); break;
        case alarm_countdown: draw_alarm_countdown(*this); break;
        case sky_display: draw_sky_display(*this); break;
        case day_graph_display: draw_day_graph_display(*this); break;
        case navigation_display:
            if (state_.big_position_view) {
                draw_big_position(*this);
            } else {
                draw_navigation_display(*this, state_.navigation_state);
                const int kept = state_.navigation_state;
                state_.navigation_state = 11;
                draw_navigation_display(*this, 11);
                state_.navigation_state = kept;
            }
            break;
        default: break;
    }
}

// Rings at most once for each setting, because the alarm is switched off before anything else
// happens.
void App::check_alarm() {
    if (!state_.alarm_set) return;
    if (state_.sky_alarm) {
        if (!sky_alarm_due(*this)) return;
    } else {
        // This is the computer's clock in the local zone, not the instant, so a simulated time
        // does not set off the alarm.
        const double now = last_poll_second_;
        // The hour's margin catches an alarm whose exact second had no pass. One for 10:00 (36000)
        // is due up to 39599 s; set at 15:00, it does not ring at once.
        if (!(state_.alarm_seconds <= now && now < state_.alarm_seconds + 3600.0)) return;
    }
    state_.alarm_set = false;
    // A timer already running is left alone; otherwise one starts from zero and counts the time
    // since the alarm.
    if (!state_.interval_timer.running()) {
        IntervalTimer& timer = state_.interval_timer;
        timer.state = 1;
        timer.start_seconds = system_seconds_of_day();
        timer.start_day = static_cast<double>(system_day_number());
        timer.accumulated_seconds = 0.0;
    }
    // Only noted here; the pass plays the sound after the values are drawn.
    state_.alarm_sound_pending = true;
    draw_alarm_area(*this, 0);
    if (state_.sky_alarm) sky_alarm_rang(*this);
}

// Works in a fixed order: instant, zone, navigation, then drawing. Returning true leaves the rest
// of the pass undone, and the main loop runs it again after redrawing the area.
bool App::once_a_second_pass() {
    ++passes_;
    update_instant();
    // A pass may ask for the area redraw (and so for itself again) once per
    // tick: a zone that flips back and forth with the position or the time
    // it gives must not keep the loop from the keys and signals.
    const bool may_redraw = redraw_tick_ != pass_tick_;
    const auto redraw = [this] {
        redraw_tick_ = pass_tick_;
        return true;
    };
    // may_redraw stands last so that daylight_check is still called when a second redraw in the
    // same tick is refused.
    if (state_.daylight_mode > daylight_by_hand && daylight_check(*this) && may_redraw) return redraw();
    if (state_.navigation_state > 1) {
        advance_navigation(*this);
        state_.navigation_state = 3;
        if (state_.zone_offset_seconds != state_.zone_offset_at_redraw && may_redraw) return redraw();
    }
    draw_clock_panel_values(*this);
    // Comes before the timer line and the display values, so that both are drawn from the state
    // the alarm leaves behind.
    check_alarm();
    draw_interval_timer_line(*this);
    draw_display_values();
    if (state_.alarm_sound_pending) {
        platform_.sound.play("MB O2 <G>GFEC+DA2 <B>BAGF+G>C2 DC<BAGFEDA2<B2>C1");
        state_.alarm_sound_pending = false;
    }
    // The countdown display of an alarm that has gone off would stay frozen:
    // the area redraw gives the display shown before it back.
    return state_.display_mode == alarm_countdown && !state_.alarm_set && may_redraw && redraw();
}

// Waiting keys are handled before the clock is looked at, so a pass starts only when no key is
// left.
Continuation App::poll_keys() {
    for (;;) {
        act_on_pending_signal();
        console_.screen().move_cursor(24, 1);
        const Key key = console_.poll_key();
        if (key.none()) {
            // The next pass comes with the next second of the computer's
            // clock, whatever zone or offset the last pass chose.
            const double tick = clock_tick();
            // Tested for equality, not order, so a clock that is set back also leads to a pass
            // instead of a long wait.
            if (tick == pass_tick_) {
                idle();
                continue;
            }
            pass_tick_ = tick;
            last_poll_second_ = read_system_time(platform_.clock, state_.zone_offset_seconds);
            IntervalTimer& timer = state_.interval_timer;
            // The day difference carries the count over midnight: started at 86390 and read at 10
            // the next day, it gives 10 - 86390 + 86400 = 20 s.
            timer.running_seconds = timer.running()
                ? system_seconds_of_day() - timer.start_seconds +
                      (static_cast<double>(system_day_number()) - timer.start_day) * 86400.0
                : 0.0;
            return Continuation::pass;
        }
        const Continuation next = dispatch_key(key);
        // poll means the key needs nothing from the loop, so the next key is read without a pass.
        if (next != Continuation::poll) return next;
    }
}

void App::main_loop() {
    Continuation entry = Continuation::full;
    last_poll_second_ = read_system_time(platform_.clock, state_.zone_offset_seconds);
    // Counts the first pass as belonging to the present second, so the next one waits for the
    // clock to move on.
    pass_tick_ = clock_tick();
    for (;;) {
        act_on_pending_signal();
        // The try block is inside the loop so that an expected failure can go on with a new round.
        try {
            if (entry == Continuation::full) full_redraw();
            // A full redraw includes the area; after pass neither is drawn again.
            if (entry == Continuation::full || entry == Continuation::area) area_redraw();
            if (once_a_second_pass()) {
                entry = Continuation::area;
                continue;
            }
            entry = poll_keys();
            if (entry == Continuation::exit) return;
        } catch (const Failure& failure) {
            // The failure trap: a caller that announced an expected failure sees
            // its code turn negative; any other failure ends the program.
            if (state_.expected_failure != 0) {
                // Taking the magnitude first keeps a code that is already negative as it is: 7 and
                // -7 both give -7.
                state_.expected_failure = -std::abs(state_.expected_failure);
                // The failure may have left the screen half drawn, so the next round draws all of
                // it.
                entry = Continuation::full;
                continue;
            }
            show_failure_box(console_, failure.category());
            // run turns this into status 1 without calling end_program, so the settings are not
            // written after an unexpected failure.
            throw FatalExit(failure.category());
        } catch (const std::bad_alloc&) {
            show_failure_box(console_, failure::out_of_memory);
            throw FatalExit(failure::out_of_memory);
        }
    }
}

}  // namespace korvalis
