#pragma once
// KORVALIS.INI: read once at start-up, written once at the normal end.
#include <string>

#include "platform/file_storage.h"

namespace korvalis {

class App;
struct ProgramState;

// Longest start of the file that is read: far more than the ten lines with
// the longest texts; anything after it is ignored like extra lines.
inline constexpr std::size_t settings_read_limit = 64 * 1024;

// Overwrites the defaults with the stored settings. A missing file, or one
// whose first line cannot be read, changes nothing more and is not reported.
// A file that is there but cannot be read (no permission, not a regular
// file) is left alone: the defaults stay, the reason is shown on the bottom
// line, and the file is not written at the end. A failure later on (an older version of the file, or a
// damaged one) shows caution 40; the file is kept as KORVALIS.INI.OLD and
// deleted, and `old_settings_deleted` is set. When it cannot be deleted
// caution 41 follows and the flag stays clear.
void read_settings(App& app);

// The same for a run that must leave the file exactly as it is (a one-shot
// command): an old or damaged file is neither kept aside nor deleted, and the
// file is marked never to be written. Returns why a file that is there could
// not be read, else nothing.
std::string read_settings_leaving_file(ProgramState& state);

// Writes every setting (unless the file was left alone); a failure leaves the previous file as it was and
// shows "Error writing KORVALIS.INI" with the bell. `write_step` is for tests.
void write_settings(App& app, const WriteStep& write_step = {});

// Resolves the names of the files the program only reads (city file,
// catalogs) to the paths found for them; a name is looked up once, when it
// is set, so the screens show where the file really is.
void resolve_read_only_files(ProgramState& state);

// Where the copy of an old or damaged file is kept.
std::string old_settings_copy_name(const std::string& settings_file);

}  // namespace korvalis
