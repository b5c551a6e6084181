#pragma once
// The rules of the typed location entry (the second stage of F6 / SHIFT-F6),
// kept apart from the screen that asks for each value.
#include <string>
#include <string_view>

#include "location/city_record.h"
#include "location/site.h"

namespace korvalis {

// Caution numbers of an angle outside its range.
inline constexpr int caution_illegal_longitude = 2;
inline constexpr int caution_illegal_latitude = 3;

// 0 when the value may be stored, else the caution to show before asking
// again. The limits themselves are legal; anything not finite is not.
int longitude_caution(double degrees);
int latitude_caution(double degrees);

// Feet to metres on this screen: a single-precision factor, exactly as held.
inline constexpr float location_feet_to_metres = 0.3048006f;

// The elevation line, already upper-cased or not: empty keeps `current_m`,
// otherwise the number at its start, in feet when the line holds an F.
float location_elevation_from_entry(std::string_view line, float current_m);

// The name line as typed (UTF-8): upper-cased, letters beyond ASCII too, and
// cut to 22 letters. Empty gives
// "Local Coordinates" when a longitude or latitude was entered (a value or
// "*"), else the current name (unpadded).
std::string location_name_from_entry(std::string_view line, bool coordinates_entered, std::string_view current_name);

// What the stage ends with: the site as it is stored, the name in its
// stored form. A destination keeps no elevation.
Site completed_site(std::string_view name, double longitude, double latitude, float elevation_m);

// The record the entry offers to append: the name without its padding
// blanks. A destination has no elevation: its caller passes 0.
CityRecord city_record_to_append(std::string_view name, double longitude, double latitude, float elevation_m);

}  // namespace korvalis
