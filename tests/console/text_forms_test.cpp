/*
 * Checks the functions that turn numbers, times, dates and angles into fixed-width text.
 * format_picture fills a field described by a pattern; the others build clock, date, sexagesimal
 * and epoch texts. The central question is where a value is rounded and where it is cut, and how a
 * carry moves on so that no text shows 60 seconds. Results are cp437 strings, so those that may
 * hold a degree sign go through shown() before comparison.
 */
#include "console/text_forms.h"

#include <gtest/gtest.h>

#include <string>

#include "console/cp437.h"

namespace korvalis {
namespace {

// The texts are cp437; compare them as UTF-8 so the expectations read as the
// screen shows them.
std::string shown(const std::string& cp437_text) { return utf8_from_cp437(cp437_text); }

constexpr double hundredth_of_a_second = 0.01;

struct PictureCase { const char* picture; double value; const char* expected; };

TEST(FormatPicture, PrintsTheFieldBetweenItsLiterals) {
    // Each # is one place and the sign uses up a place too, so -3.14159 fills "##.##" as "-3.14".
    // Decimals are rounded, a 0 before the # fills with zeros, a comma groups thousands, and text
    // around the field is copied as it stands.
    const PictureCase cases[] = {
        {"##.##", 3.14159, " 3.14"},
        {"##.##", 0.5, " 0.50"},
        {"##.##", -3.14159, "-3.14"},
        {"###.## hours", 12.3456, " 12.35 hours"},
        {"#######.######", 2451545.0, "2451545.000000"},
        {"#######.######", 2448610.5, "2448610.500000"},
        {"#####.# m   =", 123.45, "  123.5 m   ="},
        {"##.######h", 5.123456, " 5.123456h"},
        {"##:", 5, " 5:"},
        {"0#.####", 5.1208, "05.1208"},
        {"####.######°", -5.123456, "  -5.123456°"},
        {"#", 0.4, "0"},
        {".##", 0.25, ".25"},
        {"+##", -5, " -5"},
        {"+##", 5, " +5"},
        {"##,###", 1234, " 1,234"},
        {"#,###,###", 1234567, "1,234,567"},
        {"no field", 12, "no field"},
    };
    for (const PictureCase& c : cases) EXPECT_EQ(shown(format_picture(c.picture, c.value)), c.expected) << c.picture << " " << c.value;
}

TEST(FormatPicture, ZoneOffsetPicturesShowTheSignBeforeTheDigits) {
    // The sign sits next to the digits, not at the left of the field, so -8 gives "UTC -8.0". With
    // "+" in the picture zero counts as positive: "UTC +0.0".
    const PictureCase cases[] = {
        {"UTC###.#", -8, "UTC -8.0"},
        {"UTC+##.##", 5.5, "UTC +5.50"},
        {"UTC###.##", -3.5, "UTC -3.50"},
        {"UTC+##.#", 0, "UTC +0.0"},
        {"UTC+##.#", 10, "UTC+10.0"},
        {"UTC###.#", -10, "UTC-10.0"},
    };
    for (const PictureCase& c : cases) EXPECT_EQ(shown(format_picture(c.picture, c.value)), c.expected) << c.picture << " " << c.value;
}

TEST(FormatPicture, CautionNumbersGetTheirLeadingZero) {
    EXPECT_EQ(format_picture("[0#]", 5), "[05]");
    EXPECT_EQ(format_picture("[##]", 13), "[13]");
}

TEST(FormatPicture, OverflowShowsPercentAndTheWholeNumber) {
    // A number too wide for its field is never cut: the text grows, with % directly before the
    // number and inside the literals, as in "[%123]". An exact half rounds away from zero, so
    // 12.25 becomes 12.3.
    const PictureCase cases[] = {
        {"##.##", 123.456, "%123.46"},
        {"[##]", 123, "[%123]"},
        {"##", -10, "%-10"},
        {"+#.#", 12.25, "%+12.3"},
        {"UTC###.#", -100, "UTC%-100.0"},
    };
    for (const PictureCase& c : cases) EXPECT_EQ(shown(format_picture(c.picture, c.value)), c.expected) << c.picture << " " << c.value;
}

TEST(FormatPicture, KeepsTheDegreeSignAsItsCodePageByte) {
    const std::string text = format_picture("#°", 7);
    // Compared as raw bytes on purpose: in UTF-8 the degree sign would take two bytes and the text
    // would have three.
    ASSERT_EQ(text.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(text[1]), 248);
}

TEST(TwoDigits, PrintsTensAndUnits) {
    struct Case { int n; const char* plain; const char* blank_fill; };
    // The fill replaces only a leading zero; the units digit is always printed, so 0 with a blank
    // fill is " 0".
    const Case cases[] = {{0, "00", " 0"}, {5, "05", " 5"}, {13, "13", "13"}, {60, "60", "60"}, {99, "99", "99"}};
    for (const Case& c : cases) {
        EXPECT_EQ(two_digits(c.n), c.plain) << c.n;
        EXPECT_EQ(two_digits_fill(c.n, "0"), c.plain) << c.n;
        EXPECT_EQ(two_digits_fill(c.n, " "), c.blank_fill) << c.n;
    }
}

// Kind 1 gives hours, minutes and seconds, kind 0 hours and minutes with decimals, and kind -1
// decimal hours. Any number of seconds is first brought into one day: 123456.7 - 86400 = 37056.7,
// which is 10:17:36.7. Only the seconds form rounds, and its carry can run through to the hour:
// 3599.9996 with 3 decimals becomes 01:00:00.000. Decimal hours are cut: 45059 / 3600 =
// 12.51638... prints as 12.5163.
TEST(TimeOfDayText, FormsEveryClockText) {
    struct Case { double seconds; int decimals; int kind; const char* fill; const char* expected; };
    const Case cases[] = {
        {7 * 3600 + 5 * 60 + 9, 0, 1, "0", "07:05:09"},
        {7 * 3600 + 5 * 60 + 9, 0, 1, " ", " 7:05:09"},
        {3599.9996, 3, 1, "0", "01:00:00.000"},
        {45000, 2, 0, "0", "12:30.00"},
        {45059, 2, 0, "0", "12:30.98"},     // decimal minutes are cut
        {-1, 0, 1, "0", "23:59:59"},
        {86399.5, 0, 1, "0", "00:00:00"},   // rounds into the next day and wraps
        {86399.9, 0, 1, "0", "00:00:00"},
        {86399.4, 0, 1, "0", "23:59:59"},
        {45000, 3, -1, "0", "12.500"},
        {45059, 4, -1, "0", "12.5163"},     // decimal hours are cut
        {123456.7, 1, 1, "0", "10:17:36.7"},
        {-3 * 86400.0 - 30, 0, 1, "0", "23:59:30"},
        {59.25, 2, 1, "0", "00:00:59.25"},
        {36000, 0, 1, " ", "10:00:00"},
        {19 * 3600, 0, 0, "0", "19:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(time_of_day_text(c.seconds, c.decimals, c.kind, c.fill), c.expected)
            << c.seconds << " decimals " << c.decimals << " kind " << c.kind;
}

TEST(TimeOfDayText, AValueAHairBelowMidnightNeverShowsHour24) {
    EXPECT_EQ(time_of_day_text(-0.5000000000001, 0, 1, "0"), "00:00:00");
    // In double precision a day plus -1e-300 is exactly 86400, which would print as hour 24 if the
    // result were not wrapped once more.
    EXPECT_EQ(time_of_day_text(-1e-300, 0, 1, "0"), "00:00:00");
}

TEST(DateText, ShowsDayMonthAndTheYearsMagnitude) {
    EXPECT_EQ(date_text(22, 4, 1991), "22-04-1991");
    // The sign of the year is dropped, so the text alone does not tell -4713 from 4713.
    EXPECT_EQ(date_text(1, 1, -4713), "01-01-4713");
    EXPECT_EQ(date_text(5, 12, 33), "05-12-0033");
}

TEST(DayFractionDateText, ShowsTheDayWithFourDecimals) {
    constexpr auto rule = CalendarRule::gregorian_from_1582;
    // Julian days begin at noon, so a whole number falls on .5 of a calendar day and a number
    // ending in .5 is midnight.
    EXPECT_EQ(day_fraction_date_text(2451545.0, rule), "01.5000 JAN 2000");
    // The fraction is cut and not rounded: .123456 gives .1234, so a time late in the day cannot
    // show the next one.
    EXPECT_EQ(day_fraction_date_text(2451544.5 + 0.123456, rule), "01.1234 JAN 2000");
    EXPECT_EQ(day_fraction_date_text(2299160.5, rule), "15.0000 OCT 1582");
    // The same instant as in the line before, ten days apart in name: with the change in 1752 the
    // Julian calendar still applies.
    EXPECT_EQ(day_fraction_date_text(2299160.5, CalendarRule::gregorian_from_1752), "05.0000 OCT 1582");
    EXPECT_EQ(day_fraction_date_text(2448610.75, rule), "20.2500 DEC 1991");
}

TEST(SplitSexagesimal, CarriesRoundedSecondsIntoMinutesAndUnits) {
    struct Case { double value; int whole, minutes; double seconds; };
    const Case cases[] = {
        {359.9999999, 360, 0, 0.0},
        {5.5, 5, 30, 0.0},
        {-(5 + 5 / 60.0 + 7.25 / 3600), 5, 5, 7.25},
        {1 + 59.9999 / 3600, 1, 1, 0.0},   // 59.9999 s never shows as 60
        {12 + 34 / 60.0 + 56.789 / 3600, 12, 34, 56.79},
    };
    for (const Case& c : cases) {
        const Sexagesimal s = split_sexagesimal(c.value);
        EXPECT_EQ(s.whole, c.whole) << c.value;
        EXPECT_EQ(s.minutes, c.minutes) << c.value;
        // The tolerance is 0.001, a tenth of the smallest step shown, since hundredths are not
        // exact in binary.
        EXPECT_NEAR(s.seconds, c.seconds, hundredth_of_a_second / 10) << c.value;
    }
}

// The seconds are cut, with a small allowance for values held just below their decimal. That is
// why 33.29 keeps its last digit while 59.9999999999 stays 59.99 and never becomes 60; carrying is
// left to the split.
TEST(SecondsText, PrintsTheHundredthsTheValueStandsFor) {
    struct Case { double seconds; const char* expected; };
    // 33.29, 0.29 and 59.99 are held a hair below their decimal value.
    const Case cases[] = {{7.25, "07.25"}, {33.29, "33.29"}, {0.29, "00.29"}, {59.99, "59.99"},
                          {0.0, "00.00"}, {10.01, "10.01"}, {4.35, "04.35"}, {59.9999999999, "59.99"}};
    for (const Case& c : cases) EXPECT_EQ(seconds_text(c.seconds), c.expected) << c.seconds;
    // Every hundredth the sexagesimal split can produce prints as itself.
    for (int h = 0; h < 6000; ++h) {
        // One unit has 360000 hundredths of a second, so h runs through every hundredth of the
        // first minute.
        const double seconds = split_sexagesimal(h / 360000.0).seconds;
        char expected[32];
        std::snprintf(expected, sizeof expected, "%02d.%02d", h / 100, h % 100);
        // ASSERT stops at the first wrong value, where EXPECT could report thousands.
        ASSERT_EQ(seconds_text(seconds), expected) << h;
    }
}

// Shared by the angle and the hours tests; option selects one of the three forms.
struct FormCase { double value; int option; const char* expected; };

TEST(AngleText, PrintsEachOfTheThreeForms) {
    // The sign and whole degrees take four places in each form. The sign survives when the degrees
    // are 0, as in -0.001, and a value that rounds up to 360 is shown as 360, not wrapped to 0.
    const FormCase cases[] = {
        {-5.123456, format_decimal_units, "  -5.123456°"},
        {-(5 + 5 / 60.0 + 7.25 / 3600), format_sexagesimal, "  -5°05'07.25\""},
        {359.9999999, format_sexagesimal, " 360°00'00.00\""},
        {123 + 5.1208 / 60, format_decimal_minutes, " 123°05.1208'"},
        {-0.001, format_sexagesimal, "  -0°00'03.60\""},
        {45.5, format_decimal_minutes, "  45°30.0000'"},
        {-45.5, format_decimal_minutes, " -45°30.0000'"},
        {12.5, format_sexagesimal, "  12°30'00.00\""},
        {-123.5, format_sexagesimal, "-123°30'00.00\""},
        {5 + 7 / 60.0 + 33.29 / 3600, format_sexagesimal, "   5°07'33.29\""},
        {210.0, format_decimal_units, " 210.000000°"},
    };
    for (const FormCase& c : cases) EXPECT_EQ(shown(angle_text(c.value, c.option)), c.expected) << c.value << " option " << c.option;
}

TEST(HoursText, PrintsEachOfTheThreeFormsWithoutASignInTheSexagesimalOnes) {
    // For -5.125 the fraction .125 is 7.5 minutes, so the forms give 5:07:30.00 and 5:07.5000
    // without the sign; only decimal hours show it. 23.9999999 rounds up to 24:00:00.00 and is not
    // wrapped.
    const FormCase cases[] = {
        {5.123456, format_decimal_units, " 5.123456h"},
        {5 + 7 / 60.0 + 33.25 / 3600, format_sexagesimal, " 5:07:33.25"},
        {5 + 7.5542 / 60, format_decimal_minutes, " 5:07.5542"},
        {-5.125, format_sexagesimal, " 5:07:30.00"},
        {-5.125, format_decimal_minutes, " 5:07.5000"},
        {-5.125, format_decimal_units, "-5.125000h"},
        {12.75, format_decimal_minutes, "12:45.0000"},
        {23.9999999, format_sexagesimal, "24:00:00.00"},
        {6 + 45 / 60.0 + 8.92 / 3600, format_sexagesimal, " 6:45:08.92"},
    };
    for (const FormCase& c : cases) EXPECT_EQ(hours_text(c.value, c.option), c.expected) << c.value << " option " << c.option;
}

TEST(EpochText, CutsTheEpochToTenthsOfAYear) {
    struct Case { const char* label; double epoch; const char* expected; };
    // Tenths are cut toward zero: 1991.97 gives 1991.9 and -500.25 gives -0500.2. The year is
    // filled to four digits after the sign.
    const Case cases[] = {{"J", 2000.0, "J2000.0"}, {"J", 1950.05, "J1950.0"}, {"B", 1950.0, "B1950.0"},
                          {"J", 2025.5, "J2025.5"}, {"J", 1991.97, "J1991.9"}, {"", -500.25, "-0500.2"}};
    for (const Case& c : cases) EXPECT_EQ(epoch_text(c.label, c.epoch), c.expected) << c.epoch;
}

}  // namespace
}  // namespace korvalis
