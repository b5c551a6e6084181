#include "timekeeping/local_time_reading.h"

#include <algorithm>
#include <cmath>

#include "platform/clock.h"
#include "timekeeping/daylight_rule.h"

namespace korvalis {

namespace {

constexpr double seconds_per_day = 86400.0;
// Instants certainly before and after the one a local time names, for any
// offset from -14 h to +14 h.
constexpr double before = 16 * 3600.0;
constexpr double after = 14 * 3600.0;

}  // namespace

LocalTimeReading read_local_time(double local_unix_seconds, const UtcOffsetAt& offset_at) {
    const long earlier = offset_at(local_unix_seconds - before);
    const long later = offset_at(local_unix_seconds + after);
    auto holds = [&](long offset) {
        return offset_at(local_unix_seconds - static_cast<double>(offset)) == offset;
    };
    LocalTimeReading reading;
    const bool earlier_holds = holds(earlier);
    const bool later_holds = earlier != later && holds(later);
    if (earlier_holds && later_holds) {
        // The repeated hour: the first occurrence is the earlier instant,
        // the one with the larger offset.
        reading.kind = LocalTimeReading::Kind::first_of_two;
        reading.offset_seconds = std::max(earlier, later);
    } else if (earlier_holds || later_holds) {
        reading.offset_seconds = earlier_holds ? earlier : later;
    } else {
        reading.kind = LocalTimeReading::Kind::in_gap;
        reading.offset_seconds = earlier;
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
