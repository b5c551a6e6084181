// The observer's place, the destination and the local conditions.
#include "core/app.h"
#include "core/screen_calls.h"

namespace korvalis {

long zone_offset_from_site(App& app) { return derive_zone_offset(app); }
void draw_local_coordinates(App&) {}
void enter_location(App&, bool) {}
void enter_local_conditions(App&) {}

}  // namespace korvalis
