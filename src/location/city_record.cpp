#include "location/city_record.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "location/text_rules.h"

namespace korvalis {

namespace {

// Drops trailing zeros (and a bare point) and the zero before a point.
std::string tidy_number(std::string text) {
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    if (text == "-0" || text.empty()) return "0";
    if (text.starts_with("0.")) text.erase(0, 1);
    if (text.starts_with("-0.")) text.erase(1, 1);
    return text;
}

// A control character in a name would go with the site into the settings
// file, which refuses it, and the site would come back under another name.
std::string without_control_characters(std::string_view name) {
    std::string kept;
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= ' ' && byte != 0x7f) kept += c;
    }
    return kept;
}

}  // namespace

namespace {

// The name field and what follows its comma, as the line spells them.
struct CityLineParts {
    std::string_view name;
    std::string_view numbers;
};

std::optional<CityLineParts> split_city_line(std::string_view line) {
    line = trim_blanks(line);
    if (line.empty() || line.size() > city_line_limit) return std::nullopt;
    if (line.front() == '"') {
        const std::size_t close = line.find('"', 1);
        if (close == std::string_view::npos) return std::nullopt;
        const std::string_view rest = trim_blanks(line.substr(close + 1));
        if (rest.empty() || rest.front() != ',') return std::nullopt;
        return CityLineParts{line.substr(1, close - 1), rest.substr(1)};
    }
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    return CityLineParts{trim_blanks(line.substr(0, comma)), line.substr(comma + 1)};
}

}  // namespace

std::optional<std::string> city_name_of_line(std::string_view line) {
    const std::optional<CityLineParts> parts = split_city_line(line);
    if (!parts) return std::nullopt;
    return without_control_characters(parts->name);
}

std::optional<CityRecord> parse_city_line(std::string_view line) {
    const std::optional<CityLineParts> parts = split_city_line(line);
    if (!parts) return std::nullopt;
    CityRecord record;
    record.name = without_control_characters(parts->name);
    const std::string_view numbers = parts->numbers;

    const std::vector<std::string_view> fields = split_fields(numbers, ',');
    if (fields.size() < 2 || fields.size() > 3) return std::nullopt;
    if (!parse_decimal_field(fields[0], record.longitude) || !parse_decimal_field(fields[1], record.latitude)) {
        return std::nullopt;
    }
    if (std::fabs(record.longitude) > 180 || std::fabs(record.latitude) > 90) return std::nullopt;
    if (fields.size() == 3) {
        double elevation = 0;
        // The location entry takes any elevation a single can hold, and so
        // may have appended it; such a record must still be found.
        if (!parse_decimal_field(fields[2], elevation) ||
            !(std::fabs(elevation) <= std::numeric_limits<float>::max())) {
            return std::nullopt;
        }
        record.elevation_m = static_cast<float>(elevation);
    }
    return record;
}

std::string city_coordinate_text(double degrees) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", degrees);
    return tidy_number(text);
}

std::string city_elevation_text(float metres) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, metres, std::chars_format::fixed);
    return tidy_number(std::string(text, result.ptr));
}

std::string city_line_of(const CityRecord& record) {
    // A line end would split the record, a quote would end the name early.
    std::string name = without_control_characters(record.name);
    for (char& c : name)
        if (c == '"') c = '\'';
    const std::string numbers = "\"," + city_coordinate_text(record.longitude) + ',' +
                                city_coordinate_text(record.latitude) + ',' + city_elevation_text(record.elevation_m);
    // The reader refuses a line over the limit, so the name gives way.
    const std::size_t room = city_line_limit - 1 - numbers.size();
    if (name.size() > room) name.resize(room);
    return '"' + name + numbers + "\r\n";
}

}  // namespace korvalis
