#pragma once
// The program-options screen (ALT-F10) and the outside programs it prepares.
namespace korvalis {

class App;

// Shows the screen and handles its keys until RETURN; then asks whether the
// computer's clock should follow a changed daylight flag.
void program_options_screen(App& app);

// ALT-F3: HWTIMSET on the command interpreter's search path, with the bottom
// rows blanked before and after.
void run_clock_setter_program(App& app);

// ALT-F9: the defaults file of ICE or FA, then the program, in the ICE/FA
// directory (the change of directory is the child's only).
void run_ice_fa_program(App& app);

}  // namespace korvalis
