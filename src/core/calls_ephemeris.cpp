// F2: ephemerides of the Target.
#include "core/app.h"
#include "core/screen_calls.h"

namespace korvalis {

void generate_ephemeris(App&) {}

}  // namespace korvalis
