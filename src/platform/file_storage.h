#pragma once
// Files replaced only whole (the settings file, catalogs the tools write):
// a new file is written beside it and renamed into place once complete, so a
// write that fails half-way (a full disk, a signal, a crash) leaves the
// previous settings as they were.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace korvalis {

// The start of a file, at most `limit` bytes; nothing when it cannot be
// opened or read (a missing file, a directory).
std::optional<std::string> read_file_start(const std::string& path, std::size_t limit);

// One write of a block to an open file descriptor, as write(2) does it; tests
// put a failing one in.
using WriteStep = std::function<long(int descriptor, const char* data, std::size_t size)>;

// Writes `contents` to a temporary file beside `path`, flushes it to the disk
// and renames it over `path` (over the file a link there names). On any failure the temporary file is removed, `path`
// is untouched and a Failure with the category of the error is thrown.
void write_file_replacing(const std::string& path, std::string_view contents, const WriteStep& write_step = {});

// Copies a file of up to 64 MiB over `copy_path` (through a rename, so a
// half-made copy never replaces an older one); false when it cannot.
bool copy_file_replacing(const std::string& path, const std::string& copy_path);

// False when the file cannot be deleted.
bool delete_file(const std::string& path);

}  // namespace korvalis
