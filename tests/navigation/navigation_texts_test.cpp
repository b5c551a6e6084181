// The elapsed-time text in the three forms of the format option.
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
        ElapsedCase{24.0 * 123 + 1.0, format_sexagesimal, " 123d  1:00:00"}),
    [](const auto& tested) { return testing::case_name(tested.param.text); });

TEST(FixTexts, DateAndTimeOfDayOfTheFix) {
    // 1991 December 20, 18h UT.
    const double jd = 2448611.25;
    EXPECT_EQ(fix_date_text(jd, CalendarRule::gregorian_from_1582), "20-12-1991");
    EXPECT_NEAR(fix_seconds_of_day(jd, CalendarRule::gregorian_from_1582), 64800.0, 1e-3);
}

}  // namespace
}  // namespace korvalis
