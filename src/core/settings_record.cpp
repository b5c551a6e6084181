#include "core/settings_record.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "console/unicode_text.h"
#include "core/settings_fields.h"

namespace korvalis {

namespace {

bool has_control_byte(std::string_view text) {
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) return true;
    }
    return false;
}

bool is_storable_text(const std::string& text) {
    return text.size() <= settings_text_limit && !has_control_byte(text);
}

// Reads fields in order until the first one that is missing or unreadable;
// after that every call leaves its field alone.
class FieldSequence {
public:
    explicit FieldSequence(std::string_view text) : reader_(text) {}

    bool ok() const { return ok_; }

    void text(std::string& field) {
        if (!ok_) return;
        const auto value = reader_.next_text();
        // A missing text ends the sequence. One that is merely not storable has already been
        // consumed, so the field keeps its value and the next call still lines up.
        if (!value) ok_ = false;
        else if (is_storable_text(*value)) field = *value;
    }
    void real(double& field, double lowest, double highest) {
        if (const auto value = number(); value && in_range(*value, lowest, highest)) field = *value;
    }
    void single(float& field, double lowest, double highest) {
        // The range is checked on the double before the cast, because converting a value beyond
        // the float range is undefined.
        if (const auto value = number(); value && in_range(*value, lowest, highest)) field = static_cast<float>(*value);
    }
    void integer(int& field, int lowest, int highest) {
        if (const auto value = whole_number(); value && *value >= lowest && *value <= highest)
            field = static_cast<int>(*value);
    }
    // `also_allowed` admits one marker value outside the range, such as 100000 beside -86399 to
    // 86399.
    void long_integer(long& field, long lowest, long highest, long also_allowed) {
        if (const auto value = whole_number();
            value && ((*value >= lowest && *value <= highest) || *value == also_allowed))
            field = *value;
    }

private:
    static bool in_range(double value, double lowest, double highest) {
        return std::isfinite(value) && value >= lowest && value <= highest;
    }
    std::optional<double> number() {
        if (!ok_) return std::nullopt;
        const auto value = reader_.next_number();
        if (!value) ok_ = false;
        return value;
    }
    // Integers are read as the nearest whole number; anything beyond 32 bits
    // is out of every integer field's range.
    std::optional<long> whole_number() {
        const auto value = number();
        // An out-of-range number gives nothing but leaves ok_ set, so 99999999999 keeps the
        // default and reading goes on. Checking before lround also makes the result fit a 32-bit
        // long.
        if (!value || !in_range(*value, -2147483648.0, 2147483647.0)) return std::nullopt;
        // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
        return std::lround(*value);
    }

    SettingsFieldReader reader_;
    bool ok_ = true;
};

// Used as plus and minus limits, this accepts every finite value; in_range still refuses NaN and
// infinity.
constexpr double no_bound = std::numeric_limits<double>::max();
constexpr double single_bound = std::numeric_limits<float>::max();
constexpr double seconds_per_day = 86400.0;
// A fix is typed as a date the program can show: from JD 0 to the end of the
// last shown year (0h of 10000 January 1, Gregorian).
constexpr double latest_fix_jd = 5373484.5;

// The text of line `index` (from 0) without its line end; empty when the
// file has fewer lines.
std::string_view line_of(std::string_view text, int index) {
    // Each pass drops one line with its line feed. In "a\r\nb", index 1 leaves "b" and index 2
    // finds no second line feed and returns empty.
    for (int i = 0; i < index; ++i) {
        const auto end = text.find('\n');
        if (end == std::string_view::npos) return {};
        text.remove_prefix(end + 1);
    }
    text = text.substr(0, text.find('\n'));
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    return text;
}

constexpr std::string_view theory_key_word = "THEORY,";

// A zone name is the tz database's: letters, digits and "/_-+", no "..".
bool is_zone_name(const std::string& name) {
    // The first test also refuses the empty name, which format_settings writes for a site without
    // a zone.
    if (name.empty() || name.size() > 64 || name.front() == '/' || name.find("..") != std::string::npos) return false;
    for (char c : name) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
                             c == '_' || c == '-' || c == '+';
        if (!allowed) return false;
    }
    return true;
}

void read_site_zone_line(std::string_view line, StoredSettings& s) {
    if (line.empty()) return;
    SettingsFieldReader reader(line);
    const auto zone = reader.next_text();
    if (!zone || !is_zone_name(*zone)) return;
    s.site_zone = *zone;
    const auto rules = reader.next_number();
    // A missing or unreadable number, or one other than exactly 1, counts as 0, while the zone
    // already stored stays.
    s.zone_rules = rules && *rules == 1.0 ? 1 : 0;
}

constexpr std::string_view air_tag = "AIR";
constexpr int most_settings_lines = 64;

// The fields after the tag of the first line after line 11 tagged so; the
// tag is quoted, as a text: a bare AIR is no tag.
std::optional<SettingsFieldReader> tagged_line(std::string_view text, std::string_view tag) {
    const std::string quoted_tag = "\"" + std::string(tag) + "\"";
    for (int index = 11; index < most_settings_lines; ++index) {
        const std::string_view line = line_of(text, index);
        if (!line.starts_with(quoted_tag)) continue;
        SettingsFieldReader reader(line);
        const auto found = reader.next_text();
        if (found && *found == tag) return reader;
    }
    return std::nullopt;
}

// The first line after line 11 tagged AIR, when its temperature and pressure
// are ones the air can have; nothing without one.
std::optional<StoredSettings::Air> air_of_settings(std::string_view text) {
    std::optional<SettingsFieldReader> reader = tagged_line(text, air_tag);
    if (!reader) return std::nullopt;
    const auto celsius = reader->next_number();
    const auto millibars = reader->next_number();
    if (!celsius || !millibars || !(*celsius >= -100.0 && *celsius <= 100.0) ||
        !(*millibars >= 0.0 && *millibars <= 2000.0))
        return std::nullopt;
    return StoredSettings::Air{static_cast<float>(*celsius), static_cast<int>(std::lround(*millibars))};
}

constexpr std::string_view site_tag = "SITE";

std::string_view without_blanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

bool is_valid_utf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Character character = utf8_character_at(text, at);
        if (!character.valid) return false;
        at += character.length;
    }
    return true;
}

bool is_storable_full_name(const std::string& name) {
    return !name.empty() && is_storable_text(name) && is_valid_utf8(name);
}

// The whole name of the first line after line 11 tagged SITE, when the
// name it stands beside is line 1's; nothing otherwise.
std::string full_site_name_of_settings(std::string_view text, std::string_view site_name) {
    std::optional<SettingsFieldReader> reader = tagged_line(text, site_tag);
    if (!reader) return {};
    const auto beside = reader->next_text();
    const auto whole = reader->next_text();
    if (!beside || !whole || without_blanks(*beside) != without_blanks(site_name) || !is_storable_full_name(*whole))
        return {};
    return *whole;
}

// The theory line may follow any number of other lines; the last one counts.
Theory theory_of_settings(std::string_view text) {
    Theory theory = Theory::classic;
    for (int index = 11; index < most_settings_lines; ++index) {
        const std::string_view line = line_of(text, index);
        if (!line.starts_with(theory_key_word)) continue;
        if (const auto named = theory_of_name(line.substr(theory_key_word.size()))) theory = *named;
    }
    return theory;
}

}  // namespace

ParsedSettings parse_settings(std::string_view text, const StoredSettings& defaults, std::size_t read_limit) {
    ParsedSettings parsed{defaults, SettingsOutcome::unreadable};
    StoredSettings& s = parsed.values;
    if (text.size() >= read_limit && text.find('\n') == std::string_view::npos) {
        parsed.outcome = SettingsOutcome::damaged;
        return parsed;
    }
    // The name and the coordinates after it are one place: a damaged name
    // leaves the whole line out.
    if (const std::optional<std::string> name = SettingsFieldReader(text).next_text();
        name && has_control_byte(*name)) {
        parsed.outcome = SettingsOutcome::damaged;
        return parsed;
    }
    FieldSequence f(text);

    f.text(s.site_name);
    // A name from the file has no whole name until the site line gives one.
    if (f.ok()) s.site_full_name.clear();
    f.real(s.longitude, -180.0, 180.0);
    f.real(s.latitude, -90.0, 90.0);
    f.single(s.zone_correction, -2.0, 2.0);
    f.integer(s.daylight_flag, 0, 1);
    if (!f.ok()) return parsed;

    for (int& selector : s.second_clock_selector) f.integer(selector, 1, 10);
    f.integer(s.solar_page, 0, 5);
    f.integer(s.format_option, -1, 1);
    f.integer(s.target_view, -1, 1);
    f.integer(s.colour_option, 0, 3);

    f.text(s.version_tag);
    f.text(s.saved_utc);

    f.text(s.program_path);
    f.text(s.ice_fa_path);
    f.text(s.star_catalog_file);
    f.text(s.city_file);
    f.text(s.minor_planet_file);
    f.integer(s.ice_fa_flag, 0, 2);

    f.real(s.timer_start_seconds, 0.0, seconds_per_day);
    f.real(s.timer_start_day, -no_bound, no_bound);
    f.real(s.timer_accumulated_seconds, 0.0, no_bound);
    int timer_state = 0;
    f.integer(timer_state, -1, 1);
    if (timer_state != 0) s.timer_state = timer_state;

    f.text(s.preset_command);
    // The location screens and ALT-F6 take any elevation; the navigation
    // screens test neither the fix, the course, the drift nor the destination.
    f.single(s.elevation_m, -single_bound, single_bound);

    f.integer(s.navigation_state, 0, 3);
    f.real(s.fix_jd, 0.0, latest_fix_jd);
    f.real(s.fix_longitude, -no_bound, no_bound);
    f.real(s.fix_latitude, -no_bound, no_bound);
    f.real(s.course, -no_bound, no_bound);
    f.single(s.speed, 0.0, single_bound);

    f.text(s.destination_name);
    f.real(s.destination_longitude, -no_bound, no_bound);
    f.real(s.destination_latitude, -no_bound, no_bound);
    // A set offset lies within a day either way; 100000 means not set.
    f.long_integer(s.clock_ut_offset_seconds, -86399, 86399, 100000);

    f.real(s.drift_direction, -no_bound, no_bound);
    f.single(s.drift_speed, -single_bound, single_bound);

    f.integer(s.daylight_mode, 0, 2);

    parsed.outcome = f.ok() ? SettingsOutcome::complete : SettingsOutcome::old_version;
    // A file without line 11 knows no zone for its site.
    s.site_zone.clear();
    s.zone_rules = 0;
    if (parsed.outcome == SettingsOutcome::complete) read_site_zone_line(line_of(text, 10), s);
    if (parsed.outcome == SettingsOutcome::complete) s.sky_alarm = sky_alarm_of_settings_line(line_of(text, 11));
    if (parsed.outcome == SettingsOutcome::complete) s.theory = theory_of_settings(text);
    s.air = parsed.outcome == SettingsOutcome::complete ? air_of_settings(text) : std::nullopt;
    if (parsed.outcome == SettingsOutcome::complete) s.site_full_name = full_site_name_of_settings(text, s.site_name);
    return parsed;
}

namespace {

// %G drops trailing zeros and turns to an exponent for large or very small values: 12345678 with 7
// digits gives 1.234568E+07, and 1e20 with 16 digits and "D" gives 1D+20. The reader accepts both
// letters.
std::string significant_digits_text(double value, int digits, char exponent_letter) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*G", digits, value);
    std::string text = buffer;
    for (char& c : text)
        if (c == 'E') c = exponent_letter;
    return text;
}

// next_field undoes the doubling: a"b is written as "a""b" and read back as a"b.
std::string quoted(const std::string& text) {
    std::string result = "\"";
    for (char c : text) {
        if (c == '"') result += '"';
        result += c;
    }
    return result + '"';
}

// Joins the fields of one line with commas. The methods return the builder itself, so calls can be
// chained on a temporary; line() returns a copy that outlives it.
class LineBuilder {
public:
    LineBuilder& text(const std::string& value) { return field(quoted(value)); }
    LineBuilder& real(double value) { return field(double_precision_text(value)); }
    LineBuilder& single(float value) { return field(single_precision_text(value)); }
    LineBuilder& integer(long value) { return field(std::to_string(value)); }
    std::string line() const { return line_ + "\n"; }

private:
    LineBuilder& field(const std::string& value) {
        // An empty line_ means that no field has been added yet. This holds because even an empty
        // text adds its two quotes.
        if (!line_.empty()) line_ += ',';
        line_ += value;
        return *this;
    }
    std::string line_;
};

}  // namespace

std::string single_precision_text(float value) { return significant_digits_text(value, 7, 'E'); }
std::string double_precision_text(double value) { return significant_digits_text(value, 16, 'D'); }

std::string format_settings(const StoredSettings& s) {
    std::string file;
    file += LineBuilder().text(s.site_name).real(s.longitude).real(s.latitude).single(s.zone_correction)
                .integer(s.daylight_flag).line();
    LineBuilder line2;
    for (int selector : s.second_clock_selector) line2.integer(selector);
    file += line2.integer(s.solar_page).integer(s.format_option).integer(s.target_view).integer(s.colour_option).line();
    file += s.version_tag + "," + s.saved_utc + "\n";
    file += LineBuilder().text(s.program_path).text(s.ice_fa_path).text(s.star_catalog_file).text(s.city_file)
                .text(s.minor_planet_file).integer(s.ice_fa_flag).line();
    file += LineBuilder().real(s.timer_start_seconds).real(s.timer_start_day).real(s.timer_accumulated_seconds)
                .integer(s.timer_state).line();
    file += LineBuilder().text(s.preset_command).single(s.elevation_m).line();
    file += LineBuilder().integer(s.navigation_state).real(s.fix_jd).real(s.fix_longitude).real(s.fix_latitude)
                .real(s.course).single(s.speed).line();
    file += LineBuilder().text(s.destination_name).real(s.destination_longitude).real(s.destination_latitude)
                .integer(s.clock_ut_offset_seconds).line();
    file += LineBuilder().real(s.drift_direction).single(s.drift_speed).line();
    file += LineBuilder().integer(s.daylight_mode).line();
    file += LineBuilder().text(s.site_zone).integer(s.zone_rules).line();
    if (s.sky_alarm) {
        file += sky_alarm_settings_line(*s.sky_alarm) + "\n";
    }
    if (s.air) file += LineBuilder().text(std::string(air_tag)).single(s.air->temperature_c).integer(s.air->pressure_mb).line();
    file += std::string(theory_key_word) + std::string(theory_name(s.theory)) + "\n";
    if (is_storable_full_name(s.site_full_name))
        file += LineBuilder().text(std::string(site_tag)).text(s.site_name).text(s.site_full_name).line();
    return file;
}

}  // namespace korvalis
