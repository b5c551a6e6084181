#pragma once
// Moving the computer's clock by whole hours at a daylight saving change.
#include "platform/clock.h"

namespace korvalis {

// Moves this program's view of the computer's clock by `hours` (the host's
// clock is never changed); across midnight the date moves with it. A set UT
// time-zone offset moves along, so the clock keeps its stated relation to UT.
void shift_system_clock(Clock& clock, int hours, long& clock_ut_offset_seconds);

}  // namespace korvalis
