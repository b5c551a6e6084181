// ALT-F6 on a scripted keyboard: the three values, their units and REDO.
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/keys.h"
#include "console/scripted_terminal.h"
#include "location/local_conditions_screen.h"

namespace korvalis {

namespace {

constexpr float a_millimetre = 0.001f;
constexpr float a_thousandth_degree = 0.001f;

// Holds a console on a scripted keyboard together with the values the screen edits. A test scripts
// its keys with answer, calls run once, then looks at the values and at the last frame. The screen
// and terminal are declared before the console because it is built from them.
class ConditionsScreen : public ::testing::Test {
protected:
    // Scripts one pass through the screen: three lines, each closed by RETURN, and the key that
    // answers the accept question. An empty string is a bare RETURN. Several calls before run
    // script several passes.
    void answer(const std::string& elevation, const std::string& temperature, const std::string& pressure,
                int final_key = key_return) {
        for (const std::string* line : {&elevation, &temperature, &pressure}) {
            terminal.push_text(*line);
            terminal.push_char(key_return);
        }
        terminal.push_char(final_key);
    }
    void run() {
        // The script must be closed first: a read past its end then throws ScriptExhausted.
        terminal.end_script();
        enter_local_conditions(console, elevation_m, conditions);
    }
    const Screen& shown() const { return terminal.last_frame(); }

    Screen screen;
    ScriptedTerminal terminal;
    Console console{screen, terminal, [] {}};
    float elevation_m = 92;
    LocalConditions conditions;
};

TEST_F(ConditionsScreen, ShowsEveryValueInBothUnits) {
    answer("", "", "");
    run();
    EXPECT_EQ(shown().row_text(3, 1, 26), "╔[ SET LOCAL CONDITIONS ]═");
    // 92 m divided by 0.3048 is 301.84, shown to one decimal.
    EXPECT_EQ(shown().row_text(5, 3, 44), "Current ELEVATION:     92.0 m   =   301.8 ft");
    EXPECT_EQ(shown().row_text(6, 3, 44), "Curent TEMPERATURE:    20.0 °C  =    68.0 °F");
    // 1010 divided by 33.8639 is 29.825, shown to two decimals.
    EXPECT_EQ(shown().row_text(7, 3, 43), "Current PRESSURE:      1010 mb  =    29.83\"");
    EXPECT_EQ(shown().row_text(13, 3, 39), "Press RETURN to ACCEPT, SPACE to REDO: ");
    // The hint about leaving an entry unchanged has to be gone once the accept question stands.
    EXPECT_EQ(shown().row_text(15, 3, 42), std::string(42, ' '));
    EXPECT_EQ(shown().row_text(9, 3, 26), "Enter ELEVATION (meters): ");
    EXPECT_EQ(shown().row_text(10, 3, 26), "Enter TEMPERATURE (°C):   ");
    EXPECT_EQ(shown().row_text(11, 3, 26), "Enter PRESSURE (mb):      ");
    EXPECT_EQ(shown().cell(5, 3).foreground, colour::yellow);
    EXPECT_EQ(shown().cell(9, 3).foreground, colour::bright_white);
    EXPECT_EQ(shown().cell(9, 3).background, colour::cyan);
    EXPECT_FALSE(screen.cursor_visible());
}

TEST_F(ConditionsScreen, EmptyLinesLeaveEveryValue) {
    answer("", "", "");
    run();
    EXPECT_EQ(elevation_m, 92);
    EXPECT_EQ(conditions, LocalConditions{});
}

TEST_F(ConditionsScreen, FeetFahrenheitAndInchesAreConverted) {
    // One value in the other unit for each line: 100 × 0.3048 = 30.48 m, (68 − 32) × 5/9 = 20 °C,
    // and 29.92 × 33.8639 = 1013.2, stored as the whole number 1013.
    answer("100F", "68F", "29.92");
    run();
    EXPECT_NEAR(elevation_m, 30.48f, a_millimetre);  // 0.3048 here, not the location screen's 0.3048006
    EXPECT_NEAR(conditions.temperature_c, 20.0f, a_thousandth_degree);
    EXPECT_EQ(conditions.pressure_mb, 1013);
}

struct PressureCase {
    const char* typed;
    int millibars;
};

// 31.5 has no unit but is below 32, so it is taken as inches: 31.5 × 33.8639 = 1066.7, which
// rounds to 1067. 1013 stays as it is. Text without a number gives 0 and not the old value, which
// only an empty line keeps.
TEST_F(ConditionsScreen, PressuresBelow32OrWithAnIAreInches) {
    constexpr PressureCase cases[] = {
        {"29.92", 1013}, {"29.92IN", 1013}, {"29.92in", 1013}, {"1013", 1013}, {"31.5", 1067}, {"X", 0},
    };
    for (const auto& c : cases) {
        ScriptedTerminal fresh_terminal;
        Console fresh{screen, fresh_terminal, [] {}};
        // Two RETURNs pass over elevation and temperature; after the pressure, one closes the line
        // and one accepts. Each case has its own terminal because a script is closed once it has
        // run.
        fresh_terminal.push_text(std::string("\r\r") + c.typed + "\r\r");
        fresh_terminal.end_script();
        enter_local_conditions(fresh, elevation_m, conditions);
        EXPECT_EQ(conditions.pressure_mb, c.millibars) << c.typed;
    }
}

TEST_F(ConditionsScreen, FreezingPointInFahrenheit) {
    // The small f must work like the capital one: 32 °F is 0 °C.
    answer("", "32f", "");
    run();
    EXPECT_NEAR(conditions.temperature_c, 0.0f, a_thousandth_degree);
}

TEST_F(ConditionsScreen, AnyKeyButReturnRedoesTheWholeEntryFromTheValuesAsTheyStand) {
    // Pass one sets 10, 5 and 1000, and 'x' asks for another. Pass two changes only the
    // temperature to -3, and pass three only the pressure to 990. The end result mixes all three,
    // which shows that a redo starts from the values just entered and not from the original ones.
    answer("10", "5", "1000", 'x');
    answer("", "-3", "", ' ');
    answer("", "", "990");
    run();
    EXPECT_EQ(elevation_m, 10);
    EXPECT_EQ(conditions.temperature_c, -3);
    EXPECT_EQ(conditions.pressure_mb, 990);
    // With no keys left over, the screen asked for exactly three passes.
    EXPECT_EQ(terminal.keys_left(), 0u);
}

TEST_F(ConditionsScreen, EachStepShowsItsUnitHint) {
    // The single RETURN passes the elevation step, so the script runs out while the temperature is
    // awaited and the last frame shows that step.
    terminal.push_text("\r");
    terminal.end_script();
    EXPECT_THROW(enter_local_conditions(console, elevation_m, conditions), ScriptExhausted);
    // The blanks after the text are part of the check: the rest of the row must be clear.
    EXPECT_EQ(shown().row_text(13, 3, 47), "(add F for temperatures in °F)                 ");
    EXPECT_EQ(shown().row_text(15, 3, 41), "Press RETURN to leave an entry unchanged.");
    EXPECT_TRUE(shown().cursor_visible());
}

}  // namespace
}  // namespace korvalis
