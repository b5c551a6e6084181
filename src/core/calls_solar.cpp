// The precision time and solar data pages of display 8.
#include "core/app.h"
#include "core/screen_calls.h"

namespace korvalis {

void draw_solar_page_frame(App&) {}
void draw_solar_page_values(App&) {}

}  // namespace korvalis
