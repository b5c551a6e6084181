#include "commands/ephemeris_command.h"

namespace korvalis {

// Placeholder until the mode is built: a failure, never a silent success.
CommandOutcome write_ephemeris(App&, const OneShotRequest&, TableWriter&) {
    return CommandOutcome::failure("--ephemeris is not built yet");
}

}  // namespace korvalis
