/*
 * Converts between metric and other units, and turns typed lines into elevation, temperature and
 * pressure. The entry functions share one pattern: an empty line returns the current value,
 * otherwise the leading number is taken and a unit letter anywhere in the line, in either case,
 * decides the conversion.
 */
#include "location/local_conditions.h"

#include <cmath>
#include <limits>
#include <string>

#include "location/text_rules.h"

namespace korvalis {

namespace {

// The number at the start of the line as a single; 0 beyond its range.
float single_leading_number(std::string_view line) {
    const double value = leading_number(line);
    return std::fabs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : 0.0f;
}

bool holds(std::string_view line, char letter) { return ascii_upper(line).find(letter) != std::string::npos; }

}  // namespace

float feet_of_metres(float metres) { return metres * metres_to_feet; }
float fahrenheit_of_celsius(float celsius) { return celsius * 9 / 5 + 32; }
// Multiplies before dividing: 212 gives (1060 - 160) / 9 = 100.
float celsius_of_fahrenheit(float fahrenheit) { return (fahrenheit * 5 - 160) / 9; }
float inches_of_millibars(float millibars) { return millibars / millibars_per_inch_of_mercury; }

float elevation_from_entry(std::string_view line, float current_m, float feet_to_metres) {
    if (line.empty()) return current_m;
    const float value = single_leading_number(line);
    return holds(line, 'F') ? value * feet_to_metres : value;
}

float conditions_elevation_from_entry(std::string_view line, float current_m) {
    return elevation_from_entry(line, current_m, conditions_feet_to_metres);
}

float temperature_from_entry(std::string_view line, float current_c) {
    if (line.empty()) return current_c;
    const float value = single_leading_number(line);
    return holds(line, 'F') ? celsius_of_fahrenheit(value) : value;
}

std::int16_t pressure_from_entry(std::string_view line, std::int16_t current_mb) {
    if (line.empty()) return current_mb;
    float value = single_leading_number(line);
    // "29.92" is below 32 and becomes about 1013.2, stored as 1013; "40 in" needs its letter to be
    // converted, to 1355.
    if (holds(line, 'I') || value < least_pressure_in_millibars) value *= millibars_per_inch_of_mercury;
    const double rounded = std::floor(static_cast<double>(value) + 0.5);
    constexpr double lowest = std::numeric_limits<std::int16_t>::min();
    constexpr double highest = std::numeric_limits<std::int16_t>::max();
    // Held within range before the cast, because converting a floating value that does not fit the
    // integer type is undefined.
    return static_cast<std::int16_t>(rounded < lowest ? lowest : rounded > highest ? highest : rounded);
}

}  // namespace korvalis
