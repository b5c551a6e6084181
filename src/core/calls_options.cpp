// The program options screen and the outside programs it sets up.
#include "core/app.h"
#include "core/screen_calls.h"

namespace korvalis {

void options_screen(App&) {}
void run_clock_setter(App&) {}
void run_ice_fa(App&) {}

void run_preset_command(App& app) {
    if (!app.state().preset_command.empty()) app.platform().runner.run(app.state().preset_command);
}

}  // namespace korvalis
