// Typed times and dates applied to the instant: local, UT and TDT times,
// local and UT dates, instants, and the first date the program knows.
#include <gtest/gtest.h>

#include <vector>

#include "timekeeping/date_entry.h"
#include "timekeeping/delta_t.h"
#include "timekeeping/instant_entry.h"
#include "timekeeping/time_entry.h"

namespace korvalis {
namespace {

constexpr double one_millisecond = 0.001;
// Julian Dates count days, so the tolerance is scaled to days, about 1.2e-8. Doubles near 2448331
// lie about 4.7e-10 of a day apart, so this still leaves room for rounding.
constexpr double one_millisecond_of_days = 0.001 / 86400;
constexpr CalendarRule gregorian = CalendarRule::gregorian_from_1582;
constexpr long pacific = -28800;  // UTC-8
// Julian Dates of 0h of 1991 March 15 and 16 (proleptic day count).
constexpr double march_15_1991 = 2448330.5;
constexpr double march_16_1991 = 2448331.5;

// Tests type the time first and the date second, because the flags left by the time decide how the
// date is read. Each test gets a fresh fixture, so no flag carries over.
class InstantEntry : public ::testing::Test {
protected:
    // Only the local fields are set by hand. UT must be derived before the refresh, which rebuilds
    // the local texts from the UT side: 12:00 at UTC-8 becomes 20:00 UT on the same day.
    void SetUp() override {
        // 1991 March 21, 12:00 local, as the clock left it.
        instant.local_date_jd = 2448336.5;
        instant.local_seconds = 43200;
        ut_from_local(instant, zone);
        refresh_instant_texts(instant, zone, gregorian);
    }
    void time(int kind, double hours) { apply_entered_time(instant, flags, kind, hours, zone, gregorian); }
    // Returns the caution numbers. An empty result does not prove that the date was taken, since a
    // refused date gives one too.
    std::vector<int> date(const char* typed) {
        const DateEntry entry = parse_date_entry(typed, instant.jd, gregorian);
        return apply_entered_date(instant, flags, entry.kind, entry.value, zone, gregorian);
    }

    // Read at each call, so a test that changes it must do so before typing. SetUp has already run
    // with the Pacific value by then.
    long zone = pacific;
    CurrentInstant instant;
    InstantEntryFlags flags;
};

TEST_F(InstantEntry, ALocalTimeAloneKeepsTheDate) {
    // 7.5 h plus 8 h is 15.5 h, still within the same UT day.
    time(time_local, 7.5);
    EXPECT_EQ(instant.local_time_text, "07:30:00");
    EXPECT_EQ(instant.ut_time_text, "15:30:00");
    EXPECT_EQ(instant.local_date_text, "21-03-1991");
    EXPECT_EQ(instant.ut_date_text, "21-03-1991");
    EXPECT_TRUE(flags.instant_entered);
    EXPECT_FALSE(flags.time_entered_as_ut);
}

TEST_F(InstantEntry, AUtTimeMovesTheLocalTimeAndDate) {
    // The UT date stays March 21, and 02:00 less 8 h falls on the evening of March 20 in local
    // time.
    time(time_ut, 2.0);
    EXPECT_EQ(instant.ut_time_text, "02:00:00");
    EXPECT_EQ(instant.local_time_text, "18:00:00");
    EXPECT_EQ(instant.local_date_text, "20-03-1991");
    EXPECT_TRUE(flags.time_entered_as_ut);
    EXPECT_FALSE(flags.time_entered_as_tdt);
}

TEST_F(InstantEntry, NoTimeClearsTheFlagsAndChangesNothing) {
    // All flags start as true, so that the clearing shows.
    flags = {true, true, true};
    const std::string before = instant.local_time_text;
    time(time_nothing, 0);
    EXPECT_FALSE(flags.instant_entered || flags.time_entered_as_ut || flags.time_entered_as_tdt);
    EXPECT_EQ(instant.local_time_text, before);
}

TEST_F(InstantEntry, ALocalDateKeepsTheLocalTime) {
    time(time_local, 17.0);
    EXPECT_TRUE(date("15,3,1991").empty());
    EXPECT_EQ(instant.local_date_text, "15-03-1991");
    EXPECT_EQ(instant.local_time_text, "17:00:00");
    // Worked example of the time scales: UTC-8, 17:00 local is 01:00 UT the next day.
    EXPECT_EQ(instant.ut_date_text, "16-03-1991");
    EXPECT_EQ(instant.ut_time_text, "01:00:00");
    EXPECT_NEAR(instant.jd, march_16_1991 + 1.0 / 24, one_millisecond_of_days);
}

TEST_F(InstantEntry, AUtDateAfterALocalTimeIsTheUtDateOfThatInstant) {
    time(time_local, 17.0);
    // The typed 17:00 is already 01:00 UT of the next day. The U puts the 16th on the UT side,
    // which leaves the local date at the 15th.
    date("16,3,1991U");
    EXPECT_EQ(instant.ut_date_text, "16-03-1991");
    EXPECT_EQ(instant.ut_time_text, "01:00:00");
    EXPECT_EQ(instant.local_date_text, "15-03-1991");
}

TEST_F(InstantEntry, AfterAUtTimeEveryCalendarDateIsAUtDate) {
    time(time_ut, 1.0);
    // No U is typed here: the UT time before it is enough to make this a UT date.
    date("16,3,1991");
    EXPECT_EQ(instant.ut_date_text, "16-03-1991");
    EXPECT_EQ(instant.local_date_text, "15-03-1991");
    EXPECT_EQ(instant.local_time_text, "17:00:00");
}

TEST_F(InstantEntry, EastOfGreenwichTheUtDateCanBeTheLocalDayBefore) {
    zone = 3600;  // UTC+1: 00:30 local is 23:30 UT of the day before
    time(time_ut, 23.5);
    date("15,3,1991");
    EXPECT_EQ(instant.ut_date_text, "15-03-1991");
    EXPECT_EQ(instant.local_date_text, "16-03-1991");
    EXPECT_EQ(instant.local_time_text, "00:30:00");
}

TEST_F(InstantEntry, AnInstantReplacesDateAndTime) {
    time(time_local, 9.0);
    // 2448332.5 is 0h of March 17, and the remaining 0.0416666667 of a day is one hour.
    date("2448332.5416666667");  // 1991 March 17, 01:00 UT
    EXPECT_EQ(instant.ut_date_text, "17-03-1991");
    EXPECT_EQ(instant.ut_time_text, "01:00:00");
    EXPECT_EQ(instant.local_date_text, "16-03-1991");
    EXPECT_EQ(instant.local_time_text, "17:00:00");
    EXPECT_EQ(instant.ut_date_jd, march_16_1991 + 1);  // dates stay at 0h
    EXPECT_TRUE(flags.instant_entered);
}

TEST_F(InstantEntry, ADayFractionIsAUtInstant) {
    // Half a day past 0h is 12:00 UT, or 04:00 at UTC-8, although neither a U nor a UT time was
    // typed.
    date("15.5,3,1991");
    EXPECT_EQ(instant.ut_date_text, "15-03-1991");
    EXPECT_EQ(instant.ut_time_text, "12:00:00");
    EXPECT_EQ(instant.local_time_text, "04:00:00");
}

TEST_F(InstantEntry, AnInstantBeforeJulianDateZeroIsRaisedToItWithCaution1) {
    zone = 0;
    EXPECT_EQ(date("JD-10"), std::vector<int>{caution_before_first_date});
    EXPECT_EQ(instant.jd, 0);
    // Julian Dates begin at noon, so day zero reads 12:00 and not midnight.
    EXPECT_EQ(instant.ut_time_text, "12:00:00");
    EXPECT_EQ(instant.local_year, -4713);
}

TEST_F(InstantEntry, ALocalYearBefore4713BcShowsCaution1) {
    // Unlike the instant before day zero, this year is kept as typed and only the caution is
    // given.
    EXPECT_EQ(date("1,1,-4714"), std::vector<int>{caution_before_first_date});
    EXPECT_EQ(instant.local_year, -4714);
}

// TT - UTC in 1991: TAI - UTC of 26 s (IERS Bulletin C, from 1991 January 1)
// and TT - TAI of 32.184 s.
constexpr double tt_minus_utc_1991 = 26 + 32.184;

TEST_F(InstantEntry, ATdtTimeBecomesUtcThroughTaiMinusUtc) {
    zone = 0;
    time(time_tdt, 12.0);
    // A TDT time sets the UT flag as well.
    EXPECT_TRUE(flags.time_entered_as_ut && flags.time_entered_as_tdt);
    date("15,3,1991");
    EXPECT_NEAR(instant.ut_seconds, 43200 - tt_minus_utc_1991, one_millisecond);
    EXPECT_EQ(instant.ut_date_text, "15-03-1991");
    EXPECT_EQ(instant.ut_time_text, "11:59:02") << "11:59:01.816 to the nearest second";
}

TEST_F(InstantEntry, ATdtTimeJustAfterMidnightIsUtOfTheDayBefore) {
    zone = 0;
    time(time_tdt, 10.0 / 3600);
    date("15,3,1991");
    EXPECT_EQ(instant.ut_date_text, "14-03-1991");
    // 10 s less 58.184 s is -48.184 s, which wraps to 86351.816 s of March 14.
    EXPECT_NEAR(instant.ut_seconds, 86400 + 10 - tt_minus_utc_1991, one_millisecond);
}

TEST_F(InstantEntry, ATdtTimeWithoutADateStillBecomesUt) {
    zone = 0;
    time(time_tdt, 12.0);
    date("");
    // The expected 43141.816 s shows that the 58.184 s are taken off exactly once, even with an
    // empty date entry.
    EXPECT_NEAR(instant.ut_seconds, 43200 - tt_minus_utc_1991, one_millisecond);
}

TEST_F(InstantEntry, AnInstantDateDropsTheTdtReading) {
    zone = 0;
    time(time_tdt, 12.0);
    date("JD2448331.0");
    EXPECT_FALSE(flags.time_entered_as_tdt);
    // 2448331.0 is noon UT of March 15. A TDT reading still in force would show 11:59:02.
    EXPECT_EQ(instant.ut_time_text, "12:00:00");
}

TEST_F(InstantEntry, WhereDeltaTExceedsADayTheUtDateMovesByAsManyDays) {
    zone = 0;
    time(time_tdt, 0.0);
    date("1,1,-4500");
    const double typed_tdt_jd = julian_date_from_calendar(1, 1, -4500, gregorian);
    // Before UTC the clock is UT: TT = UT + Delta T.
    const double delta_t = delta_t_seconds(instant.utc_jd);
    // Without this the test would pass on a shift of less than a day and prove nothing about
    // moving several days.
    ASSERT_GT(delta_t, 86400.0);
    EXPECT_NEAR(instant.utc_jd + delta_t / 86400, typed_tdt_jd, one_millisecond_of_days);
    // Whole days must go into the UT date, leaving a time of day from 0 up to but not including
    // 86400 s.
    EXPECT_GE(instant.ut_seconds, 0.0);
    EXPECT_LT(instant.ut_seconds, 86400.0);
}

TEST_F(InstantEntry, RefreshingAfterADayStepMovesEveryText) {
    // Only the UT date is stepped, so the local date, day and texts can change only through the
    // refresh.
    instant.ut_date_jd += 1;
    refresh_instant_texts(instant, zone, gregorian);
    EXPECT_EQ(instant.ut_date_text, "22-03-1991");
    EXPECT_EQ(instant.local_date_text, "22-03-1991");
    EXPECT_EQ(instant.local_time_text, "12:00:00");
    EXPECT_EQ(instant.local_day, 22);
    EXPECT_NEAR(instant.jd, 2448337.5 + 20.0 / 24, one_millisecond_of_days);
}

TEST_F(InstantEntry, ARefusedDateChangesNothing) {
    const CurrentInstant before = instant;
    // 1991 is not a leap year. The refusal brings no caution, so the unchanged instant and the
    // unset flag are what show it.
    EXPECT_TRUE(date("29,2,1991").empty());
    EXPECT_EQ(instant.jd, before.jd);
    EXPECT_FALSE(flags.instant_entered);
}

}  // namespace
}  // namespace korvalis
