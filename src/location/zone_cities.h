#pragma once
// The zone cities of the tz database (zone1970.tab): the place that names
// each zone, with its coordinates. They give a site its zone and the first
// run its place.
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

// How near a typed place must lie to a zone city to take its zone: close
// enough that no zone border can pass between them.
inline constexpr double zone_city_reach_km = 25.0;

// The zone of the nearest zone city within `zone_city_reach_km`, else empty.
std::string zone_near(const std::vector<ZoneCity>& cities, double longitude, double latitude);

// The zone a site keeps: a preset site's own, else the nearest zone city's.
std::string zone_of_site(const std::vector<ZoneCity>& cities, const Site& site);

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
