/*
 * Reads minor planets from list text and carries their mean anomalies to another date. A CSV line
 * is split into fields that are trimmed and converted one by one, and the first fault ends the
 * line with a problem text and no minor planet. If a result has neither, the line was blank or a
 * comment. Only the form of the values is tested here; limits such as the 16-bit number or an
 * elliptical orbit are left to the catalog builder.
 */
#include "bodies/minor_planet_import.h"

#include <cmath>
#include <vector>

#include "astro/angles.h"
#include "bodies/orbital_elements.h"
#include "stars/catalog_import.h"

namespace korvalis {

namespace {

// The result is a view into the argument and lives no longer than its text. Stripping "\r" lets
// lines with CRLF endings through.
std::string_view trimmed(std::string_view text) {
    const auto begin = text.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos) return {};
    const auto end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

// A whole field as a number; nothing when anything but the number is there.
std::optional<double> number_field(std::string_view field) {
    const std::string text(trimmed(field));
    if (text.empty()) return std::nullopt;
    std::size_t used = 0;
    try {
        const double value = std::stod(text, &used);
        // stod stops at the first character it cannot use: "12abc" converts to 12 with 2 of 5
        // characters used, and is refused here.
        if (used != text.size()) return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

MinorPlanetLine minor_planet_from_csv_line(std::string_view line) {
    MinorPlanetLine result;
    const std::string_view content = trimmed(line);
    if (content.empty() || content.front() == '#') return result;
    const std::vector<std::string> fields = csv_fields(line);
    if (fields.size() != 9) {
        result.problem = "needs 9 fields (number, name, M0, w, node, i, e, a, magnitude), has " +
                         std::to_string(fields.size());
        return result;
    }
    static constexpr const char* names[] = {"number", "", "M0", "w", "node", "i", "e", "a", "magnitude"};
    double values[9] = {};
    for (std::size_t k = 0; k < 9; ++k) {
        if (k == 1) continue;
        const std::optional<double> v = number_field(fields[k]);
        // stod also accepts "nan" and "inf", hence the separate test for a finite value.
        if (!v || !std::isfinite(*v)) {
            result.problem = std::string(names[k]) + " is not a number: '" + fields[k] + "'";
            return result;
        }
        values[k] = *v;
    }
    if (values[0] != std::floor(values[0])) {
        result.problem = "number is not whole: '" + fields[0] + "'";
        return result;
    }
    MinorPlanetSource s;
    // The bound keeps the cast within a 32-bit long. Anything larger becomes 0, which the catalog
    // builder reports as having no number.
    s.number = std::fabs(values[0]) < 1e9 ? static_cast<long>(values[0]) : 0;
    s.name = std::string(trimmed(fields[1]));
    s.mean_anomaly = values[2];
    s.perihelion_argument = values[3];
    s.node_longitude = values[4];
    s.inclination = values[5];
    s.eccentricity = values[6];
    s.semi_major_axis = values[7];
    s.magnitude = values[8];
    result.minor_planet = s;
    return result;
}

std::optional<NumberedName> numbered_name_of(std::string_view full_name) {
    std::string_view text = trimmed(full_name);
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    // Nine digits at most, so that stol cannot overflow a 32-bit long.
    if (digits == 0 || digits > 9) return std::nullopt;
    NumberedName result;
    result.number = std::stol(std::string(text.substr(0, digits)));
    std::string_view rest = trimmed(text.substr(digits));
    // The provisional designation in brackets follows the name; a body with
    // no name keeps the designation as its name.
    const auto bracket = rest.find('(');
    std::string_view name = trimmed(rest.substr(0, bracket));
    if (name.empty() && bracket != std::string_view::npos) {
        const auto close = rest.find(')', bracket);
        // "12345 (2022 OH10)" yields "2022 OH10"; without a closing bracket the rest of the text
        // is taken.
        name = trimmed(rest.substr(bracket + 1, close == std::string_view::npos ? close : close - bracket - 1));
    }
    result.name = std::string(name);
    return result;
}

double mean_anomaly_at(double mean_anomaly, double semi_major_axis, double from_jd, double to_jd) {
    return normalize_degrees(mean_anomaly + daily_motion_of(semi_major_axis) * (to_jd - from_jd));
}

}  // namespace korvalis
