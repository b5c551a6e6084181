// The sky-event codes of the alarm entry: what a typed line means, the
// texts that name an alarm, and its settings line.
#include <gtest/gtest.h>

#include "timekeeping/sky_alarm.h"
#include "timekeeping/time_entry.h"

namespace korvalis {
namespace {

// The first character decides: a letter begins an event code, while a digit, a point or a sign
// leaves the line to the time entry. A known code may be followed by a signed whole number of
// minutes up to 720, with blanks around the sign and in either case of letters. The sign is
// required, so SR30 is a bad offset and not a sunrise 30 minutes later.
TEST(SkyAlarmEntry, CodesWithOffsetsAreEventsAndTimesAreNot) {
    const struct {
        const char* typed;
        // An unknown code and a bad offset have results of their own, apart from a line that is no
        // event at all.
        SkyAlarmParse result;
        SkyEvent event;
        int offset;
    } cases[] = {
        {"SR", SkyAlarmParse::event, SkyEvent::sunrise, 0},
        {"ss", SkyAlarmParse::event, SkyEvent::sunset, 0},
        {"NTM-30", SkyAlarmParse::event, SkyEvent::nautical_dawn, -30},
        {"  cte +15 ", SkyAlarmParse::event, SkyEvent::civil_dusk, 15},
        {"ATE - 5", SkyAlarmParse::event, SkyEvent::astronomical_dusk, -5},
        {"Noon", SkyAlarmParse::event, SkyEvent::solar_noon, 0},
        {"TR+720", SkyAlarmParse::event, SkyEvent::target_rise, 720},
        {"TT", SkyAlarmParse::event, SkyEvent::target_transit, 0},
        {"TS-1", SkyAlarmParse::event, SkyEvent::target_set, -1},
        {"XY", SkyAlarmParse::unknown_code, SkyEvent::sunrise, 0},
        {"T", SkyAlarmParse::unknown_code, SkyEvent::sunrise, 0},
        {"SR30", SkyAlarmParse::bad_offset, SkyEvent::sunrise, 0},
        {"SR 30", SkyAlarmParse::bad_offset, SkyEvent::sunrise, 0},
        {"SR+721", SkyAlarmParse::bad_offset, SkyEvent::sunrise, 0},
        {"SR-", SkyAlarmParse::bad_offset, SkyEvent::sunrise, 0},
        {"SR-30m", SkyAlarmParse::bad_offset, SkyEvent::sunrise, 0},
        // Times of day, and nothing, are no events.
        {"7:30", SkyAlarmParse::not_an_event, SkyEvent::sunrise, 0},
        {"16:00U", SkyAlarmParse::not_an_event, SkyEvent::sunrise, 0},
        {"06:00T", SkyAlarmParse::not_an_event, SkyEvent::sunrise, 0},
        {".5", SkyAlarmParse::not_an_event, SkyEvent::sunrise, 0},
        {"-1", SkyAlarmParse::not_an_event, SkyEvent::sunrise, 0},
        {"", SkyAlarmParse::not_an_event, SkyEvent::sunrise, 0},
    };
    for (const auto& c : cases) {
        const ParsedSkyAlarm parsed = parse_sky_alarm(c.typed);
        EXPECT_EQ(parsed.result, c.result) << c.typed;
        // The event and offset mean something only for a parsed event; the sunrise and 0 in the
        // other rows are fillers and are not compared.
        if (c.result != SkyAlarmParse::event) continue;
        EXPECT_EQ(parsed.spec.event, c.event) << c.typed;
        EXPECT_EQ(parsed.spec.offset_minutes, c.offset) << c.typed;
    }
}

TEST(SkyAlarmEntry, NoCodeCanBeTakenForATime) {
    // The same entry takes codes and times of day, so every code in the table must be an event to
    // one parser and give zero hours in the other.
    for (const SkyEventInfo& info : sky_events) {
        EXPECT_EQ(parse_sky_alarm(info.code).result, SkyAlarmParse::event) << info.code;
        // The time entry reads a code as no number at all.
        EXPECT_EQ(parse_time_entry(info.code).hours, 0.0) << info.code;
        // -720 is the longest offset: its suffix " -720m" takes six characters, which leaves 14 of
        // the 20 for the event's name. "Target transit" fills them exactly.
        EXPECT_LE(sky_alarm_title({info.event, -720, false}).size(), 20u) << info.code;
    }
}

TEST(SkyAlarmEntry, TitlesAndSettingsLines) {
    const SkyAlarmSpec dawn{SkyEvent::nautical_dawn, -30, true};
    // The sign and minutes follow the code directly, and a zero offset is left out, as in "Target
    // transit" below.
    EXPECT_EQ(sky_alarm_code_text(dawn), "NTM-30");
    EXPECT_EQ(sky_alarm_title(dawn), "Nautical dawn -30m");
    EXPECT_EQ(sky_alarm_title({SkyEvent::sunset, 15, false}), "Sunset +15m");
    EXPECT_EQ(sky_alarm_title({SkyEvent::target_transit, 0, false}), "Target transit");
    // The settings line is the quoted code text, a comma and the spec's last member as 1 or 0.
    // Reading it back must give an equal spec, so the offset and the flag both survive saving.
    EXPECT_EQ(sky_alarm_settings_line(dawn), "\"NTM-30\",1");
    EXPECT_EQ(sky_alarm_of_settings_line("\"NTM-30\",1"), dawn);
    EXPECT_EQ(sky_alarm_of_settings_line("\"SS\",0"), (SkyAlarmSpec{SkyEvent::sunset, 0, false}));
    // These fail on one part each: no code, no flag, a flag other than 0 or 1, a code that does
    // not exist, a missing quote, or an offset beyond 720. The reader then gives no alarm at all,
    // not one filled in with defaults.
    for (const char* damaged : {"", "\"\"", "\"SS\"", "\"SS\",2", "\"XY\",0", "SS,0", "\"SS,0", "\"SR+999\",1"})
        EXPECT_FALSE(sky_alarm_of_settings_line(damaged).has_value()) << damaged;
}

}  // namespace
}  // namespace korvalis
