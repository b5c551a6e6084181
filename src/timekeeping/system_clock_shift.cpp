/*
 * Moves a set UT offset by whole hours, 3600 seconds each, and leaves an unset one as it is.
 */
#include "timekeeping/system_clock_shift.h"

#include "timekeeping/current_instant.h"

namespace korvalis {

void shift_system_clock(int hours, long& clock_ut_offset_seconds) {
    if (clock_ut_offset_is_set(clock_ut_offset_seconds)) clock_ut_offset_seconds += 3600L * hours;
}

}  // namespace korvalis
