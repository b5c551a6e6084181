/*
 * Feeds point_of_iso6709 with positions in the signed digit form of the time-zone table, with and
 * without seconds, and expects degrees back, or nothing when the text departs from that form.
 */
#include <gtest/gtest.h>

#include "location/iso6709.h"

namespace korvalis {
namespace {

constexpr double arcsecond = 1.0 / 3600;

TEST(Iso6709, ReadsMinutesAndSecondsForms) {
    struct Case {
        const char* text;
        double latitude, longitude;
    } cases[] = {
        {"+4230+00131", 42.5, 1 + 31.0 / 60},                           // Andorra, zone table
        {"-3352+15113", -(33 + 52.0 / 60), 151 + 13.0 / 60},            // Sydney
        {"+404251-0740023", 40 + 42 / 60.0 + 51 / 3600.0, -(74 + 23 / 3600.0)},  // New York
        {"+5130-00007", 51.5, -7.0 / 60},                               // London
        {"-9000+00000", -90, 0},                                        // South Pole
    };
    for (const Case& c : cases) {
        // The sign covers the whole value, minutes included: -3352 is -(33 + 52/60), about
        // -33.867, not -33 + 52/60.
        const auto point = point_of_iso6709(c.text);
        ASSERT_TRUE(point) << c.text;
        EXPECT_NEAR(point->latitude, c.latitude, arcsecond / 100) << c.text;
        EXPECT_NEAR(point->longitude, c.longitude, arcsecond / 100) << c.text;
    }
}

TEST(Iso6709, RefusesAnythingElse) {
    // Among these are a missing sign, a wrong number of digits, minutes of 60 and 61, degrees past
    // 90 and 180, a letter, and trailing text.
    for (const char* text : {"", "+4230", "4230+00131", "+4230+0131", "+42300+00131", "+4260+00131",
                             "+4230+00161", "+9100+00000", "+4230+18100", "+42a0+00131", "+4230+00131x"}) {
        EXPECT_FALSE(point_of_iso6709(text)) << text;
    }
}

}  // namespace
}  // namespace korvalis
