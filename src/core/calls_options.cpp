// The program options screen and the outside programs it sets up.
#include "console/caution_box.h"
#include "core/app.h"
#include "core/outside_programs.h"
#include "core/options_screen.h"
#include "core/screen_calls.h"

namespace korvalis {

void options_screen(App& app) { program_options_screen(app); }
void run_clock_setter(App& app) { run_clock_setter_program(app); }
void run_ice_fa(App& app) { run_ice_fa_program(app); }

void run_preset_command(App& app) {
    const std::string& command = app.state().preset_command;
    if (command.empty()) return;
    if (app.platform().runner.run(command) == shell_status_not_found)
        show_notice(app.console(), preset_command_not_found, command);
}

}  // namespace korvalis
