/*
 * Checks the arithmetic behind the local-conditions screen without the screen: turning a typed
 * line into elevation, temperature or pressure, and converting values for display. Each entry
 * function takes the line and the current value, which it returns only when the line is empty.
 */
#include <gtest/gtest.h>

#include "location/local_conditions.h"

namespace korvalis {
namespace {

constexpr float hundredth = 0.01f;

TEST(LocalConditions, StartAtTwentyDegreesAndTenTenMillibars) {
    const LocalConditions conditions;
    EXPECT_FLOAT_EQ(conditions.temperature_c, 20.0f);
    EXPECT_EQ(conditions.pressure_mb, 1010);
}

TEST(ConditionsElevation, FeetUseTheShortFactorOfThisScreen) {
    struct Case {
        const char* line;
        float metres;
    } cases[] = {
        {"100F", 30.48f}, {"100f", 30.48f}, {"100", 100.0f}, {"ABC", 0.0f}, {"", 5.0f},
    };
    // 5 is the current value. "ABC" does not keep it but reads as 0, and only the empty line gives
    // it back.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(conditions_elevation_from_entry(c.line, 5.0f), c.metres) << c.line;
}

// A blank before the letter is allowed: "212 f" is (212 − 32) × 5/9 = 100. At -40 the two scales
// meet, so a sign mistake would show there.
TEST(ConditionsTemperature, FahrenheitIsConverted) {
    struct Case {
        const char* line;
        float celsius;
    } cases[] = {
        {"68F", 20.0f}, {"32F", 0.0f}, {"-40F", -40.0f}, {"212 f", 100.0f}, {"15", 15.0f},
        {"-5.5", -5.5f}, {"WARM", 0.0f}, {"", 12.5f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(temperature_from_entry(c.line, 12.5f), c.celsius) << c.line;
}

// 32 itself is already millibars. "40 INCHES" is converted because of its letters: 40 × 33.8639 =
// 1354.6, rounded to 1355. Fractions round to the nearest, so 1013.5 gives 1014 and 1013.4 gives
// 1013. Results beyond the 16-bit range stop at 32767 or -32768 and do not wrap.
TEST(ConditionsPressure, SmallNumbersAndInchesAreInchesOfMercury) {
    struct Case {
        const char* line;
        int millibars;
    } cases[] = {
        {"29.92", 1013},    {"29.92IN", 1013}, {"29.92in", 1013}, {"1013", 1013},
        {"31.5", 1067},     // below 32: cannot be millibars
        {"32", 32},         {"1013.5", 1014},  {"1013.4", 1013},  {"LOW", 0},
        {"40 INCHES", 1355}, {"99999", 32767}, {"-99999", -32768}, {"", 998},
    };
    for (const Case& c : cases) EXPECT_EQ(pressure_from_entry(c.line, 998), c.millibars) << c.line;
}

TEST(ConditionsDisplay, ShowsBothUnitSystems) {
    EXPECT_NEAR(feet_of_metres(92.0f), 301.84f, hundredth);
    EXPECT_FLOAT_EQ(fahrenheit_of_celsius(20.0f), 68.0f);
    EXPECT_FLOAT_EQ(fahrenheit_of_celsius(-40.0f), -40.0f);
    // The two conversions must undo each other.
    EXPECT_FLOAT_EQ(celsius_of_fahrenheit(fahrenheit_of_celsius(37.0f)), 37.0f);
    EXPECT_NEAR(inches_of_millibars(1013.0f), 29.91f, hundredth);
    // This is the single-precision number nearest to 33.8639, written out after widening to
    // double. It pins the constant's type as well as its value.
    EXPECT_DOUBLE_EQ(static_cast<double>(millibars_per_inch_of_mercury), 33.86389923095703);
}

}  // namespace
}  // namespace korvalis
