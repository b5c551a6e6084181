// The field-by-field reader of the settings text.
#include <cmath>
#include <gtest/gtest.h>

#include "core/settings_fields.h"

namespace korvalis {
namespace {

// Stops at the first empty optional. next_text gives that both at the end of the text and at an
// unclosed quote, so the list cannot tell the two apart; the failure tests call the reader
// directly.
std::vector<std::string> all_texts(std::string_view text) {
    SettingsFieldReader reader(text);
    std::vector<std::string> fields;
    while (auto field = reader.next_text()) fields.push_back(*field);
    return fields;
}

TEST(SettingsFields, CommasAndLineEndsBothEndAField) {
    // A carriage return with its line feed is one separator, or an empty field would stand between
    // 3 and 4. A lone carriage return ends a field too.
    EXPECT_EQ(all_texts("1,2\n3\r\n4\r5"), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
}

TEST(SettingsFields, QuotedTextKeepsCommasAndBlanksAndADoubledQuote) {
    EXPECT_EQ(all_texts("\" Home, Town \",\"say \"\"hi\"\"\"\n"),
              (std::vector<std::string>{" Home, Town ", "say \"hi\""}));
}

TEST(SettingsFields, UnquotedTextRunsToTheNextCommaWithBlanksTrimmed) {
    EXPECT_EQ(all_texts("  9117,21-12-2026 09:00:00  \n"), (std::vector<std::string>{"9117", "21-12-2026 09:00:00"}));
}

TEST(SettingsFields, EmptyFieldsBetweenSeparatorsAreEmptyTexts) {
    // The comma after b opens a fourth field, which the line end closes empty; that line end opens
    // no fifth.
    EXPECT_EQ(all_texts("a,,b,\n"), (std::vector<std::string>{"a", "", "b", ""}));
}

TEST(SettingsFields, TextAfterTheClosingQuoteIsDropped) {
    EXPECT_EQ(all_texts("\"name\" junk,2"), (std::vector<std::string>{"name", "2"}));
}

TEST(SettingsFields, AnUnclosedQuoteEndsTheReading) {
    SettingsFieldReader reader("\"never closed,1,2");
    EXPECT_FALSE(reader.next_text());
}

TEST(SettingsFields, ReadingPastTheEndFails) {
    SettingsFieldReader reader("7\n");
    EXPECT_EQ(reader.next_number(), 7.0);
    EXPECT_TRUE(reader.at_end());
    EXPECT_FALSE(reader.next_number());
}

TEST(SettingsFields, NumbersInEveryWrittenForm) {
    struct Case {
        const char* field;
        double value;
    } cases[] = {
        {"0", 0.0}, {"-77.066667", -77.066667}, {"+2.5", 2.5}, {".25", 0.25}, {"1.5E+20", 1.5e20},
        {"1.5D+20", 1.5e20}, {"2.451545123456789D+06", 2451545.123456789}, {"1e-05", 1e-5}, {"3d2", 300.0},
        {"  42  ", 42.0},
    };
    for (const auto& c : cases) {
        const auto value = settings_number(c.field);
        ASSERT_TRUE(value) << c.field;
        EXPECT_DOUBLE_EQ(*value, c.value) << c.field;
    }
}

TEST(SettingsFields, TextIsNoNumber) {
    // The whole field must be a number: 12abc is refused, not read as 12.
    for (const char* field : {"", "abc", "12abc", "1.2.3", "1E", "D5", "-", ".", "1,5", "0x10"})
        EXPECT_FALSE(settings_number(field)) << field;
}

TEST(SettingsFields, NanAndInfinityReadAsThemselvesForTheRangeChecks) {
    EXPECT_TRUE(std::isnan(*settings_number("NaN")));
    EXPECT_EQ(*settings_number("-inf"), -INFINITY);
    // Overflow gives infinity instead of a failure, so callers must test for finite values
    // themselves.
    EXPECT_EQ(*settings_number("1E999"), INFINITY);
}

TEST(SettingsFields, AQuotedTextIsNoNumber) {
    SettingsFieldReader reader("\"5\",5");
    // The quotes alone make it text, whatever stands between them. This lets the settings reader
    // notice that fields have shifted.
    EXPECT_FALSE(reader.next_number());
}

}  // namespace
}  // namespace korvalis
