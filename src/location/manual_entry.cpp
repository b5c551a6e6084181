/*
 * Checks typed angles and turns typed lines into values for a Site or a city file record, without
 * drawing or keeping state, so showing a caution and asking again is left to the caller.
 */
#include "location/manual_entry.h"

#include <cmath>

#include "console/unicode_text.h"
#include "location/local_conditions.h"
#include "location/text_rules.h"

namespace korvalis {

int longitude_caution(double degrees) {
    // Both -180 and 180 give 0, while 180.5 gives caution 2.
    return std::isfinite(degrees) && std::fabs(degrees) <= 180 ? 0 : caution_illegal_longitude;
}

int latitude_caution(double degrees) {
    return std::isfinite(degrees) && std::fabs(degrees) <= 90 ? 0 : caution_illegal_latitude;
}

float location_elevation_from_entry(std::string_view line, float current_m) {
    return elevation_from_entry(line, current_m, location_feet_to_metres);
}

std::string location_name_from_entry(std::string_view line, bool coordinates_entered, std::string_view current_name) {
    if (line.empty()) {
        return coordinates_entered ? std::string("Local Coordinates") : std::string(trim_blanks(current_name));
    }
    // The cut comes before the upper-casing, so the limit counts letters as they were typed.
    return utf8_upper(utf8_prefix(line, site_name_limit));
}

Site completed_site(std::string_view name, double longitude, double latitude, float elevation_m) {
    return Site{site_name_for_storage(name), longitude, latitude, elevation_m};
}

CityRecord city_record_to_append(std::string_view name, double longitude, double latitude, float elevation_m) {
    // Unlike the stored site's name, this one gets no blanks around it and is not cut here.
    return CityRecord{std::string(trim_blanks(name)), longitude, latitude, elevation_m};
}

}  // namespace korvalis
