// The answers of the ephemeris dialog and what they mean.
#include <gtest/gtest.h>

#include "stars/ephemeris_settings.h"

namespace korvalis {
namespace {

constexpr double one_second_in_days = 1.0 / 86400.0;
constexpr int key_return_code = 13;

TEST(EphemerisSettings, EpochChoiceOutsideZeroToTwoIsTheStandardEpoch) {
    const struct { const char* entry; int choice; } cases[] = {
        {"", 1}, {"1", 1}, {"0", 0}, {"2", 2}, {"3", 2}, {"-1", 2}, {"1.4", 1}, {"1.6", 2}, {"-0.4", 0},
        {"X", 0},  // no number at its start: 0, the equinox of date
        {"1E9", 2},
    };
    for (const auto& c : cases) EXPECT_EQ(ephemeris_equinox_from_entry(c.entry), c.choice) << '"' << c.entry << '"';
}

TEST(EphemerisSettings, IntervalSuffixesGiveYearsHoursAndMinutes) {
    const struct { const char* entry; double days; } cases[] = {
        {"", 1.0},         {"1", 1.0},           {"2.5", 2.5},       {"0", 0.0},
        {"2H", 2.0 / 24},  {"2h", 2.0 / 24},     {"30M", 30.0 / 1440}, {"1Y", 365.0},
        {"-3", 1.0},       {"-3H", 1.0 / 24},    {"H", 0.0},
        // Every suffix the text holds applies, in the order Y, H, M.
        {"1YH", 365.0 / 24},
        // Beyond a thousand years a step (or beyond any number) the step is a day.
        {"1000Y", 365000.0}, {"1001Y", 1.0}, {"1E300", 1.0}, {"1E999", 1.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ephemeris_interval_from_entry(c.entry), c.days, one_second_in_days / 1000) << c.entry;
}

TEST(EphemerisSettings, CountDefaultsToTenAndRefusesWhatIsNotAWholeNumber) {
    const struct { const char* entry; std::optional<int> count; } cases[] = {
        {"", 10}, {"   ", 10}, {"0", 10}, {"-4", 10}, {"25", 25}, {" 3 ", 3}, {"+7", 7}, {"100000", 100000}, {"1000000", 1000000},
        {"ABC", std::nullopt}, {"12X", std::nullopt}, {"2.5", std::nullopt}, {"1000001", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ephemeris_count_from_entry(c.entry), c.count) << '"' << c.entry << '"';
}

TEST(EphemerisSettings, OnlyPAndFLeaveTheScreen) {
    EXPECT_EQ(ephemeris_device_from_key('P'), EphemerisDevice::printer);
    EXPECT_EQ(ephemeris_device_from_key('p'), EphemerisDevice::printer);
    EXPECT_EQ(ephemeris_device_from_key('F'), EphemerisDevice::file);
    for (int key : {int{'S'}, int{'X'}, key_return_code, int{' '}, int{'G'}})
        EXPECT_EQ(ephemeris_device_from_key(key), EphemerisDevice::screen) << key;
}

TEST(EphemerisSettings, DefaultFileFollowsTheProgramPath) {
    EXPECT_EQ(ephemeris_default_file(""), "KORVALIS.EPH");
    EXPECT_EQ(ephemeris_default_file("/home/user/korvalis"), "/home/user/korvalis/KORVALIS.EPH");
    EXPECT_EQ(ephemeris_default_file("/data/"), "/data/KORVALIS.EPH");
    EXPECT_EQ(ephemeris_default_file("Sky/Files"), "Sky/Files/KORVALIS.EPH");  // case kept
}

}  // namespace
}  // namespace korvalis
