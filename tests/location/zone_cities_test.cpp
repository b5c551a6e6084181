// The zone cities of zone.tab and zone1970.tab give a site its zone.
#include <gtest/gtest.h>

#include "location/places.h"
#include "location/zone_cities.h"

namespace korvalis {
namespace {

// These tests feed a small zone table through the parser, then check that coordinates resolve to a
// zone, that preset sites report their own, and that a zone name can become a named site. The
// table mixes four usable rows with a comment and a malformed line, so changing its rows affects
// every test here.
constexpr const char* table =
    "# tzdata's zone1970.tab, a few lines\n"
    "ES\t+4024-00341\tEurope/Madrid\tSpain (mainland)\n"
    "FR,MC\t+4852+00220\tEurope/Paris\n"
    "AR\t-3436-05827\tAmerica/Argentina/Buenos_Aires\tBuenos Aires (BA, CF)\n"
    "not a zone line\n"
    "AQ\t-6640+14001\tAntarctica/DumontDUrville\n";

TEST(ZoneCities, TheTableIsReadLineByLine) {
    const auto cities = parse_zone_city_table(table);
    ASSERT_EQ(cities.size(), 4u);
    EXPECT_EQ(cities[0].zone, "Europe/Madrid");
    EXPECT_NEAR(cities[0].latitude, 40.4, 1e-9);
    // The sign covers degrees and minutes together: -00341 is -(3 + 41/60), about -3.683, not -3 +
    // 41/60.
    EXPECT_NEAR(cities[0].longitude, -(3 + 41.0 / 60), 1e-9);
    EXPECT_EQ(cities[1].countries, "FR,MC");
}

TEST(ZoneCities, APlaceTakesTheZoneOfAZoneCityWithinReach) {
    // The first list is empty, so no towns can help settle a zone.
    const Places places({}, parse_zone_city_table(table));
    struct Case { double longitude, latitude; const char* zone; const char* why; };
    // Etc names count hours west as positive: longitude -30 is 30/15 = 2 hours west, hence
    // Etc/GMT+2.
    const Case cases[] = {
        {2.3364, 48.8364, "Europe/Paris", "the Paris Observatory, 3 km from the zone city"},
        {-3.6833, 40.4, "Europe/Madrid", "the zone city itself"},
        {-58.45, -34.6, "America/Argentina/Buenos_Aires", "within the city"},
        {1.44, 43.6, "Etc/GMT", "Toulouse: 590 km from Paris, too far to be sure without its towns"},
        {0, 0, "Etc/GMT", "the open sea"},
        {-30, -40, "Etc/GMT+2", "the South Atlantic"},
    };
    for (const Case& c : cases) EXPECT_EQ(places.zone_at(c.longitude, c.latitude), c.zone) << c.why;
}

TEST(ZoneCities, APresetSiteKeepsItsOwnZone) {
    const Places places({}, parse_zone_city_table(table));
    for (const PresetSite& preset : preset_sites)
        EXPECT_EQ(zone_of_site(places, site_from_preset(preset)), preset.zone) << preset.code;
    EXPECT_EQ(zone_of_site(places, Site{" Paris ", 2.35, 48.85, 0}), "Europe/Paris");
}

TEST(ZoneCities, TheCityIsNamedAsTheCityFileNamesIt) {
    EXPECT_EQ(city_name_of_zone("America/Argentina/Buenos_Aires", "AR"), "Buenos Aires, AR");
    EXPECT_EQ(city_name_of_zone("Europe/Paris", "FR,MC"), "Paris, FR");
    // Replacing underscores with spaces cannot produce this name; its space, apostrophe and small
    // d need separate handling.
    EXPECT_EQ(city_name_of_zone("Antarctica/DumontDUrville", "AQ"), "Dumont d'Urville, AQ");
    const auto site = site_of_zone_city(parse_zone_city_table(table), "Europe/Madrid");
    // Stops the test before an empty optional is dereferenced below.
    ASSERT_TRUE(site.has_value());
    EXPECT_EQ(site->site.name, " Madrid, ES ");
    EXPECT_EQ(site->zone, "Europe/Madrid");
    EXPECT_FALSE(site_of_zone_city(parse_zone_city_table(table), "Etc/UTC").has_value());
}

}  // namespace
}  // namespace korvalis
