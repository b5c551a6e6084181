#pragma once
#include <string>

// Which ProgramState field each value of the settings file belongs to.
#include "core/program_state.h"
#include "core/settings_record.h"

namespace korvalis {

// The values to write, from the running program (the version tag and the
// time of the save are the writer's own).
StoredSettings settings_of(const ProgramState& state);

// Puts what was read into the program. When line 1 could not be read the
// fields read keep their values and nothing else changes; the stored colour
// option is taken only from a file read to its end, and only when the
// command line chose none (colour option 1).
void apply_settings(const ParsedSettings& parsed, ProgramState& state);


}  // namespace korvalis
