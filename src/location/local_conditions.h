#pragma once
// The air the observer looks through, for refraction and dip, and the unit
// rules of the ALT-F6 screen that sets it.
#include <cstdint>
#include <string_view>

namespace korvalis {

// The elevation belongs to the observer's Site (`elevation_m`): ALT-F6 and
// F6 set the one value, so refraction, dip and the local-coordinates window
// can never disagree about it.
struct LocalConditions {
    float temperature_c = 20;
    std::int16_t pressure_mb = 1010;
    bool operator==(const LocalConditions&) const = default;
};

// Single-precision factors, exactly as held.
inline constexpr float metres_to_feet = 3.280833f;
inline constexpr float conditions_feet_to_metres = 0.3048f;
inline constexpr float millibars_per_inch_of_mercury = 33.8639f;
// Pressures typed below this many are taken as inches of mercury.
inline constexpr float least_pressure_in_millibars = 32.0f;

float feet_of_metres(float metres);
float fahrenheit_of_celsius(float celsius);
float celsius_of_fahrenheit(float fahrenheit);
float inches_of_millibars(float millibars);

// The entry rules. Each line is upper-cased here; an empty line keeps the
// current value; a line that is not a number gives 0, and so does a number
// beyond single precision.
// Elevation in metres, or feet when the line holds an F (the factor differs
// between the location screen and this one).
float elevation_from_entry(std::string_view line, float current_m, float feet_to_metres);
float conditions_elevation_from_entry(std::string_view line, float current_m);
// Celsius, or Fahrenheit when the line holds an F.
float temperature_from_entry(std::string_view line, float current_c);
// Millibars, or inches when the line holds an I or the number is below 32;
// rounded to whole millibars and held within a 16-bit integer.
std::int16_t pressure_from_entry(std::string_view line, std::int16_t current_mb);

}  // namespace korvalis
