// Places and zones: any town found by its name, any point given the zone
// of its place, checked against tzdata's zones at hand-chosen towns.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "location/city_file.h"
#include "location/great_circle.h"
#include "location/place_names.h"
#include "location/places.h"
#include "platform/time_zone_rules.h"
#include "zone_offsets_reference.h"

namespace korvalis {
namespace {

// The program's own places: libgeonames' towns and the system's zone tables.
const Places& world() {
    static const SystemTimeZones zones;
    static const Places places(zones.populated_places(), parse_zone_city_table(zones.zone_city_table()));
    return places;
}

std::vector<std::string> full_names(const std::vector<const PopulatedPlace*>& towns, std::size_t first = 3) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < towns.size() && i < first; ++i) names.push_back(town_full_name(*towns[i]));
    return names;
}

TEST(PlaceNames, CaseAndAccentsFoldOnBothSides) {
    struct Case { const char* typed; const char* folded; };
    const Case cases[] = {
        {"graz", "GRAZ"},          {"Zürich", "ZURICH"},        {"São Paulo", "SAO PAULO"},
        {"Ørland", "ORLAND"},      {"Ærøskøbing", "AEROSKOBING"}, {"Straße", "STRASSE"},
        {"Łódź", "LODZ"},          {"Đà Nẵng", "DA NANG"},      {"Þórshöfn", "THORSHOFN"},
        {"Œuilly", "OEUILLY"},     {"Kırıkkale", "KIRIKKALE"},  {"Ħamrun", "HAMRUN"},
        {"Saint-Étienne", "SAINT-ETIENNE"}, {"Ra’anana", "RA'ANANA"},
    };
    for (const Case& c : cases) EXPECT_EQ(folded_place_name(c.typed), c.folded) << c.typed;
    // Bytes that are not UTF-8 fold to something, never to another letter.
    EXPECT_EQ(folded_place_name("\xC0\xAF"), "??");
}

TEST(NauticalZones, WholeHoursOfTheLongitudeNamedAsTzdataNamesThem) {
    struct Case { double longitude; const char* zone; int hours; };
    const Case cases[] = {
        {0, "Etc/GMT", 0},        {7.49, "Etc/GMT", 0},       {7.51, "Etc/GMT-1", 1},
        {-7.51, "Etc/GMT+1", -1}, {-75, "Etc/GMT+5", -5},     {-35, "Etc/GMT+2", -2},
        {80, "Etc/GMT-5", 5},     {179.9, "Etc/GMT-12", 12},  {-179.9, "Etc/GMT+12", -12},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nautical_zone_of_longitude(c.longitude), c.zone) << c.longitude;
        EXPECT_TRUE(is_nautical_zone(c.zone)) << c.zone;
        EXPECT_EQ(nautical_zone_hours(c.zone), c.hours) << c.zone;
    }
    for (const char* zone : {"Europe/Paris", "Etc/UTC", "Etc/GMT+", "Etc/GMT+5x", "Etc/GMTX"})
        EXPECT_FALSE(is_nautical_zone(zone)) << zone;
}

// A site due east or west of a city at high latitude lies far fewer
// kilometres from it than the degrees of longitude say: a distance without
// the cosine of the latitude loses the zone, or takes a farther city's.
TEST(ZoneRule, ReachAlongAParallelShrinksWithTheCosineOfTheLatitude) {
    const std::vector<ZoneCity> cities{{"Test/North", "XX", 10.0, 60.0}, {"Test/Middle", "XX", 10.0, 55.0},
                                       {"Test/South", "XX", 10.0, 50.0}};
    const Places places({}, cities);
    for (const ZoneCity& city : cities) {
        for (const double km : {19.0, 150.0, 280.0}) {
            const double degrees = km / (km_per_degree * std::cos(city.latitude * 3.14159265358979323846 / 180));
            for (const double sign : {1.0, -1.0}) {
                const double longitude = city.longitude + sign * degrees;
                EXPECT_NEAR(great_circle_km(longitude, city.latitude, city.longitude, city.latitude), km, 0.5 + km * 1e-3);
                EXPECT_EQ(places.zone_of_nearest_city(longitude, city.latitude), city.zone)
                    << km << " km " << (sign > 0 ? "east" : "west") << " of " << city.zone;
            }
        }
        const double beyond = 320.0 / (km_per_degree * std::cos(city.latitude * 3.14159265358979323846 / 180));
        EXPECT_EQ(places.zone_of_nearest_city(city.longitude + beyond, city.latitude), "") << city.zone;
    }
}

// The grid reads only the cells near a point; it must find what a look at
// every point finds, also across the date line and near the poles.
TEST(ZoneRule, TheGridFindsTheNearestPointAsASearchOfAllWould) {
    std::mt19937 random(29);
    std::uniform_real_distribution<double> longitude(-180, 180), sine_latitude(-1, 1);
    const auto point = [&] {
        return GlobePoint{longitude(random), std::asin(sine_latitude(random)) * 180 / 3.14159265358979323846};
    };
    std::vector<GlobePoint> points(3000);
    for (GlobePoint& p : points) p = point();
    points.push_back({179.95, 10});
    points.push_back({0, 89.9});
    const NearestPointGrid grid(points);
    std::vector<GlobePoint> asked{{-179.95, 10}, {180, 89.95}, {-90, 89.5}};
    for (int i = 0; i < 3000; ++i) asked.push_back(point());
    for (const GlobePoint& at : asked) {
        std::optional<std::size_t> best;
        double best_km = zone_city_reach_km;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const double d = great_circle_km(at.longitude, at.latitude, points[i].longitude, points[i].latitude);
            if (d <= best_km) {
                best_km = d;
                best = i;
            }
        }
        const auto found = grid.nearest(at.longitude, at.latitude, zone_city_reach_km);
        ASSERT_EQ(found.has_value(), best.has_value()) << at.longitude << ' ' << at.latitude;
        if (best) {
            EXPECT_NEAR(found->distance_km, best_km, 1e-9) << at.longitude << ' ' << at.latitude;
        }
    }
}

// The towns of tests/location/zone_offsets_reference.h, whose zones and
// offsets come from tzdata through Python, never from GeoNames.
TEST(ZoneRule, TypedSitesTakeTheOffsetsOfTheirZonesInJulyAndJanuary) {
    const SystemTimeZones zones;
    for (const zone_reference::Town& town : zone_reference::towns) {
        const std::string zone = world().zone_at(town.longitude, town.latitude);
        const auto july = zones.at(zone, zone_reference::july_unix_seconds);
        const auto january = zones.at(zone, zone_reference::january_unix_seconds);
        ASSERT_TRUE(july && january) << town.name << ": " << zone;
        EXPECT_EQ(july->offset_seconds, town.july_offset_s) << town.name << " in July: " << zone;
        EXPECT_EQ(january->offset_seconds, town.january_offset_s) << town.name << " in January: " << zone;
        EXPECT_EQ(is_nautical_zone(zone), is_nautical_zone(town.zone)) << town.name << ": " << zone;
    }
}

TEST(TownSearch, TheWorldsTownsAreThere) {
    EXPECT_EQ(world().towns().size(), 24361u);
    for (const char* typed : {"Graz", "Toulouse", "Bergen", "Cairns", "Denver"}) {
        const auto found = world().towns_matching(city_query_of(typed));
        ASSERT_FALSE(found.empty()) << typed;
        EXPECT_EQ(folded_place_name(found.front()->name), folded_place_name(typed)) << typed;
    }
}

// F6's other rules hold for the towns: "/TEXT" anywhere in the name, and
// "-TEXT" after a comma, where the state and the country stand.
TEST(TownSearch, AnywhereAndAfterACommaAsInTheCityFile) {
    const auto styria = world().towns_matching(city_query_of("-styria"));
    ASSERT_FALSE(styria.empty());
    EXPECT_EQ(town_full_name(*styria.front()), "Graz, Styria, AT");
    for (const PopulatedPlace* town : styria) EXPECT_EQ(town->country, "AT") << town->name;
    const auto anywhere = world().towns_matching(city_query_of("/ZURICH"));
    EXPECT_EQ(full_names(anywhere, 2), (std::vector<std::string>{"Zurich, Canton of Zurich, CH", "Lake Zurich, Illinois, US"}));
    EXPECT_TRUE(world().towns_matching(city_query_of("/")).empty());
}

TEST(TownSearch, AccentedAndPlainSpellingsFindTheSameTown) {
    struct Case { const char* a; const char* b; const char* town; };
    const Case cases[] = {{"Zürich", "zurich", "Zurich"}, {"São Paulo", "sao paulo", "São Paulo"},
                          {"Bogotá", "bogota", "Bogotá"}, {"medellín", "MEDELLIN", "Medellín"},
                          {"Québec", "quebec", "Québec"}};
    for (const Case& c : cases) {
        const auto a = world().towns_matching(city_query_of(c.a));
        const auto b = world().towns_matching(city_query_of(c.b));
        ASSERT_FALSE(a.empty()) << c.a;
        ASSERT_FALSE(b.empty()) << c.b;
        EXPECT_EQ(a.front()->name, c.town);
        EXPECT_EQ(a.front(), b.front()) << c.a << " and " << c.b;
    }
}

// London, England, and London, Ontario: the larger first, the other one
// further on, and "NAME, CC" or "NAME, STATE" picks it.
TEST(TownSearch, ANameOfTwoCountriesComesMostPopulousFirst) {
    const auto found = world().towns_matching(city_query_of("London"));
    ASSERT_GE(found.size(), 2u);
    EXPECT_EQ(full_names(found, 2), (std::vector<std::string>{"London, England, GB", "London, Ontario, CA"}));
    for (std::size_t i = 1; i < found.size(); ++i) EXPECT_GE(found[i - 1]->population, found[i]->population);

    struct Case { const char* text; const char* chosen; bool exact; };
    const Case cases[] = {
        {"London", "London, England, GB", true},      {"london, ca", "London, Ontario, CA", true},
        {"London, Ontario", "London, Ontario, CA", true}, {"Córdoba, AR", "Córdoba, Cordoba Province, AR", true},
        {"cordoba, es", "Córdoba, Andalusia, ES", true},
    };
    for (const Case& c : cases) {
        const TownChoice choice = choose_town(world(), c.text);
        ASSERT_NE(choice.town, nullptr) << c.text;
        EXPECT_EQ(town_full_name(*choice.town), c.chosen) << c.text;
        EXPECT_EQ(choice.exact, c.exact) << c.text;
        EXPECT_TRUE(choice.others.empty()) << c.text;
    }
    // A beginning only: the largest is taken, the others named.
    const TownChoice partial = choose_town(world(), "Londo");
    ASSERT_NE(partial.town, nullptr);
    EXPECT_FALSE(partial.exact);
    EXPECT_EQ(town_full_name(*partial.town), "London, England, GB");
    EXPECT_FALSE(partial.others.empty());
    EXPECT_EQ(choose_town(world(), "Qqxyzzy").town, nullptr);
    EXPECT_EQ(choose_town(world(), "London, ZZ").town, nullptr);
}

// Every place of the shipped city file has a named zone by the rule; the
// zone cities among them (those whose zones tzdata now makes links, which
// once had none, included) keep the offsets of the zone they name.
TEST(ShippedCityFile, EveryPlaceHasAZoneAndTheZoneCitiesKeepTheirOwn) {
    const SystemTimeZones zones;
    std::ifstream in(std::string(KORVALIS_SOURCE_DIR) + "/data/KORVALIS.CTY", std::ios::binary);
    ASSERT_TRUE(in);
    const auto table = parse_zone_city_table(zones.zone_city_table());
    std::set<std::string> own_zones;
    for (const ZoneCity& city : parse_zone_city_table(zones.zone_city_table())) own_zones.insert(city.zone);
    std::set<std::string> zone1970;
    {
        std::ifstream z("/usr/share/zoneinfo/zone1970.tab");
        std::stringstream text;
        text << z.rdbuf();
        for (const ZoneCity& city : parse_zone_city_table(text.str())) zone1970.insert(city.zone);
    }
    CityLineReader lines(in);
    int places = 0, link_zone_cities = 0;
    while (const auto line = lines.next_line()) {
        const auto record = city_record_of(*line);
        if (!record) continue;
        ++places;
        const std::string zone = world().zone_at(record->longitude, record->latitude);
        EXPECT_FALSE(is_nautical_zone(zone)) << record->name;
        ASSERT_TRUE(zones.at(zone, 0.0)) << record->name << ": " << zone;
        for (const ZoneCity& city : table) {
            // The file keeps six decimals of the table's minutes and seconds.
            if (std::fabs(city.longitude - record->longitude) > 1e-5 ||
                std::fabs(city.latitude - record->latitude) > 1e-5)
                continue;
            if (!zone1970.contains(city.zone)) ++link_zone_cities;
            for (const double instant : {zone_reference::july_unix_seconds, zone_reference::january_unix_seconds})
                EXPECT_EQ(zones.at(zone, instant)->offset_seconds, zones.at(city.zone, instant)->offset_seconds)
                    << record->name << ": " << zone << " for " << city.zone;
            break;
        }
    }
    EXPECT_EQ(places, 444);
    // Copenhagen, Luxembourg, Monaco, Zagreb, Dakar, ...: the places that
    // had no zone while only zone1970.tab's cities gave one.
    EXPECT_GE(link_zone_cities, 100);
}

}  // namespace
}  // namespace korvalis
