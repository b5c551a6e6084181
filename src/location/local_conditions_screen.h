#pragma once
// ALT-F6: the observer's elevation and the air's temperature and pressure,
// shown in both unit systems and typed in either.
#include "console/console.h"
#include "location/local_conditions.h"

namespace korvalis {

// Each value is stored as soon as it is typed; the whole entry repeats until
// RETURN answers the final question. `elevation_m` is the observer Site's.
void enter_local_conditions(Console& console, float& elevation_m, LocalConditions& conditions);

}  // namespace korvalis
