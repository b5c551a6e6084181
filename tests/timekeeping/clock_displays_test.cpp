// The clock panel, the legend, the big clocks and the precision time labels
// as they stand on the screen.
#include <gtest/gtest.h>

#include "support/big_clock_rows.h"
#include "console/frames.h"
#include "timekeeping/big_clocks.h"
#include "timekeeping/clock_panel.h"
#include "timekeeping/precision_time_labels.h"

namespace korvalis {
namespace {

using testing::big_rows;
using testing::rows_of;

// The last field of a ClockReading is in seconds of the day, so 17 * hours is 61200, or 17:00:00.
constexpr double hours = 3600.0;

// An instant formed from a fake clock, as the loop forms it, at a local time
// of the zone (the clock keeps UTC).
CurrentInstant instant_at(ClockReading local, long zone, double longitude = 0.0) {
    FakeClock clock(local);
    // The clock starts at the local reading, and taking the zone off turns it into UTC: 17:00 on
    // the 21st with a zone of -28800 moves forward eight hours to 01:00 on the 22nd. Without this
    // step the zone would be applied to a local time and the local texts would be wrong.
    clock.advance(-static_cast<double>(zone));
    InstantSettings settings;
    settings.zone_offset_seconds = zone;
    settings.longitude_degrees = longitude;
    CurrentInstant instant;
    update_current_instant(instant, settings, clock);
    return instant;
}


TEST(ClockPanel, LabelsAndBoxesStandWhereThePanelIs) {
    Screen screen;
    draw_clock_panel_labels(screen);
    EXPECT_EQ(screen.row_text(3, 56, 8), "UTC DATE");
    EXPECT_EQ(screen.row_text(8, 70, 10), "LOCAL TIME");
    EXPECT_EQ(screen.row_text(13, 55, 10), "GMST (SID)");
    EXPECT_EQ(screen.row_text(18, 70, 11), "LOCAL SOLAR");
    EXPECT_EQ(screen.row_text(18, 35, 14), "UTC JULIAN DAY");
    EXPECT_EQ(screen.cell(3, 56).foreground, colour::bright_white);
    EXPECT_EQ(screen.cell(3, 56).background, colour::black);
    // The frame runs from column 54 to 65, which leaves columns 55 to 64 for the ten characters of
    // a date. The values drawn later rely on this, as they are written inside frames that are
    // already on the screen.
    EXPECT_EQ(screen.row_text(4, 54, 12), "┌──────────┐");
    EXPECT_EQ(screen.row_text(20, 33, 1), "│");
    EXPECT_EQ(screen.cell(4, 54).background, colour::blue);
}

TEST(ClockPanel, ValuesOfTheInstant) {
    Screen screen;
    // 17:00 at UTC-8 is 01:00 UT on the next day, so the two date boxes must differ. Swapping
    // local and UT values would fail here, whereas at noon both dates would be the same.
    const CurrentInstant i = instant_at({1991, 3, 21, 17 * hours}, -28800, -118.25);
    draw_clock_panel_values(screen, i, -28800, color);
    EXPECT_EQ(screen.row_text(5, 70, 10), "21-03-1991");
    EXPECT_EQ(screen.row_text(5, 55, 10), "22-03-1991");
    EXPECT_EQ(screen.row_text(10, 56, 8), "01:00:00");
    EXPECT_EQ(screen.row_text(10, 71, 8), "17:00:00");
    // The sidereal boxes are compared with the instant's own texts, so these two lines check where
    // the values are drawn and not whether the sidereal times are right.
    EXPECT_EQ(screen.row_text(15, 56, 8), i.gmst_text);
    EXPECT_EQ(screen.row_text(15, 71, 8), i.lmst_text);
    // Local mean solar time is UT1 less 7 h 53 min; UT1 - UTC is +0.67 s in
    // March 1991 (TAI - UTC 26 s, TT - TAI 32.184 s, Delta T 57.51 s), which
    // rounds 17:07:00.67 to the next second.
    EXPECT_EQ(screen.row_text(20, 71, 8), "17:07:01") << "local mean solar time at -118.25 degrees";
    EXPECT_EQ(screen.row_text(20, 56, 8), "UTC -8.0");
    // 0h UT on 1991 March 22 is JD 2448337.5, and one hour more adds 1/24, or 0.041667.
    EXPECT_EQ(screen.row_text(20, 35, 14), "2448337.541667");
    for (auto [row, column] : {std::pair{5, 70}, {10, 56}, {20, 35}}) {
        EXPECT_EQ(screen.cell(row, column).foreground, colour::bright_white) << row << "," << column;
        EXPECT_EQ(screen.cell(row, column).background, colour::blue) << row << "," << column;
    }
}

TEST(ClockPanel, TheJulianDayStaysInsideItsFrameAndLeavesNothingBehind) {
    Screen screen;
    draw_clock_panel_labels(screen);
    CurrentInstant i;
    // About 9000 BC: the Julian Date needs one column more than its picture.
    i.utc_jd = -1566000.25;
    draw_clock_panel_values(screen, i, 0, color);
    // The number takes 15 characters and the leading % makes 16, which exactly fills columns 34 to
    // 49 between the frame's sides at 33 and 50. One character more would overwrite the frame.
    EXPECT_EQ(screen.row_text(20, 34, 16), "%-1566000.250000");
    EXPECT_EQ(screen.row_text(20, 50, 1), "│");
    // The same screen is used again on purpose: the 14 characters of this value start at column
    // 35, so the drawing must also blank columns 34 and 49, where the % and the last digit of the
    // wider number stood.
    i.utc_jd = 2448337.5;
    draw_clock_panel_values(screen, i, 0, color);
    EXPECT_EQ(screen.row_text(20, 33, 18), "│ 2448337.500000 │");
}

TEST(ClockPanel, AWholeZoneAfterAFractionalOneLeavesNoDigitBehind) {
    Screen screen;
    draw_clock_panel_labels(screen);
    CurrentInstant i;
    draw_clock_panel_values(screen, i, -16200, color);  // -4.5 h
    EXPECT_EQ(screen.row_text(20, 55, 11), " UTC -4.50│");
    // -18000 s gives "-5.0", one character shorter than "-4.50". Column 64 still holds the final 0
    // of the first text unless the second drawing blanks it.
    draw_clock_panel_values(screen, i, -18000, color);
    EXPECT_EQ(screen.row_text(20, 55, 11), " UTC -5.0 │");
}

TEST(ClockPanel, ZoneOffsetShowsDecimalsOnlyForAFraction) {
    struct Case { long offset; const char* text; };
    const Case cases[] = {{-12600, "UTC -3.50"}, {-28800, "UTC -8.0"}, {3600, "UTC +1.0"}, {19800, "UTC +5.50"},
                          {0, "UTC +0.0"}};
    // Whole hours get one decimal and fractions two: -12600 / 3600 is -3.5 and becomes "-3.50".
    // Zero takes a plus sign.
    for (const Case& c : cases) EXPECT_EQ(zone_offset_text(c.offset), c.text) << c.offset;
}

TEST(ClockPanel, DatesBeforeChristAreLightRedAndBlinkInTheSingleColourSchemes) {
    CurrentInstant i;
    i.local_year = -44;
    // Only the local year is before Christ, so the UT date at column 55 must stay bright white:
    // each date is coloured by its own year.
    i.ut_year = 1991;
    for (int option : {mono, color, red_only, green_only}) {
        Screen screen;
        draw_clock_panel_values(screen, i, 0, option);
        // In the schemes other than color the red cannot be relied on to stand out, so blink is
        // added to the attribute.
        const int expected = option == color ? colour::light_red : colour::light_red + colour::blink;
        EXPECT_EQ(screen.cell(5, 70).foreground, expected) << "option " << option;
        EXPECT_EQ(screen.cell(5, 55).foreground, colour::bright_white) << "option " << option;
    }
    // Years are counted astronomically, so year 0 is 1 BC and the test for an early date must
    // include zero, not just negative years.
    i.local_year = 0;
    Screen screen;
    draw_clock_panel_values(screen, i, 0, color);
    EXPECT_EQ(screen.cell(5, 70).foreground, colour::light_red) << "year 0 is before Christ too";
}

TEST(ClockLegend, TitlesByDisplay) {
    struct Case { int mode; int ut_year; const char* title; };
    const Case cases[] = {
        {1, 1991, " PST = PACIFIC STANDARD TIME  Zone U "},
        {2, 1991, " UTC = COORDINATED UNIVERSAL TIME "},
        {3, 1991, " LMST = LOCAL MEAN SIDEREAL TIME "},
        {4, 1991, " GMST = GREENWICH MEAN SIDEREAL TIME"},
        {5, 1991, " TDT = TERRESTRIAL DYNAMICAL TIME "},
        {5, 1971, " ET = EPHEMERIS TIME (pre 1972) "},
        {10, 1991, " TIME TO PRESET ALARM "},
        {11, 1991, " INTERVAL TIMER  (S=Start/Stop, Z=Reset) "},
    };
    for (const Case& c : cases) {
        Screen screen;
        draw_clock_legend(screen, c.mode, " PST = PACIFIC STANDARD TIME  Zone U ", c.ut_year);
        Screen reference;
        // Comparing whole screens shows that the legend draws the titled window and nothing else.
        draw_window(reference, colour::blue, c.title);
        EXPECT_EQ(screen, reference) << c.mode << " " << c.ut_year;
        // Two screens that both lacked the title would still be equal, so the text is looked for
        // separately.
        EXPECT_NE(screen.dump().find(c.title), std::string::npos) << c.title;
    }
}

TEST(BigClocks, OwnClockOfEachDisplay) {
    const CurrentInstant i = instant_at({1991, 3, 21, 17 * hours}, -28800);
    // The third field is 1 in daylight time and 0 in standard time, and the fourth is the zone
    // offset in force, which must be the one the instant was formed with.
    const ClockLabelSources labels{"PST", "TDT", 0, -28800};
    struct Case { int mode; std::string text; const char* label; };
    const Case cases[] = {{1, i.local_time_text, "PST"}, {2, i.ut_time_text, "UTC"}, {3, i.lmst_text, "LMST"},
                          {4, i.gmst_text, "GMST"}, {5, i.tdt_text, "TDT"}};
    for (const Case& c : cases) {
        // Displays 1 and 5 take their labels from the sources, since the zone's name and ET or TDT
        // vary; the labels of 2, 3 and 4 are fixed.
        const BigClockFace face = own_big_clock(i, c.mode, labels);
        EXPECT_EQ(face.text, c.text) << c.mode;
        EXPECT_EQ(face.label, c.label) << c.mode;
    }
}

TEST(BigClocks, SecondClockBySelector) {
    // Daylight time at UTC-7 (the Pacific zone in summer).
    const CurrentInstant i = instant_at({1991, 7, 4, 12 * hours}, -25200);
    const ClockLabelSources labels{"PDT", "TDT", 1, -25200};
    // The row for TAI points into i.tai_text, so the instant must outlive the table and must not
    // be updated while the cases run.
    struct Case { int selector; const char* text; const char* label; };
    const Case cases[] = {
        {1, "11:00:00", "PST"}, {2, "19:00:00", "UTC"}, {6, i.tai_text.c_str(), "TAI"},
        {7, "15:00:00", "EDT"}, {8, "14:00:00", "CDT"}, {9, "13:00:00", "MDT"}, {10, "12:00:00", "PDT"},
        {11, "", ""}, {0, "", ""},
    };
    for (const Case& c : cases) {
        // Selector 1 gives the local zone's standard time even in summer: 12:00 PDT is 19:00 UTC
        // and so 11:00 PST. Selectors 7 to 10 follow daylight time, as in 15:00 EDT. Selectors 0
        // and 11 give an empty face.
        const BigClockFace face = second_big_clock(i, c.selector, labels);
        EXPECT_EQ(face.text, c.text) << c.selector;
        EXPECT_EQ(face.label, c.label) << c.selector;
    }
    // In standard time the zones are an hour further west.
    const CurrentInstant winter = instant_at({1991, 1, 4, 12 * hours}, -28800);
    const ClockLabelSources standard{"PST", "TDT", 0, -28800};
    // 12:00 PST is 20:00 UTC, which is 15:00 EST. The hour equals the summer one because both
    // zones shift together, so the label is what tells the two cases apart.
    EXPECT_EQ(second_big_clock(winter, 7, standard).text, "15:00:00");
    EXPECT_EQ(second_big_clock(winter, 7, standard).label, "EST");
    EXPECT_EQ(second_big_clock(winter, 1, standard).label, "PST");
}

TEST(BigClocks, AtomicTimeByEra) {
    const ClockLabelSources labels{"GMT", "ET", 0, 0};
    EXPECT_EQ(second_big_clock(instant_at({1965, 3, 1, 0}, 0), 6, labels).label, "A.1");
    const BigClockFace before = second_big_clock(instant_at({1957, 12, 31, 12 * hours}, 0), 6, labels);
    EXPECT_TRUE(before.text.empty());
    EXPECT_TRUE(before.label.empty());

    Screen screen;
    // With no atomic time in 1957 the second clock's place holds a notice on row 13, and the rows
    // where its digits would start stay blank.
    draw_big_clocks(screen, instant_at({1957, 12, 31, 12 * hours}, 0), 2, 6, labels);
    EXPECT_EQ(screen.row_text(13, 8, 37), "(TAI/A.1 not available prior to 1958)");
    EXPECT_EQ(screen.row_text(11, 5, 40), std::string(40, ' ')) << "no digits";
}

TEST(BigClocks, OneClockWhenTheSelectorNamesTheDisplayElseTwoWithLabels) {
    const CurrentInstant i = instant_at({1991, 3, 21, 17 * hours}, -28800);
    const ClockLabelSources labels{"PST", "TDT", 0, -28800};
    Screen one;
    // Display 2 and selector 2 both name UTC, so a single clock is drawn, with its top left at row
    // 7, column 6.
    draw_big_clocks(one, i, 2, 2, labels);
    EXPECT_EQ(rows_of(one, 7, 6), big_rows(i.ut_time_text, 7, 6));
    EXPECT_EQ(one.cell(7, 6).foreground, colour::bright_white);
    EXPECT_EQ(one.cell(7, 6).background, colour::blue);

    Screen two;
    // Two different clocks stand at rows 5 and 11, one column further left than the single one.
    // Each label is two rows below the top of its digits, and the second clock is yellow
    // throughout.
    draw_big_clocks(two, i, 2, 3, labels);
    EXPECT_EQ(rows_of(two, 5, 5), big_rows(i.ut_time_text, 5, 5));
    EXPECT_EQ(two.row_text(7, 46, 4), "UTC ");
    EXPECT_EQ(two.cell(5, 5).foreground, colour::bright_white);
    EXPECT_EQ(rows_of(two, 11, 5), big_rows(i.lmst_text, 11, 5));
    EXPECT_EQ(two.row_text(13, 46, 4), "LMST");
    EXPECT_EQ(two.cell(11, 5).foreground, colour::yellow);
    EXPECT_EQ(two.cell(13, 46).foreground, colour::yellow);
}

TEST(PrecisionTimeLabels, PageOneFollowsTheEra) {
    struct Case { int year; const char* atomic; const char* dynamical; };
    const Case cases[] = {
        {1991, "TAI International Atomic Time: ", "TDT Terrestrial Dynamical Time:"},
        {1983, "TAI International Atomic Time: ", " ET Ephemeris Time (pre-1984): "},
        {1965, "A.1 USNO Atomic Time:          ", " ET Ephemeris Time (pre-1984): "},
        {1950, "    (TAI/A.1 N/A prior to 1958)", " ET Ephemeris Time (pre-1984): "},
    };
    // The atomic line changes at 1958 and again between 1965 and 1983. This page still says ET for
    // 1983, while the legend's title keeps ET for years before 1972, so the two choices of name
    // must not be merged.
    for (const Case& c : cases) {
        Screen screen;
        draw_precision_time_labels(screen, 1, c.year, "PST", 0);
        EXPECT_EQ(screen.row_text(7, 4, 31), c.atomic) << c.year;
        EXPECT_EQ(screen.row_text(8, 4, 31), c.dynamical) << c.year;
        EXPECT_EQ(screen.row_text(5, 4, 31), "UTC Coordinated Universal Time:");
        EXPECT_EQ(screen.row_text(14, 4, 28), "GSD Greenwich Sidereal Date:");
        EXPECT_EQ(screen.cell(5, 4).foreground, colour::bright_white);
        EXPECT_EQ(screen.cell(5, 4).background, colour::blue);
        // The title is searched for within the row, so its exact column in the window's top edge
        // is left open.
        EXPECT_NE(screen.row_text(3, 1, 50).find(" PRECISION TIME DISPLAY #1 "), std::string::npos);
    }
}

TEST(PrecisionTimeLabels, PageTwoNamesTheLocalZoneAndDeltaAt) {
    Screen screen;
    // The last argument selects "Daylight" or "Standard" in the first line, while the zone's
    // abbreviation is printed as given.
    draw_precision_time_labels(screen, 2, 1991, "PDT", 1);
    EXPECT_EQ(screen.row_text(5, 4, 24), "PDT Local Daylight Time:");
    EXPECT_EQ(screen.row_text(12, 8, 21), "Delta T  (TDT/ET-UT):");
    EXPECT_EQ(screen.row_text(13, 8, 18), "Delta AT (TAI-UT):");
    EXPECT_NE(screen.row_text(3, 1, 50).find(" PRECISION TIME DISPLAY #2 "), std::string::npos);

    Screen old;
    draw_precision_time_labels(old, 2, 1960, "EST", 0);
    EXPECT_EQ(old.row_text(5, 4, 24), "EST Local Standard Time:");
    EXPECT_EQ(old.row_text(13, 8, 18), "Delta AT (A.1-UT):");
    Screen oldest;
    draw_precision_time_labels(oldest, 2, 1957, "EST", 0);
    // For 1957 there is no atomic scale to subtract from, so the whole Delta AT label is left out,
    // not just its scale name.
    EXPECT_EQ(oldest.row_text(13, 8, 18), std::string(18, ' '));
}

}  // namespace
}  // namespace korvalis
