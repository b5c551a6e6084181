/*
 * Checks two ways of reading typed numbers, and the trimming and upper-casing helpers.
 * leading_number takes the number that starts a line and ignores what follows, giving 0 if there
 * is none; parse_decimal_field refuses a field holding more than one number and its outer blanks.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "location/text_rules.h"

namespace korvalis {
namespace {

TEST(LeadingNumber, ReadsTheNumberAtTheStartOfATypedLine) {
    struct Case {
        const char* line;
        double value;
    } cases[] = {
        {"1000F", 1000},  {"  29.92IN", 29.92}, {"-12.5", -12.5}, {"+7", 7},    {".5", 0.5},
        {"-.5", -0.5},    {"1E3", 1000},        {"1.5e-1x", 0.15}, {"2E", 2},   {"3E+", 3},
        {"4EF", 4},       {"12 34", 12},        {"", 0},           {"F100", 0}, {"-", 0},
        {".", 0},         {"INF", 0},           {"NAN", 0},        {"1E999", HUGE_VAL}, {"2D1", 20}, {"0x10", 0},
    };
    // An exponent counts only with digits after it, so 2E reads as 2, while D serves as an
    // exponent letter too: 2D1 is 20. Overflow comes back as infinity here, not as 0.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(leading_number(c.line), c.value) << c.line;
}

TEST(DecimalField, AcceptsOnlyAWholeNumber) {
    struct Case {
        const char* field;
        bool accepted;
        double value;
    } cases[] = {
        {"-77.066667", true, -77.066667}, {" 38.5 ", true, 38.5}, {".5", true, 0.5}, {"-.5", true, -0.5},
        {"1.2E2", true, 120},             {"+3", true, 3},        {"", false, 0},    {"abc", false, 0},
        {"12abc", false, 0},              {"1 2", false, 0},      {"inf", false, 0}, {"nan", false, 0},
        {"1e999", false, 0},              {"--1", false, 0},
    };
    for (const Case& c : cases) {
        // No accepted row expects -1, so a parser that returns true without writing the value
        // fails.
        double value = -1;
        EXPECT_EQ(parse_decimal_field(c.field, value), c.accepted) << c.field;
        if (c.accepted) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.field;
        }
    }
}

TEST(TextRules, TrimAndUpperCaseOnlyTouchAscii) {
    EXPECT_EQ(trim_blanks(" \tA B \t"), "A B");
    EXPECT_EQ(trim_blanks("   "), "");
    EXPECT_EQ(ascii_upper("Zürich, ch"), "ZüRICH, CH");
}

}  // namespace
}  // namespace korvalis
