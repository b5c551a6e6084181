#include "commands/calendar_command.h"

namespace korvalis {

// Placeholder until the mode is built: a failure, never a silent success.
CommandOutcome write_calendar(App&, const OneShotRequest&, TableWriter&) {
    return CommandOutcome::failure("--calendar is not built yet");
}

}  // namespace korvalis
