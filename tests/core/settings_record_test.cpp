// The ten lines of the settings file: their text, their reading over the
// defaults, and what a damaged or older file leaves.
#include <cmath>
#include <gtest/gtest.h>

#include "core/settings_record.h"
#include "core/options_rules.h"
#include "core/settings_state.h"

namespace korvalis {
namespace {

// A value in every field, none of them a default.
StoredSettings every_field_set() {
    StoredSettings s;
    // The name holds commas, inner quotes and outer spaces, so it comes back whole only if the
    // writer protects the quotes and the reader neither trims the field nor splits it at its
    // comma.
    s.site_name = " Home, Sweet \"Home\" ";
    s.longitude = -122.419416;
    s.latitude = 37.774929;
    s.zone_correction = -1.25f;
    s.daylight_flag = 1;
    // 1 and 10 are both accepted values here. The range tests below refuse 0 and 11, so this array
    // pins the two ends of the range from the inside.
    s.second_clock_selector = {2, 9, 10, 1, 6};
    s.solar_page = 5;
    s.format_option = -1;
    s.target_view = 0;
    s.colour_option = 3;
    s.saved_utc = "21-12-2026 09:15:42";
    s.program_path = "/home/Ann/Korvalis/";
    s.ice_fa_path = "/opt/Ice/";
    s.star_catalog_file = "/data/Stars.CC2";
    s.city_file = "My Cities.CTY";
    s.minor_planet_file = "minor,planets.MPC";
    s.ice_fa_flag = 2;
    s.sky_alarm = SkyAlarmSpec{SkyEvent::nautical_dawn, -30, true};
    s.timer_start_seconds = 43200.0;
    s.timer_start_day = 20988.0;
    s.timer_accumulated_seconds = 12.5;
    s.timer_state = 1;
    s.preset_command = "ls -l /tmp";
    s.elevation_m = 52.5f;
    s.navigation_state = 3;
    // Doubles near 2.4 million lie about 4.7E-10 apart, so the text needs some sixteen digits to
    // give back the same value. A writer that rounds to fewer digits fails the round trip here.
    s.fix_jd = 2461395.123456789;
    s.fix_longitude = -70.5;
    s.fix_latitude = 41.25;
    s.course = 245.5;
    s.speed = 6.5f;
    s.destination_name = " Bermuda ";
    s.destination_longitude = -64.75;
    s.destination_latitude = 32.3;
    s.clock_ut_offset_seconds = -18000;
    s.drift_direction = 90.0;
    s.drift_speed = 0.75f;
    s.daylight_mode = 2;
    s.site_zone = "Europe/Berlin";
    s.zone_rules = 1;
    // A fresh StoredSettings holds the precise theory, as the line written for defaults() shows,
    // so classic is the value that differs.
    s.theory = Theory::classic;
    return s;
}

// The file as an older version writes it with every default value; this
// version adds the theory line after it.
constexpr const char* default_file =
    "\" USNO, Washington, DC \",-77.066667,38.921667,0,0\n"
    "1,2,3,4,5,0,1,1,1\n"
    "9117,22-04-1991 12:00:00\n"
    "\"\",\"\",\"KORVALIS.CC1\",\"KORVALIS.CTY\",\"KORVALIS.MPC\",0\n"
    "0,0,0,-1\n"
    "\"\",92\n"
    "0,0,0,0,0,0\n"
    "\"\",0,0,100000\n"
    "0,0\n"
    "0\n"
    "\"\",0\n";

// Sets just the fields whose file value differs from a fresh StoredSettings. The rest, such as the
// selectors 1 to 5, come from the struct's own initial values, so changing one of those changes
// the text that the tests compare with default_file.
StoredSettings defaults() {
    StoredSettings s;
    s.site_name = " USNO, Washington, DC ";
    s.longitude = -77.066667;
    s.latitude = 38.921667;
    s.elevation_m = 92.0f;
    s.star_catalog_file = "KORVALIS.CC1";
    s.city_file = "KORVALIS.CTY";
    s.minor_planet_file = "KORVALIS.MPC";
    s.saved_utc = "22-04-1991 12:00:00";
    return s;
}

// What a file of an older version gives: its numbers were made with the
// classic theory, and it keeps it.
StoredSettings older_defaults() {
    StoredSettings s = defaults();
    s.theory = Theory::classic;
    return s;
}

// Kept apart from default_file because the eleven lines by themselves stand for an older file,
// which must read as classic. The tag carries no quotes, unlike the sky alarm and air lines.
constexpr const char* theory_line = "THEORY,PRECISE\n";

TEST(SettingsText, TheDefaultsAsElevenLinesAndTheTheory) {
    // Compares the whole text, so a change of field order, quoting or number form shows here. An
    // unset sky alarm and unset air write no line, not even an empty one, which is why the theory
    // follows line eleven directly.
    EXPECT_EQ(format_settings(defaults()), std::string(default_file) + theory_line);
}

TEST(SettingsText, EveryFieldSurvivesAWriteAndARead) {
    const StoredSettings written = every_field_set();
    // Reads over a fresh StoredSettings rather than over the written values. A field that the
    // writer drops or the reader skips then falls back to its initial value and breaks the
    // comparison.
    const ParsedSettings read = parse_settings(format_settings(written), StoredSettings{});
    EXPECT_EQ(read.outcome, SettingsOutcome::complete);
    EXPECT_EQ(read.values, written);
}

TEST(SettingsText, NumberFormsOfSingleAndDoublePrecision) {
    EXPECT_EQ(single_precision_text(0.25f), "0.25");
    EXPECT_EQ(single_precision_text(-1.25f), "-1.25");
    // Seven significant digits are the limit for plain notation. 1234567 just fits, while 12345678
    // has eight, so it turns into an exponent form rounded to seven digits: 1.2345678 becomes
    // 1.234568.
    EXPECT_EQ(single_precision_text(1234567.0f), "1234567");
    EXPECT_EQ(single_precision_text(12345678.0f), "1.234568E+07");
    EXPECT_EQ(single_precision_text(0.1f), "0.1");  // seven digits, not the float's binary tail
    EXPECT_EQ(double_precision_text(2451545.0), "2451545");
    EXPECT_EQ(double_precision_text(-77.066667), "-77.066667");
    // Doubles mark the exponent with D where singles use E, with a sign and at least two digits.
    // The standard C and C++ conversions stop at a D, so the reader has to deal with that letter
    // itself.
    EXPECT_EQ(double_precision_text(1.5e20), "1.5D+20");
    EXPECT_EQ(double_precision_text(1e-7), "1D-07");
}

TEST(SettingsText, ExponentsWithEitherLetterAreRead) {
    std::string text = default_file;
    text.replace(text.find("\"\",0,0,100000"), 13, "\"\",-6.475D+01,3.23E+01,100000");
    const ParsedSettings read = parse_settings(text, StoredSettings{});
    ASSERT_EQ(read.outcome, SettingsOutcome::complete);
    EXPECT_DOUBLE_EQ(read.values.destination_longitude, -64.75);
    EXPECT_DOUBLE_EQ(read.values.destination_latitude, 32.3);
}

TEST(SettingsText, LinesWithCarriageReturnsReadAlike) {
    std::string text;
    for (char c : std::string(default_file)) {
        if (c == '\n') text += '\r';
        text += c;
    }
    const ParsedSettings read = parse_settings(text, StoredSettings{});
    EXPECT_EQ(read.outcome, SettingsOutcome::complete);
    EXPECT_EQ(read.values, older_defaults());
}

TEST(SettingsText, ExtraLinesAfterLineElevenAreIgnored) {
    // The first extra line stands where a sky alarm would, so it must be refused as one without
    // lowering the outcome. With no theory line among the extras, the result is the classic
    // theory.
    const ParsedSettings read = parse_settings(std::string(default_file) + "extra,\"lines\"\n1,2,3\n", StoredSettings{});
    EXPECT_EQ(read.outcome, SettingsOutcome::complete);
    EXPECT_EQ(read.values, older_defaults());
}

TEST(SettingsText, ASkyAlarmIsKeptOnLineTwelve) {
    StoredSettings written = defaults();
    // A negative flag and a positive offset cover the other side of the SR-30 case below. The
    // event becomes a two-letter code, the offset keeps its plus sign inside the quotes, and the
    // flag follows as 0 or 1.
    written.sky_alarm = SkyAlarmSpec{SkyEvent::target_set, 15, false};
    const std::string text = format_settings(written);
    EXPECT_EQ(text, std::string(default_file) + "\"TS+15\",0\n" + theory_line);
    const ParsedSettings read = parse_settings(text, StoredSettings{});
    EXPECT_EQ(read.outcome, SettingsOutcome::complete);
    EXPECT_EQ(read.values, written);

    // Whatever line 11 holds, line 12 is read by its place; the first ten
    // lines read as they always did, so a reader of ten lines is not misled.
    std::string zoned = default_file;
    // The five characters are line eleven with its line end. Filling in a zone there shows that
    // the alarm is found by counting lines and not by looking for an empty zone before it.
    zoned.replace(zoned.rfind("\"\",0\n"), 5, "\"Europe/Oslo\",1\n");
    const ParsedSettings with_zone = parse_settings(zoned + "\"SR-30\",1\n", StoredSettings{});
    EXPECT_EQ(with_zone.outcome, SettingsOutcome::complete);
    EXPECT_EQ(with_zone.values.sky_alarm, (SkyAlarmSpec{SkyEvent::sunrise, -30, true}));
    // Takes out what lines eleven and twelve supplied and compares the rest. An empty zone and a
    // rules flag of 0 are what the default line eleven gives, so a difference that remains would
    // come from the first ten lines.
    StoredSettings ten_lines = with_zone.values;
    ten_lines.sky_alarm.reset();
    EXPECT_EQ(ten_lines.site_zone, "Europe/Oslo");
    ten_lines.site_zone.clear();
    ten_lines.zone_rules = 0;
    EXPECT_EQ(ten_lines, older_defaults());
}

TEST(SettingsText, TheTheoryLineFollowsEveryOtherLineAndAnOlderFileKeepsTheClassicTheory) {
    // The tail is added behind the eleven lines, and the theory expected of it covers three rules:
    // the line is found by its tag at whatever place it has after line eleven, its value may be in
    // either letter case, and an unknown or absent value means classic.
    struct Case {
        const char* name;
        std::string tail;  // after the eleven lines
        Theory theory;
    };
    const Case cases[] = {
        {"an older file", "", Theory::classic},
        {"the line alone", "THEORY,PRECISE\n", Theory::precise},
        {"classic chosen", "THEORY,CLASSIC\n", Theory::classic},
        {"after a sky alarm", "\"SR-30\",1\nTHEORY,PRECISE\n", Theory::precise},
        {"after lines of a later version", "\"SR-30\",1\n15,1013\nTHEORY,PRECISE\n", Theory::precise},
        {"any case, a carriage return", "THEORY,precise\r\n", Theory::precise},
        {"no line end", "THEORY,PRECISE", Theory::precise},
        {"a value not known", "THEORY,EXACT\n", Theory::classic},
        {"on a line of the first eleven only", "", Theory::classic},
    };
    for (const Case& c : cases) {
        std::string text = std::string(default_file) + c.tail;
        // The last case has the same empty tail as the first, so its name is what selects this
        // replacement. Rename it in one place only and the case silently repeats the first. The
        // tag now stands on line eleven, where the search for it does not look.
        if (std::string(c.name) == "on a line of the first eleven only") text.replace(text.rfind("\"\",0\n"), 5, "THEORY,PRECISE\n");
        // The starting values hold the precise theory. A classic result therefore shows that the
        // reader sets the theory itself when the line is missing or unknown, instead of leaving
        // what it was given.
        const ParsedSettings read = parse_settings(text, StoredSettings{});
        EXPECT_EQ(read.values.theory, c.theory) << c.name;
    }
}

TEST(SettingsText, AnOlderReaderFindsNothingAmissInTheTheoryLine) {
    // An older version reads the eleven lines by their place and line 12 as
    // a quoted sky alarm; it reads nothing after that. Written without an
    // alarm, the theory line stands on line 12, which must not read as one.
    const std::string text = format_settings(defaults());
    EXPECT_EQ(text.substr(0, std::string(default_file).size()), default_file);
    // The line is handed over without its line end. A sky alarm needs a quoted code, and the
    // unquoted tag is what keeps an older reader from taking the theory line for one.
    EXPECT_FALSE(sky_alarm_of_settings_line("THEORY,PRECISE").has_value());
    EXPECT_FALSE(sky_alarm_of_settings_line("THEORY,CLASSIC").has_value());
    const ParsedSettings read = parse_settings(text, StoredSettings{});
    EXPECT_EQ(read.outcome, SettingsOutcome::complete);
    EXPECT_FALSE(read.values.sky_alarm.has_value());
    // Compares with defaults() and not older_defaults(), because the theory line is present in
    // this text and the precise theory must come through.
    EXPECT_EQ(read.values, defaults());
}

TEST(SettingsText, NoOrADamagedLineTwelveMeansNoSkyAlarm) {
    StoredSettings start = defaults();
    // The starting values carry an alarm on purpose. A missing or bad line twelve must clear it,
    // unlike a bad number in the first ten lines, which leaves the starting value in place.
    start.sky_alarm = SkyAlarmSpec{SkyEvent::sunset, 0, true};
    // In order: no line at all, a blank line, an unknown code, a known code without quotes, and a
    // known code without its flag. The outcome stays complete for each, since line twelve does not
    // count towards it.
    for (const std::string& extra : {std::string{}, std::string("\n"), std::string("\"XY\",1\n"),
                                     std::string("SS,1\n"), std::string("\"SS\"\n")}) {
        const ParsedSettings read = parse_settings(std::string(default_file) + extra, start);
        EXPECT_EQ(read.outcome, SettingsOutcome::complete) << extra;
        EXPECT_FALSE(read.values.sky_alarm.has_value()) << extra;
    }
}

TEST(SettingsText, TheAirIsKeptOnATaggedLineThatAnOlderReaderPassesOver) {
    StoredSettings written = defaults();
    written.air = StoredSettings::Air{-3.5f, 987};
    const std::string text = format_settings(written);
    // With no alarm set, the air line moves up to line twelve. It is recognised by its quoted tag
    // and not by its place, so the reader has to try it both as line twelve and further down.
    EXPECT_EQ(text, std::string(default_file) + "\"AIR\",-3.5,987\n" + theory_line);
    const ParsedSettings read = parse_settings(text, StoredSettings{});
    EXPECT_EQ(read.outcome, SettingsOutcome::complete);
    EXPECT_EQ(read.values, written);
    // Where line 12 would hold a sky alarm, the air line is none: a reader
    // of twelve lines finds no alarm in it and the rest as before.
    EXPECT_FALSE(sky_alarm_of_settings_line("\"AIR\",-3.5,987"));
    StoredSettings without_air = read.values;
    without_air.air.reset();
    EXPECT_EQ(without_air, defaults());

    // With an alarm the air follows it; the alarm keeps its line.
    written.sky_alarm = SkyAlarmSpec{SkyEvent::sunset, 10, true};
    const std::string both = format_settings(written);
    // The order is fixed as alarm, air, theory. An alarm is read by its place on line twelve, so
    // writing the air line ahead of it would lose the alarm.
    EXPECT_EQ(both, std::string(default_file) + "\"SS+10\",1\n\"AIR\",-3.5,987\n" + theory_line);
    EXPECT_EQ(parse_settings(both, StoredSettings{}).values, written);
}

TEST(SettingsText, NoOrADamagedAirLineKeepsTheAirAsItWas) {
    // The cases are no line, an unquoted tag, text for a number, a missing second value, a first
    // value of 500, a negative second value and nan. One bad value drops the whole line, so the
    // air is never half set.
    for (const std::string& extra :
         {std::string{}, std::string("AIR,10,1000\n"), std::string("\"AIR\",x,1000\n"), std::string("\"AIR\",10\n"),
          std::string("\"AIR\",500,1000\n"), std::string("\"AIR\",10,-5\n"), std::string("\"AIR\",nan,1000\n")}) {
        const ParsedSettings read = parse_settings(std::string(default_file) + extra, StoredSettings{});
        EXPECT_EQ(read.outcome, SettingsOutcome::complete) << extra;
        EXPECT_FALSE(read.values.air) << extra;
    }
}

TEST(SettingsText, AFourFieldLineOneShiftsEveryLaterField) {
    std::string text = default_file;
    text.replace(0, text.find('\n'), "\" Site \",10.5,20.25,1.5");
    const ParsedSettings read = parse_settings(text, every_field_set());
    // Line 2's first field is the daylight flag, and the rest move up by one.
    EXPECT_EQ(read.outcome, SettingsOutcome::old_version);
    EXPECT_EQ(read.values.site_name, " Site ");
    EXPECT_EQ(read.values.zone_correction, 1.5f);
    EXPECT_EQ(read.values.daylight_flag, 1);
    // The solar page's 0 is no clock selector: the fifth keeps its default.
    EXPECT_EQ(read.values.second_clock_selector, (std::array<int, 5>{2, 3, 4, 5, 6}));
    EXPECT_EQ(read.values.solar_page, 1);
    EXPECT_EQ(read.values.format_option, 1);
    EXPECT_EQ(read.values.target_view, 1);
    // "9117" is no colour option: that field keeps its default.
    EXPECT_EQ(read.values.colour_option, every_field_set().colour_option);
}

TEST(SettingsText, AMissingLineEndsTheReadingAsAnOldVersion) {
    std::string text = default_file;
    const auto line5 = text.find("0,0,0,-1\n");
    text.erase(line5, 9);
    StoredSettings start = every_field_set();
    const ParsedSettings read = parse_settings(text, start);
    EXPECT_EQ(read.outcome, SettingsOutcome::old_version);
    // Lines 1-4 were read; line 6's quoted text could not be the timer's start.
    EXPECT_EQ(read.values.site_name, " USNO, Washington, DC ");
    EXPECT_EQ(read.values.ice_fa_flag, 0);
    EXPECT_EQ(read.values.preset_command, start.preset_command);
    EXPECT_EQ(read.values.daylight_mode, start.daylight_mode);
}

TEST(SettingsText, AFileEndingEarlyKeepsWhatWasRead) {
    std::string text = default_file;
    text.resize(text.find("0,0,0,0,0,0\n"));
    const ParsedSettings read = parse_settings(text, every_field_set());
    EXPECT_EQ(read.outcome, SettingsOutcome::old_version);
    EXPECT_EQ(read.values.elevation_m, 92.0f);
    EXPECT_EQ(read.values.navigation_state, 3);
}

TEST(SettingsText, AnIncompleteLineOneIsUnreadable) {
    for (const char* text : {"", "\"only a name\"\n", "\" Site \",1,2,3", "\"unclosed,1,2,3,4\n", "x,y,z,1,0\n"})
        EXPECT_EQ(parse_settings(text, StoredSettings{}).outcome, SettingsOutcome::unreadable) << text;
}

// The name and its coordinates are one place: a control byte or a NUL in
// the name damages the line, which is not taken in part.
TEST(SettingsText, AControlByteInTheNameDamagesTheFirstLine) {
    // The literals are split because a hex escape takes in every hex digit that follows, and the d
    // of "don" is one. The NUL case gives its length explicitly, since a string built from a plain
    // literal would end at the NUL.
    for (const std::string& name : {std::string("\" Lon\x01" "don \""), std::string("\" Lon\0don \"", 12),
                                    std::string("\" Lon\x7f" "don \""), std::string("\" Lon\tdon \"")}) {
        std::string text = default_file;
        // The search finds the closing quote of the name, as the commas inside it have no quote
        // before them. Adding 1 replaces that quote too and leaves the comma that separates the
        // longitude.
        text.replace(0, text.find("\",") + 1, name);
        const ParsedSettings read = parse_settings(text, every_field_set());
        EXPECT_EQ(read.outcome, SettingsOutcome::damaged) << name;
        // Nothing is taken from a damaged file, not even the valid coordinates or the later lines.
        // The result equals the starting values in full.
        EXPECT_EQ(read.values, every_field_set()) << name;
    }
    // Beyond ASCII is a name's own (cp437 letters).
    std::string text = default_file;
    // Where char is signed this byte has the value -127, so a test for codes below a space must
    // look at it as unsigned or it would refuse the name. No split literal is needed, since r is
    // not a hex digit.
    text.replace(0, text.find("\",") + 1, "\" Z\x81rich \"");
    EXPECT_EQ(parse_settings(text, every_field_set()).outcome, SettingsOutcome::complete);
}

TEST(SettingsText, AFirstLineThatRunsPastTheReadLimitIsDamaged) {
    const std::string text = "\"" + std::string(100, 'x');
    // The third argument is the read limit. An unclosed first line that fills the limit exactly
    // may have been cut there and counts as damaged; the same 101 characters under the default
    // limit are just unreadable.
    EXPECT_EQ(parse_settings(text, StoredSettings{}, text.size()).outcome, SettingsOutcome::damaged);
    EXPECT_EQ(parse_settings(text, StoredSettings{}).outcome, SettingsOutcome::unreadable);
    const std::string file = default_file;
    // Reaching the limit is no damage in itself: a file of exactly that size whose lines are whole
    // reads as complete.
    EXPECT_EQ(parse_settings(file, StoredSettings{}, file.size()).outcome, SettingsOutcome::complete);
}

TEST(SettingsText, TextInANumericFieldEndsTheReading) {
    std::string text = default_file;
    text.replace(text.find("1,2,3,4,5,0"), 11, "1,2,X,4,5,0");
    const ParsedSettings read = parse_settings(text, every_field_set());
    EXPECT_EQ(read.outcome, SettingsOutcome::old_version);
    // The starting selector here is 9, so 2 shows that the fields before the X were stored. The
    // third keeps its starting 10, and nothing is rolled back when the reading stops.
    EXPECT_EQ(read.values.second_clock_selector[1], 2);
    EXPECT_EQ(read.values.second_clock_selector[2], every_field_set().second_clock_selector[2]);
}

// Out-of-range values keep their defaults and the reading goes on to the end.
TEST(SettingsText, OutOfRangeValuesKeepTheirDefaults) {
    using S = StoredSettings;
    // Each case swaps a piece of the default file for bad values and then asks, through a function
    // without captures, whether the fields concerned still hold their starting values.
    struct Case {
        const char* written;
        const char* damaged;
        bool (*kept)(const S& got, const S& start);
    } cases[] = {
        {"-77.066667,38.921667,0,0", "NaN,38.921667,0,0",
         [](const S& g, const S& s) { return g.longitude == s.longitude; }},
        {"-77.066667,38.921667,0,0", "-181,91,2.5,2",
         [](const S& g, const S& s) {
             // Values just past the limits: -181 for a longitude and 91 for a latitude, along with
             // a zone correction of 2.5 and a flag of 2. All four are refused one by one, and the
             // line still counts as read.
             return g.longitude == s.longitude && g.latitude == s.latitude && g.zone_correction == s.zone_correction &&
                    g.daylight_flag == s.daylight_flag;
         }},
        {"1,2,3,4,5,0,1,1,1", "99,0,11,-4,5,6,2,-2,7",
         [](const S& g, const S& s) {
             // The fifth selector is the control. Its 5 is valid and replaces the starting 6,
             // which shows that selectors are checked singly and that four bad ones do not discard
             // the array.
             return g.second_clock_selector[0] == s.second_clock_selector[0] &&
                    g.second_clock_selector[1] == s.second_clock_selector[1] &&
                    g.second_clock_selector[2] == s.second_clock_selector[2] &&
                    g.second_clock_selector[3] == s.second_clock_selector[3] && g.second_clock_selector[4] == 5 &&
                    g.solar_page == s.solar_page && g.format_option == s.format_option &&
                    g.target_view == s.target_view && g.colour_option == s.colour_option;
         }},
        {"\"KORVALIS.MPC\",0", "\"KORVALIS.MPC\",3", [](const S& g, const S& s) { return g.ice_fa_flag == s.ice_fa_flag; }},
        {"0,0,0,-1", "86401,INF,-5,0",
         [](const S& g, const S& s) {
             // 86401 is one second more than a day holds, and an accumulated time may not be
             // negative. A timer state of 0 is refused as well, although -1 and 1 are taken.
             return g.timer_start_seconds == s.timer_start_seconds && g.timer_start_day == s.timer_start_day &&
                    g.timer_accumulated_seconds == s.timer_accumulated_seconds && g.timer_state == s.timer_state;
         }},
        {"\"\",92", "\"\",-INF", [](const S& g, const S& s) { return g.elevation_m == s.elevation_m; }},
        {"0,0,0,0,0,0", "5,nan,inf,-inf,nan,-1",
         [](const S& g, const S& s) {
             return g.navigation_state == s.navigation_state && g.fix_jd == s.fix_jd &&
                    g.fix_longitude == s.fix_longitude && g.fix_latitude == s.fix_latitude && g.course == s.course &&
                    g.speed == s.speed;
         }},
        {"\"\",0,0,100000", "\"\",nan,-inf,86400",
         [](const S& g, const S& s) {
             // An offset of 86400, a full day, is already out of range, while the two coordinates
             // fail for not being finite numbers.
             return g.destination_longitude == s.destination_longitude &&
                    g.destination_latitude == s.destination_latitude &&
                    g.clock_ut_offset_seconds == s.clock_ut_offset_seconds;
         }},
        {"0,0\n0\n", "nan,-inf\n3\n",
         [](const S& g, const S& s) {
             return g.drift_direction == s.drift_direction && g.drift_speed == s.drift_speed &&
                    g.daylight_mode == s.daylight_mode;
         }},
    };
    const StoredSettings start = every_field_set();
    for (const auto& c : cases) {
        std::string text = default_file;
        // Replaces the first match, so a written piece must not occur earlier in the default file.
        // If the file text changes and the piece is no longer found, replace throws
        // std::out_of_range and the test fails at once.
        text.replace(text.find(c.written), std::string(c.written).size(), c.damaged);
        const ParsedSettings read = parse_settings(text, start);
        ASSERT_EQ(read.outcome, SettingsOutcome::complete) << c.damaged;
        EXPECT_TRUE(c.kept(read.values, start)) << c.damaged;
        // The fields around the damaged ones were read from the file.
        EXPECT_EQ(read.values.site_name, " USNO, Washington, DC ") << c.damaged;
        EXPECT_EQ(read.values.star_catalog_file, "KORVALIS.CC1") << c.damaged;
    }
}

// The navigation and location screens take any finite number for these
// fields, with no range test, so whatever they hold must come back.
TEST(SettingsText, ValuesTheScreensAcceptWithoutARangeTestReadBack) {
    StoredSettings written = every_field_set();
    written.elevation_m = -2500.0f;
    written.fix_longitude = 500.0;
    written.fix_latitude = -95.5;
    written.course = 400.0;
    // A value this large is written with an exponent. Infinity and a negative speed are refused in
    // the test above, but a finite positive one has no upper limit.
    written.speed = 1e30f;
    written.destination_longitude = -200.25;
    written.destination_latitude = 123.0;
    written.drift_direction = -30.0;
    written.drift_speed = -2.5f;
    const ParsedSettings read = parse_settings(format_settings(written), StoredSettings{});
    EXPECT_EQ(read.outcome, SettingsOutcome::complete);
    EXPECT_EQ(read.values, written);

    // Close to the largest float, about 3.4E+38. The text must convert back without overflowing to
    // infinity, which the reader would refuse.
    written.elevation_m = 3e38f;
    written.drift_speed = -3e38f;
    EXPECT_EQ(parse_settings(format_settings(written), StoredSettings{}).values, written);
}

// A fix has a date: none is named before JD 0 nor far beyond the year 32767.
TEST(SettingsText, AFixInstantWithoutADateKeepsTheDefault) {
    for (const char* damaged : {"3,-1,-70.5,41.25,245.5,6.5", "3,1D+300,-70.5,41.25,245.5,6.5",
                                // 32767 January 1, past the years the dates show
                                "3,13688960.5,-70.5,41.25,245.5,6.5"}) {
        std::string text = default_file;
        text.replace(text.find("0,0,0,0,0,0"), 11, damaged);
        const ParsedSettings read = parse_settings(text, every_field_set());
        EXPECT_EQ(read.values.fix_jd, every_field_set().fix_jd) << damaged;
        EXPECT_EQ(read.values.fix_longitude, -70.5) << damaged;
    }
}

TEST(SettingsText, EachRangeLimitOnItsOwn) {
    struct Case {
        const char* damaged;  // replaces the default line
        // A pointer to the int member under test. The selectors form an array whose elements
        // cannot be named this way, so that case holds nullptr and is checked separately.
        int StoredSettings::*field;
        int default_value;
    } cases[] = {
        {"99,2,3,4,5,0,1,1,1", nullptr, 0},  // a clock display selector of 99
        {"1,2,3,4,5,6,1,1,1", &StoredSettings::solar_page, 4},
        {"1,2,3,4,5,0,2,1,1", &StoredSettings::format_option, 0},
        {"1,2,3,4,5,0,1,-2,1", &StoredSettings::target_view, 0},
        {"1,2,3,4,5,0,1,1,7", &StoredSettings::colour_option, 2},  // a colour option of 7
        {"1,2,3,4,5,0,1,1,-1", &StoredSettings::colour_option, 2},
    };
    for (const auto& c : cases) {
        std::string text = default_file;
        text.replace(text.find("1,2,3,4,5,0,1,1,1"), 17, c.damaged);
        StoredSettings start = defaults();
        // The file's own first selector is 1, so a starting 4 tells a kept value from one read.
        // The default_value entries are chosen likewise: a solar page of 4 can come neither from
        // the file's 0 nor from the damaged 6.
        start.second_clock_selector[0] = 4;
        if (c.field) start.*c.field = c.default_value;
        const ParsedSettings read = parse_settings(text, start);
        ASSERT_EQ(read.outcome, SettingsOutcome::complete) << c.damaged;
        if (c.field) EXPECT_EQ(read.values.*c.field, c.default_value) << c.damaged;
        else EXPECT_EQ(read.values.second_clock_selector[0], 4);
    }
}

TEST(SettingsText, ANavigationStateOfFiveKeepsTheDefault) {
    std::string text = default_file;
    text.replace(text.find("0,0,0,0,0,0"), 11, "5,2461395.5,-70.5,41.25,245.5,6.5");
    const ParsedSettings read = parse_settings(text, StoredSettings{});
    EXPECT_EQ(read.values.navigation_state, 0);
    // The course is the fifth field of the line, so reading it shows that the refused state did
    // not stop the fields behind it.
    EXPECT_DOUBLE_EQ(read.values.course, 245.5);
}

TEST(SettingsText, TextsWithControlCharactersOrBeyondTheLimitKeepTheirDefaults) {
    std::string text = default_file;
    text.replace(text.find("\"\",92"), 5, "\"rm\x01-rf\",92");
    // A control byte in the command costs just this field. In the site name the same byte discards
    // the whole file, because the name and its coordinates belong together.
    EXPECT_EQ(parse_settings(text, every_field_set()).values.preset_command, every_field_set().preset_command);
    text = default_file;
    // One character over the limit. The reader still has to find the closing quote of the overlong
    // text, or the elevation after it could not be read as 92.
    text.replace(text.find("\"\",92"), 5, "\"" + std::string(settings_text_limit + 1, 'x') + "\",92");
    const ParsedSettings read = parse_settings(text, every_field_set());
    EXPECT_EQ(read.outcome, SettingsOutcome::complete);
    EXPECT_EQ(read.values.preset_command, every_field_set().preset_command);
    EXPECT_EQ(read.values.elevation_m, 92.0f);
}

TEST(SettingsText, BinaryGarbageNeverReadsAsAFile) {
    std::string garbage;
    // The multiplier is odd, so every run of 256 bytes holds each byte value once, quotes, commas
    // and line ends included. The sequence is the same on each run, and the largest product, about
    // 32 million, fits an int.
    for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 7919 + 13) % 256);
    const ParsedSettings read = parse_settings(garbage, defaults());
    EXPECT_NE(read.outcome, SettingsOutcome::complete);
    EXPECT_TRUE(std::isfinite(read.values.longitude));
}

TEST(SettingsText, IntegersReadAsTheNearestWholeNumber) {
    std::string text = default_file;
    text.replace(text.find("1,2,3,4,5,0"), 11, "1,2,3,4,5,2.6");
    // 2.6 becomes 3, where a plain conversion to int would cut it to 2.
    EXPECT_EQ(parse_settings(text, StoredSettings{}).values.solar_page, 3);
}

}  // namespace
}  // namespace korvalis

namespace korvalis {
namespace {

// The first ten lines, as the previous version wrote them.
std::string ten_line_file() {
    const std::string text = default_file;
    return text.substr(0, text.rfind("\"\",0\n"));
}

TEST(SettingsText, ATenLineFileOfThePreviousVersionIsCompleteAndKnowsNoZone) {
    StoredSettings start = defaults();
    // The starting zone is there to be cleared. A file without line eleven says nothing of a zone,
    // and keeping the old one would join it to a site read from the file.
    start.site_zone = "Asia/Tokyo";
    start.zone_rules = 1;
    const ParsedSettings read = parse_settings(ten_line_file(), start);
    EXPECT_EQ(read.outcome, SettingsOutcome::complete);
    EXPECT_EQ(read.values.site_zone, "");
    EXPECT_EQ(read.values.zone_rules, 0);
}

TEST(SettingsText, LineElevenGivesTheSitesZoneAndIsCheckedAsAName) {
    struct Case { const char* line; const char* zone; int rules; };
    // A refused name also drops its flag, so the 1 on those lines reads as 0. The reverse does not
    // hold: a good name without a flag is kept and the flag becomes 0.
    const Case cases[] = {
        {"\"Europe/Berlin\",1\n", "Europe/Berlin", 1},
        {"\"America/Argentina/Buenos_Aires\",0\n", "America/Argentina/Buenos_Aires", 0},
        {"\"Europe/Berlin\"\n", "Europe/Berlin", 0},
        {"\"../../etc/passwd\",1\n", "", 0},
        {"\"/etc/localtime\",1\n", "", 0},
        {"\"Europe/Berlin;rm\",1\n", "", 0},
        {"\n", "", 0},
    };
    for (const Case& c : cases) {
        const ParsedSettings read = parse_settings(ten_line_file() + c.line, defaults());
        EXPECT_EQ(read.outcome, SettingsOutcome::complete) << c.line;
        EXPECT_EQ(read.values.site_zone, c.zone) << c.line;
        EXPECT_EQ(read.values.zone_rules, c.rules) << c.line;
    }
}

}  // namespace
}  // namespace korvalis

namespace korvalis {
namespace {

TEST(SettingsState, TheZonesRulesAreWrittenSoAnOlderReaderMovesOnlyTheLocalTime) {
    ProgramState state;
    state.site_zone = "Asia/Kolkata";
    state.daylight_mode = daylight_by_zone;
    // Zone rules are stored in two parts: the daylight mode gets a value that a reader of ten
    // lines knows, and the zone_rules flag on line eleven says that the zone decides.
    const StoredSettings written = settings_of(state);
    EXPECT_EQ(written.daylight_mode, daylight_by_us_rule_on_utc);
    EXPECT_EQ(written.site_zone, "Asia/Kolkata");
    EXPECT_EQ(written.zone_rules, 1);

    ProgramState read_back;
    // Applying the settings joins the two parts again. With the flag set and a zone named, the
    // state returns to daylight_by_zone instead of the mode written in line ten.
    apply_settings(parse_settings(format_settings(written), StoredSettings{}), read_back);
    EXPECT_EQ(read_back.daylight_mode, daylight_by_zone);
    EXPECT_EQ(read_back.site_zone, "Asia/Kolkata");

    // The same file without its eleventh line: the older reader's view.
    std::string text = format_settings(written);
    // Erases from the zone name to the end of the text, so the theory line goes as well and ten
    // lines remain. With no flag to override it, the mode of line ten stands.
    text.erase(text.rfind("\"Asia/Kolkata\""));
    ProgramState older;
    apply_settings(parse_settings(text, StoredSettings{}), older);
    EXPECT_EQ(older.daylight_mode, daylight_by_us_rule_on_utc);
    EXPECT_EQ(older.site_zone, "");
}

}  // namespace
}  // namespace korvalis
