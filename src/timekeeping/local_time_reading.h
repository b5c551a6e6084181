#pragma once
// How a typed local date and time names one instant in a zone whose offset
// changes: as the tz database reads it. A time in the hour a spring change
// skips is read with the offset before the change (02:30 is 03:30 of the new
// offset); a time the autumn change repeats is its first occurrence.
#include <functional>

namespace korvalis {

// Local civil time minus UTC in seconds at a UTC instant (seconds since 1970).
using UtcOffsetAt = std::function<long(double utc_unix_seconds)>;

struct LocalTimeReading {
    enum class Kind { single, first_of_two, in_gap };
    Kind kind = Kind::single;
    long offset_seconds = 0;     // the offset the typed time is read with
    double utc_unix_seconds = 0;  // the instant it names
    long offset_at_instant = 0;  // the offset in force then (another in a gap)
};

// `local_unix_seconds`: the typed local date and time counted as if it were
// UTC (days since 1970 x 86400 + seconds of the day). Of two instants that
// hold, the first; an offset that holds for no instant is a skipped time.
LocalTimeReading read_local_time(double local_unix_seconds, const UtcOffsetAt& offset_at);

// The United States daylight rule as an offset at a UTC instant, for a
// standard offset: daylight time from 2h standard time on the begin day to
// 2h daylight time (1h standard) on the end day.
UtcOffsetAt us_rule_offset_at(long standard_offset_seconds);

}  // namespace korvalis
