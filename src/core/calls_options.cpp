// The program options screen and the outside programs it sets up.
#include "core/app.h"
#include "core/options_screen.h"
#include "core/screen_calls.h"

namespace korvalis {

void options_screen(App& app) { program_options_screen(app); }
void run_clock_setter(App& app) { run_clock_setter_program(app); }
void run_ice_fa(App& app) { run_ice_fa_program(app); }

void run_preset_command(App& app) {
    if (!app.state().preset_command.empty()) app.platform().runner.run(app.state().preset_command);
}

}  // namespace korvalis
