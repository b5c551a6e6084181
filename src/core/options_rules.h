#pragma once
// The rules of the program-options screen, apart from its drawing: the texts
// of the settings and what an entry does to them.
#include <optional>
#include <string>
#include <string_view>

namespace korvalis {

// A UT time-zone offset counts as set below 86400 seconds (100000: not set).
bool clock_ut_offset_is_set(long clock_ut_offset_seconds);

// "[" / "[AUTO " / "[UTC " before "ON]" / "OFF]".
std::string daylight_setting_text(int daylight_mode, int daylight_flag);
// "[" then "-" when negative, then "#.##]" of the magnitude; "[disabled]"
// while a UT time-zone offset is set.
std::string zone_correction_text(double zone_correction, long clock_ut_offset_seconds);
// After "[": "ON] ", "RED]", "GREEN]", "OFF]".
std::string colour_setting_text(int colour_option);
std::string ice_fa_setting_text(int ice_fa_flag);
std::string calendar_setting_text(int calendar_flag);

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
// F1: by hand OFF -> by hand ON -> automatic (flag by the rule) -> by hand
// OFF. `flag_by_rule` is the rule's answer for today.
DaylightSetting next_daylight_setting(DaylightSetting current, int flag_by_rule);

// A typed file name or path: empty keeps the current value, a leading blank
// clears it, anything else replaces it as typed (case kept).
std::string file_entry_value(const std::string& current, const std::string& typed);
// A path worth caution 22: not empty and without a "/".
bool path_lacks_slash(const std::string& path);
// A star catalog name is accepted when its last three characters begin with
// "CC" (any case): KORVALIS.CC1, stars.cc2.
bool catalog_type_accepted(const std::string& name);

}  // namespace korvalis
