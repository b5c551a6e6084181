// --calendar against the calendar's list view: for each month of a table the
// command writes one row for each line the list shows, on the same day, with
// the same text, and the times of the Moon's phases and the seasons to the
// minute the line shows; a year alone writes its twelve months.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "commands/command_session.h"
#include "core/app.h"
#include "core/options_rules.h"
#include "core/screen_calls.h"
#include "platform/clock.h"
#include "platform/time_zone_rules.h"
#include "support/scratch_directory.h"
#include "timekeeping/calendar_page.h"

namespace korvalis {
namespace {

using testing::ScratchDirectory;

constexpr double seconds_per_day = 86400.0;

long weekday_of_days(long days) { return (days + 4) % 7; }  // 0 Sunday; 1970-01-01 was a Thursday

// The days since 1970 of the last Sunday of a month, or of the n-th Sunday.
long last_sunday(int year, int month, int last_day) {
    const long days = days_from_civil(year, month, last_day);
    return days - weekday_of_days(days);
}
long nth_sunday(int year, int month, int n) {
    const long first = days_from_civil(year, month, 1);
    return first + (7 - weekday_of_days(first)) % 7 + 7 * (n - 1);
}

// Zones whose offsets change during the year, by the tz database's rules:
// the European Union's (last Sundays of March and October, 01:00 UTC) and
// the United States' from 2007 (second Sunday of March at 2h standard time,
// first Sunday of November at 2h daylight time); Tokyo and UTC keep one.
class RuledZones : public TimeZones {
public:
    std::optional<ZoneState> at(std::string_view zone, double unix_seconds) const override {
        const auto days = static_cast<long>(std::floor(unix_seconds / seconds_per_day));
        const int year = civil_from_days(days, 0.0).year;
        const auto between = [unix_seconds](long from_day, double from_hour, long to_day, double to_hour) {
            return unix_seconds >= from_day * seconds_per_day + from_hour * 3600.0 &&
                   unix_seconds < to_day * seconds_per_day + to_hour * 3600.0;
        };
        if (zone == "Europe/Berlin") {
            if (between(last_sunday(year, 3, 31), 1, last_sunday(year, 10, 31), 1)) return ZoneState{7200, true, "CEST"};
            return ZoneState{3600, false, "CET"};
        }
        if (zone == "America/New_York") {
            if (between(nth_sunday(year, 3, 2), 7, nth_sunday(year, 11, 1), 6)) return ZoneState{-4 * 3600, true, "EDT"};
            return ZoneState{-5 * 3600, false, "EST"};
        }
        if (zone == "Asia/Tokyo") return ZoneState{9 * 3600, false, "JST"};
        if (zone == "Etc/UTC") return ZoneState{0, false, "UTC"};
        return std::nullopt;
    }
    std::string host_zone() const override { return {}; }
    std::string zone_city_table() const override { return {}; }
    std::vector<PopulatedPlace> populated_places() const override { return towns; }
    std::vector<PopulatedPlace> towns;  // none unless a test gives them
};

// RFC 4180 lines as the table writer makes them (no line ends inside a field).
std::vector<std::string> csv_fields(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

struct CalendarRow {
    std::string date, local_time_h, utc, kind, event, text;
};

std::vector<CalendarRow> rows_of_csv(const std::string& csv) {
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "date,local_time_h,utc,kind,event,text");
    std::vector<CalendarRow> rows;
    while (std::getline(lines, line)) {
        const std::vector<std::string> f = csv_fields(line);
        EXPECT_EQ(f.size(), 6u) << line;
        if (f.size() == 6) rows.push_back({f[0], f[1], f[2], f[3], f[4], f[5]});
    }
    return rows;
}

// The program as a one-shot command starts it, on the zones above, with no
// settings file; the screen it would draw is the session's own.
class CalendarCommand : public ::testing::Test {
protected:
    struct Setup {
        const char* zone;
        const char* at;
        int calendar_flag = 1;
        int daylight_mode = daylight_by_zone;
    };

    void start(const Setup& setup) {
        session = std::make_unique<CommandSession>(zones, ClockReading{2026, 12, 21, 43200.0},
                                                   SessionFolders{"", scratch.str(), scratch.str()});
        request.mode = OneShotMode::calendar;
        request.format = OutputFormat::csv;
        request.site = Site{"Somewhere", 13.4, 52.5, 40.0f};
        request.zone = setup.zone;
        request.at = parse_typed_date_time(setup.at);
        ASSERT_TRUE(request.at);
        ASSERT_EQ(session->prepare(request).status, 0);
        ProgramState& s = session->app().state();
        s.theory = Theory::classic;  // the times quoted below are the classic Sun's
        s.calendar_flag = setup.calendar_flag;
        s.daylight_mode = setup.daylight_mode;
        derive_zone_and_instant(session->app());
    }

    std::string command_output(std::optional<int> year, std::optional<int> month,
                               OutputFormat format = OutputFormat::csv) {
        request.year = year;
        request.month = month;
        request.format = format;
        std::ostringstream out;
        const CommandOutcome outcome = run_one_shot_mode(session->app(), request, out);
        EXPECT_EQ(outcome.status, 0) << outcome.message;
        return out.str();
    }
    std::vector<CalendarRow> command_rows(std::optional<int> year, std::optional<int> month) {
        return rows_of_csv(command_output(year, month));
    }

    // The lines of display 6's list view of the month, as drawn.
    std::vector<std::string> list_view(int year, int month) {
        ProgramState& s = session->app().state();
        s.calendar_year = year;
        s.calendar_month = month;
        s.calendar_view = calendar_list_view;
        Screen& screen = session->app().screen();
        screen.clear();
        draw_calendar_display(session->app());
        std::vector<std::string> lines;
        for (int row = list_first_row; row <= list_last_row; ++row) {
            std::string line = screen.row_text(row, 4, 46);
            line.erase(line.find_last_not_of(' ') + 1);
            if (line.empty()) break;
            lines.push_back(line);
        }
        return lines;
    }

    // Local time minus UTC at an ISO instant "YYYY-MM-DDTHH:MMZ", in minutes.
    long zone_minutes_at(const std::string& utc) {
        const ProgramState& s = session->app().state();
        if (!zone_rules_in_force(s)) return s.zone_offset_seconds / 60;
        const long days = days_from_civil(std::stoi(utc.substr(0, 4)), std::stoi(utc.substr(5, 2)),
                                          std::stoi(utc.substr(8, 2)));
        const double seconds = static_cast<double>(days) * seconds_per_day +
                               std::stoi(utc.substr(11, 2)) * 3600.0 + std::stoi(utc.substr(14, 2)) * 60.0;
        return zones.at(s.site_zone, seconds)->offset_seconds / 60;
    }

    static constexpr int list_first_row = 7, list_last_row = 15;
    ScratchDirectory scratch;
    RuledZones zones;
    std::unique_ptr<CommandSession> session;
    OneShotRequest request;
};

// Minutes since 1970 of "YYYY-MM-DD" and "HH:MM" (Gregorian or not: only
// differences within a few days are taken).
long minutes_of(const std::string& date, const std::string& clock) {
    return days_from_civil(std::stoi(date.substr(0, 4)), std::stoi(date.substr(5, 2)), std::stoi(date.substr(8, 2))) *
               1440 +
           std::stoi(clock.substr(0, 2)) * 60 + std::stoi(clock.substr(3, 2));
}

struct MonthCase {
    const char* label;
    int year, month;
    const char* zone;
    const char* at;
    int calendar_flag;
    int daylight_mode;
    const char* listed;  // the start of a line the case is about
};

class CalendarAgainstTheListView : public CalendarCommand, public ::testing::WithParamInterface<MonthCase> {};

TEST_P(CalendarAgainstTheListView, EveryLineOfTheListIsARowWithItsDayTextAndTimes) {
    const MonthCase& c = GetParam();
    start({c.zone, c.at, c.calendar_flag, c.daylight_mode});
    const std::vector<std::string> lines = list_view(c.year, c.month);
    const std::vector<CalendarRow> rows = command_rows(c.year, c.month);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&c](const std::string& line) { return line.starts_with(c.listed); }))
        << "no line begins '" << c.listed << "'";
    // The window holds nine lines; the command writes every event.
    if (lines.size() < 9) {
        EXPECT_EQ(rows.size(), lines.size());
    }
    ASSERT_GE(rows.size(), lines.size());
    char month_prefix[16];
    std::snprintf(month_prefix, sizeof month_prefix, "%04d-%02d-", c.year, c.month);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const CalendarRow& row = rows[i];
        SCOPED_TRACE(line);
        EXPECT_EQ(row.date.substr(0, 8), month_prefix);
        EXPECT_EQ(std::stoi(row.date.substr(8)), std::stoi(line.substr(0, 2)));
        const std::string text = line.substr(5);
        EXPECT_EQ(row.text, text);
        const std::string name = text.substr(0, text.find(':'));
        const bool moon = name == "New Moon" || name == "First Quarter" || name == "Full Moon" || name == "Last Quarter";
        const bool season = name == "Vernal Equinox" || name == "Summer Solstice" || name == "Autumnal Equinox" ||
                            name == "Winter Solstice";
        if (moon) {
            // "Full Moon: 14:27 (03:27 UT)"
            const std::string local = text.substr(name.size() + 2, 5), ut = text.substr(name.size() + 9, 5);
            EXPECT_EQ(row.kind, "moon");
            EXPECT_EQ(row.event, name);
            const double hours = std::stod(row.local_time_h);
            EXPECT_NEAR(hours * 60.0, std::stoi(local.substr(0, 2)) * 60 + std::stoi(local.substr(3, 2)), 0.01);
            EXPECT_EQ(row.utc.substr(10), "T" + ut + "Z");
            EXPECT_EQ(minutes_of(row.date, local) - minutes_of(row.utc, ut), zone_minutes_at(row.utc))
                << "the local date and time are the UTC in the offset in force then";
        } else if (season) {
            // "Vernal Equinox: 20-03-2026 14:45 UT", dated and timed in UT.
            const std::string shown = text.substr(name.size() + 2);
            EXPECT_EQ(row.kind, "season");
            EXPECT_EQ(row.event, name);
            EXPECT_EQ(row.local_time_h, "");
            EXPECT_EQ(row.utc, shown.substr(6, 4) + "-" + shown.substr(3, 2) + "-" + shown.substr(0, 2) + "T" +
                                   shown.substr(11, 5) + "Z");
        } else {
            EXPECT_EQ(row.kind, text.find("Daylight Savings") != std::string::npos ? "daylight" : "holiday");
            EXPECT_EQ(row.event, text);
            EXPECT_EQ(row.local_time_h, "");
            EXPECT_EQ(row.utc, "");
        }
    }
}

// Berlin by the rules of the zones above; the others as their cases say.
INSTANTIATE_TEST_SUITE_P(
    Months, CalendarAgainstTheListView,
    ::testing::Values(
        // The vernal equinox, and daylight time from the 29th: the phases
        // after it are an hour further from UT.
        MonthCase{"BerlinSpringForward", 2026, 3, "Europe/Berlin", "2026-03-15T12:00Z", 1, daylight_by_zone,
                  "29   Begin Daylight Savings Time"},
        MonthCase{"BerlinFallBackAndHalloween", 2026, 10, "Europe/Berlin", "2026-10-01T12:00Z", 1, daylight_by_zone,
                  "25   End Daylight Savings Time"},
        // Two full moons, on the 1st and the 31st (PyEphem 4.1.4: 17:23 and 08:45 UT).
        MonthCase{"BerlinTwoFullMoons", 2026, 5, "Europe/Berlin", "2026-05-10T12:00Z", 1, daylight_by_zone,
                  "31   Full Moon: 10:45 (08:45 UT)"},
        MonthCase{"NewYorkRulesEndInNovember", 2027, 11, "America/New_York", "2027-11-10T12:00Z", 1, daylight_by_zone,
                  " 7   End Daylight Savings Time"},
        // The full moon of 2028 December 31, 16:48 UT, is January 1 in Tokyo.
        MonthCase{"TokyoNewYearFullMoon", 2029, 1, "Asia/Tokyo", "2029-01-01T00:00Z", 1, daylight_by_zone,
                  " 1   Full Moon: 01:49 (16:49 UT)"},
        MonthCase{"TokyoDecemberWithoutIt", 2028, 12, "Asia/Tokyo", "2028-12-01T00:00Z", 1, daylight_by_zone,
                  "25   MERRY CHRISTMAS!"},
        // The United States rule of the program before 2007: daylight time
        // ends on Sunday October 31, 1993, Halloween.
        MonthCase{"UnitedStatesRuleHalloween", 1993, 10, "America/New_York", "1993-10-10T12:00Z", 1, daylight_by_us_rule,
                  "31   HALLOWEEN; End Daylight Savings Time"},
        // Before the reform the calendar is Julian: the equinox of 1000 on
        // March 14 (PyEphem 4.1.4: 1000/3/14 23:12 UT, Julian calendar).
        MonthCase{"JulianEraMarch", 1000, 3, "Etc/UTC", "2026-03-01T00:00Z", 1, daylight_by_zone,
                  "14   Vernal Equinox: 14-03-1000"},
        // The Julian calendar throughout: 1991 March 21 (Gregorian) is March 8.
        MonthCase{"JulianOnlyMarch1991", 1991, 3, "Etc/UTC", "1991-03-01T00:00Z", 0, daylight_by_zone,
                  " 8   Vernal Equinox: 08-03-1991 03:02 UT"},
        // Great Britain's reform: 1700 is a leap year of its Julian calendar.
        MonthCase{"GreatBritainJulianFebruary1700", 1700, 2, "Etc/UTC", "2026-03-01T00:00Z", 2, daylight_by_zone,
                  "22   Washington's Birthday"}),
    [](const auto& tested) { return std::string(tested.param.label); });

TEST_F(CalendarCommand, TheZonesRulesGiveTheDaylightDayAndTheLocalTimeOfAPhase) {
    start({"Europe/Berlin", "2026-03-15T12:00Z"});
    const std::vector<CalendarRow> march = command_rows(2026, 3);
    std::vector<std::string> daylight;
    for (const CalendarRow& row : march)
        if (row.kind == "daylight") daylight.push_back(row.date + " " + row.event);
    EXPECT_EQ(daylight, std::vector<std::string>{"2026-03-29 Begin Daylight Savings Time"});
    // PyEphem 4.1.4: the last quarter of 2026 March 11 09:38:31 UT is 10:39 CET.
    ASSERT_GE(march.size(), 2u);
    EXPECT_EQ(march[1].text, "Last Quarter: 10:39 (09:39 UT)");
    EXPECT_EQ(march[1].local_time_h, "10.6500");
    EXPECT_EQ(march[1].utc, "2026-03-11T09:39Z");
}

TEST_F(CalendarCommand, AYearAloneIsItsTwelveMonthsInOrder) {
    start({"Europe/Berlin", "2026-06-01T12:00Z"});
    const std::vector<CalendarRow> year = command_rows(2026, std::nullopt);
    std::vector<CalendarRow> months;
    for (int month = 1; month <= 12; ++month)
        for (const CalendarRow& row : command_rows(2026, month)) months.push_back(row);
    ASSERT_EQ(year.size(), months.size());
    for (std::size_t i = 0; i < year.size(); ++i) {
        EXPECT_EQ(year[i].date, months[i].date);
        EXPECT_EQ(year[i].text, months[i].text);
        if (i > 0) {
            EXPECT_LE(year[i - 1].date, year[i].date) << "in the order of the days";
        }
    }
    std::vector<std::string> daylight, seasons;
    for (const CalendarRow& row : year) {
        if (row.kind == "daylight") daylight.push_back(row.date);
        if (row.kind == "season") seasons.push_back(row.date);
    }
    EXPECT_EQ(daylight, (std::vector<std::string>{"2026-03-29", "2026-10-25"}));
    // PyEphem 4.1.4: 2026 March 20 14:46, June 21 08:24, September 23 00:05, December 21 20:50 UT.
    EXPECT_EQ(seasons, (std::vector<std::string>{"2026-03-20", "2026-06-21", "2026-09-23", "2026-12-21"}));
}

TEST_F(CalendarCommand, TheNewMoonsOf2027AreThoseOfAnIndependentEphemeris) {
    start({"Etc/UTC", "2027-01-01T00:00Z"});
    // PyEphem 4.1.4 (Debian python3-ephem), ephem.next_new_moon, UT.
    const std::vector<std::string> reference = {
        "2027-01-07 20:24:19", "2027-02-06 15:56:03", "2027-03-08 09:29:24", "2027-04-06 23:51:05",
        "2027-05-06 10:58:33", "2027-06-04 19:40:15", "2027-07-04 03:01:59", "2027-08-02 10:05:08",
        "2027-08-31 17:41:06", "2027-09-30 02:36:00", "2027-10-29 13:36:29", "2027-11-28 03:24:21",
        "2027-12-27 20:12:14"};
    std::vector<CalendarRow> new_moons;
    for (const CalendarRow& row : command_rows(2027, std::nullopt))
        if (row.kind == "moon" && row.event == "New Moon") new_moons.push_back(row);
    ASSERT_EQ(new_moons.size(), reference.size());
    for (std::size_t i = 0; i < reference.size(); ++i) {
        const std::string& r = reference[i];
        const double reference_minutes = static_cast<double>(minutes_of(r.substr(0, 10), r.substr(11, 5))) +
                                         std::stod(r.substr(17)) / 60.0;
        const double written = static_cast<double>(minutes_of(new_moons[i].utc.substr(0, 10), new_moons[i].utc.substr(11, 5)));
        // Rounded to the minute, from a theory good to some seconds.
        EXPECT_NEAR(written, reference_minutes, 1.0) << r;
        EXPECT_EQ(new_moons[i].date, new_moons[i].utc.substr(0, 10)) << "UTC is the local time";
    }
}

TEST_F(CalendarCommand, WithoutAYearTheMonthIsTheLocalMonthOfTheInstant) {
    // 2026 December 31, 23:30 UTC is already January 1 in Tokyo.
    start({"Asia/Tokyo", "2026-12-31T23:30Z"});
    const std::vector<CalendarRow> rows = command_rows(std::nullopt, std::nullopt);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().date, "2027-01-01");
    EXPECT_EQ(rows.front().event, "HAPPY NEW YEAR!");
    for (const CalendarRow& row : rows) EXPECT_EQ(row.date.substr(0, 8), "2027-01-") << row.text;
}

TEST_F(CalendarCommand, AReformMonthIsItsCaptionOnItsFirstNewStyleDay) {
    struct Case { int flag, year, month; const char* row; };
    for (const Case& c : {Case{1, 1582, 10, "1582-10-15,,,reform,Introduction of Gregorian Calendar,"},
                          Case{2, 1752, 9, "1752-09-14,,,reform,GB/US Introduction of Gregorian Calendar,"}}) {
        start({"Etc/UTC", "2026-03-01T00:00Z", c.flag});
        const std::string csv = command_output(c.year, c.month);
        const std::string caption = rows_of_csv(csv).at(0).event;
        EXPECT_EQ(csv, "date,local_time_h,utc,kind,event,text\n" + std::string(c.row) + caption + "\n");
        list_view(c.year, c.month);
        EXPECT_NE(session->app().screen().row_text(15, 3, 47).find(caption), std::string::npos);
    }
    // Under the 1582 reform, 1752 September is a month like any other.
    start({"Etc/UTC", "2026-03-01T00:00Z", 1});
    const std::vector<CalendarRow> september = command_rows(1752, 9);
    ASSERT_FALSE(september.empty());
    for (const CalendarRow& row : september) EXPECT_NE(row.kind, "reform");
}

TEST_F(CalendarCommand, TheTextTableShowsTheListsLinesAndJsonGivesNumbers) {
    start({"Europe/Berlin", "2026-03-15T12:00Z"});
    const std::string text = command_output(2026, 3, OutputFormat::text);
    EXPECT_EQ(text.substr(0, text.find('\n')), "DATE        LOCAL  UTC                KIND      EVENT");
    EXPECT_NE(text.find("2026-03-11  10:39  2026-03-11T09:39Z  moon      Last Quarter: 10:39 (09:39 UT)\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("2026-03-17                            holiday   St. Patrick's Day\n"), std::string::npos);
    const std::string json = command_output(2026, 3, OutputFormat::json);
    EXPECT_NE(json.find(R"j({"date":"2026-03-11","local_time_h":10.65,"utc":"2026-03-11T09:39Z","kind":"moon",)j"
                        R"j("event":"Last Quarter","text":"Last Quarter: 10:39 (09:39 UT)","theory":"classic"})j"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find(R"({"date":"2026-03-17","local_time_h":null,"utc":null,"kind":"holiday",)"), std::string::npos);
}

// The holidays are the United States': abroad the text table's heading says
// so; --no-holidays leaves them out, in every format.
TEST_F(CalendarCommand, AbroadTheHeadingSaysWhoseHolidaysTheyAre) {
    zones.towns = {{"Berlin", "", "DE", "Europe/Berlin", 13.40, 52.52, 3426354},
                   {"New York City", "New York", "US", "America/New_York", -74.01, 40.71, 8175133},
                   {"Tokyo", "", "JP", "Asia/Tokyo", 139.69, 35.69, 8336599}};
    struct Case {
        const char* zone;
        const char* heading_end;
    };
    for (const Case& c : {Case{"Europe/Berlin", "  EVENT (holidays of the United States)"},
                          Case{"Asia/Tokyo", "  EVENT (holidays of the United States)"},
                          Case{"America/New_York", "  EVENT"},
                          // A zone the table does not list: not known to be abroad.
                          Case{"Etc/UTC", "  EVENT"}}) {
        start({c.zone, "2026-03-15T12:00Z"});
        const std::string text = command_output(2026, 3, OutputFormat::text);
        EXPECT_TRUE(text.substr(0, text.find('\n')).ends_with(c.heading_end)) << c.zone << ": " << text;
        EXPECT_NE(text.find("  St. Patrick's Day\n"), std::string::npos) << c.zone;
    }
    start({"Europe/Berlin", "2026-03-15T12:00Z"});
    request.holidays = false;
    const std::vector<CalendarRow> rows = command_rows(2026, 3);
    EXPECT_TRUE(std::none_of(rows.begin(), rows.end(), [](const CalendarRow& row) { return row.kind == "holiday"; }));
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const CalendarRow& row) { return row.kind == "moon"; }));
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const CalendarRow& row) { return row.kind == "season"; }));
    const std::string text = command_output(2026, 3, OutputFormat::text);
    EXPECT_TRUE(text.substr(0, text.find('\n')).ends_with("  EVENT")) << text;
    EXPECT_EQ(text.find("St. Patrick's Day"), std::string::npos);
}

}  // namespace
}  // namespace korvalis
