#include "astro/rise_set.h"

#include <gtest/gtest.h>

#include "tolerances.h"

namespace korvalis {
namespace {

using namespace rise_set;

constexpr double hours = 3600.0;
constexpr double date_1991_december_20 = 2448610.5;
constexpr double june_solstice_1992 = 2448794.5;  // 1992 June 21
constexpr double pacific_standard_time = -8 * hours;
// The page shows local times as HH:MM.m with the tenth of a minute cut off,
// not rounded.
constexpr double shown_tenth_of_a_minute = 6.0;  // seconds

double clock_time(int hour, double minutes) { return hour * hours + minutes * 60.0; }

RiseSetKey los_angeles(double elevation_m) {
    return {date_1991_december_20, 34.0, -118.3, elevation_m, pacific_standard_time};
}

void expect_shown_as(const RiseSetTable& table, int index, double expected_seconds) {
    ASSERT_FALSE(table.missing[index]) << "entry " << index;
    EXPECT_GE(table.times[index], expected_seconds - 1e-6) << "entry " << index;
    EXPECT_LT(table.times[index], expected_seconds + shown_tenth_of_a_minute) << "entry " << index;
}

// Worked example of the almanac: latitude 34 N, longitude 118.3 W, Pacific
// standard time, 1991 December 20, Delta T 57.9 s.
TEST(RiseSet, TheWorkedExampleAtSeaLevel) {
    RiseSetTable table;
    compute_rise_set(table, los_angeles(0.0), 57.9);
    EXPECT_NEAR(table.transit_ut_hours, 19.8393, test::four_decimals);
    const double expected[rise_set_events] = {
        clock_time(5, 24.1),  clock_time(5, 54.7),  clock_time(6, 25.9),  clock_time(6, 53.7),
        clock_time(16, 46.9), clock_time(17, 14.7), clock_time(17, 45.9), clock_time(18, 16.5)};
    for (int i = 0; i < rise_set_events; ++i) expect_shown_as(table, i, expected[i]);
}

TEST(RiseSet, TheDipOfAHighEyeMovesOnlySunriseAndSunset) {
    RiseSetTable sea, hill;
    compute_rise_set(sea, los_angeles(0.0), 57.9);
    compute_rise_set(hill, los_angeles(100.0), 57.9);
    expect_shown_as(hill, sunrise, clock_time(6, 52.1));
    expect_shown_as(hill, sunset, clock_time(16, 48.5));
    for (int i : {astronomical_dawn, nautical_dawn, civil_dawn, civil_dusk, nautical_dusk,
                  astronomical_dusk}) {
        EXPECT_EQ(hill.times[i], sea.times[i]) << "entry " << i;
    }
}

TEST(RiseSet, AnEyeBelowSeaLevelSeesTheSunAsAtSeaLevel) {
    RiseSetTable sea, below;
    compute_rise_set(sea, los_angeles(0.0), 57.9);
    compute_rise_set(below, los_angeles(-28.0), 57.9);
    EXPECT_EQ(below.times, sea.times);
}

TEST(RiseSet, ChangingOnlyTheZoneMovesAllEightTimes) {
    RiseSetTable table;
    compute_rise_set(table, los_angeles(0.0), 57.9);
    const auto standard = table.times;
    RiseSetKey daylight = los_angeles(0.0);
    daylight.zone_offset_seconds = -7 * hours;
    compute_rise_set(table, daylight, 57.9);
    for (int i = 0; i < rise_set_events; ++i) {
        EXPECT_NEAR(table.times[i] - standard[i], 1 * hours, 1e-6) << "entry " << i;
    }
}

TEST(RiseSet, TheSameKeyKeepsTheTable) {
    RiseSetTable table;
    compute_rise_set(table, los_angeles(0.0), 57.9);
    ASSERT_TRUE(table.key.has_value());
    table.times[sunrise] = 12345.0;  // a recomputation would overwrite this
    compute_rise_set(table, los_angeles(0.0), 57.9);
    EXPECT_EQ(table.times[sunrise], 12345.0);
}

TEST(RiseSet, MidsummerAtLatitude70HasNoEventAtAll) {
    RiseSetTable table;
    compute_rise_set(table, {june_solstice_1992, 70.0, 25.0, 0.0, 2 * hours}, 60.0);
    for (int i = 0; i < rise_set_events; ++i) {
        EXPECT_TRUE(table.missing[i]) << "entry " << i;
        EXPECT_EQ(table.times[i], -1.0) << "entry " << i;
    }
}

TEST(RiseSet, MidsummerAtLatitude60HasOnlyCivilTwilightAndTheSun) {
    RiseSetTable table;
    compute_rise_set(table, {june_solstice_1992, 60.0, 25.0, 0.0, 2 * hours}, 60.0);
    for (int i : {astronomical_dawn, nautical_dawn, nautical_dusk, astronomical_dusk}) {
        EXPECT_TRUE(table.missing[i]) << "entry " << i;
        EXPECT_EQ(table.times[i], -1.0) << "entry " << i;
    }
    for (int i : {civil_dawn, sunrise, sunset, civil_dusk}) {
        EXPECT_FALSE(table.missing[i]) << "entry " << i;
    }
    EXPECT_LT(table.times[civil_dawn], table.times[sunrise]);
    EXPECT_LT(table.times[sunrise], table.times[sunset]);
    EXPECT_LT(table.times[sunset], table.times[civil_dusk]);
}

TEST(RiseSet, AnEntryThatWouldAlternateForEverEndsMissing) {
    // 1992 August 8 at 62 N: nautical twilight is about to return; the
    // estimates swing between a time and "no event" four days later.
    RiseSetTable table;
    compute_rise_set(table, {2448842.5, 62.0, 0.0, 0.0, 0.0}, 58.0);
    EXPECT_TRUE(table.unsettled[nautical_dawn]);
    EXPECT_TRUE(table.missing[nautical_dawn]);
    EXPECT_EQ(table.times[nautical_dawn], -1.0);
    // The rest of the table is computed as usual.
    EXPECT_FALSE(table.missing[civil_dawn]);
    EXPECT_FALSE(table.missing[sunrise]);
    EXPECT_FALSE(table.unsettled[sunrise]);
}

TEST(RiseSet, AnEstimateThatSettlesOnNoEventIsNotATime) {
    // 1992 June 17 at 48.6 N: the first estimate of the end of astronomical
    // twilight exists, the next ones find no event; the time it would settle
    // on is the transit plus the 100-hour marker.
    RiseSetTable table;
    compute_rise_set(table, {2448790.5, 48.6, 0.0, 0.0, 0.0}, 58.0);
    EXPECT_TRUE(table.missing[astronomical_dusk]);
    EXPECT_FALSE(table.unsettled[astronomical_dusk]);
    EXPECT_EQ(table.times[astronomical_dusk], -1.0);
}

// High-latitude dates and the state each row of the page is in.
constexpr double tromso_latitude = 69.65, tromso_longitude = 18.96;
constexpr double reykjavik_latitude = 64.15, reykjavik_longitude = -21.94;
constexpr double june_21_2026 = 2461212.5, december_21_2026 = 2461395.5, may_20_2026 = 2461180.5;

TEST(RiseSetStates, EachRowSaysWhatTheSunDoes) {
    using State = RiseSetRowState;
    const struct {
        const char* place;
        RiseSetKey key;
        State rows[rise_set_rows];  // rise/set, civil, nautical, astronomical
    } cases[] = {
        // Midnight sun: nothing sets.
        {"Tromso 21 June", {june_21_2026, tromso_latitude, tromso_longitude, 0, 2 * hours},
         {State::above_horizon_all_day, State::above_horizon_all_day, State::above_horizon_all_day,
          State::above_horizon_all_day}},
        // Polar night: the Sun stays 3 degrees under the horizon at noon, so
        // civil twilight comes and goes.
        {"Tromso 21 December", {december_21_2026, tromso_latitude, tromso_longitude, 0, 1 * hours},
         {State::below_horizon_all_day, State::times, State::times, State::times}},
        // The Sun sets but stays above -6 degrees: twilight all night.
        {"Reykjavik 20 May", {may_20_2026, reykjavik_latitude, reykjavik_longitude, 0, 0},
         {State::times, State::twilight_all_night, State::twilight_all_night, State::twilight_all_night}},
        // 60 N at midsummer: only the nautical and astronomical rows.
        {"60 N 21 June", {june_21_2026, 60.0, 25.0, 0, 3 * hours},
         {State::times, State::times, State::twilight_all_night, State::twilight_all_night}},
        // 80 N at midwinter: the Sun stays below -12 degrees at noon.
        {"80 N 21 December", {december_21_2026, 80.0, 15.0, 0, 1 * hours},
         {State::below_horizon_all_day, State::below_depression_all_day, State::below_depression_all_day,
          State::times}},
        // Near the pole at the equinox the Sun circles just under the
        // horizon: twilight all day.
        {"89.9 N 16 March", {2461115.5, 89.9, 0.0, 0, 0},
         {State::below_horizon_all_day, State::twilight_all_day, State::twilight_all_day,
          State::twilight_all_day}},
        // The worked example: every event happens.
        {"34 N 20 December 1991", los_angeles(0.0), {State::times, State::times, State::times, State::times}},
    };
    for (const auto& c : cases) {
        RiseSetTable table;
        compute_rise_set(table, c.key, 69.0);
        for (int row = 0; row < rise_set_rows; ++row) {
            EXPECT_EQ(rise_set_row_state(table, row), c.rows[row]) << c.place << ", row " << row;
            // A row has no times exactly when it has a state to tell.
            EXPECT_EQ(table.missing[sunrise - row] || table.missing[sunset + row], c.rows[row] != State::times)
                << c.place << ", row " << row;
        }
    }
}

TEST(RiseSetStates, StatesInWords) {
    using State = RiseSetRowState;
    EXPECT_EQ(rise_set_row_state_text(State::times, 0), "");
    EXPECT_EQ(rise_set_row_state_text(State::above_horizon_all_day, 0), "above the horizon all day");
    EXPECT_EQ(rise_set_row_state_text(State::below_horizon_all_day, 0), "below the horizon all day");
    EXPECT_EQ(rise_set_row_state_text(State::twilight_all_night, 2), "twilight all night");
    EXPECT_EQ(rise_set_row_state_text(State::twilight_all_day, 3), "twilight all day");
    EXPECT_EQ(rise_set_row_state_text(State::below_depression_all_day, 1), "below -6° all day");
    EXPECT_EQ(rise_set_row_state_text(State::below_depression_all_day, 3), "below -18° all day");
}

TEST(RiseSet, SmartsEquationOfTimeAtTheWorkedDate) {
    // 12 h - E - longitude / 15 is the transit of the worked example.
    EXPECT_NEAR(12.0 - smart_equation_of_time_hours(date_1991_december_20) + 118.3 / 15,
                19.8393, test::four_decimals);
}

// With a zone's rules each event takes the offset in force at its own
// instant: a change at 20h UT (noon in Los Angeles) moves the evening's
// events, not the morning's.
TEST(RiseSet, EachEventTakesTheZoneOffsetInForceAtItsInstant) {
    const RiseSetKey key = los_angeles(0.0);
    RiseSetTable fixed;
    compute_rise_set(fixed, key);
    const double change_ut = key.date_jd + 20.0 / 24.0;
    RiseSetTable changing;
    compute_rise_set(changing, key, [&](double jd_ut) { return key.zone_offset_seconds + (jd_ut > change_ut ? 3600.0 : 0.0); });
    ASSERT_FALSE(fixed.missing[sunrise]);
    ASSERT_FALSE(fixed.missing[sunset]);
    // Los Angeles in December: sunrise near 15h UT, sunset near 01h UT of the next day.
    EXPECT_DOUBLE_EQ(changing.times[sunrise], fixed.times[sunrise]);
    EXPECT_DOUBLE_EQ(changing.times[astronomical_dawn], fixed.times[astronomical_dawn]);
    EXPECT_DOUBLE_EQ(changing.times[sunset], fixed.times[sunset] + 3600.0);
    EXPECT_DOUBLE_EQ(changing.times[astronomical_dusk], fixed.times[astronomical_dusk] + 3600.0);
    RiseSetTable before_noon;
    compute_rise_set(before_noon, key, [&](double) { return key.zone_offset_seconds; });
    for (int i = 0; i < rise_set_events; ++i) EXPECT_DOUBLE_EQ(before_noon.times[i], fixed.times[i]) << i;
}

}  // namespace
}  // namespace korvalis
