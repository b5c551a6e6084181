#pragma once
// KORVALIS.INI: read once at start-up, written once at the normal end.
#include <string>

#include "platform/file_storage.h"

namespace korvalis {

class App;

// Longest start of the file that is read: far more than the ten lines with
// the longest texts; anything after it is ignored like extra lines.
inline constexpr std::size_t settings_read_limit = 64 * 1024;

// Overwrites the defaults with the stored settings. A file that cannot be
// opened, or whose first line cannot be read, changes nothing more and is
// not reported. A failure later on (an older version of the file, or a
// damaged one) shows caution 40; the file is kept as KORVALIS.INI.OLD and
// deleted, and `old_settings_deleted` is set. When it cannot be deleted
// caution 41 follows and the flag stays clear.
void read_settings(App& app);

// Writes every setting; a failure leaves the previous file as it was and
// shows "Error writing KORVALIS.INI" with the bell. `write_step` is for tests.
void write_settings(App& app, const WriteStep& write_step = {});

// Where the copy of an old or damaged file is kept.
std::string old_settings_copy_name(const std::string& settings_file);

}  // namespace korvalis
