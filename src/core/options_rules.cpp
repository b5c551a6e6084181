/*
 * Turns option values into the bracketed texts shown on the options screen and works out what a
 * key press or a typed line makes of them. The functions keep no state and draw nothing: the
 * caller passes in the current value, gets the new one back and stores it itself. Flag values
 * outside the expected range still give a text and a next value, because the lookups end in a
 * default case.
 */
#include "core/options_rules.h"

#include <cctype>
#include <cmath>

#include "console/text_forms.h"
#include "console/typed_number.h"

namespace korvalis {

// There is no lower bound, so zero and negative offsets count as set too.
bool clock_ut_offset_is_set(long clock_ut_offset_seconds) { return clock_ut_offset_seconds < 86400; }

std::string daylight_setting_text(int daylight_mode, int daylight_flag) {
    const char* prefix = daylight_mode == daylight_by_us_rule          ? "[AUTO "
                         : daylight_mode == daylight_by_us_rule_on_utc ? "[UTC "
                         : daylight_mode == daylight_by_zone           ? "[TZ "
                                                                       : "[";
    // Only a flag of exactly 1 reads as ON; any other value reads as OFF.
    return std::string(prefix) + (daylight_flag == 1 ? "ON]" : "OFF]");
}

std::string zone_correction_text(double zone_correction, long clock_ut_offset_seconds, bool zone_rules) {
    if (clock_ut_offset_is_set(clock_ut_offset_seconds) || zone_rules) return "[disabled]";
    // The sign is written here and the picture gets the magnitude alone, so the minus always
    // stands directly after the bracket.
    return std::string("[") + (zone_correction < 0 ? "-" : "") + format_picture("#.##", std::fabs(zone_correction)) +
           "]";
}

std::string colour_setting_text(int colour_option) {
    switch (colour_option) {
        case 1: return "ON] ";
        case 2: return "RED]";
        case 3: return "GREEN]";
        default: return "OFF]";
    }
}

std::string ice_fa_setting_text(int ice_fa_flag) {
    switch (ice_fa_flag) {
        case 1: return "[1=ICE Enabled]";
        case 2: return "[2=FA Enabled]";
        default: return "[0=ICE/FA Disabled]";
    }
}

std::string calendar_setting_text(int calendar_flag) {
    switch (calendar_flag) {
        case 0: return "[0=Julian ONLY]";
        case 2: return "[2=Gregorian @ 1752]";
        default: return "[1=Gregorian @ 1582]";
    }
}

int next_colour_option(int colour_option) {
    switch (colour_option) {
        case 1: return 2;
        case 2: return 3;
        case 3: return 0;
        default: return 1;
    }
}

// Values outside 0 to 2 also go to 0, so a stray flag such as 7 or -1 is back in the cycle after
// one step.
int next_of_three(int flag) { return flag >= 0 && flag < 2 ? flag + 1 : 0; }

std::optional<double> zone_correction_from_entry(std::string_view line) {
    if (line.empty()) return std::nullopt;
    const double value = leading_number(line);
    // The nearest quarter hour; a value a few thousandths of a second short
    // of a half-way mark still rounds up.
    const double correction = std::floor(4.0 * value + 0.500005787) / 4.0;
    // The range is tested after rounding: 2.1 becomes 2.0 and is kept, while 2.2 becomes 2.25 and
    // gives 0. The isfinite test is needed because a NaN would pass both comparisons.
    if (!std::isfinite(correction) || correction > 2.0 || correction < -2.0) return 0.0;
    return correction;
}

DaylightSetting next_daylight_setting(DaylightSetting current, int flag_by_rule, bool site_has_zone) {
    if (current.mode == daylight_by_us_rule) return site_has_zone ? DaylightSetting{daylight_by_zone, current.flag} : DaylightSetting{0, 0};
    if (current.mode == daylight_by_zone) return {0, 0};
    // Modes 1 and 3 have returned by now, so a nonzero mode here is the UTC variant or an unknown
    // one; like by hand ON, it moves to mode 1 with the rule's flag.
    if (current.mode != 0 || current.flag == 1) return {1, flag_by_rule};
    return {0, 1};
}

std::string file_entry_value(const std::string& current, const std::string& typed) {
    if (typed.empty()) return current;
    // The empty test has to come first, since front() of an empty string is undefined.
    if (typed.front() == ' ') return {};
    return typed;
}

bool path_lacks_slash(const std::string& path) { return !path.empty() && path.find('/') == std::string::npos; }

bool catalog_type_accepted(const std::string& name) {
    // A shorter name is tested whole, so "cc" passes. "stars.cc" does not, because its last three
    // characters are ".cc" and begin with the dot.
    const std::string last = name.size() >= 3 ? name.substr(name.size() - 3) : name;
    return last.size() >= 2 && std::toupper(static_cast<unsigned char>(last[0])) == 'C' &&
           std::toupper(static_cast<unsigned char>(last[1])) == 'C';
}

std::string theory_setting_text(Theory theory) { return "[" + std::string(theory_name(theory)) + "]"; }

Theory next_theory(Theory theory) { return theory == Theory::precise ? Theory::classic : Theory::precise; }

}  // namespace korvalis
