// Typed times and angles, as tables of what is typed and what it means.
#include <gtest/gtest.h>

#include "console/colours.h"
#include "timekeeping/angle_entry.h"
#include "timekeeping/entry_console.h"
#include "timekeeping/time_entry.h"

namespace korvalis {
namespace {

// As hours this is 3.6 milliseconds; the angle cases use the same number as a tolerance in
// degrees.
constexpr double one_microhour = 1e-6;

// The kind tells which time scale the suffix chose, local when there is none. Blank input has a
// kind of its own, so it differs from X, which reads as zero hours of local time.
struct TimeCase {
    const char* typed;
    int kind;
    double hours;
};

// The first three are the worked entries of the time-entry help.
constexpr TimeCase time_cases[] = {
    {"12:30:15U", time_ut, 12.5041666667},
    {"7.5", time_local, 7.5},
    {"23,59T", time_tdt, 23.9833333333},
    {"", time_nothing, 0},
    {"   ", time_nothing, 0},
    {"6:15e", time_tdt, 6.25},
    {"6:15:36.5", time_local, 6.26013888889},
    {"18,30,36", time_local, 18.51},
    {"18:30,36", time_local, 18.51},
    {"-1:30", time_local, -0.5},
    {"X", time_local, 0},
    {" 12:30 u ", time_ut, 12.5},
    {"14:07.5", time_local, 14.125},
};

TEST(TimeEntry, TypedTimesGiveTheirKindAndHours) {
    for (const auto& c : time_cases) {
        const TimeEntry entry = parse_time_entry(c.typed);
        EXPECT_EQ(entry.kind, c.kind) << c.typed;
        EXPECT_NEAR(entry.hours, c.hours, one_microhour) << c.typed;
    }
}

TEST(TimeEntry, PromptIsDrawnInItsColoursAndTheAnswerInTheInputColour) {
    testing::EntryConsole io;
    io.screen.move_cursor(15, 3);
    io.type_line("8:30");
    const TimeEntry entry = enter_time(io.console, "Enter TIME:  ", colour::bright_white, colour::yellow, colour::cyan);
    EXPECT_EQ(entry, (TimeEntry{time_local, 8.5}));
    EXPECT_EQ(io.screen.row_text(15, 3, 17), "Enter TIME:  8:30");
    EXPECT_EQ(io.screen.cell(15, 3).foreground, colour::bright_white);
    EXPECT_EQ(io.screen.cell(15, 3).background, colour::cyan);
    // The prompt has 13 characters from column 3, so the answer starts in column 16. It changes
    // the foreground only; the background stays that of the prompt.
    EXPECT_EQ(io.screen.cell(15, 16).foreground, colour::yellow);
    EXPECT_EQ(io.screen.cell(15, 16).background, colour::cyan);
}

// A star keeps the present angle and an empty line enters nothing; both carry the value 0, so the
// result has to be looked at before the value.
struct AngleCase {
    const char* typed;
    int result;
    double value;
};

// With the sign set aside, degrees, minutes / 60 and seconds / 3600 are added: 10,-5,-6 is 10 +
// 0.083333 + 0.001667 = 10.085, then negated. So -45,30 is -45.5, where a time would give -44.5.
constexpr AngleCase angle_cases[] = {
    {"-45,30", angle_entered, -45.5},
    {"*", angle_kept, 0},
    {" * ", angle_kept, 0},
    {"", angle_nothing, 0},
    {"77.066667", angle_entered, 77.066667},
    {"38,55.3", angle_entered, 38.921666667},
    {"122,25,9", angle_entered, 122.419166667},
    // A minus anywhere signs the whole angle; the fields add as magnitudes.
    {"0,-30", angle_entered, -0.5},
    {"-0,30,36", angle_entered, -0.51},
    {"10,-5,-6", angle_entered, -10.085},
    {"X", angle_entered, 0},
};

TEST(AngleEntry, TypedAnglesGiveTheirResultAndValue) {
    for (const auto& c : angle_cases) {
        const AngleEntry entry = parse_angle_entry(c.typed);
        EXPECT_EQ(entry.result, c.result) << c.typed;
        EXPECT_NEAR(entry.value, c.value, one_microhour) << c.typed;
    }
}

TEST(AngleEntry, ReadsFromTheCursorClearingTheOldValue) {
    testing::EntryConsole io;
    io.screen.move_cursor(10, 33);
    io.screen.print("-77°03'60.00\"");
    // The cursor goes back to the start of the printed angle, because the entry begins wherever
    // the cursor stands.
    io.screen.move_cursor(10, 33);
    io.type_line("12,30");
    EXPECT_EQ(enter_angle(io.console), (AngleEntry{angle_entered, 12.5}));
    // The old angle took 13 cells and the new one takes 5, so the blanks after 12,30 show that no
    // tail of the old value is left to be read as part of the new one.
    EXPECT_EQ(io.screen.row_text(10, 33, 15), "12,30          ");
}

}  // namespace
}  // namespace korvalis
