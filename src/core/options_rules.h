#pragma once
// The rules of the program-options screen, apart from its drawing: the texts
// of the settings and what an entry does to them.
#include <optional>
#include <string>
#include <string_view>

#include "precise/theory_choice.h"

namespace korvalis {

// A UT time-zone offset counts as set below 86400 seconds (100000: not set).
bool clock_ut_offset_is_set(long clock_ut_offset_seconds);

// The daylight modes: set by hand, the United States rule moving the
// computer's clock, the same rule moving only the local time, and the rules
// of the site's tz database zone.
inline constexpr int daylight_by_hand = 0;
inline constexpr int daylight_by_us_rule = 1;
inline constexpr int daylight_by_us_rule_on_utc = 2;
inline constexpr int daylight_by_zone = 3;

// "[" / "[AUTO " / "[UTC " / "[TZ " before "ON]" / "OFF]".
std::string daylight_setting_text(int daylight_mode, int daylight_flag);
// "[" then "-" when negative, then "#.##]" of the magnitude; "[disabled]"
// while a UT time-zone offset is set or the zone's own rules are in force.
std::string zone_correction_text(double zone_correction, long clock_ut_offset_seconds, bool zone_rules = false);
// After "[": "ON] ", "RED]", "GREEN]", "OFF]".
std::string colour_setting_text(int colour_option);
std::string ice_fa_setting_text(int ice_fa_flag);
std::string calendar_setting_text(int calendar_flag);
// "[PRECISE]" or "[CLASSIC]".
std::string theory_setting_text(Theory theory);
// F7: PRECISE -> CLASSIC -> PRECISE.
Theory next_theory(Theory theory);

// COLOR -> RED -> GREEN -> MONO -> COLOR.
int next_colour_option(int colour_option);
// 0 -> 1 -> 2 -> 0, for the ICE/FA and the calendar flags.
int next_of_three(int flag);

// The zone correction a typed line gives: nothing for an empty line (the value
// stays); else the number it begins with to the nearest quarter hour, and 0
// when that lies beyond two hours either way.
std::optional<double> zone_correction_from_entry(std::string_view line);

struct DaylightSetting {
    int mode = 0;
    int flag = 0;
};
// F1: by hand OFF -> by hand ON -> automatic (flag by the rule) -> the
// site's zone (when it has one) -> by hand OFF. `flag_by_rule` is the rule's
// answer for today; the zone's flag is set by its rules afterwards.
DaylightSetting next_daylight_setting(DaylightSetting current, int flag_by_rule, bool site_has_zone = false);

// A typed file name or path: empty keeps the current value, a leading blank
// clears it, anything else replaces it as typed (case kept).
std::string file_entry_value(const std::string& current, const std::string& typed);
// A path worth caution 22: not empty and without a "/".
bool path_lacks_slash(const std::string& path);
// A star catalog name is accepted when its last three characters begin with
// "CC" (any case): KORVALIS.CC1, stars.cc2.
bool catalog_type_accepted(const std::string& name);

}  // namespace korvalis
