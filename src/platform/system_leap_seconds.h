#pragma once
// The system's list of leap seconds, as tzdata installs it.
#include <optional>
#include <string>

namespace korvalis {

// $TZDIR/leap-seconds.list when TZDIR is set, as for the zone files, else
// /usr/share/zoneinfo/leap-seconds.list.
std::string system_leap_seconds_path();

// The text of a leap-second list: nothing when the path names no regular
// file (a FIFO or a device would hang or stream), cannot be read, or is
// larger than any such list.
std::optional<std::string> read_leap_seconds_list(const std::string& path);

}  // namespace korvalis
