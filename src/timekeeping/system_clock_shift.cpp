#include "timekeeping/system_clock_shift.h"

#include "timekeeping/current_instant.h"

namespace korvalis {

void shift_system_clock(Clock& clock, int hours, long& clock_ut_offset_seconds) {
    clock.shift(3600.0 * hours);
    if (clock_ut_offset_is_set(clock_ut_offset_seconds)) clock_ut_offset_seconds += 3600L * hours;
}

}  // namespace korvalis
