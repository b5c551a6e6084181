#pragma once
// The zone cities of the tz database (zone.tab and zone1970.tab): the place
// that names each zone, with its coordinates. With the towns of the world
// they give a site its zone (see places.h), and the first run its place.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "location/site.h"

namespace korvalis {

struct ZoneCity {
    std::string zone;       // "Europe/Berlin"
    std::string countries;  // "DE" (the first code names the city)
    double longitude = 0;   // degrees, east positive
    double latitude = 0;    // degrees, north positive
};

// The lines of zone1970.tab (or zone.tab); comments and unreadable lines are
// skipped.
std::vector<ZoneCity> parse_zone_city_table(std::string_view text);

// "America/Argentina/Buenos_Aires" with countries "AR" -> "Buenos Aires, AR",
// the name the city file gives the zone's city.
std::string city_name_of_zone(std::string_view zone, std::string_view countries);

// A site with the zone it keeps.
struct ZonedSite {
    Site site;
    std::string zone;  // empty when none is known
};

// The site of a zone's city (its name as the city file has it), when the
// table lists the zone.
std::optional<ZonedSite> site_of_zone_city(const std::vector<ZoneCity>& cities, std::string_view zone);

}  // namespace korvalis
