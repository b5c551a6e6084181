#include "commands/sun_command.h"

namespace korvalis {

// Placeholder until the mode is built: a failure, never a silent success.
CommandOutcome write_sun(App&, const OneShotRequest&, TableWriter&) {
    return CommandOutcome::failure("--sun is not built yet");
}

}  // namespace korvalis
