#pragma once
// The lines of KORVALIS.INI as plain values, and their text: parsing and
// formatting are pure so that every edge of the format is testable without a
// file or a screen.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "precise/theory_choice.h"
#include "timekeeping/sky_alarm.h"

namespace korvalis {

struct StoredSettings {
    // Line 1
    std::string site_name;
    double longitude = 0.0;  // degrees, west negative
    double latitude = 0.0;   // degrees, south negative
    float zone_correction = 0.0f;
    int daylight_flag = 0;
    // Line 2
    std::array<int, 5> second_clock_selector = {1, 2, 3, 4, 5};  // displays 1-5
    int solar_page = 0;
    int format_option = 1;
    int target_view = 1;
    int colour_option = 1;
    // Line 3
    std::string version_tag = "9117";
    std::string saved_utc;  // DD-MM-YYYY HH:MM:SS
    // Line 4
    std::string program_path, ice_fa_path, star_catalog_file, city_file, minor_planet_file;
    int ice_fa_flag = 0;
    // Line 5
    double timer_start_seconds = 0.0;
    double timer_start_day = 0.0;
    double timer_accumulated_seconds = 0.0;
    int timer_state = -1;
    // Line 6
    std::string preset_command;
    float elevation_m = 0.0f;
    // Line 7
    int navigation_state = 0;
    double fix_jd = 0.0, fix_longitude = 0.0, fix_latitude = 0.0, course = 0.0;
    float speed = 0.0f;
    // Line 8
    std::string destination_name;
    double destination_longitude = 0.0, destination_latitude = 0.0;
    long clock_ut_offset_seconds = 100000;
    // Line 9
    double drift_direction = 0.0;
    float drift_speed = 0.0f;
    // Line 10
    int daylight_mode = 0;
    // Line 11, optional: the site's tz database zone, and 1 when the daylight
    // state follows that zone's rules (line 10 then holds 2, which an older
    // reader takes as the automatic rule that moves only the local time).
    std::string site_zone;
    int zone_rules = 0;
    // Line 12, optional: an alarm tied to a sky event (a file without it
    // has none, and is complete).
    std::optional<SkyAlarmSpec> sky_alarm;
    // The line THEORY,PRECISE or THEORY,CLASSIC, after every other line. A
    // new file starts PRECISE; a file without the line keeps the classic
    // theory its numbers were made with. An older reader ignores the line
    // (it is not a quoted sky alarm, and lines after the twelfth are not read).
    Theory theory = Theory::precise;
    // A line tagged "AIR", optional, after the others: the air's temperature
    // and pressure for refraction. A reader that counts lines finds it where
    // it looks for nothing, or for a sky alarm it is not.
    struct Air {
        float temperature_c = 20;
        int pressure_mb = 1010;
        bool operator==(const Air&) const = default;
    };
    std::optional<Air> air;
    // A line tagged "SITE", optional, after the others: the site's whole
    // name in UTF-8 beside the line 1 name it belongs to. It is taken only
    // while line 1 still holds that name, so a file whose site was changed
    // by a reader that passes the line by never renames the new site.
    std::string site_full_name;

    bool operator==(const StoredSettings&) const = default;
};

enum class SettingsOutcome {
    unreadable,   // line 1 could not be read: nothing is reported
    // Line 1 is there but damaged: its name holds a control byte or a NUL
    // (its coordinates may be another place's), or it runs past the read
    // limit. Nothing is taken; the file is kept aside as an old one is.
    damaged,
    old_version,  // a field of lines 2-10 was missing or unreadable
    complete,
};

struct ParsedSettings {
    StoredSettings values;  // what was read; every other field as given
    SettingsOutcome outcome = SettingsOutcome::unreadable;
};

// Longest text field taken from the file; a longer one keeps its default.
inline constexpr std::size_t settings_text_limit = 1024;

// Reads the fields in their order over `defaults`. A first line that holds
// no line end, read to `read_limit` bytes, is damaged (it ran past what was
// read). Fields read before a
// failure keep their new values. A value outside its field's range (a clock
// selector of 99, a colour option of 7, a NaN longitude, a text with control
// characters) keeps the default, and reading goes on. Line 11 is read on its
// own when present; a file without it is still complete.
ParsedSettings parse_settings(std::string_view text, const StoredSettings& defaults,
                              std::size_t read_limit = std::string_view::npos);

// The eleven lines, each ended by a line feed, line 12 when a sky alarm is
// set, the air line when the air is known, and the site line when the site
// has a whole name. Texts are quoted (a quote inside
// one is doubled), single-precision values get at most 7 significant digits
// with an "E" exponent, double-precision ones at most 16 with "D". Line 3 is
// the version tag, a comma and `saved_utc`, unquoted.
std::string format_settings(const StoredSettings& settings);

// The number forms of the file.
std::string single_precision_text(float value);
std::string double_precision_text(double value);

}  // namespace korvalis
