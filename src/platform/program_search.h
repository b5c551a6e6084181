#pragma once
// Whether an outside program is there to be started, so that a missing one
// can be named on the screen instead of by the shell behind it.
#include <string>

namespace korvalis {

// A name holding "/" is that file; a bare name is looked for in each
// directory of PATH (an empty entry is the current directory). Found means a
// regular file this user may execute.
bool program_found(const std::string& program);

}  // namespace korvalis
