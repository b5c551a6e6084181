// libFuzzer target: any bytes given to the settings reader must end without a
// crash; a file read to its end holds only values in their ranges, and what
// it read is written and read back the same (within the precision of each
// number form).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/settings_record.h"

namespace {

using korvalis::StoredSettings;

void require(bool condition) {
    if (!condition) std::abort();
}

bool close(double a, double b, double relative) {
    return a == b || std::fabs(a - b) <= relative * std::max(std::fabs(a), std::fabs(b));
}

constexpr double single_digits = 1e-6, double_digits = 1e-15;

void require_in_range(const StoredSettings& s) {
    require(std::isfinite(s.longitude) && std::fabs(s.longitude) <= 180 && std::fabs(s.latitude) <= 90);
    require(std::fabs(s.zone_correction) <= 2 && (s.daylight_flag == 0 || s.daylight_flag == 1));
    for (int selector : s.second_clock_selector) require(selector >= 1 && selector <= 10);
    require(s.solar_page >= 0 && s.solar_page <= 5 && std::abs(s.format_option) <= 1 && std::abs(s.target_view) <= 1);
    require(s.colour_option >= 0 && s.colour_option <= 3 && s.ice_fa_flag >= 0 && s.ice_fa_flag <= 2);
    require(s.timer_state == 1 || s.timer_state == -1);
    require(std::isfinite(s.timer_start_day) && std::isfinite(s.timer_accumulated_seconds));
    require(s.navigation_state >= 0 && s.navigation_state <= 3 && s.daylight_mode >= 0 && s.daylight_mode <= 2);
    require(s.clock_ut_offset_seconds == 100000 || std::labs(s.clock_ut_offset_seconds) < 86400);
    require(std::isfinite(s.fix_jd) && std::isfinite(s.elevation_m) && std::isfinite(s.drift_speed));
}

void require_same(const StoredSettings& a, const StoredSettings& b) {
    require(a.site_name == b.site_name && a.program_path == b.program_path && a.ice_fa_path == b.ice_fa_path);
    require(a.star_catalog_file == b.star_catalog_file && a.city_file == b.city_file &&
            a.minor_planet_file == b.minor_planet_file && a.preset_command == b.preset_command &&
            a.destination_name == b.destination_name);
    require(a.second_clock_selector == b.second_clock_selector && a.colour_option == b.colour_option &&
            a.timer_state == b.timer_state && a.clock_ut_offset_seconds == b.clock_ut_offset_seconds &&
            a.daylight_mode == b.daylight_mode && a.navigation_state == b.navigation_state);
    require(close(a.longitude, b.longitude, double_digits) && close(a.latitude, b.latitude, double_digits));
    require(close(a.fix_jd, b.fix_jd, double_digits) && close(a.course, b.course, double_digits));
    require(close(a.timer_accumulated_seconds, b.timer_accumulated_seconds, double_digits));
    require(close(a.zone_correction, b.zone_correction, single_digits) &&
            close(a.elevation_m, b.elevation_m, single_digits) && close(a.speed, b.speed, single_digits));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = korvalis::parse_settings(text, StoredSettings{});
    if (parsed.outcome != korvalis::SettingsOutcome::complete) return 0;
    require_in_range(parsed.values);
    // The version tag and stamp are texts of line 3, written unquoted: only
    // values without commas or line ends are the program's own.
    StoredSettings values = parsed.values;
    values.version_tag = "9117";
    values.saved_utc = "21-12-2026 09:00:00";
    const auto again = korvalis::parse_settings(korvalis::format_settings(values), StoredSettings{});
    require(again.outcome == korvalis::SettingsOutcome::complete);
    require_same(values, again.values);
    return 0;
}
