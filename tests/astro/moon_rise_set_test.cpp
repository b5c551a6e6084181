/*
 * Checks computed moonrise, transit and moonset times against tables from an independent
 * ephemeris, then the azimuths, the effect of a raised eye, dates that lack an event and dates
 * that have two. A table row and its site become a RiseSetKey, moon_rise_set turns the key into a
 * MoonRiseSet, and its events are compared as seconds after local midnight. The calls share the
 * Delta T recorded with the January tables, so the rows differ in date and place alone. The last
 * test carries the same results on to the note shown on the lunar page.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>

#include "astro/lunar_data_page.h"
#include "astro/moon_rise_set.h"

namespace korvalis {
namespace {

// The limit for the January tables; the 2027 table further down is held to 11 s instead.
constexpr double one_minute = 60.0;  // seconds
// Real times run from 0 to just under 86400, so -1 cannot be mistaken for one, and it is exact in
// a double, so == recognises it.
constexpr double no_event = -1;

// The day counts from 1. An event can miss a date because the Moon comes back later than the Sun
// does: at Greenwich the transit of the 12th is at 83902 s and the next, 24 h 58 min later, falls
// at 996 s on the 14th, which leaves the 13th with none.
struct ReferenceDay {
    int day;
    double rise, transit, set;  // local seconds from midnight, or -1: none that day
    // Read just for dates with neither a rise nor a set, where the Moon's side of the horizon at
    // midnight holds for the whole date.
    int above_at_midnight;
};

// Computed once with PyEphem 4.1.4 (Debian python3-ephem) for each local date
// of 2025 January: an Observer at elevation 0 with pressure 0 and horizon
// -0:34 (the Moon's upper limb, topocentric, the same event as h0 for the
// centre), next_rising, next_transit and next_setting from local midnight,
// kept when before the next midnight. Delta T 72.98 s as it took it.
constexpr double reference_delta_t = 72.98;
// greenwich 51.4769 0.0000 zone +0 h, 2025 January
constexpr ReferenceDay greenwich_january_2025[] = {
    {1, 35187, 48808, 62961, 0},
    {2, 36629, 52030, 68135, 0},
    {3, 37694, 55077, 73300, 0},
    {4, 38541, 57983, 78379, 0},
    {5, 39282, 60813, 83410, 0},
    {6, 40001, 63649, -1, 0},
    {7, 40780, 66579, 2080, 1},
    {8, 41717, 69681, 7274, 1},
    {9, 42952, 73007, 12607, 1},
    {10, 44701, 76553, 17941, 1},
    {11, 47251, 80235, 22907, 1},
    {12, 50820, 83902, 27013, 1},
    {13, 55280, -1, 30005, 1},
    {14, 60179, 996, 32037, 1},
    {15, 65089, 4221, 33420, 1},
    {16, 69799, 7158, 34409, 1},
    {17, 74278, 9845, 35169, 1},
    {18, 78579, 12346, 35803, 1},
    {19, 82792, 14736, 36381, 1},
    {20, -1, 17088, 36960, 1},
    {21, 609, 19476, 37597, 0},
    {22, 4911, 21968, 38360, 0},
    {23, 9338, 24628, 39350, 0},
    {24, 13852, 27506, 40721, 0},
    {25, 18278, 30622, 42705, 0},
    {26, 22282, 33949, 45577, 0},
    {27, 25524, 37400, 49489, 0},
    {28, 27904, 40857, 54265, 0},
    {29, 29583, 44211, 59499, 0},
    {30, 30795, 47408, 64839, 0},
    {31, 31728, 50448, 70115, 0},
};
// tromso 69.6492 18.9553 zone +1 h, 2025 January
constexpr ReferenceDay tromso_january_2025[] = {
    {1, -1, 47685, -1, 0},
    {2, 48418, 50916, 54646, 0},
    {3, 43180, 53971, 66297, 0},
    {4, 40946, 56883, 74668, 0},
    {5, 39243, 59715, 82431, 0},
    {6, 37651, 62549, -1, 0},
    {7, 35891, 65472, 3889, 1},
    {8, 33436, 68563, 12641, 1},
    {9, -1, 71877, -1, 1},
    {10, -1, 75413, -1, 1},
    {11, -1, 79091, -1, 1},
    {12, -1, 82762, -1, 1},
    {13, -1, 86269, -1, 1},
    {14, -1, -1, -1, 1},
    {15, 52322, 3109, 44484, 1},
    {16, 62683, 6061, 39970, 1},
    {17, 70150, 8759, 37894, 1},
    {18, 76835, 11268, 36329, 1},
    {19, 83300, 13662, 34920, 1},
    {20, -1, 16015, 33481, 1},
    {21, 3585, 18399, 31800, 0},
    {22, 11191, 20884, 29363, 0},
    {23, -1, 23533, -1, 0},
    {24, -1, 26399, -1, 0},
    {25, -1, 29503, -1, 0},
    {26, -1, 32820, -1, 0},
    {27, -1, 36268, -1, 0},
    {28, -1, 39727, -1, 0},
    {29, -1, 43089, -1, 0},
    {30, 37919, 46294, 56136, 0},
    {31, 35117, 49342, 65358, 0},
};
// sydney -33.8688 151.2093 zone +11 h, 2025 January
constexpr ReferenceDay sydney_january_2025[] = {
    {1, 23467, 50715, 77540, 0},
    {2, 27550, 54008, 79912, 0},
    {3, 31686, 57127, 81961, 0},
    {4, 35773, 60086, 83788, 0},
    {5, 39790, 62938, 85496, 0},
    {6, 43778, 65761, -1, 0},
    {7, 47804, 68641, 786, 1},
    {8, 51932, 71663, 2560, 1},
    {9, 56182, 74891, 4529, 1},
    {10, 60494, 78350, 6816, 1},
    {11, 64696, 81991, 9539, 1},
    {12, 68553, 85684, 12772, 1},
    {13, 71884, -1, 16470, 1},
    {14, 74644, 2867, 20456, 1},
    {15, 76908, 6212, 24497, 1},
    {16, 78796, 9268, 28416, 1},
    {17, 80426, 12053, 32141, 1},
    {18, 81899, 14623, 35679, 1},
    {19, 83299, 17051, 39081, 1},
    {20, 84702, 19410, 42417, 1},
    {21, 86183, 21774, 45758, 1},
    {22, -1, 24214, 49166, 1},
    {23, 1421, 26796, 52681, 0},
    {24, 3311, 29578, 56304, 0},
    {25, 5558, 32595, 59976, 0},
    {26, 8264, 35840, 63566, 0},
    {27, 11491, 39252, 66912, 0},
    {28, 15208, 42722, 69888, 0},
    {29, 19276, 46130, 72460, 0},
    {30, 23503, 49395, 74675, 0},
    {31, 27736, 52497, 76625, 0},
};

// One table with the place it was computed for. The span refers to the static array and owns
// nothing, so the array must outlive the Site.
struct Site {
    const char* name;
    double latitude, longitude, zone_hours;
    std::span<const ReferenceDay> days;
};

const Site sites[] = {
    {"Greenwich", 51.4769, 0.0, 0, greenwich_january_2025},
    {"Tromso", 69.6492, 18.9553, 1, tromso_january_2025},
    {"Sydney", -33.8688, 151.2093, 11, sydney_january_2025},
};

// Compares one event with its reference and widens `worst` by its error. The ASSERT leaves this
// helper alone, not the calling test, so a missing rise still lets the transit and the set of that
// date be checked.
void expect_event(const MoonEvent& event, double reference, double& worst) {
    if (reference == no_event) {
        EXPECT_FALSE(event.happens);
        return;
    }
    // Must come before the time is read: an event that did not happen has no time to compare, and
    // its value would spoil `worst`.
    ASSERT_TRUE(event.happens);
    EXPECT_NEAR(event.local_seconds, reference, one_minute);
    worst = std::max(worst, std::abs(event.local_seconds - reference));
}

TEST(MoonRiseSet, AgreesWithAnIndependentEphemerisForAWholeMonthAtThreeSites) {
    double worst = 0;
    int days_without_rise_or_set = 0;
    for (const Site& site : sites) {
        for (const ReferenceDay& day : site.days) {
            SCOPED_TRACE(std::string(site.name) + " January " + std::to_string(day.day));
            RiseSetKey key;
            // The key takes the local date as the Julian Date of its 0h, with the zone given apart
            // in seconds. January 31 gives 2460676.5 + 30 = 2460706.5 at each site, whatever its
            // zone.
            key.date_jd = 2460676.5 + (day.day - 1);  // 2025 January 1, 0h
            key.latitude = site.latitude;
            key.longitude = site.longitude;
            key.zone_offset_seconds = site.zone_hours * 3600;
            const MoonRiseSet moon = moon_rise_set(key, reference_delta_t);
            expect_event(moon.rise, day.rise, worst);
            expect_event(moon.transit, day.transit, worst);
            expect_event(moon.set, day.set, worst);
            // Dates without a transit are not counted here. The tables give 2 such dates for
            // Greenwich, 16 for Tromso and 2 for Sydney, 20 in all, so the floor of 10 checked
            // below notices if much of Tromso's table is lost.
            if (day.rise == no_event || day.set == no_event) ++days_without_rise_or_set;
            // Transit plays no part in this choice: at Tromso on January 1 the Moon transits at
            // 47685 s yet stays below the horizon all day. One event, a rise or a set, is enough
            // for rises_or_sets.
            if (day.rise == no_event && day.set == no_event) {
                EXPECT_EQ(moon.day, day.above_at_midnight ? MoonDay::above_all_day
                                                          : MoonDay::below_all_day);
            } else {
                EXPECT_EQ(moon.day, MoonDay::rises_or_sets);
            }
        }
    }
    // The table must hold the dates the tools get wrong.
    EXPECT_GE(days_without_rise_or_set, 10);
    std::printf("worst rise/transit/set error: %.1f s\n", worst);
}

TEST(MoonRiseSet, GivesTheAzimuthOfRisingAndTheAltitudeOfTransit) {
    // Greenwich, 2025 January 10: the Moon (declination about +20) rises in
    // the north-east and culminates near 90 - 51.5 + 20 degrees.
    RiseSetKey key;
    // January 10, that is 2460676.5 + 9. The fields not set here keep the key's defaults, and the
    // test relies on those meaning Greenwich at ground level in UT.
    key.date_jd = 2460685.5;
    key.latitude = 51.4769;
    const MoonRiseSet moon = moon_rise_set(key, reference_delta_t);
    ASSERT_TRUE(moon.rise.happens && moon.transit.happens && moon.set.happens);
    EXPECT_GT(moon.rise.azimuth, 20.0);
    EXPECT_LT(moon.rise.azimuth, 70.0);
    // A body of fixed declination sets as far west of north as it rose east of it. The Moon's
    // declination moves between the two events, hence the 10 degrees of slack.
    EXPECT_NEAR(moon.set.azimuth, 360.0 - moon.rise.azimuth, 10.0);
    EXPECT_GT(moon.transit.altitude, 50.0);
    EXPECT_LT(moon.transit.altitude, 70.0);
    EXPECT_NEAR(moon.transit.azimuth, 180.0, 0.5);
    // The set is left out of this order on purpose: in the table it comes at 17941 s, before the
    // rise at 44701 s, because it ends the pass that began the evening before.
    EXPECT_LT(moon.rise.local_seconds, moon.transit.local_seconds);
}

TEST(MoonRiseSet, RisesLaterForAnEyeAboveTheGroundToSeeItSooner) {
    // The dip lowers the horizon: from 1000 m the Moon rises earlier and sets later.
    RiseSetKey key;
    key.date_jd = 2460685.5;
    key.latitude = 51.4769;
    const MoonRiseSet ground = moon_rise_set(key, reference_delta_t);
    key.elevation_m = 1000;
    const MoonRiseSet hill = moon_rise_set(key, reference_delta_t);
    // A full minute is asked for, so rounding or a tiny shift cannot pass for the effect of the
    // dip.
    EXPECT_LT(hill.rise.local_seconds, ground.rise.local_seconds - 60);
    EXPECT_GT(hill.set.local_seconds, ground.set.local_seconds + 60);
    EXPECT_NEAR(moon_rising_altitude(0.0, 0.0), -34.0 / 60, 1e-12);
    // By the almanac's 1.76' sqrt(h), the dip from 1000 m is about 55.7', or 0.93 degrees, a
    // little more than the 0.9 asked for here.
    EXPECT_LT(moon_rising_altitude(0.0, 1000.0), -34.0 / 60 - 0.9);
}

TEST(MoonRiseSet, GivesAMoonriseJustAfterMidnightToThatDate) {
    // Sydney, 2025 January 21 and 22: the Moon rises at 23:56 on the 21st and
    // not again until 00:23 on the 23rd: the 22nd has no moonrise.
    RiseSetKey key;
    key.latitude = -33.8688;
    key.longitude = 151.2093;
    key.zone_offset_seconds = 11 * 3600;
    // January 22, the date between the two moonrises; the next key is the 23rd.
    key.date_jd = 2460697.5;
    EXPECT_FALSE(moon_rise_set(key, reference_delta_t).rise.happens);
    key.date_jd = 2460698.5;
    const MoonRiseSet next = moon_rise_set(key, reference_delta_t);
    ASSERT_TRUE(next.rise.happens);
    EXPECT_LT(next.rise.local_seconds, 3600);
    // With the bound above, this pins the event to the first hour of its own date. A moonrise
    // taken from the 22nd would show as a negative time.
    EXPECT_GE(next.rise.local_seconds, 0);
}


// 70 N, 25 E in UTC+1 from 2027 April 1, each local date's moonrises and
// moonsets (local seconds, -1: no second), computed once with PyEphem 4.1.4
// as above by tools/sun-reference/sun_reference.py grazing. Near the polar
// circles the Moon can rise or set twice on one date.
struct GrazingDay {
    // Days after 2027 April 1, counted from 0, unlike the January tables: 30 is May 1, 47 is May
    // 18 and 89 is June 29.
    int day;
    double rise, second_rise, set, second_set;
};
// Some rows lie very close to midnight and test which date an event is given to: day 35 rises 73 s
// after it, day 82 only 11 s before the next one.
constexpr GrazingDay seventy_north_spring_2027[] = {
    {0, -1, -1, -1, -1},
    {1, 19657, -1, 39049, -1},
    {2, 17440, -1, 46644, -1},
    {3, 15843, -1, 53578, -1},
    {4, 14442, -1, 60451, -1},
    {5, 13033, -1, 67701, -1},
    {6, 11405, -1, 76025, -1},
    {7, 9050, -1, -1, -1},
    {8, -1, -1, -1, -1},
    {9, -1, -1, -1, -1},
    {10, -1, -1, -1, -1},
    {11, -1, -1, -1, -1},
    {12, -1, -1, -1, -1},
    {13, -1, -1, -1, -1},
    {14, 32325, -1, 17659, -1},
    {15, 41875, -1, 14593, -1},
    {16, 49878, -1, 12756, -1},
    {17, 57447, -1, 11239, -1},
    {18, 65128, -1, 9754, -1},
    {19, 73666, -1, 8052, -1},
    {20, -1, -1, 5578, -1},
    {21, -1, -1, -1, -1},
    {22, -1, -1, -1, -1},
    {23, -1, -1, -1, -1},
    {24, -1, -1, -1, -1},
    {25, -1, -1, -1, -1},
    {26, -1, -1, -1, -1},
    {27, -1, -1, -1, -1},
    {28, 14266, -1, 29184, -1},
    {29, 11577, -1, 37253, -1},
    {30, 9870, -1, 44237, -1},
    {31, 8460, -1, 50990, -1},
    {32, 7113, -1, 57961, -1},
    {33, 5647, -1, 65674, -1},
    {34, 3753, -1, 75676, -1},
    {35, 73, -1, -1, -1},
    {36, -1, -1, -1, -1},
    {37, -1, -1, -1, -1},
    {38, -1, -1, -1, -1},
    {39, -1, -1, -1, -1},
    {40, -1, -1, -1, -1},
    {41, 22494, -1, 12555, -1},
    {42, 33044, -1, 8606, -1},
    {43, 41177, -1, 6645, -1},
    {44, 48652, -1, 5123, -1},
    {45, 56053, -1, 3700, -1},
    {46, 63959, -1, 2157, -1},
    {47, 74309, -1, 140, 82262},
    {48, -1, -1, -1, -1},
    {49, -1, -1, -1, -1},
    {50, -1, -1, -1, -1},
    {51, -1, -1, -1, -1},
    {52, -1, -1, -1, -1},
    {53, -1, -1, -1, -1},
    {54, -1, -1, -1, -1},
    {55, 9337, -1, 18963, -1},
    {56, 5717, -1, 27994, -1},
    {57, 3839, -1, 35099, -1},
    {58, 2392, -1, 41744, -1},
    {59, 1076, 86121, 48423, -1},
    {60, 84514, -1, 55582, -1},
    {61, 82082, -1, 64004, -1},
    {62, -1, -1, -1, -1},
    {63, -1, -1, -1, -1},
    {64, -1, -1, -1, -1},
    {65, -1, -1, -1, -1},
    {66, -1, -1, -1, -1},
    {67, -1, -1, -1, -1},
    {68, -1, -1, -1, -1},
    {69, 23740, -1, 2824, -1},
    {70, 32436, -1, 562, 85358},
    {71, 40113, -1, 83934, -1},
    {72, 47498, -1, 82458, -1},
    {73, 55134, -1, 80654, -1},
    {74, 64096, -1, 77632, -1},
    {75, -1, -1, -1, -1},
    {76, -1, -1, -1, -1},
    {77, -1, -1, -1, -1},
    {78, -1, -1, -1, -1},
    {79, -1, -1, -1, -1},
    {80, -1, -1, -1, -1},
    {81, -1, -1, -1, -1},
    {82, 86389, -1, -1, -1},
    {83, 84231, -1, 18845, -1},
    {84, 82701, -1, 26241, -1},
    {85, 81378, -1, 32890, -1},
    {86, 80079, -1, 39384, -1},
    {87, 78633, -1, 46131, -1},
    {88, 76714, -1, 53670, -1},
    {89, 72642, -1, 63890, -1},
};

// Checks both the presence and the time of four events per date. A wrong presence ends the whole
// test at that row, since the ASSERT stands in the test body.
TEST(MoonRiseSet, KeepsASecondRisingOrSettingOfADateBesideTheFirst) {
    int seconds = 0;
    for (const GrazingDay& reference : seventy_north_spring_2027) {
        const RiseSetKey key{2461496.5 + reference.day, 70.0, 25.0, 0.0, 3600.0};
        const MoonRiseSet moon = moon_rise_set(key, reference_delta_t);
        SCOPED_TRACE(reference.day);
        // The pairs hold pointers into `moon`, which lives until the end of this pass of the loop,
        // so the events are not copied.
        for (const auto& [event, expected] : {std::pair{&moon.rise, reference.rise},
                                              std::pair{&moon.second_rise, reference.second_rise},
                                              std::pair{&moon.set, reference.set},
                                              std::pair{&moon.second_set, reference.second_set}}) {
            // Presence is compared exactly, with no allowance near midnight: if the rise of day
            // 82, at 86389 s, came out more than 11 s late, it would belong to day 83 and fail
            // here.
            ASSERT_EQ(event->happens, expected != no_event);
            if (event->happens) {
                EXPECT_NEAR(event->local_seconds, expected, 11.0);
            }
        }
        // Each bool adds 0 or 1, so a date with both a second rise and a second set would count
        // twice.
        seconds += moon.second_rise.happens + moon.second_set.happens;
        // The first of the date stays the first.
        if (moon.second_set.happens) {
            EXPECT_LT(moon.set.jd, moon.second_set.jd);
        }
        if (moon.second_rise.happens) {
            EXPECT_LT(moon.rise.jd, moon.second_rise.jd);
        }
    }
    // An exact count, so a second event lost from the table together with its check would still be
    // noticed.
    EXPECT_EQ(seconds, 3);  // May 18 and June 10 set twice, May 30 rises twice
}

// The note is empty unless the date has a second event. Its start is compared with the reference
// time and its whole text with the page's own time format.
TEST(MoonRiseSet, TheLunarPageTellsTheSecondEventUnderTheFirst) {
    const RiseSetKey may_18{2461496.5 + 47, 70.0, 25.0, 0.0, 3600.0};
    const MoonRiseSet twice = moon_rise_set(may_18, reference_delta_t);
    ASSERT_TRUE(twice.second_set.happens);
    // 22:51:02 by the reference; the page cuts its tenths of a minute.
    EXPECT_EQ(moon_day_note(twice).substr(0, 14), "Also sets 22:5");
    // Ties the rest of the note, which the shortened comparison above leaves open, to the
    // formatter's text for the same event.
    EXPECT_EQ(moon_day_note(twice), "Also sets " + moon_event_time_text(twice.second_set));
    const RiseSetKey may_30{2461496.5 + 59, 70.0, 25.0, 0.0, 3600.0};
    // The reference has 86121 s, which is 23:55:21. That is 21 s clear of the minute before and 39
    // s of the next, so here the minutes can be compared in full.
    EXPECT_EQ(moon_day_note(moon_rise_set(may_30, reference_delta_t)).substr(0, 16), "Also rises 23:55");
    const RiseSetKey april_2{2461496.5 + 1, 70.0, 25.0, 0.0, 3600.0};
    // April 2 has one rise and one set in the table, so nothing is left to tell.
    EXPECT_EQ(moon_day_note(moon_rise_set(april_2, reference_delta_t)), "");
}

}  // namespace
}  // namespace korvalis
