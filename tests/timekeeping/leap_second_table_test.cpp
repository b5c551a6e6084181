// TAI - UTC from the built-in table and from a leap-second list in tzdata's
// layout: the list brings later leap seconds and its expiry; anything that
// is not a sound list leaves the built-in table.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "timekeeping/calendar.h"
#include "timekeeping/delta_t.h"
#include "timekeeping/leap_second_table.h"

namespace korvalis {
namespace {

constexpr auto gregorian = CalendarRule::gregorian_from_1582;

// The arguments are turned round for julian_date_from_calendar, which takes the day first. The
// result is the Julian Date at 0h of the day, so it ends in .5.
double jd_of(int year, int month, int day) { return julian_date_from_calendar(day, month, year, gregorian); }

// The fixture: tzdata's entries to 2017 and one leap second more on
// 2027 July 1 (TAI - UTC 38 s), expiring on 2028 December 28.
std::string fixture_text() {
    // The path is built on the source directory set at compile time, so the test does not depend
    // on where it is run. A file that cannot be opened gives an empty string here, not an error;
    // the tests that need the content have to notice that themselves.
    std::ifstream file(std::string(KORVALIS_SOURCE_DIR) + "/tests/timekeeping/fixtures/leap-seconds.list");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(LeapSecondTable, BuiltInTableGivesTheValuesOfEveryMonthSince1958) {
    const LeapSecondTable& table = built_in_leap_second_table();
    EXPECT_EQ(table.steps.front().year, 1972);
    EXPECT_EQ(table.steps.front().seconds, 10);
    EXPECT_EQ(table.steps.back().seconds, 37);
    // The range starts well before the first step of 1972 and runs past the last one, so the
    // lookup in the table must agree with the overload without a table before, between and after
    // the steps.
    for (int year = 1950; year <= 2040; ++year)
        for (int month = 1; month <= 12; ++month)
            EXPECT_EQ(tai_minus_utc_seconds(table, year, month), tai_minus_utc_seconds(year, month)) << year << "-" << month;
    // The bulletin behind the built-in table vouches to 2026 June 28.
    EXPECT_FALSE(tai_minus_utc_is_predicted(table, jd_of(2026, 6, 27)));
    // The expiry day itself already counts as predicted: the table vouches up to 0h of that day
    // and no further.
    EXPECT_TRUE(tai_minus_utc_is_predicted(table, jd_of(2026, 6, 28)));
}

TEST(LeapSecondTable, ListWithALaterLeapSecondIsPickedUpWithItsExpiry) {
    const std::string text = fixture_text();
    // An unreadable fixture stops the test here, where the cause is plain, and not at the parse
    // below.
    ASSERT_FALSE(text.empty());
    const auto list = parse_leap_seconds_list(text);
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->steps.size(), built_in_leap_second_table().steps.size() + 1);
    // The list counts seconds from 1900 January 1, so its expiry 4070563200 is 47113 days of 86400
    // s; added to JD 2415020.5 that is 2462133.5, 0h of 2028 December 28.
    EXPECT_DOUBLE_EQ(list->expires_jd, jd_of(2028, 12, 28));

    const LeapSecondTable chosen = choose_leap_second_table(text);
    // The whole table is compared, steps and expiry, so a mixture of the list and the built-in
    // table would fail.
    EXPECT_EQ(chosen, *list);
    // The new second counts from the month it is listed for: June 2027 still has 37, July has 38.
    // The last value then holds without end, even in 2031, after the list has expired.
    EXPECT_EQ(tai_minus_utc_seconds(chosen, 2027, 6), 37);
    EXPECT_EQ(tai_minus_utc_seconds(chosen, 2027, 7), 38);
    EXPECT_EQ(tai_minus_utc_seconds(chosen, 2031, 1), 38);
    // The earlier values are the built-in ones.
    EXPECT_EQ(tai_minus_utc_seconds(chosen, 1985, 7), 23);
    EXPECT_EQ(tai_minus_utc_seconds(chosen, 2017, 1), 37);
    // Predicted from the list's expiry on, no longer at the built-in one's.
    EXPECT_FALSE(tai_minus_utc_is_predicted(chosen, jd_of(2026, 12, 21)));
    // Late on the day before the expiry is still vouched for; the change comes exactly at 0h of
    // the 28th.
    EXPECT_FALSE(tai_minus_utc_is_predicted(chosen, jd_of(2028, 12, 27) + 0.99));
    EXPECT_TRUE(tai_minus_utc_is_predicted(chosen, jd_of(2028, 12, 28)));
}

// The fixture with one line replaced.
std::string with(const std::string& from, const std::string& to) {
    std::string text = fixture_text();
    const auto at = text.find(from);
    // A text that is not in the fixture fails the test, since the case would otherwise run on an
    // undamaged list. The replacement is then skipped, because replace at npos would throw. Only
    // the first occurrence is changed.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(LeapSecondTable, DamagedListsFallBackToTheBuiltInTable) {
    // Each damaged fixture breaks one rule of a sound list. The early expiry 3692217600 is 2017
    // January 1, before the step of 2027; 4023475200 is 86400 s after 4023388800, so that step
    // would fall on July 2; and 39 after 37 skips a second.
    const struct {
        const char* what;
        // A std::string and not a char pointer, because the binary case holds NUL bytes: its
        // length of 10 is given outright, where a C string would end at the first NUL.
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"comments only", "# nothing here\n#@\t4070563200\n"},
        {"no expiry line", with("#@\t4070563200\n", "")},
        {"expiry not a number", with("#@\t4070563200", "#@\tsoon")},
        {"expiry before the last leap second", with("#@\t4070563200", "#@\t3692217600")},
        {"a word in place of a number", with("2982009600      29", "2982009600      twenty-nine")},
        {"a line cut short", with("2982009600      29", "2982009600")},
        {"dates out of order", with("2982009600      29", "2900000000      29")},
        {"not the first of a month", with("4023388800\t38", "4023475200\t38")},
        {"a step of two seconds", with("4023388800\t38", "4023388800\t39")},
        {"not starting in 1972", with("2272060800      10      # 1 Jan 1972\n", "")},
        {"disagreeing with the known leap seconds", with("3644697600      36", "3644697600      35")},
        {"a file cut in half", fixture_text().substr(0, fixture_text().size() / 2)},
        {"binary noise", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10)},
    };
    for (const auto& c : cases) {
        // Both levels are checked: the parser must refuse the text, and the choice must turn that
        // refusal into the complete built-in table.
        EXPECT_FALSE(parse_leap_seconds_list(c.text).has_value()) << c.what;
        EXPECT_EQ(choose_leap_second_table(c.text), built_in_leap_second_table()) << c.what;
    }
    // Having no text at all leads to the same table as having a bad one.
    EXPECT_EQ(choose_leap_second_table(std::nullopt), built_in_leap_second_table());
}

// tzdata's "#h" line: the SHA-1 of the list's data. A list whose data was
// changed after it was written (a line appended, a value edited) is not
// used, however sound it reads.
TEST(LeapSecondTable, AListWhoseHashFailsIsNotUsed) {
    const std::string text = fixture_text();
    EXPECT_TRUE(leap_seconds_list_hash_holds(text));
    const struct { const char* what; std::string text; } cases[] = {
        {"a leap second appended", text + "4070908800\t39\t# 1 Jan 2029\n"},
        {"the expiry moved on", with("#@\t4070563200", "#@\t4102444800")},
        {"the made-up leap second a day later", with("4023388800\t38", "4023475200\t38")},
        {"no hash line", text.substr(0, text.find("#h"))},
        {"a hash word short", with("#h\tbfeec906 ", "#h\t")},
        {"a hash word of another list", with("#h\tbfeec906", "#h\tbfeec907")},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(leap_seconds_list_hash_holds(c.text)) << c.what;
        EXPECT_EQ(choose_leap_second_table(c.text), built_in_leap_second_table()) << c.what;
    }
    // Blanks and comments are not hashed.
    EXPECT_TRUE(leap_seconds_list_hash_holds(with("2272060800      10      # 1 Jan 1972", "2272060800 10")));
    EXPECT_TRUE(leap_seconds_list_hash_holds("# a comment\n" + text));
}

TEST(LeapSecondTable, AListOlderThanTheBuiltInTableIsNotTaken) {
    // The leap seconds to 2017 only, expiring on 2017 December 27, before
    // the built-in table does.
    std::string older = with("4023388800\t38\t# 1 Jul 2027\n", "");
    // 13 is the length of the expiry line without its newline: two signs, a tab and ten digits.
    older.replace(older.find("#@\t4070563200"), 13, "#@\t3723321600");
    const auto list = parse_leap_seconds_list(older);
    // The list must parse, so that its refusal below comes from the choice between two sound
    // tables and not from damage.
    ASSERT_TRUE(list.has_value());
    EXPECT_DOUBLE_EQ(list->expires_jd, jd_of(2017, 12, 27));
    EXPECT_EQ(choose_leap_second_table(older), built_in_leap_second_table());
}

TEST(LeapSecondTable, SystemListReadsAsASoundList) {
    std::ifstream file("/usr/share/zoneinfo/leap-seconds.list");
    if (!file) GTEST_SKIP() << "this system has no tzdata leap-second list";
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_TRUE(leap_seconds_list_hash_holds(text.str()));
    const auto list = parse_leap_seconds_list(text.str());
    ASSERT_TRUE(list.has_value());
    EXPECT_GE(list->steps.back().seconds, 37);
}

TEST(DeltaTAge, MarkedExtrapolatedOutsideTheMeasuredYears) {
    const struct {
        int year, month, day;
        bool extrapolated;
    } cases[] = {
        {1500, 6, 1, true},   {1619, 12, 31, true}, {1620, 1, 1, false}, {1900, 7, 1, false},
        {2021, 12, 31, false}, {2022, 1, 1, true},  {2026, 12, 21, true}, {2100, 1, 1, true},
    };
    // Half a day is added to test at noon. The measured span runs from 1620 January 1 to 2021
    // December 31, and the cases sit on both sides of each end.
    for (const auto& c : cases)
        EXPECT_EQ(delta_t_is_extrapolated(jd_of(c.year, c.month, c.day) + 0.5), c.extrapolated) << c.year;
}

}  // namespace
}  // namespace korvalis
