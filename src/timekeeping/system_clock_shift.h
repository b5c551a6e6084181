#pragma once
// The computer's clock at a daylight saving change. The clock keeps UTC, so a
// change of the daylight hour moves only the local time; what moves with it
// is a set UT time-zone offset, so the clock keeps its stated relation to the
// local zone.
namespace korvalis {

void shift_system_clock(int hours, long& clock_ut_offset_seconds);

}  // namespace korvalis
