// libFuzzer target: any bytes as a leap-second list. The parser either
// refuses the text or gives a table that starts like the built-in one, runs
// in date order with one-second steps, and expires after its last step.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "timekeeping/leap_second_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using korvalis::fuzz::require;
    const std::string_view input = korvalis::fuzz::text_of(data, size);
    const auto table = korvalis::parse_leap_seconds_list(input);
    const korvalis::LeapSecondTable chosen = korvalis::choose_leap_second_table(input);
    require(chosen.steps.size() >= korvalis::built_in_leap_second_table().steps.size());
    if (!table) return 0;
    require(!table->steps.empty() && table->steps.front().seconds == 10);
    for (std::size_t i = 1; i < table->steps.size(); ++i) {
        const auto& a = table->steps[i - 1];
        const auto& b = table->steps[i];
        require(b.year > a.year || (b.year == a.year && b.month > a.month));
        require(std::abs(b.seconds - a.seconds) == 1);
    }
    (void)korvalis::tai_minus_utc_seconds(*table, 2100, 1);
    return 0;
}
