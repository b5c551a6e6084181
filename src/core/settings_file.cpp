#include "core/settings_file.h"

namespace korvalis {

// The settings file joins with its own reader and writer; until then a run
// starts from the defaults and keeps nothing.
void read_settings(App&) {}
void write_settings(App&) {}

}  // namespace korvalis
