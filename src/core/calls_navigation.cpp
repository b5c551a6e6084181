// Navigation: the F10 menu, dead reckoning and display 12.
#include "core/app.h"
#include "core/screen_calls.h"

namespace korvalis {

void advance_navigation(App&) {}
void draw_navigation_display(App&, int) {}
void draw_big_position(App&) {}
void navigation_menu_screen(App&) {}
void take_navigation_fix(App&) {}

}  // namespace korvalis
