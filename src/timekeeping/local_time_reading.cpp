#include "timekeeping/local_time_reading.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/clock.h"
#include "timekeeping/daylight_rule.h"

namespace korvalis {

namespace {

constexpr double seconds_per_day = 86400.0;
constexpr double hour = 3600.0;
// The instant a local time names lies within 16 hours before it to 14 hours
// after it (offsets of -14 h to +16 h, wider than any zone's); the offsets
// met there, looked up every two hours, are the candidates. At sea, at
// speed, the zone may change more than once in that time.
constexpr int first_sample = -8, last_sample = 7;

}  // namespace

LocalTimeReading read_local_time(double local_unix_seconds, const UtcOffsetAt& offset_at) {
    std::vector<long> candidates;
    for (int k = first_sample; k <= last_sample; ++k) {
        const long offset = offset_at(local_unix_seconds + 2 * hour * k);
        if (std::find(candidates.begin(), candidates.end(), offset) == candidates.end()) candidates.push_back(offset);
    }
    std::vector<long> holding;
    for (const long offset : candidates)
        if (offset_at(local_unix_seconds - static_cast<double>(offset)) == offset) holding.push_back(offset);
    LocalTimeReading reading;
    if (!holding.empty()) {
        // Of two, the first occurrence: the earlier instant, the larger offset.
        reading.kind = holding.size() > 1 ? LocalTimeReading::Kind::first_of_two : LocalTimeReading::Kind::single;
        reading.offset_seconds = *std::max_element(holding.begin(), holding.end());
    } else {
        // Skipped: read with the offset in force before the change, at the
        // earliest instant the time could name.
        reading.kind = LocalTimeReading::Kind::in_gap;
        const long largest = *std::max_element(candidates.begin(), candidates.end());
        reading.offset_seconds = offset_at(local_unix_seconds - static_cast<double>(largest));
    }
    reading.utc_unix_seconds = local_unix_seconds - static_cast<double>(reading.offset_seconds);
    reading.offset_at_instant = offset_at(reading.utc_unix_seconds);
    return reading;
}

UtcOffsetAt us_rule_offset_at(long standard_offset_seconds) {
    return [standard_offset_seconds](double utc_unix_seconds) {
        const double standard = utc_unix_seconds + static_cast<double>(standard_offset_seconds);
        const double days = std::floor(standard / seconds_per_day);
        const ClockReading date = civil_from_days(static_cast<long>(days), standard - days * seconds_per_day);
        // Read in standard time, the end day's change comes at 1h.
        const int daylight = daylight_by_rule(date.day, date.month, date.year, date.seconds, 0);
        return standard_offset_seconds + 3600L * daylight;
    };
}

}  // namespace korvalis
