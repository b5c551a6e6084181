#pragma once
// --now: the clock panel and the precision-time values of the instant the
// session holds, one row: UTC, UT1, TAI, TT, Delta T, TAI-UTC, the local time
// and zone, GMST, GAST, LMST, LAST, local mean and apparent solar time, JD,
// MJD and the equation of time.
#include "commands/command_options.h"
#include "commands/command_outcome.h"
#include "output/table_output.h"

namespace korvalis {

class App;

CommandOutcome write_now(App& app, const OneShotRequest& request, TableWriter& table);

}  // namespace korvalis
