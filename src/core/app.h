#pragma once
// The program: start-up, the main loop with its two entries and the
// once-a-second pass, the key table, and the end.
#include <string>
#include <vector>

#include "console/console.h"
#include "core/command_tail.h"
#include "core/program_state.h"
#include "platform/platform.h"

namespace korvalis {

// How the loop goes on after a key.
enum class Continuation { poll, pass, area, full, exit };

class App {
public:
    App(Console& console, const Platform& platform, ProgramState& state);

    // The whole run for the command-line arguments; returns the exit status.
    int run(const std::vector<std::string>& arguments);

    // Start-up up to the main loop; false when ESC ended the program there.
    bool start_up(const std::vector<std::string>& arguments);
    // Start-up without the screen, for a one-shot command: the tables, the
    // defaults and the settings file, read but never written. Returns why a
    // settings file that is there could not be read, else nothing. With
    // site_given (the command names its own site) a first run takes the
    // preset site rather than look for the host zone's town, never shown.
    std::string start_without_screen(const CommandTail& tail, bool site_given);
    // Runs the loop until a key says exit.
    void main_loop();
    // Banner, settings file, farewell.
    void end_program();

    Continuation dispatch_key(Key key);

    // Shared operations of the entry screens.
    void save_clocks();
    void restore_clocks();
    void save_context();
    void restore_context();
    void draw_clock_state_indicator();
    void start_interval_timer();
    void stop_interval_timer();
    void reset_interval_timer();
    void shift_interval_timer(double seconds);

    // Forms the current instant in every time scale from the clock state.
    void update_instant();
    // Waits for a key until the clock's next whole second; acts on a pending
    // signal and ends the run when the terminal is gone.
    void idle();

    ProgramState& state() { return state_; }
    Screen& screen() { return console_.screen(); }
    Console& console() { return console_; }
    const Platform& platform() const { return platform_; }

    // Where KORVAMAN is looked for first (the running program's directory).
    void set_executable_directory(std::string directory) { executable_directory_ = std::move(directory); }
    // XDG_CONFIG_HOME and HOME, which place the program directory when no
    // directory is on the command line; without them it is the current one.
    // XDG_CONFIG_HOME and the home folder (HOME, else the password
    // database's). Given both empty, the run has no folder for its settings
    // and keeps none; never given (a test), the current directory serves.
    void set_home_folders(std::string config_home, std::string home) {
        config_home_ = std::move(config_home);
        home_ = std::move(home);
        home_folders_given_ = true;
    }
    // Text lines to repeat on the shell's screen after the terminal is given back.
    const std::vector<std::string>& farewell_lines() const { return farewell_lines_; }
    void add_farewell_line(std::string line) { farewell_lines_.push_back(std::move(line)); }
    // Once-a-second passes run so far.
    long passes() const { return passes_; }

private:
    void set_defaults(const CommandTail& tail, bool site_given);
    bool escape_waiting();
    void end_during_start_up();
    void full_redraw();
    void area_redraw();
    bool once_a_second_pass();  // true: go to the display-area redraw
    Continuation poll_keys();
    void draw_display_fixed_part();
    void draw_display_values();
    void check_alarm();
    double system_seconds_of_day() const;
    // The computer's clock in whole seconds, for when the next pass is due.
    double clock_tick() const;
    long system_day_number() const;
    void fall_back_from_unavailable_display();
    void print_farewell();

    Continuation dispatch_character(Key key);
    Continuation dispatch_extended(int scan_code);
    Continuation stepping_key(int scan_code);
    Continuation clocks_on_off();
    Continuation simulation_on_off();
    Continuation location_entry(bool destination);
    Continuation navigation_menu();
    Continuation program_options();
    Continuation run_help();
    Continuation run_shell();
    Continuation run_preset_command();
    Continuation time_and_date_entry();
    Continuation target_selection();
    // SHIFT-V: the whole sky on every cell of the terminal until ESC or Home.
    Continuation full_sky_view();
    void step_table_star(int new_index);
    void step_body(int direction, bool in_tracking_display);

    Console& console_;
    Platform platform_;
    ProgramState& state_;
    std::string executable_directory_;
    std::string config_home_;
    std::string home_;
    bool home_folders_given_ = false;
    std::vector<std::string> farewell_lines_;
    double last_poll_second_ = -1.0;
    double pass_tick_ = -1.0;    // the clock's second of the last pass
    double redraw_tick_ = -1.0;  // the second a pass last asked for the area redraw
    long passes_ = 0;
    int saved_clock_state_ = clocks_on;
    int context_display_mode_ = local_time;
    int context_clock_state_ = clocks_on;
    double context_jd_ = 0.0;
};

}  // namespace korvalis
