#pragma once
// The TARGET of --ephemeris made the Target as the selections make it: a
// table star by number (0-57) or name, a planet, the Moon, the comet, a minor
// planet of the catalog ("mp:NUMBER" or "mp:NAME") or a star of the external
// catalog ("cat:ENTRY", the F5 entry: name, designation or record number).
#include <string>

#include "commands/command_outcome.h"

namespace korvalis {

class App;

// What --ephemeris accepts, for the refusal of an unknown target.
extern const char* const ephemeris_targets_accepted;

// Exit 2 for a target that names nothing, 1 for a catalog that cannot be read.
CommandOutcome make_ephemeris_target(App& app, const std::string& typed);

}  // namespace korvalis
