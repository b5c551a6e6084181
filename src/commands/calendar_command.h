#pragma once
// --calendar [YEAR [MONTH]]: the month's events as the calendar's list view
// shows them, one row an event.
#include "commands/command_options.h"
#include "commands/command_outcome.h"
#include "output/table_output.h"

namespace korvalis {

class App;

CommandOutcome write_calendar(App& app, const OneShotRequest& request, TableWriter& table);

}  // namespace korvalis
