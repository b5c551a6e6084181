// --sun puts every event on the local date it happens on, in the offset in
// force at it, against an independent almanac; the rise/set page keeps its
// morning and evening but marks an event of another date and never says
// "all day" on a date that has the event.
#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>
#include <map>
#include <string>
#include <vector>

#include "commands/sun_session.h"
#include "commands/sun_year_reference.h"

namespace korvalis {
namespace {

using namespace sun_test;

constexpr Place oulu{"Oulu", 25.5, 65.0, 0.0, "Europe/Helsinki"};

// The program's Sun against PyEphem's away from the Sun's lowest: Smart's
// equation of time and the series' declination put a rising at 65 N, where
// the Sun climbs slowly, up to 25 s off; the page cuts its tenths of a minute
// (the text is up to 6 s early: its middle is compared).
constexpr double sun_tolerance_seconds = 28.0;
// Within an hour of the Sun's lower transit its altitude stays within 0.3
// degree of its lowest: a twilight there begins or ends on hundredths of a
// degree, so either model may have it a minute off, or not at all.
constexpr double grazing_window_seconds = 3600.0;
constexpr double grazing_tolerance_seconds = 120.0;
// The reference's events may sit that close to midnight and still be the
// program's on the date beside.
constexpr double at_midnight_seconds = 30.0;
constexpr double half_a_tenth_of_a_minute = 3.0;

constexpr const char* event_columns[rise_set_events] = {
    "astronomical_dawn_local_h", "nautical_dawn_local_h", "civil_dawn_local_h", "sunrise_local_h",
    "sunset_local_h",            "civil_dusk_local_h",    "nautical_dusk_local_h", "astronomical_dusk_local_h"};

struct DatedEvent {
    int date;       // days from the first row's date
    int event;      // rise/set table index
    double seconds; // local clock seconds on that date
    double offset;  // the date's zone offset, seconds
    double on_timeline() const { return date * 86400.0 + seconds; }
};

int days_into_2027(int month, int day) { return days_from_civil(2027, month, day) - days_from_civil(2027, 1, 1); }

// The rows of a --sun run as events, both rows of a date with two.
std::vector<DatedEvent> events_of(const Rows& csv) {
    std::vector<DatedEvent> events;
    std::map<std::string, int> dates;
    for (std::size_t row = 0; row < csv.rows.size(); ++row) {
        const std::string date = csv.at(row, "date");
        const int index = dates.emplace(date, static_cast<int>(dates.size())).first->second;
        for (int e = 0; e < rise_set_events; ++e) {
            const std::string hours = csv.at(row, event_columns[e]);
            if (!hours.empty())
                events.push_back({index, e, std::stod(hours) * 3600.0 + half_a_tenth_of_a_minute,
                                  std::stod(csv.at(row, "zone_offset_h")) * 3600.0});
        }
    }
    return events;
}

// The local clock time of the Sun's mean lower transit nearest to an event.
bool near_the_suns_lowest(const DatedEvent& event) {
    const double lowest = 86400.0 - oulu.longitude * 240.0 + event.offset;  // seconds of the date
    const double from_lowest = std::remainder(event.seconds - lowest, 86400.0);
    return std::fabs(from_lowest) < grazing_window_seconds;
}

TEST(SunOnItsDates, AWholeYearAt65NorthHasEveryEventOfTheAlmanacOnItsOwnDate) {
    const OneShotRequest request = request_at(oulu, "2027-01-01", 365);
    ZonedSession session(request);
    const Rows csv = sun_rows(session.app(), request);
    const std::vector<DatedEvent> program = events_of(csv);
    std::vector<bool> matched(program.size(), false);
    int grazing = 0;

    for (const ReferenceSunEvent& r : oulu_2027) {
        const int date = days_into_2027(r.month, r.day);
        DatedEvent expected{date, r.event, r.local_seconds, 0.0};
        // The offset of the date's row, for the Sun's lowest.
        for (const DatedEvent& p : program)
            if (p.date == date) expected.offset = p.offset;
        SCOPED_TRACE(std::to_string(r.month) + "-" + std::to_string(r.day) + " " + event_columns[r.event]);
        const DatedEvent* found = nullptr;
        for (std::size_t i = 0; i < program.size(); ++i) {
            if (program[i].event != r.event || matched[i]) continue;
            if (std::fabs(program[i].on_timeline() - expected.on_timeline()) <= grazing_tolerance_seconds) {
                found = &program[i];
                matched[i] = true;
                break;
            }
        }
        if (!found) {
            EXPECT_TRUE(near_the_suns_lowest(expected)) << "missing at " << r.local_seconds << " s";
            ++grazing;
            continue;
        }
        if (r.local_seconds > at_midnight_seconds && r.local_seconds < 86400.0 - at_midnight_seconds) {
            EXPECT_EQ(found->date, date) << "on the wrong date";
        }
        const double off = std::fabs(found->on_timeline() - expected.on_timeline());
        if (near_the_suns_lowest(expected)) {
            grazing += off > sun_tolerance_seconds;
        } else {
            EXPECT_LE(off, sun_tolerance_seconds) << "at " << r.local_seconds << " s";
        }
    }
    for (std::size_t i = 0; i < program.size(); ++i) {
        if (matched[i]) continue;
        SCOPED_TRACE("day " + std::to_string(program[i].date) + " " + event_columns[program[i].event]);
        EXPECT_TRUE(near_the_suns_lowest(program[i])) << "an event the almanac does not have, at "
                                                      << program[i].seconds << " s";
        ++grazing;
    }
    // The twilights that begin and end at the Sun's lowest are few: the
    // edges of the seasons of twilight all night.
    EXPECT_LE(grazing, 8);
    EXPECT_GE(program.size(), std::size(oulu_2027) - 8);
}

TEST(SunOnItsDates, ADateWithTwoSunsetsHasASecondRowWithTheSecondOnly) {
    // 2027 July 6 at 65 N: the evening before's sunset at 00:00:15 and its
    // own at 23:57:35 (the almanac).
    const OneShotRequest request = request_at(oulu, "2027-07-06", 1);
    ZonedSession session(request);
    const Rows csv = sun_rows(session.app(), request);
    ASSERT_EQ(csv.rows.size(), 2u);
    EXPECT_EQ(csv.at(1, "date"), "2027-07-06");
    EXPECT_EQ(csv.at(1, "zone"), csv.at(0, "zone"));
    EXPECT_NEAR(std::stod(csv.at(0, "sunset_local_h")) * 3600.0 + half_a_tenth_of_a_minute, 15.0,
                sun_tolerance_seconds);
    EXPECT_NEAR(std::stod(csv.at(1, "sunset_local_h")) * 3600.0 + half_a_tenth_of_a_minute, 86255.0,
                sun_tolerance_seconds);
    EXPECT_EQ(csv.at(0, "sun_state"), "");
    for (const char* empty : {"sunrise_local_h", "civil_dawn_local_h", "sun_state", "moon_phase", "moon_age_d"})
        EXPECT_EQ(csv.at(1, empty), "") << empty;
}

// What the page shows in a time cell: "HH:MM.m", "HH:MM.m+1", "HH:MM.m-1".
struct PageTime {
    bool shown = false;
    int date_step = 0;
    std::string clock;
};

PageTime page_time(const std::string& cell) {
    const std::string text = trimmed(cell);
    if (text == "********") return {};
    PageTime out{true, 0, text.substr(0, 7)};
    if (text.size() > 7) out.date_step = std::atoi(text.substr(7).c_str());
    return out;
}

// For each date: every time the page shows is a --sun event of the date its
// mark names, and no line under the table says "all day" of a row that has
// an event on the date.
// Returns how many times carried a date mark.
int expect_pages_agree_with_the_rows(const Place& place, const std::string& first_date, int days) {
    const OneShotRequest request = request_at(place, first_date, days);
    ZonedSession session(request);
    App& app = session.app();
    const Rows csv = sun_rows(app, request);
    std::map<std::string, std::vector<std::size_t>> rows_of;
    std::vector<std::string> dates;
    for (std::size_t row = 0; row < csv.rows.size(); ++row) {
        if (rows_of[csv.at(row, "date")].empty()) dates.push_back(csv.at(row, "date"));
        rows_of[csv.at(row, "date")].push_back(row);
    }
    EXPECT_EQ(dates.size(), static_cast<std::size_t>(days));
    if (dates.size() != static_cast<std::size_t>(days)) return 0;
    const auto shown_on = [&](int date, int event, const std::string& clock) {
        if (date < 0 || date >= days) return true;  // beyond the run
        for (const std::size_t row : rows_of[dates[static_cast<std::size_t>(date)]]) {
            const std::string hours = csv.at(row, event_columns[event]);
            if (!hours.empty() && clock_text_of_hours(hours) == clock) return true;
        }
        return false;
    };
    // The words a state line starts with for each row, as a run's first.
    constexpr const char* row_names[] = {"Sunrise", "Civil", "Nautical", "Astronomical"};
    constexpr int morning_of_line[] = {rise_set::sunrise, rise_set::civil_dawn, rise_set::nautical_dawn,
                                       rise_set::astronomical_dawn};
    int marked = 0;
    for (int d = 0; d < days; ++d) {
        SCOPED_TRACE(dates[static_cast<std::size_t>(d)]);
        OneShotRequest on_the_date;
        on_the_date.at = parse_typed_date_time(dates[static_cast<std::size_t>(d)] + "T12:00");
        EXPECT_EQ(place_request(app, on_the_date).status, 0);
        show_page(app, 5);
        const Screen& screen = app.screen();
        for (int line = 0; line < rise_set_rows; ++line) {
            const int morning = morning_of_line[line], evening = rise_set::sunset + line;
            for (const auto& [column, event] : {std::pair{30, morning}, std::pair{40, evening}}) {
                const PageTime time = page_time(screen.row_text(7 + line, column, 9));
                if (!time.shown) continue;
                marked += time.date_step != 0;
                EXPECT_TRUE(shown_on(d + time.date_step, event, time.clock))
                    << event_columns[event] << " " << trimmed(screen.row_text(7 + line, column, 9));
            }
            const std::size_t row = rows_of[dates[static_cast<std::size_t>(d)]].front();
            const bool has_event = !csv.at(row, event_columns[morning]).empty() ||
                                   !csv.at(row, event_columns[evening]).empty();
            if (!has_event) continue;
            for (const int state_row : {11, 13}) {
                const std::string said = screen.row_text(state_row, 4, 46);
                if (said.find(row_names[line]) != std::string::npos) {
                    EXPECT_EQ(said.find("all "), std::string::npos) << trimmed(said);
                }
            }
        }
    }
    return marked;
}

TEST(SunOnItsDates, ThePageMarksAnEventOfAnotherDateAndNeverSaysAllDayOnADateThatHasIt) {
    // At 65 N the evening's sunset and dusks pass midnight from May to
    // September (2027 July 4: sunset 00:00.1+1).
    EXPECT_GT(expect_pages_agree_with_the_rows(oulu, "2027-05-01", 140), 10);
    // At 70 N in May the Sun sets for the last times, then only rises (2027
    // May 16: up at 00:48, no sunset): not "above the horizon all day".
    (void)expect_pages_agree_with_the_rows({"70 N", 25.0, 70.0, 0.0, "Europe/Oslo"}, "2027-05-05", 20);
}

}  // namespace
}  // namespace korvalis

namespace korvalis {
namespace {

using namespace sun_test;

// The Moon's events against PyEphem on the days its clocks change: the
// program's rising within 11 s (the lunar theory's limit, as over 2025
// January), its text cut to tenths of a minute.
constexpr double moon_tolerance_seconds = 11.0 + 3.0;

struct ChangeDay {
    const char* date;
    Place place;
    // Local seconds in the offset in force at each event (-1: none), from
    // tools/sun-reference/sun_reference.py changes.
    double moonrise, moonset, sunrise, sunset;
    const char* before_the_change;  // the event that comes before the clocks change
};

constexpr Place sydney_opera{"Sydney", 151.2093, -33.8688, 0.0, "Australia/Sydney"};
constexpr Place berlin_centre{"Berlin", 13.405, 52.52, 0.0, "Europe/Berlin"};
constexpr Place greenwich{"Greenwich", 0.0, 51.4769, 0.0, "Europe/London"};
constexpr Place tromso_town{"Tromso", 18.9553, 69.6492, 0.0, "Europe/Oslo"};

constexpr ChangeDay change_days[] = {
    // The southern spring: 02:00 AEST becomes 03:00 AEDT; moonrise 01:17 AEST.
    {"2026-10-04", sydney_opera, 4623, 43462, 23326, 68387, "moonrise"},
    // The southern autumn: 03:00 AEDT becomes 02:00 AEST; moonrise 00:24 AEDT.
    {"2032-04-04", sydney_opera, 1452, 48543, 22181, 63962, "moonrise"},
    // The northern spring: 02:00 CET becomes 03:00 CEST; moonrise 01:26 CET.
    {"2027-03-28", berlin_centre, 5199, 32406, 24660, 70387, "moonrise"},
    {"2020-03-29", tromso_town, 22585, 3102, 21646, 70761, "moonset"},
    // The northern autumn: 02:00 BST becomes 01:00 GMT; moonset 00:36 BST,
    // lost before when the date ran from its GMT midnight.
    {"1990-10-28", greenwich, 51559, 2204, 24353, 60063, "moonset"},
};

double seconds_of_hours(const std::string& hours) { return std::stod(hours) * 3600.0 + half_a_tenth_of_a_minute; }

TEST(SunOnItsDates, OnChangeDaysEachEventIsInTheOffsetInForceAtIt) {
    for (const ChangeDay& c : change_days) {
        SCOPED_TRACE(std::string(c.place.name) + " " + c.date);
        const OneShotRequest request = request_at(c.place, c.date, 1);
        ZonedSession session(request);
        App& app = session.app();
        const Rows csv = sun_rows(app, request);
        ASSERT_EQ(csv.rows.size(), 1u);
        for (const auto& [column, expected, tolerance] :
             {std::tuple{"moonrise_local_h", c.moonrise, moon_tolerance_seconds},
              std::tuple{"moonset_local_h", c.moonset, moon_tolerance_seconds},
              std::tuple{"sunrise_local_h", c.sunrise, sun_tolerance_seconds},
              std::tuple{"sunset_local_h", c.sunset, sun_tolerance_seconds}}) {
            ASSERT_FALSE(csv.at(0, column).empty()) << column;
            EXPECT_NEAR(seconds_of_hours(csv.at(0, column)), expected, tolerance) << column;
        }
        // The lunar page shows the same local times on that date.
        show_page(app, lunar_data_page);
        const std::string event = c.before_the_change;
        const int page_row = event == "moonrise" ? 12 : 14;
        EXPECT_EQ(app.screen().row_text(page_row, 13, 7), clock_text_of_hours(csv.at(0, event + "_local_h")));
    }
}

}  // namespace
}  // namespace korvalis
