#include "commands/now_command.h"

namespace korvalis {

// Placeholder until the mode is built: a failure, never a silent success.
CommandOutcome write_now(App&, const OneShotRequest&, TableWriter&) {
    return CommandOutcome::failure("--now is not built yet");
}

}  // namespace korvalis
