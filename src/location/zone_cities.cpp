/*
 * Reads the tz database's table of zone cities and turns a zone into a site. Each usable line
 * becomes a ZoneCity in table order; a later lookup by exact zone name builds the site's name from
 * the zone's last part and its first country code.
 */
#include "location/zone_cities.h"

#include <algorithm>
#include <map>

#include "location/iso6709.h"
#include "location/text_rules.h"

namespace korvalis {

namespace {

// Keyed by the last part of the zone name as the table writes it, for names that swapping
// underscores for blanks cannot restore.
const std::map<std::string_view, std::string_view> zone_city_spellings{
    {"DumontDUrville", "Dumont d'Urville"},
};

}  // namespace

std::vector<ZoneCity> parse_zone_city_table(std::string_view text) {
    std::vector<ZoneCity> cities;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack a newline; `end + 1` would then wrap to 0, remove nothing and
        // loop for ever.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        const auto fields = split_fields(line, '\t');
        // The columns are countries, coordinates and zone; anything after the third, such as a
        // remark, is ignored.
        if (fields.size() < 3) continue;
        const auto point = point_of_iso6709(fields[1]);
        if (!point || fields[2].empty()) continue;
        cities.push_back({std::string(fields[2]), std::string(fields[0]), point->longitude, point->latitude});
    }
    return cities;
}

std::string city_name_of_zone(std::string_view zone, std::string_view countries) {
    // Without a slash `rfind` gives npos, and npos + 1 wraps to 0, so the whole zone name is
    // taken.
    std::string city(zone.substr(zone.rfind('/') + 1));
    if (const auto spelt = zone_city_spellings.find(city); spelt != zone_city_spellings.end()) city = spelt->second;
    std::replace(city.begin(), city.end(), '_', ' ');
    // Only the first code is kept: "CH,DE,LI" gives "CH", and a single code without a comma is
    // taken whole.
    return city + ", " + std::string(countries.substr(0, countries.find(',')));
}

// The first row with the zone wins. The table carries no heights, so the elevation is set to 0.
std::optional<ZonedSite> site_of_zone_city(const std::vector<ZoneCity>& cities, std::string_view zone) {
    for (const ZoneCity& city : cities) {
        if (city.zone == zone)
            return ZonedSite{Site{site_name_for_storage(city_name_of_zone(city.zone, city.countries)), city.longitude,
                                  city.latitude, 0.0f},
                             city.zone};
    }
    return std::nullopt;
}

}  // namespace korvalis
