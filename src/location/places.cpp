/*
 * Answers which towns match a typed name and which time zone a point belongs to. Towns are sorted
 * by population once, and the folded names, zones and grid points are then built in that same
 * order, so one index serves them all. Zone lookups take the zone of the nearest point within
 * reach and otherwise fall back on a nautical zone computed from the longitude.
 */
#include "location/places.h"

#include <algorithm>
#include <cmath>

#include "location/place_names.h"
#include "location/text_rules.h"

namespace korvalis {

namespace {

constexpr std::string_view nautical_prefix = "Etc/GMT";

std::vector<PopulatedPlace> most_populous_first(std::vector<PopulatedPlace> towns) {
    // Stable, so towns of equal population keep the order they came in.
    std::stable_sort(towns.begin(), towns.end(),
                     [](const PopulatedPlace& a, const PopulatedPlace& b) { return a.population > b.population; });
    return towns;
}

// Towns first, then cities: zones_of must keep the same order, because a grid index is used
// directly to read the zone.
std::vector<GlobePoint> points_of(const std::vector<PopulatedPlace>& towns, const std::vector<ZoneCity>& cities) {
    std::vector<GlobePoint> points;
    points.reserve(towns.size() + cities.size());
    for (const PopulatedPlace& town : towns) points.push_back({town.longitude, town.latitude});
    for (const ZoneCity& city : cities) points.push_back({city.longitude, city.latitude});
    return points;
}

std::vector<std::string> zones_of(const std::vector<PopulatedPlace>& towns, const std::vector<ZoneCity>& cities) {
    std::vector<std::string> zones;
    zones.reserve(towns.size() + cities.size());
    for (const PopulatedPlace& town : towns) zones.push_back(town.zone);
    for (const ZoneCity& city : cities) zones.push_back(city.zone);
    return zones;
}

// Both sides must already be folded; the query text is compared as it stands.
bool folded_name_matches(const CityQuery& query, std::string_view folded) {
    if (query.rule == CityMatchRule::name_starts_with) return folded.starts_with(query.text);
    return folded.find(query.text) != std::string_view::npos;
}

}  // namespace

std::string nautical_zone_of_longitude(double longitude) {
    // Zones are 15 degrees wide and centred on multiples of 15. Longitude 20 gives floor(27.5 /
    // 15) = 1 and "Etc/GMT-1"; -74 gives floor(-66.5 / 15) = -5 and "Etc/GMT+5". The clamp keeps
    // the result within -12 to 12.
    const int hours = static_cast<int>(std::floor((std::clamp(longitude, -180.0, 180.0) + 7.5) / 15.0));
    if (hours == 0) return std::string(nautical_prefix);
    // The tz database names these zones with the sign of POSIX: behind UTC is "+".
    return std::string(nautical_prefix) + (hours < 0 ? "+" : "-") + std::to_string(std::abs(hours));
}

// Accepts the bare prefix, or a sign with one or two digits after it; "Etc/GMT0" has no sign and
// is refused.
bool is_nautical_zone(std::string_view zone) {
    if (!zone.starts_with(nautical_prefix)) return false;
    const std::string_view rest = zone.substr(nautical_prefix.size());
    if (rest.empty()) return true;
    if (rest.size() < 2 || rest.size() > 3 || (rest[0] != '+' && rest[0] != '-')) return false;
    return std::all_of(rest.begin() + 1, rest.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Hours east of UTC, so the sign in the name is turned round: "Etc/GMT+5" gives -5. A zone that is
// not nautical also gives 0, so a caller that must tell the two apart needs is_nautical_zone.
int nautical_zone_hours(std::string_view zone) {
    if (!is_nautical_zone(zone) || zone.size() == nautical_prefix.size()) return 0;
    const int hours = std::stoi(std::string(zone.substr(nautical_prefix.size() + 1)));
    return zone[nautical_prefix.size()] == '+' ? -hours : hours;
}

std::string town_full_name(const PopulatedPlace& town) {
    std::string name = town.name;
    // A state named like its town is not repeated: Geneva in the state Geneva with country CH
    // gives "Geneva, CH".
    if (!town.state.empty() && town.state != town.name) name += ", " + town.state;
    if (!town.country.empty()) name += ", " + town.country;
    return name;
}

std::string town_site_name(const PopulatedPlace& town) {
    return town.country.empty() ? town.name : town.name + ", " + town.country;
}

Places::Places(std::vector<PopulatedPlace> towns, std::vector<ZoneCity> zone_cities)
    : towns_(most_populous_first(std::move(towns))), zone_cities_(std::move(zone_cities)),
      point_zones_(zones_of(towns_, zone_cities_)), grid_(points_of(towns_, zone_cities_)) {
    folded_names_.reserve(towns_.size());
    for (const PopulatedPlace& town : towns_) folded_names_.push_back(folded_place_name(town.name));
}

// The pointers lead into towns_ and hold only while this object does; they come most populous
// first.
std::vector<const PopulatedPlace*> Places::towns_matching(const CityQuery& query) const {
    std::vector<const PopulatedPlace*> found;
    // Full names are folded on each call, as only the bare names are kept folded.
    if (query.rule == CityMatchRule::after_comma_in_name) {
        // ", STATE" or ", CC" after the name, as the city file's names carry them.
        for (const PopulatedPlace& town : towns_)
            if (folded_place_name(town_full_name(town)).find(query.text) != std::string::npos) found.push_back(&town);
        return found;
    }
    // A bare "/" walks the city file; the towns are too many to page through.
    if (query.text.empty()) return found;
    for (std::size_t i = 0; i < towns_.size(); ++i)
        if (folded_name_matches(query, folded_names_[i])) found.push_back(&towns_[i]);
    return found;
}

// Towns count here as well as zone cities. Empty when no point lies within reach.
std::string Places::zone_of_nearest_city(double longitude, double latitude) const {
    const auto nearest = grid_.nearest(longitude, latitude, zone_city_reach_km);
    return nearest ? point_zones_[nearest->index] : std::string{};
}

std::string Places::zone_without_town(std::size_t index) const {
    const PopulatedPlace& town = towns_.at(index);
    // The town's index is also its grid index because towns come first there, so the search passes
    // over the town itself.
    const auto nearest = grid_.nearest(town.longitude, town.latitude, zone_city_reach_km, index);
    return nearest ? point_zones_[nearest->index] : nautical_zone_of_longitude(town.longitude);
}

std::string Places::zone_at(double longitude, double latitude) const {
    std::string zone = zone_of_nearest_city(longitude, latitude);
    return zone.empty() ? nautical_zone_of_longitude(longitude) : zone;
}

// The first town found is the most populous of its zone. Returned by value, because a zone without
// a town gets an entry made up from its zone city, which is not in towns_.
std::optional<PopulatedPlace> Places::town_of_zone(std::string_view zone) const {
    if (zone.empty()) return std::nullopt;
    for (const PopulatedPlace& town : towns_)
        if (town.zone == zone) return town;
    for (const ZoneCity& city : zone_cities_) {
        if (city.zone != zone) continue;
        const std::string name = city_name_of_zone(city.zone, city.countries);
        PopulatedPlace town;
        town.name = name.substr(0, name.rfind(", "));
        // The first of a comma-separated list: "CH,DE,LI" gives "CH". Without a comma, find
        // returns npos and the whole text is kept.
        town.country = city.countries.substr(0, city.countries.find(','));
        town.zone = city.zone;
        town.longitude = city.longitude;
        town.latitude = city.latitude;
        return town;
    }
    return std::nullopt;
}

// Splits the text at its last comma into a name and an optional qualifier. An empty name finds
// nothing, since towns_matching returns no towns for empty text.
TownChoice choose_town(const Places& places, std::string_view text) {
    std::string_view name = trim_blanks(text), qualifier;
    if (const auto comma = name.rfind(','); comma != std::string_view::npos) {
        qualifier = trim_blanks(name.substr(comma + 1));
        name = trim_blanks(name.substr(0, comma));
    }
    const std::string wanted = folded_place_name(name), wanted_qualifier = folded_place_name(qualifier);
    std::vector<const PopulatedPlace*> fitting;
    for (const PopulatedPlace* town : places.towns_matching({CityMatchRule::name_starts_with, wanted})) {
        // A country must match in full, a state only by its beginning: "Portland, Or" fits a town
        // whose state is Oregon.
        if (wanted_qualifier.empty() || folded_place_name(town->country) == wanted_qualifier ||
            folded_place_name(town->state).starts_with(wanted_qualifier))
            fitting.push_back(town);
    }
    TownChoice choice;
    for (const PopulatedPlace* town : fitting) {
        // A whole-name match beats a more populous town that merely starts with the text; among
        // several, the most populous wins and `others` is not filled.
        if (folded_place_name(town->name) == wanted) {
            choice.town = town;
            choice.exact = true;
            return choice;
        }
    }
    if (fitting.empty()) return choice;
    choice.town = fitting.front();
    choice.others.assign(fitting.begin() + 1, fitting.end());
    return choice;
}

std::string zone_of_site(const Places& places, const Site& site) {
    for (const PresetSite& preset : preset_sites) {
        // Exact equality is meant for coordinates taken unchanged from a preset; the slightest
        // difference sends the site to zone_at.
        if (site.longitude == preset.longitude && site.latitude == preset.latitude) return std::string(preset.zone);
    }
    return places.zone_at(site.longitude, site.latitude);
}

}  // namespace korvalis
