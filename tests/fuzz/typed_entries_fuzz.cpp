// libFuzzer target: any line typed at the time, date and angle prompts. The
// first byte picks the calendar rule, the rest is the line. Parsing must end
// without a crash and give one of the kinds the callers switch on, with a
// value that is a number (an angle may be infinite: its callers refuse it by
// range); a date refused carries its caution and no kind.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "timekeeping/angle_entry.h"
#include "timekeeping/date_entry.h"
#include "timekeeping/time_entry.h"

namespace {

using korvalis::fuzz::require;

// 21 December 2026, 9h UT: the instant the other tests use as "now".
constexpr double now_jd = 2461395.875;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const korvalis::CalendarRule rule = korvalis::calendar_rule_from_flag(data[0] % 3);
    const std::string_view line = korvalis::fuzz::text_of(data + 1, size - 1);

    const korvalis::TimeEntry time = korvalis::parse_time_entry(line);
    require(time.kind >= korvalis::time_nothing && time.kind <= korvalis::time_tdt);
    require(std::isfinite(time.hours));

    const korvalis::AngleEntry angle = korvalis::parse_angle_entry(line);
    require(angle.result >= korvalis::angle_kept && angle.result <= korvalis::angle_entered);
    require(!std::isnan(angle.value));  // a NaN would pass every range check of the callers

    const korvalis::DateEntry date = korvalis::parse_date_entry(line, now_jd, rule);
    require(date.kind >= korvalis::date_nothing && date.kind <= korvalis::date_besselian_epoch);
    if (date.caution != 0) require(date.kind == korvalis::date_nothing);
    require(std::isfinite(date.value));
    return 0;
}
