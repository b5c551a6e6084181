#pragma once
// One line of the city file: "Name, with commas",longitude,latitude,elevation
// ended by CR LF. Names are kept as the file spells them.
#include <optional>
#include <string>
#include <string_view>

namespace korvalis {

struct CityRecord {
    std::string name;        // without padding blanks
    double longitude = 0;    // degrees, east positive
    double latitude = 0;     // degrees, north positive
    float elevation_m = 0;   // metres
    bool operator==(const CityRecord&) const = default;
};

// Lines longer than this are not city records; they are read past whole.
inline constexpr std::size_t city_line_limit = 255;

// One line without its line end. Gives nothing for a line that is not a
// record (blank, unbalanced quote, a field that is not a number, too many or
// too few fields, coordinates out of range, an elevation beyond a thousand
// kilometres), so a damaged line can never put
// the observer somewhere it does not say. An unquoted name is taken up to the
// first comma; a missing elevation is 0.
std::optional<CityRecord> parse_city_line(std::string_view line);

// The name parse_city_line would give the line, without reading its numbers
// (a search compares the name first); nothing where the line has no name
// field. The line may still not be a record.
std::optional<std::string> city_name_of_line(std::string_view line);

// The record as it is appended, CR LF included. A double quote in the name
// would end the field early, so it is written as an apostrophe; a name too
// long for the line limit is cut, so the line can always be read back.
std::string city_line_of(const CityRecord& record);

// A number as the file writes it: no blanks, no zero before the point below
// 1 in magnitude (.5, -.5), no trailing zeros. Coordinates keep six places
// (a tenth of a metre); elevations keep what a single-precision value holds.
std::string city_coordinate_text(double degrees);
std::string city_elevation_text(float metres);

}  // namespace korvalis
