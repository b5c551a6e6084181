#pragma once
// Places and zones: which towns match a searched text, and which tz zone
// holds a point. The towns are the GeoNames cities; a point's zone is that
// of the nearest town or zone city (zone.tab, links included) within
// `zone_city_reach_km`, and beyond it (at sea, on the ice) the nautical zone
// of its longitude. Built once per run; every question is answered from a
// grid index in microseconds.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "location/city_search.h"
#include "location/nearest_point_grid.h"
#include "location/site.h"
#include "location/zone_cities.h"
#include "platform/populated_places.h"

namespace korvalis {

// A town farther than this from a point tells nothing of its zone.
inline constexpr double zone_city_reach_km = 300.0;

// The nautical zone of a longitude as the tz database names it: whole
// hours, 15 degrees wide, centred on the meridians of whole hours, no
// daylight time ("Etc/GMT+5" is five hours behind UTC).
std::string nautical_zone_of_longitude(double longitude);
bool is_nautical_zone(std::string_view zone);
// The hours east of Greenwich of a nautical zone's local time (-5 for Etc/GMT+5).
int nautical_zone_hours(std::string_view zone);

// "Graz, Styria, AT": the town with its state and country, as a search shows it.
std::string town_full_name(const PopulatedPlace& town);
// "Graz, AT": the name a site keeps, as the city file names its places.
std::string town_site_name(const PopulatedPlace& town);

class Places {
public:
    Places(std::vector<PopulatedPlace> towns, std::vector<ZoneCity> zone_cities);

    // The towns, most populous first.
    const std::vector<PopulatedPlace>& towns() const { return towns_; }
    // The zone cities, as the tz database's table lists them.
    const std::vector<ZoneCity>& zone_cities() const { return zone_cities_; }
    // The towns whose names match, most populous first.
    std::vector<const PopulatedPlace*> towns_matching(const CityQuery& query) const;
    // The tz zone of the point by the rule above (a nautical zone beyond reach).
    std::string zone_at(double longitude, double latitude) const;
    // The zone of the nearest town or zone city within reach; empty beyond.
    std::string zone_of_nearest_city(double longitude, double latitude) const;
    // The zone the rule gives at towns()[index] without that town itself:
    // what a site there would get were the town not in the table.
    std::string zone_without_town(std::size_t index) const;
    // The most populous town whose zone is named so, else the zone city of
    // that name as a town; nothing where neither is known.
    std::optional<PopulatedPlace> town_of_zone(std::string_view zone) const;

private:
    std::vector<PopulatedPlace> towns_;
    std::vector<std::string> folded_names_;  // of towns_, for the search
    std::vector<ZoneCity> zone_cities_;
    std::vector<std::string> point_zones_;   // towns, then zone cities
    NearestPointGrid grid_;
};

// The town a one-shot command's text names: "NAME", "NAME, CC" (country
// code) or "NAME, STATE". The most populous town whose name is the text's
// name, else the most populous whose name starts with it; `others` holds
// the rest of those that start with it when none is the name exactly.
struct TownChoice {
    const PopulatedPlace* town = nullptr;  // none where nothing fits
    bool exact = false;
    std::vector<const PopulatedPlace*> others;
};
TownChoice choose_town(const Places& places, std::string_view text);

// The zone a site keeps: a preset site's own, else the one the rule gives.
std::string zone_of_site(const Places& places, const Site& site);

}  // namespace korvalis
