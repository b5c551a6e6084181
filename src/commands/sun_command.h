#pragma once
// --sun: sunrise, sunset and the three twilights (and the Moon's rise,
// transit, set and phase) of the local date of the instant and the days
// after it (--days), one row a day, with the polar states in words.
#include "commands/command_options.h"
#include "commands/command_outcome.h"
#include "output/table_output.h"

namespace korvalis {

class App;

CommandOutcome write_sun(App& app, const OneShotRequest& request, TableWriter& table);

}  // namespace korvalis
