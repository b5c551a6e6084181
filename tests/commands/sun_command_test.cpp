// --sun against the screens it speaks for: for each site and date the rows
// hold the times, states and phase that page 5 of display 8 and the lunar
// data page show for that date, in that date's own zone offset.
#include "commands/sun_session.h"
#include "support/case_name.h"

namespace korvalis {
namespace {

using namespace sun_test;

constexpr int rise_set_page = 5;

void expect_rise_set_page_matches(const Screen& screen, const Rows& csv, std::size_t row) {
    struct PageRow {
        int screen_row;
        const char* morning;
        const char* evening;
        const char* state;
    };
    static constexpr PageRow page_rows[] = {
        {7, "sunrise_local_h", "sunset_local_h", "sun_state"},
        {8, "civil_dawn_local_h", "civil_dusk_local_h", "civil_state"},
        {9, "nautical_dawn_local_h", "nautical_dusk_local_h", "nautical_state"},
        {10, "astronomical_dawn_local_h", "astronomical_dusk_local_h", "astronomical_state"},
    };
    std::vector<std::string> states;
    for (const PageRow& page_row : page_rows) {
        // Becomes true when either time of the row is missing, for then the CSV must give a state;
        // with both times present the state must be empty.
        bool starred = false;
        for (const auto& [column, name] : {std::pair{30, page_row.morning}, std::pair{40, page_row.evening}}) {
            const std::string shown = screen.row_text(page_row.screen_row, column, 8);
            const std::string hours = csv.at(row, name);
            // Asterisks mean that the event does not occur on that date, and the CSV leaves the
            // time empty for it.
            if (shown == "********") {
                starred = true;
                EXPECT_EQ(hours, "") << name;
            } else {
                // Fatal, because clock_text_of_hours would throw on an empty text. It leaves this
                // function alone, and the caller goes on to the lunar page.
                ASSERT_FALSE(hours.empty()) << name << " shown as " << shown;
                EXPECT_EQ(clock_text_of_hours(hours), trimmed(shown)) << name;
            }
        }
        const std::string state = csv.at(row, page_row.state);
        EXPECT_EQ(starred, !state.empty()) << page_row.state << ": " << state;
        states.push_back(state);
    }
    // Each line the page writes under its table tells the state of the
    // deepest row of its run, in the same words.
    for (const int line_row : {11, 13}) {
        const std::string line = trimmed(screen.row_text(line_row, 4, 46));
        if (line.empty()) continue;
        // The words follow the first colon and blank, and what stands before them is not compared.
        // The check asks that one of the four states collected above has the same words, without
        // tying the line to a certain row.
        const std::string words = line.substr(line.find(": ") + 2);
        EXPECT_NE(std::find(states.begin(), states.end(), words), states.end()) << line;
    }
}

void expect_lunar_page_matches(const Screen& screen, const Rows& csv, std::size_t row) {
    struct EventRow {
        int screen_row;
        const char* time;
        const char* angle;
        int angle_column, angle_width;
        const char* state;
    };
    static constexpr EventRow event_rows[] = {
        {12, "moonrise_local_h", "moonrise_azimuth_deg", 24, 3, "moonrise_state"},
        {13, "moon_transit_local_h", "moon_transit_altitude_deg", 25, 3, "moon_transit_state"},
        {14, "moonset_local_h", "moonset_azimuth_deg", 24, 3, "moonset_state"},
    };
    // The page's remark under the three events, in lower case as the CSV writes its states. Blank
    // when the page has nothing to add.
    const std::string note = lower(trimmed(screen.row_text(15, 3, 27)));
    for (const EventRow& event : event_rows) {
        const std::string shown = screen.row_text(event.screen_row, 13, 14);
        if (shown == "none this date") {
            EXPECT_EQ(csv.at(row, event.time), "") << event.time;
            EXPECT_EQ(csv.at(row, event.angle), "") << event.angle;
            // The remark explains a missing rise or set, so their state repeats it when there is
            // one. The transit on row 13 does not take the remark, and its state is the plain
            // "none this date", as it is for the others when the remark is blank.
            const std::string state = csv.at(row, event.state);
            if (note.empty() || event.screen_row == 13) EXPECT_EQ(state, "none this date") << event.state;
            else EXPECT_EQ(state, note) << event.state;
        } else {
            // The 14 columns read for the words "none this date" reach into the angle when there
            // is an event. The time "HH:MM.m" is the first seven of them.
            EXPECT_EQ(clock_text_of_hours(csv.at(row, event.time)), shown.substr(0, 7)) << event.time;
            // Whole degrees: the page writes "+45" for a transit's altitude.
            EXPECT_EQ(std::stod(csv.at(row, event.angle)),
                      std::stod(screen.row_text(event.screen_row, event.angle_column, event.angle_width)))
                << event.angle;
            EXPECT_EQ(csv.at(row, event.state), "") << event.state;
        }
    }
    // These three are compared as text, so the decimals have to agree as well.
    EXPECT_EQ(csv.at(row, "moon_illuminated_pct"), trimmed(screen.row_text(10, 15, 5)));
    EXPECT_EQ(csv.at(row, "moon_age_d"), trimmed(screen.row_text(10, 42, 5)));
    EXPECT_EQ(csv.at(row, "moon_phase"), trimmed(screen.row_text(11, 10, 15)));
}

// what is a sentence for the failure messages. It has blanks and commas, which a test's name may
// not hold, so the tests are named by their index instead.
struct ScreenCase {
    const char* what;
    Place place;
    const char* local_time;  // of the first row
    int days;
};

// GoogleTest finds this by the type's namespace and prints the description in place of the bytes
// of the struct.
void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.what; }

class SunAgainstTheScreens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(SunAgainstTheScreens, EveryRowShowsWhatThePagesShowOnItsDate) {
    const ScreenCase& c = GetParam();
    const OneShotRequest request = request_at(c.place, c.local_time, c.days);
    ZonedSession session(request);
    App& app = session.app();
    const Rows csv = sun_rows(app, request);
    ASSERT_EQ(csv.rows.size(), static_cast<std::size_t>(c.days));

    for (int day = 0; day < c.days; ++day) {
        SCOPED_TRACE(std::string(c.what) + ", day " + std::to_string(day));
        const auto row = static_cast<std::size_t>(day);
        OneShotRequest on_the_date;
        on_the_date.at = parse_typed_date_time(local_time_days_on(c.local_time, day));
        ASSERT_EQ(place_request(app, on_the_date).status, 0);
        EXPECT_EQ(csv.at(row, "date"), local_time_days_on(c.local_time, day).substr(0, 10));
        EXPECT_EQ(csv.at(row, "zone"), written_zone_abbreviation(app));
        EXPECT_EQ(csv.at(row, "zone_offset_h"),
                  number_text(static_cast<double>(app.state().zone_offset_seconds) / 3600.0, 2));
        show_page(app, rise_set_page);
        expect_rise_set_page_matches(app.screen(), csv, row);
        show_page(app, lunar_data_page);
        expect_lunar_page_matches(app.screen(), csv, row);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SitesAndDates, SunAgainstTheScreens,
    ::testing::Values(
        // The EU's clocks go forward on 2027 March 28 (last Sunday of March).
        ScreenCase{"Berlin across the spring change", berlin, "2027-03-27T12:00", 3},
        ScreenCase{"Berlin in midsummer, twilight all night", berlin, "2027-06-21T22:30", 2},
        ScreenCase{"Tromso in midsummer", tromso, "2027-06-21T12:00", 2},
        ScreenCase{"Tromso in midwinter", tromso, "2027-12-21T12:00", 2},
        // New South Wales leaves daylight time on 2027 April 4 (first Sunday of April).
        ScreenCase{"Sydney across the autumn change", sydney, "2027-04-03T18:00", 3},
        ScreenCase{"Longyearbyen in the polar night", longyearbyen, "2027-01-05T09:00", 14}),
    [](const auto& test) { return testing::case_name(test.param.what); });

}  // namespace
}  // namespace korvalis

namespace korvalis {
namespace {

using namespace sun_test;

std::vector<std::string> column_of(const Rows& rows, const std::string& name) {
    std::vector<std::string> values;
    for (std::size_t i = 0; i < rows.rows.size(); ++i) values.push_back(rows.at(i, name));
    return values;
}

using Texts = std::vector<std::string>;

TEST(SunDays, RunOnAcrossTheYearsEnd) {
    // Four days from December 30 carry the count over the end of both the month and the year.
    const OneShotRequest request = request_at(sydney, "2026-12-30T21:00", 4);
    ZonedSession session(request);
    const Rows rows = sun_rows(session.app(), request);
    EXPECT_EQ(column_of(rows, "date"), (Texts{"2026-12-30", "2026-12-31", "2027-01-01", "2027-01-02"}));
    // Sydney keeps daylight time all summer.
    EXPECT_EQ(column_of(rows, "zone_offset_h"), (Texts{"11.00", "11.00", "11.00", "11.00"}));
}

TEST(SunDays, EachDateTakesItsOwnZoneOffset) {
    // The EU's clocks go forward at 01:00 UTC on 2027 March 28: sunrise comes
    // an hour later by the clock, less the two minutes the days gain.
    const OneShotRequest request = request_at(berlin, "2027-03-27T12:00", 3);
    ZonedSession session(request);
    const Rows rows = sun_rows(session.app(), request);
    EXPECT_EQ(column_of(rows, "zone_offset_h"), (Texts{"1.00", "2.00", "2.00"}));
    // The tz database's abbreviation in full, not the screen legend's CES.
    EXPECT_EQ(column_of(rows, "zone"), (Texts{"CET", "CEST", "CEST"}));
    const double leap = std::stod(rows.at(1, "sunrise_local_h")) - std::stod(rows.at(0, "sunrise_local_h"));
    EXPECT_NEAR(leap, 1.0 - 2.0 / 60.0, 1.0 / 60.0);
}

// The clocks go from 02:00 straight to 03:00, so the second row's time has no instant of its own.
// The test asks for the two dates and leaves open which instant stands in for it.
TEST(SunDays, AClockTimeTheChangeSkipsStillNamesItsDate) {
    // 02:30 does not happen in Berlin on 2027 March 28; its row is that date's.
    const OneShotRequest request = request_at(berlin, "2027-03-27T02:30", 2);
    ZonedSession session(request);
    const Rows rows = sun_rows(session.app(), request);
    EXPECT_EQ(column_of(rows, "date"), (Texts{"2027-03-27", "2027-03-28"}));
}

TEST(SunDays, ADateAloneIsThatDateWithTheMoonOfItsNoon) {
    // Its midnight, held at the very UTC, is a fraction of a second of UT
    // into the day before.
    const OneShotRequest date_alone = request_at(berlin, "2027-01-01", 2);
    ZonedSession session(date_alone);
    const Rows rows = sun_rows(session.app(), date_alone);
    const OneShotRequest noon = request_at(berlin, "2027-01-01T12:00", 2);
    ASSERT_EQ(place_request(session.app(), noon).status, 0);
    const Rows at_noon = sun_rows(session.app(), noon);
    EXPECT_EQ(column_of(rows, "date"), (Texts{"2027-01-01", "2027-01-02"}));
    // Whole rows are compared, with the Moon's age and illumination among them. These change with
    // the hour, so they agree because a date without a time is reckoned at its noon.
    EXPECT_EQ(rows.rows, at_noon.rows);
}

TEST(SunDays, LeaveTheProgramAtTheInstantOfTheRequest) {
    const OneShotRequest request = request_at(berlin, "2027-03-27T12:00", 5);
    ZonedSession session(request);
    // Five days from March 27 pass the clock change. If the program were left at the last row, the
    // offset would be 7200 s instead of 3600 s.
    const double before = session.app().state().instant.jd;
    const long offset_before = session.app().state().zone_offset_seconds;
    (void)sun_rows(session.app(), request);
    // The comparison allows four units in the last place, which for a Julian Date of this size is
    // about 0.16 ms.
    EXPECT_DOUBLE_EQ(session.app().state().instant.jd, before);
    EXPECT_EQ(session.app().state().zone_offset_seconds, offset_before);
}

TEST(SunDays, AtLeastOneDayIsAsked) {
    OneShotRequest request = request_at(berlin, "2027-03-27T12:00", 1);
    ZonedSession session(request);
    // Set after the session has been prepared with one day, so the status 2 comes from write_sun
    // and not from the preparation.
    request.days = 0;
    std::string text;
    EXPECT_EQ(write(session.app(), request, text).status, 2);
}

TEST(SunWords, StandInPlaceOfTheTimesInTheTextTable) {
    const OneShotRequest request = request_at(tromso, "2027-06-21T12:00", 1, OutputFormat::text);
    ZonedSession session(request);
    std::string text;
    ASSERT_EQ(write(session.app(), request, text).status, 0);
    std::istringstream lines(text);
    std::string heading, row;
    std::getline(lines, heading);
    std::getline(lines, row);
    // In the text table the states have no columns of their own: their words fill the space of the
    // missing times.
    EXPECT_EQ(heading.find("_state"), std::string::npos) << heading;
    // Under Sunrise and Sunset, and each twilight's columns: the Sun's words.
    const std::size_t sunrise = heading.find("Sunrise");
    // Fatal, since the position is used to cut the row below. The 25 columns taken there are the
    // length of the phrase.
    ASSERT_NE(sunrise, std::string::npos);
    EXPECT_EQ(row.substr(sunrise, 25), "above the horizon all day");
    std::size_t count = 0;
    for (std::size_t at = row.find("above the horizon all day"); at != std::string::npos;
         at = row.find("above the horizon all day", at + 1))
        ++count;
    // Sunrise and sunset and the three pairs of twilight times make eight columns. At midsummer in
    // Tromso the Sun does not set, so no twilight comes either and each of them carries the words.
    EXPECT_EQ(count, 8u) << row;
}

// The text table streams, so its columns are laid out before the first
// row: a year of words ("none this date", the polar states) and of wide
// zone names must leave every line's later columns where the heading puts
// them. Each date's phase starts under "Phase" (any wider cell before it
// would push it right).
class SunTextTable : public ::testing::TestWithParam<Place> {};

TEST_P(SunTextTable, KeepsEveryDateInItsColumnsAllYear) {
    const OneShotRequest request = request_at(GetParam(), "2027-01-01", 366, OutputFormat::text);
    ZonedSession session(request);
    std::string text;
    ASSERT_EQ(write(session.app(), request, text).status, 0);
    std::istringstream lines(text);
    std::string heading, line;
    std::getline(lines, heading);
    const std::size_t phase_column = heading.find("Phase");
    ASSERT_NE(phase_column, std::string::npos);
    int dates = 0, with_words = 0;
    while (std::getline(lines, line)) {
        std::size_t phase = std::string::npos;
        for (const char* name : {"New Moon", "Waxing Crescent", "First Quarter", "Waxing Gibbous", "Full Moon",
                                 "Waning Gibbous", "Last Quarter", "Waning Crescent"})
            phase = std::min(phase, line.find(name));
        if (phase == std::string::npos) continue;  // a second row of a date: no phase
        ++dates;
        if (line.find("none this date") != std::string::npos || line.find(" all ") != std::string::npos)
            ++with_words;
        // Cells of UTF-8 ("below -6° all day"): count characters, not bytes.
        const std::string before(line, 0, phase);
        const auto cells = static_cast<std::size_t>(std::count_if(
            before.begin(), before.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
        EXPECT_EQ(cells, phase_column) << line;
    }
    EXPECT_EQ(dates, 366);
    EXPECT_GT(with_words, 10) << "the year should put words in the table";
}

constexpr Place south_pole_plateau{"Plateau", -70.0, -85.0, 2800.0, "Etc/GMT+5"};
constexpr Place kathmandu{"Kathmandu", 85.3, 27.7, 1400.0, "Asia/Kathmandu"};

INSTANTIATE_TEST_SUITE_P(Sites, SunTextTable,
                         ::testing::Values(berlin, tromso, longyearbyen, south_pole_plateau, kathmandu),
                         [](const ::testing::TestParamInfo<Place>& place) { return std::string(place.param.name); });

TEST(SunWords, AreAStateBesideAnEmptyTimeInJson) {
    const OneShotRequest request = request_at(tromso, "2027-12-21T12:00", 1, OutputFormat::json);
    ZonedSession session(request);
    std::string text;
    ASSERT_EQ(write(session.app(), request, text).status, 0);
    // The Sun stays below the horizon, but civil twilight comes at noon.
    EXPECT_NE(text.find(R"("sunrise_local_h":null,"sunset_local_h":null,"sun_state":"below the horizon all day")"),
              std::string::npos)
        << text;
    // Dawn and dusk of civil twilight both exist on this date, so its state is null although the
    // Sun's own is filled.
    EXPECT_NE(text.find(R"("civil_state":null)"), std::string::npos) << text;
}

TEST(SunClockText, ReadsBackAsTheHoursItShows) {
    struct Case {
        const char* text;
        double hours;
    };
    // The text is hours, minutes and tenths of a minute: "06:12.3" is 6 + 12.3 / 60 = 6.205 h. The
    // first and last cases are the ends of the day. With four decimals "12:00.1" is written
    // 12.0017, and 12.0017 times 600 is 7201.02, which rounds to the right 7201.
    for (const Case& c : {Case{"00:00.0", 0.0}, Case{"06:12.3", 6.205}, Case{"12:00.1", 12.0 + 0.1 / 60.0},
                          Case{"23:59.9", 23.0 + 59.9 / 60.0}}) {
        EXPECT_NEAR(hours_of_clock_text(c.text), c.hours, 1e-12) << c.text;
        // Four decimals give the tenth of a minute back.
        EXPECT_EQ(std::lround(std::stod(number_text(hours_of_clock_text(c.text), 4)) * 600.0),
                  std::lround(c.hours * 600.0))
            << c.text;
    }
}

}  // namespace
}  // namespace korvalis
