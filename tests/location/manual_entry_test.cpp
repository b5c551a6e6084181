/*
 * Checks how typed answers about an observing place turn into site data: angle cautions,
 * elevation, name and the completed site. An empty answer keeps the current value, except that
 * newly entered coordinates replace the old name. A name changes shape on the way:
 * location_name_from_entry returns it without outer blanks, and completed_site puts one blank back
 * on either side. The last test runs name and elevation from the default site to a city-file line
 * and back to an equal site.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "location/manual_entry.h"

namespace korvalis {
namespace {

// Both limits are inclusive: 90 passes as a latitude and 90.0001 gives 3, 180 passes as a
// longitude and 180.0001 gives 2. NaN compares false with any limit, so a plain "greater than"
// check would let it through; its row demands both cautions.
TEST(LocationRanges, OutOfRangeAnglesGiveTheirCaution) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double degrees;
        int longitude, latitude;
    } cases[] = {
        {0, 0, 0},      {180, 0, 3}, {-180, 0, 3}, {180.0001, 2, 3}, {-180.0001, 2, 3},
        {90, 0, 0},     {-90, 0, 0},     {90.0001, 0, 3}, {-90.0001, 0, 3}, {nan, 2, 3},
        {inf, 2, 3},    {-inf, 2, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(longitude_caution(c.degrees), c.longitude) << c.degrees;
        EXPECT_EQ(latitude_caution(c.degrees), c.latitude) << c.degrees;
    }
}

TEST(LocationElevation, FeetUseTheSinglePrecisionFactor) {
    // The factor as the single-precision constant holds it.
    EXPECT_DOUBLE_EQ(static_cast<double>(location_feet_to_metres), 0.3048005998134613);
    struct Case {
        const char* line;
        float metres;
    } cases[] = {
        {"1000F", 304.8006f}, {"1000f", 304.8006f}, {"1000 FEET", 304.8006f}, {"1000", 1000.0f},
        {"-28", -28.0f},      {"12.5", 12.5f},      {"HIGH", 0.0f},           {"F", 0.0f},
        {"1E999", 0.0f},      {"", 77.0f},
    };
    // The 77 plays the current elevation. The empty line returns it, while a line with no leading
    // number, or one that overflows like 1E999, gives 0.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(location_elevation_from_entry(c.line, 77.0f), c.metres) << c.line;
}

// Typed text is upper-cased and the 23rd letter dropped, but the fallback "Local Coordinates"
// keeps its mixed case.
TEST(LocationName, IsUpperCasedAndCutTo22Characters) {
    struct Case {
        const char* line;
        bool coordinates_entered;
        const char* name;
    } cases[] = {
        {"mount hopkins", false, "MOUNT HOPKINS"},
        {"abcdefghijklmnopqrstuv", false, "ABCDEFGHIJKLMNOPQRSTUV"},
        {"abcdefghijklmnopqrstuvw", false, "ABCDEFGHIJKLMNOPQRSTUV"},
        {"", true, "Local Coordinates"},
        {"", false, "OLD NAME"},
        {"x", true, "X"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(location_name_from_entry(c.line, c.coordinates_entered, " OLD NAME "), c.name) << c.line;
    }
}

TEST(LocationEntry, CompletesTheSiteWithItsNameInStoredForm) {
    const Site site = completed_site(location_name_from_entry("", true, ""), -70.5, -30.25, 2200);
    EXPECT_EQ(site, (Site{" Local Coordinates ", -70.5, -30.25, 2200}));
    // A name of blanks alone is stored empty, not as padding around nothing.
    EXPECT_EQ(completed_site("  ", 1, 2, 3).name, "");
    EXPECT_EQ(completed_site("Dallas, TX", 1, 2, 3).name, " Dallas, TX ") << "file spelling kept";
}

// The naval observatory chosen by its code, then F6 again with RETURN at
// every entry and Y: one exact line.
TEST(LocationEntry, NavalObservatoryUnchangedAppendsItsPublishedLine) {
    const Site site = default_local_site();
    const std::string name = location_name_from_entry("", false, site.name);
    const float elevation = location_elevation_from_entry("", site.elevation_m);
    const CityRecord record = city_record_to_append(name, site.longitude, site.latitude, elevation);
    EXPECT_EQ(city_line_of(record), "\"USNO, Washington, DC\",-77.066667,38.921667,92\r\n");
    EXPECT_EQ(completed_site(name, site.longitude, site.latitude, elevation), site);
}

}  // namespace
}  // namespace korvalis
