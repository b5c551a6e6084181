/*
 * Checks the two steps from a site to the zone shown for it: longitude and zone hours give an
 * offset from UT in seconds, positive to the east, and that offset with the daylight hour gives
 * the zone's name, abbreviation, letter and legend. The daylight hour is part of the offset in
 * both steps, so naming a zone means taking it out again. Both steps are plain functions without
 * shared state, tested by tables of worked cases.
 */
#include "timekeeping/time_zones.h"

#include <gtest/gtest.h>

namespace korvalis {
namespace {

// The longitude is divided by 15 and rounded to a whole zone, then the zone hours are added:
// -77.066667 / 15 is -5.14, zone -5, and one daylight hour makes -4 h or -14400 s. The zone hours
// are not rounded, so -0.25 gives -900 s.
TEST(ZoneOffsetFromSite, StandardZoneOfTheLongitudePlusTheZoneHours) {
    struct Case { double longitude, zone_hours; long expected; const char* why; };
    const Case cases[] = {
        {-118.3, 0, -28800, "Los Angeles is zone -8"},
        {-7.5, 0, 0, "the western edge of zone 0 belongs to it"},
        {-7.6, 0, -3600, "just west of it"},
        {0, 1 + 1, 7200, "daylight hour and a zone correction of +1"},
        {-77.066667, 1, -14400, "Washington in daylight time"},
        {0, -0.25, -900, "a quarter hour of correction"},
        {172.5, 0, 43200, "the date line"},
    };
    for (const Case& c : cases) EXPECT_EQ(zone_offset_from_site(c.longitude, c.zone_hours), c.expected) << c.why;
    // The zone hours are the daylight hour plus the site's correction: 1 - 0.5.
    EXPECT_DOUBLE_EQ(zone_hours_of(1, -0.5), 0.5);
}

TEST(ZoneName, NamesAbbreviationsAndLetters) {
    struct Case { long offset; int daylight; const char* name; const char* abbreviation; const char* letter; };
    const Case cases[] = {
        {-28800, 0, "PACIFIC STANDARD", "PST", "U"},
        {-25200, 1, "PACIFIC DAYLIGHT", "PDT", "U"},
        {3600, 0, "CENTRAL EUROPEAN", "CET", "A"},
        {7200, 1, "EUROPEAN SUMMER", "CES", "A"},
        {0, 0, "GREENWICH MEAN", "GMT", "Z"},
        {3600, 1, "BRITISH SUMMER", "BST", "Z"},
        {19800, 0, "LOCAL STANDARD", "LST", "F"},   // 5.5 hours rounds to the even 6
        {-36000, 0, "HAWAIIAN STANDARD", "HST", "W"},
        {-32400, 0, "YUKON STANDARD", "YST", "V"},
        {-21600, 1, "MOUNTAIN DAYLIGHT", "MDT", "T"},
        {-21600, 0, "CENTRAL STANDARD", "CST", "S"},
        {-14400, 1, "EASTERN DAYLIGHT", "EDT", "R"},
        {-14400, 0, "ATLANTIC STANDARD", "AST", "Q"},
        {-12 * 3600, 0, "LOCAL STANDARD", "LST", "Y"},
        {-3600, 0, "LOCAL STANDARD", "LST", "N"},
        {9 * 3600, 0, "LOCAL STANDARD", "LST", "I"},
        {10 * 3600, 0, "LOCAL STANDARD", "LST", "K"},
        {12 * 3600, 0, "LOCAL STANDARD", "LST", "M"},
        {14 * 3600, 1, "LOCAL DAYLIGHT", "LDT", "-"},  // beyond the scheme
        {-16200, 0, "ATLANTIC STANDARD", "AST", "Q"},    // -4.5 rounds to the even -4
    };
    for (const Case& c : cases) {
        // The offset alone does not settle the name: 3600 is Central European Time without the
        // daylight hour and British Summer Time with it.
        const ZoneName z = zone_name(c.offset, c.daylight);
        EXPECT_EQ(z.name, c.name) << c.offset << " " << c.daylight;
        EXPECT_EQ(z.abbreviation, c.abbreviation) << c.offset << " " << c.daylight;
        EXPECT_EQ(z.letter, c.letter) << c.offset << " " << c.daylight;
    }
}

TEST(ZoneName, LegendHasTwoBlanksBeforeZoneAndOneAtEachEnd) {
    // The legend adds the word TIME itself; the name field stops at STANDARD, DAYLIGHT, SUMMER or
    // the like.
    EXPECT_EQ(zone_name(-28800, 0).legend, " PST = PACIFIC STANDARD TIME  Zone U ");
    EXPECT_EQ(zone_name(0, 0).legend, " GMT = GREENWICH MEAN TIME  Zone Z ");
}

}  // namespace
}  // namespace korvalis
