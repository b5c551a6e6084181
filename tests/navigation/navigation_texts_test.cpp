// The elapsed-time text in the three forms of the format option, and a
// distance within the columns it has.
#include <gtest/gtest.h>

#include "console/text_forms.h"
#include "navigation/navigation_texts.h"
#include "support/case_name.h"

namespace korvalis {
namespace {

struct ElapsedCase {
    double hours;
    int format_option;
    const char* text;
};

class ElapsedTime : public ::testing::TestWithParam<ElapsedCase> {};

TEST_P(ElapsedTime, ShowsDaysThenTheHoursOfTheDay) {
    EXPECT_EQ(elapsed_time_text(GetParam().hours, GetParam().format_option), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ElapsedTime,
    ::testing::Values(
        // 50 hours: two blanks, 2, "d", a blank, and the 2 hours left over.
        ElapsedCase{50.0, format_sexagesimal, "  2d  2:00:00"},
        ElapsedCase{1.5, format_sexagesimal, "      1:30:00"},
        ElapsedCase{1.5, format_decimal_minutes, "      1:30.00 hrs:mins"},
        ElapsedCase{1.5, format_decimal_units, "      1.5000 hrs"},
        ElapsedCase{24.0 * 12 + 10.25, format_sexagesimal, " 12d 10:15:00"},
        ElapsedCase{24.0 * 123 + 1.0, format_sexagesimal, " 123d  1:00:00"},
        // A fix after the instant: the time runs back, and says so (22:20
        // back is no 1:40 forward).
        ElapsedCase{-(22.0 + 20.0 / 60.0), format_sexagesimal, "    -22:20:00"},
        ElapsedCase{-1.5, format_sexagesimal, "     -1:30:00"},
        ElapsedCase{-1.5, format_decimal_units, "     -1.5000 hrs"},
        ElapsedCase{-50.0, format_sexagesimal, " -2d  2:00:00"},
        ElapsedCase{-(24.0 * 123 + 1.0), format_sexagesimal, "-123d  1:00:00"}),
    [](const auto& tested) { return testing::case_name(tested.param.text); });

struct DistanceCase {
    double nm;
    std::size_t room;
    const char* text;
};

TEST(DistanceText, MilesAndKilometresWhileTheyFitThenTheMilesAloneInTheOverflowForm) {
    // The display's pictures, 26 columns; 1 nm = 1.8553257192191834 km here.
    const DistanceCase cases[] = {
        {500.0, 27, "   500.00 nm     927.66 km"},
        {-500.0, 27, "  -500.00 nm    -927.66 km"},
        {999999.99, 27, "999999.99 nm"},  // the kilometres overflow and would not fit
        {20199760.0, 27, "%20199760.00 nm"},             // 1988 to 2026 at 60 knots
        {1e30, 27, "%1.000E+30 nm"},
        {500.0, 12, "   500.00 nm"},
        {1e30, 8, "%1.000E+"},
    };
    for (const DistanceCase& c : cases) {
        const std::string text = distance_text(c.nm, "######.## nm", "  ######.## km", c.room);
        EXPECT_EQ(text, c.text) << c.nm << " in " << c.room;
        EXPECT_LE(text.size(), c.room) << c.nm;
    }
}

TEST(FixTexts, DateAndTimeOfDayOfTheFix) {
    // 1991 December 20, 18h UT.
    const double jd = 2448611.25;
    EXPECT_EQ(fix_date_text(jd, CalendarRule::gregorian_from_1582), "20-12-1991");
    EXPECT_NEAR(fix_seconds_of_day(jd, CalendarRule::gregorian_from_1582), 64800.0, 1e-3);
}

}  // namespace
}  // namespace korvalis
