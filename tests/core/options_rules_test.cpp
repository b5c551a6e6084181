// The rules of the options screen and of the ICE/FA run, apart from the screen.
#include <filesystem>
#include <gtest/gtest.h>

#include "core/options_rules.h"
#include "core/outside_programs.h"

namespace korvalis {
namespace {

// The first argument is the mode and chooses the prefix: none for 0, "AUTO " for 1, "UTC " for 2.
// The second is the flag and chooses ON or OFF.
TEST(OptionTexts, DaylightModesAndFlags) {
    EXPECT_EQ(daylight_setting_text(0, 0), "[OFF]");
    EXPECT_EQ(daylight_setting_text(0, 1), "[ON]");
    EXPECT_EQ(daylight_setting_text(1, 1), "[AUTO ON]");
    EXPECT_EQ(daylight_setting_text(2, 0), "[UTC OFF]");
}

// The second argument is the clock's UT offset in seconds. At 100000 it counts as not set, so the
// correction is shown with two decimals; once it is set the correction no longer applies.
TEST(OptionTexts, ZoneCorrectionWithItsSignOrDisabled) {
    EXPECT_EQ(zone_correction_text(0.0, 100000), "[0.00]");
    EXPECT_EQ(zone_correction_text(1.25, 100000), "[1.25]");
    EXPECT_EQ(zone_correction_text(-0.75, 100000), "[-0.75]");
    EXPECT_EQ(zone_correction_text(-2.0, 100000), "[-2.00]");
    // Set means below 86400 seconds, a negative offset too.
    EXPECT_EQ(zone_correction_text(1.0, -18000), "[disabled]");
    EXPECT_EQ(zone_correction_text(1.0, 0), "[disabled]");
    // The bound itself counts as not set, so 86400 can serve as the "no offset" value, while 0 is
    // a real offset.
    EXPECT_FALSE(clock_ut_offset_is_set(86400));
}

TEST(OptionTexts, FlagsOfColourIceFaAndCalendar) {
    // The text carries no opening bracket; the options screen shows it as "[ON] ". The trailing
    // blank makes it as long as "RED]" and "OFF]".
    EXPECT_EQ(colour_setting_text(1), "ON] ");
    EXPECT_EQ(colour_setting_text(2), "RED]");
    EXPECT_EQ(colour_setting_text(3), "GREEN]");
    EXPECT_EQ(colour_setting_text(0), "OFF]");
    EXPECT_EQ(ice_fa_setting_text(0), "[0=ICE/FA Disabled]");
    EXPECT_EQ(ice_fa_setting_text(1), "[1=ICE Enabled]");
    EXPECT_EQ(ice_fa_setting_text(2), "[2=FA Enabled]");
    EXPECT_EQ(calendar_setting_text(0), "[0=Julian ONLY]");
    EXPECT_EQ(calendar_setting_text(1), "[1=Gregorian @ 1582]");
    EXPECT_EQ(calendar_setting_text(2), "[2=Gregorian @ 1752]");
}

// Colour runs through four values, 0 to 3, while the ICE/FA and calendar flags share a cycle of
// three. Both wrap to 0 after their last value.
TEST(OptionCycles, ColourThreeFlagAndDaylight) {
    EXPECT_EQ(next_colour_option(1), 2);
    EXPECT_EQ(next_colour_option(2), 3);
    EXPECT_EQ(next_colour_option(3), 0);
    EXPECT_EQ(next_colour_option(0), 1);
    EXPECT_EQ(next_of_three(0), 1);
    EXPECT_EQ(next_of_three(1), 2);
    EXPECT_EQ(next_of_three(2), 0);
    // by hand OFF -> by hand ON -> automatic (the rule's flag) -> by hand OFF
    const DaylightSetting on = next_daylight_setting({0, 0}, 0);
    EXPECT_EQ(on.mode, 0);
    EXPECT_EQ(on.flag, 1);
    const DaylightSetting automatic = next_daylight_setting(on, 0);
    EXPECT_EQ(automatic.mode, 1);
    EXPECT_EQ(automatic.flag, 0);
    // Leaving automatic clears the flag even while the rule, passed as the second argument, still
    // says daylight time.
    const DaylightSetting off = next_daylight_setting({1, 1}, 1);
    EXPECT_EQ(off.mode, 0);
    EXPECT_EQ(off.flag, 0);
    // The mode 2 of the settings file goes to automatic as well.
    EXPECT_EQ(next_daylight_setting({2, 0}, 1).mode, 1);
    EXPECT_EQ(next_daylight_setting({2, 0}, 1).flag, 1);
}

// Entries go to the nearest quarter hour: 1.13 is 4.52 quarters, so 5 and 1.25, while 1.12 is
// 4.48, so 4 and 1.0. The half quarter 0.125 goes up. Anything beyond two hours either way, text
// that is no number and a number too large for a double all give 0.
TEST(ZoneCorrectionEntry, NearestQuarterWithinTwoHours) {
    struct Case {
        const char* typed;
        double correction;
    } cases[] = {
        {"1.1", 1.0}, {"1.13", 1.25}, {"1.12", 1.0}, {"2.2", 0.0}, {"-2", -2.0}, {"2", 2.0}, {"-2.2", 0.0},
        {"-0.3", -0.25}, {"0.125", 0.25}, {"abc", 0.0}, {" .5", 0.5}, {"1E400", 0.0},
    };
    for (const auto& c : cases) {
        const auto correction = zone_correction_from_entry(c.typed);
        ASSERT_TRUE(correction) << c.typed;
        // Exact comparison is sound here because quarters have an exact binary form.
        EXPECT_EQ(*correction, c.correction) << c.typed;
    }
    // An empty entry gives no value at all, not 0.0, so the caller can tell "leave it unchanged"
    // from a correction of zero.
    EXPECT_FALSE(zone_correction_from_entry(""));
}

// An empty entry keeps the old value. A leading blank clears it whatever follows, and any other
// text is taken over letter for letter.
TEST(FileEntries, SkipClearAndCaseKept) {
    EXPECT_EQ(file_entry_value("/old/", ""), "/old/");
    EXPECT_EQ(file_entry_value("/old/", " anything"), "");
    EXPECT_EQ(file_entry_value("/old/", "/home/Ann/Sky/"), "/home/Ann/Sky/");
    // Any slash will do, not only a closing one: "/opt/ice" passes. An empty path passes too,
    // since it stands for the current directory.
    EXPECT_TRUE(path_lacks_slash("sky"));
    EXPECT_FALSE(path_lacks_slash(""));
    EXPECT_FALSE(path_lacks_slash("/opt/ice"));
}

// The type is "CC" in either case plus one more character, which need not be a digit. "cat.XCC"
// fails because the CC has to follow the point directly.
TEST(FileEntries, StarCatalogTypeMustBeCcN) {
    for (const char* name : {"KORVALIS.CC1", "stars.CC2", "bright.cc9", "/data/KORVALIS.CCX"})
        EXPECT_TRUE(catalog_type_accepted(name)) << name;
    for (const char* name : {"stars.DAT", "KORVALIS.CTY", "x.C", "", "cat.XCC"})
        EXPECT_FALSE(catalog_type_accepted(name)) << name;
}

// The edge lies between 14 and 20 December 1987 at the start and between 15 and 20 January 2000 at
// the end. ICE has no yearly editions, so its year passes through unchanged.
TEST(IceFaYears, FaStretchesItsFirstAndLastDays) {
    // FA on 20 December 1987 runs FA88, on 10 January 2000 FA99.
    EXPECT_EQ(ice_fa_year(fa_selected, 1987, 20, 12, 1987), 1988);
    EXPECT_EQ(ice_fa_year(fa_selected, 1987, 14, 12, 1987), 1987);
    EXPECT_EQ(ice_fa_year(fa_selected, 2000, 10, 1, 2000), 1999);
    EXPECT_EQ(ice_fa_year(fa_selected, 2000, 15, 1, 2000), 1999);
    EXPECT_EQ(ice_fa_year(fa_selected, 2000, 20, 1, 2000), 2000);
    EXPECT_EQ(ice_fa_year(ice_selected, 1987, 20, 12, 1987), 1987);
}

// Each range is tried at both ends and one year beyond them. A refusal of 0 means the run may go
// ahead; otherwise the command stays empty. FA's command ends in the last two digits of the year,
// ICE's is fixed.
TEST(IceFaRun, YearsOutsideEachProgramsRangeAreRefused) {
    struct Case {
        int flag, year, refusal;
        const char* command;
    } cases[] = {
        {fa_selected, 1987, 53, ""},  {fa_selected, 1988, 0, "FA88"}, {fa_selected, 1999, 0, "FA99"},
        {fa_selected, 2000, 53, ""},  {ice_selected, 1799, 54, ""},   {ice_selected, 1800, 0, "ICE"},
        {ice_selected, 2049, 0, "ICE"}, {ice_selected, 2050, 54, ""},
    };
    for (const auto& c : cases) {
        IceFaRequest request;
        request.ice_fa_flag = c.flag;
        request.year = c.year;
        const IceFaPlan plan = plan_ice_fa(request);
        EXPECT_EQ(plan.refusal_caution, c.refusal) << c.year;
        EXPECT_EQ(plan.command, c.command) << c.year;
        // The failure caution depends on the flag alone and is filled in even when the plan is
        // refused.
        EXPECT_EQ(plan.failure_caution, c.flag == fa_selected ? 51 : 52);
    }
}

TEST(IceFaRun, TheIceDefaultsFileOfSixLines) {
    // UTC 22-04-1991 12:34:56 gives the stamp 19910422.123456.
    IceFaRequest request;
    request.ice_fa_flag = ice_selected;
    request.year = 1991;
    // The stamp turns day-month-year into yymmdd and puts the time after the point, without a
    // century. The plan adds the century from request.year, so 1991 puts "19" before
    // "910422.123456".
    request.stamp = ice_fa_stamp("22-04-1991", "12:34:56");
    EXPECT_EQ(request.stamp, "910422.123456");
    request.latitude = 38.921667;
    request.longitude = -77.066667;
    // The offset goes in as seconds and comes out as hours: -14400 becomes -4.0.
    request.zone_offset_seconds = -4 * 3600;
    request.ice_fa_path = "/opt/ice";
    const IceFaPlan plan = plan_ice_fa(request);
    EXPECT_EQ(plan.defaults_file, "/opt/ice/ICE.DFT");
    // The whole text is compared, so the blanks that line up the values are fixed along with the
    // numbers.
    EXPECT_EQ(plan.defaults_text,
              "Starting Date =  19910422.123456\n"
              "Latitude      =         38.921667\n"
              "Longitude     =        -77.066667\n"
              "Time Step     =          1.0000\n"
              "Num of Pos'ns =          1.0\n"
              "Time Zone     =         -4.0\n");
}

// FA's line has two more blanks in place of the century, so the stamp itself starts in the same
// column for both programs.
TEST(IceFaRun, FaTakesTheStampWithoutItsCenturyAndEachCenturyOfIce) {
    IceFaRequest request;
    request.ice_fa_flag = fa_selected;
    request.year = 1991;
    request.stamp = "910422.123456";
    const IceFaPlan fa = plan_ice_fa(request);
    EXPECT_EQ(fa.defaults_text.substr(0, fa.defaults_text.find('\n')), "Starting Date =    910422.123456");
    EXPECT_EQ(fa.defaults_file, "FA.DFT");
    request.ice_fa_flag = ice_selected;
    for (auto [year, century] : {std::pair{1850, "18"}, {1999, "19"}, {2000, "20"}}) {
        request.year = year;
        // "Starting Date =" takes 15 characters and two blanks follow, so the century stands at
        // offset 17. Only the year changes here, which shows that the century does not come from
        // the stamp.
        EXPECT_EQ(plan_ice_fa(request).defaults_text.substr(17, 2), century) << year;
    }
}

// A slash is added only where one is lacking. An empty directory gives the bare name, since a
// slash there would point to the root.
TEST(IceFaRun, DefaultsFileBesideAPathWithOrWithoutItsSlash) {
    EXPECT_EQ(path_in_directory("", "ICE.DFT"), "ICE.DFT");
    EXPECT_EQ(path_in_directory("/opt/Ice/", "ICE.DFT"), "/opt/Ice/ICE.DFT");
    EXPECT_EQ(path_in_directory("/opt/Ice", "ICE.DFT"), "/opt/Ice/ICE.DFT");
}

// "./" is spelled out as the full current directory so that the message names a real place, while
// an empty directory means only PATH was searched. The second function names both places, because
// there PATH is tried as well.
TEST(MissingPrograms, SayWhereTheProgramWasLookedFor) {
    const std::string here = std::filesystem::current_path().string();
    struct Case {
        std::string text, expected;
    } cases[] = {
        {missing_program_text("KORVAFON", "/home/ann/my sky/"), "KORVAFON not found in /home/ann/my sky/"},
        {missing_program_text("KORVAFON", "./"), "KORVAFON not found in " + here + "/"},
        {missing_program_text("HWTIMSET", ""), "HWTIMSET not found in PATH"},
        {missing_here_or_on_path_text("FA91", "/media/fa/"), "FA91 not found in /media/fa/ or in PATH"},
        {missing_here_or_on_path_text("ICE", ""), "ICE not found in PATH"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

}  // namespace
}  // namespace korvalis
