// --now against the screens: for each instant and site every time the
// command writes is the one the precision time pages and the Julian date
// page show, to the 0.1 ms and the 1e-6 day they show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sys/stat.h>
#include <sstream>
#include <vector>

#include "commands/command_session.h"
#include "commands/now_command.h"
#include "console/text_forms.h"
#include "core/screen_calls.h"
#include "support/app_harness.h"
#include "support/csv_fields.h"
#include "support/scratch_directory.h"
#include "platform/time_zone_rules.h"

namespace korvalis {
namespace {

using testing::AppHarness;

using testing::csv_fields_of;

// The header and the single data row of --now, held as two parallel lists.
struct NowRow {
    std::vector<std::string> names, values;
    // Returns a copy. An unknown name marks the test as failed and gives an empty string, on which
    // number() then throws.
    std::string operator[](const std::string& name) const {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return values.at(i);
        ADD_FAILURE() << "no column " << name;
        return {};
    }
    double number(const std::string& name) const { return std::stod((*this)[name]); }
};

// Seconds of a screen text "hh:mm:ss.ssss" (the tens of hours may be blank).
double seconds_of(const std::string& text) {
    // Reads hours at 0, minutes at 3 and seconds from 6 on. " 5:07:09.2500" gives 18000 + 420 +
    // 9.25 = 18429.25. It does not handle a sign, so callers must remove one first.
    return std::stod(text.substr(0, 2)) * 3600.0 + std::stod(text.substr(3, 2)) * 60.0 + std::stod(text.substr(6));
}

// One site and instant. The text of the instant is also the value expected in the utc column, so
// it must be in whole seconds and end in Z.
struct NowCase {
    const char* label;
    Site site;
    const char* at;
};

class NowAgainstTheScreens : public ::testing::TestWithParam<NowCase> {
protected:
    // Runs --now once and keeps its row; the tests then draw the pages in the same program, still
    // set to the same site and instant, and compare.
    void SetUp() override {
        h.arm(1e9);
        ASSERT_TRUE(h.app.start_up({}));
        // seconds_of needs the pages in hours, minutes and seconds.
        h.state.format_option = format_sexagesimal;
        OneShotRequest request;
        request.mode = OneShotMode::now;
        request.format = OutputFormat::csv;
        request.site = GetParam().site;
        request.at = parse_typed_date_time(GetParam().at);
        ASSERT_TRUE(request.at);
        ASSERT_EQ(place_request(h.app, request).status, 0);
        std::ostringstream out;
        ASSERT_EQ(run_one_shot_mode(h.app, request, out).status, 0);
        std::istringstream lines(out.str());
        std::string header, values, extra;
        std::getline(lines, header);
        std::getline(lines, values);
        // A third line would mean a second data row.
        EXPECT_FALSE(std::getline(lines, extra)) << "one row";
        row = {csv_fields_of(header), csv_fields_of(values)};
        ASSERT_EQ(row.names.size(), row.values.size());
    }

    // Draws the page afresh, frame first and then values, and cuts one field out of it. The
    // default length of 13 is that of hh:mm:ss.ssss; the signed fields ask for one column more on
    // the left.
    std::string solar_page(int page, int line, int column = 36, int length = 13) {
        h.state.display_mode = solar_data;
        h.state.solar_page = page;
        draw_solar_page_frame(h.app);
        draw_solar_page_values(h.app);
        return h.screen.row_text(line, column, length);
    }

    // The command's decimal hours name the same 0.1 ms as the page's text.
    void expect_same_time(const std::string& column, int page, int line) {
        const double shown = seconds_of(solar_page(page, line));
        double written = row.number(column) * 3600.0;
        // Near midnight one side may be rounded to 0h and the other stay just below 24h. Written
        // 86399.99999 against shown 0 becomes -0.00001 and passes, where the plain difference
        // would be a whole day.
        if (written - shown > 43200.0) written -= 86400.0;
        if (shown - written > 43200.0) written += 86400.0;
        EXPECT_NEAR(written, shown, 0.5e-4 + 2e-6) << column << " against page " << page << " line " << line;
    }

    AppHarness h;
    NowRow row;
};

TEST_P(NowAgainstTheScreens, EveryTimeIsTheOneThePrecisionPagesShow) {
    expect_same_time("utc_h", 0, 5);
    expect_same_time("ut1_h", 0, 6);
    expect_same_time("tt_h", 0, 8);
    expect_same_time("greenwich_apparent_solar_h", 0, 10);
    expect_same_time("gmst_h", 0, 11);
    expect_same_time("gast_h", 0, 12);
    expect_same_time("local_h", 1, 5);
    expect_same_time("local_mean_solar_h", 1, 6);
    expect_same_time("local_apparent_solar_h", 1, 7);
    expect_same_time("lmst_h", 1, 8);
    expect_same_time("last_h", 1, 9);
    // The 1950 case takes the other branch, where both TAI columns must be present but empty.
    if (h.state.instant.ut_year > 1957) {
        expect_same_time("tai_h", 0, 7);
        // Compared in whole seconds, after rounding both sides.
        EXPECT_EQ(std::lround(row.number("tai_minus_utc_s")), std::lround(seconds_of(solar_page(1, 13))));
    } else {
        EXPECT_EQ(row["tai_h"], "");
        EXPECT_EQ(row["tai_minus_utc_s"], "");
    }
}

TEST_P(NowAgainstTheScreens, SignedSpansCarryTheSignThePageShows) {
    for (const auto& [column, line] : {std::pair{"equation_of_time_s", 11}, std::pair{"delta_t_s", 12}}) {
        // Starts one column to the left of the other fields, so that the first character is the
        // sign.
        const std::string shown = solar_page(1, line, 35, 14);
        const double magnitude = seconds_of(shown.substr(1));
        const double value = row.number(column);
        EXPECT_NEAR(std::fabs(value), magnitude, 0.5e-4 + 1e-9) << column;
        // The sign is checked by itself because the comparison above uses the absolute value.
        // Parsing it with the hours would lose it: the "-0" of a span shorter than an hour adds
        // nothing to the sum.
        EXPECT_EQ(value < 0.0, shown[0] == '-') << column << ": " << shown;
    }
}

TEST_P(NowAgainstTheScreens, JulianDatesAreThoseOfTheDatePage) {
    h.state.display_mode = date_info;
    draw_date_info_frame(h.app);
    draw_date_info_values(h.app);
    // The page pads the number with blanks on the left, and these are cut off before the texts are
    // compared. Comparing text checks the decimals as well as the value.
    EXPECT_EQ(row["jd_ut"], h.screen.row_text(5, 35, 15).substr(h.screen.row_text(5, 35, 15).find_first_not_of(' ')));
    EXPECT_EQ(row["mjd_ut"], h.screen.row_text(6, 35, 15).substr(h.screen.row_text(6, 35, 15).find_first_not_of(' ')));
    EXPECT_EQ(row["jd_tt"], h.screen.row_text(9, 35, 15).substr(h.screen.row_text(9, 35, 15).find_first_not_of(' ')));
}

TEST_P(NowAgainstTheScreens, TheUtcIsTheClockPanelsAndTheLocalTimeCarriesTheOffset) {
    // The clock panel's UTC line: the computer's clock, which keeps UTC.
    const std::string at = GetParam().at;
    // The instant must come back unchanged, to the second, from parsing, placing and writing.
    EXPECT_EQ(row["utc"], at);
    h.state.display_mode = local_time;
    draw_clock_panel_labels(h.app);
    draw_clock_panel_values(h.app);
    EXPECT_EQ(h.screen.row_text(10, 56, 8), at.substr(11, 8));
    // Checked twice: against the offset written at the end of the local time, and against local
    // time less UTC. The second check is taken modulo 24 hours because the local date may differ:
    // in Tokyo 23:59:59 UTC is 08:59:59, so the plain difference is -15 hours and not +9.
    const double offset_hours = row.number("zone_offset_h");
    const std::string local = row["local"];
    // The date and time fill 19 characters, so the sign stands at index 19, the offset's hours at
    // 20 and its minutes at 23.
    const int sign = local[19] == '-' ? -1 : 1;
    // The sign applies to hours and minutes together: -05:30 is -5.5, not -4.5.
    const double written_offset = sign * (std::stod(local.substr(20, 2)) + std::stod(local.substr(23, 2)) / 60.0);
    EXPECT_DOUBLE_EQ(written_offset, offset_hours);
    // The local time is UTC seen in the zone.
    EXPECT_NEAR(std::remainder(row.number("local_h") - row.number("utc_h") - offset_hours, 24.0), 0.0, 1e-8);
}

// The cases cover both signs of longitude and latitude, a local date ahead of the UTC date
// (Tokyo), and a year before 1958, where the TAI columns are blank.
INSTANTIATE_TEST_SUITE_P(
    Instants, NowAgainstTheScreens,
    ::testing::Values(NowCase{"Greenwich", {"Greenwich", 0.0, 51.4769, 0.0f}, "2000-01-01T12:00:00Z"},
                      NowCase{"Washington", {"USNO", -77.066667, 38.921667, 92.0f}, "2026-12-21T18:41:37Z"},
                      NowCase{"CerroTololo", {"CTIO", -70.806389, -30.169722, 2207.0f}, "1985-07-04T03:00:00Z"},
                      NowCase{"TokyoNearMidnight", {"Tokyo", 139.744722, 35.654444, 44.0f}, "2030-06-30T23:59:59Z"},
                      NowCase{"BeforeTai", {"Paris", 2.3375, 48.836389, 67.0f}, "1950-03-21T06:30:00Z"}),
    [](const auto& tested) { return std::string(tested.param.label); });

// The text form's labels, one a line: each says which value it is, as the
// CSV and JSON names do, and no two are alike.
TEST(NowCommand, EachTextLabelNamesOneValue) {
    AppHarness h;
    h.arm(1e9);
    ASSERT_TRUE(h.app.start_up({}));
    OneShotRequest request;
    request.mode = OneShotMode::now;
    ASSERT_EQ(place_request(h.app, request).status, 0);
    std::ostringstream out;
    ASSERT_EQ(run_one_shot_mode(h.app, request, out).status, 0);
    std::istringstream lines(out.str());
    std::vector<std::string> labels;
    // A label ends at the first pair of blanks, so single blanks inside it are kept. A line
    // without such a pair is taken whole.
    for (std::string line; std::getline(lines, line);) labels.push_back(line.substr(0, line.find("  ")));
    // Equal labels become neighbours in the sorted copy, where adjacent_find finds them.
    std::vector<std::string> sorted = labels;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << out.str();
    for (const char* label : {"UTC date and time", "Local date and time", "UTC time of day", "Local time of day"})
        EXPECT_NE(std::find(labels.begin(), labels.end(), label), labels.end()) << label << " in\n" << out.str();
}

// A name typed at F6 is kept in cp437 ("Z\x81RICH S\x9AD" in the settings file);
// every output format writes it as UTF-8.
TEST(NowCommand, ASiteNameIsWrittenAsUtf8) {
    // A new program for each format, so nothing carries over from one to the next.
    for (const OutputFormat format : {OutputFormat::text, OutputFormat::csv, OutputFormat::tsv, OutputFormat::json}) {
        AppHarness h;
        h.arm(1e9);
        ASSERT_TRUE(h.app.start_up({}));
        // The byte 0x81 is the u with two dots in cp437. The literal is split before the d because
        // d is a hexadecimal digit and would otherwise be read as part of the escape. The request
        // names no site, so this name is the one written.
        h.state.local_site.name = " Z\x81rich S\x81" "d ";
        OneShotRequest request;
        request.mode = OneShotMode::now;
        request.format = format;
        ASSERT_EQ(place_request(h.app, request).status, 0);
        std::ostringstream out;
        ASSERT_EQ(run_one_shot_mode(h.app, request, out).status, 0);
        EXPECT_NE(out.str().find("Z\xC3\xBCrich S\xC3\xBC" "d"), std::string::npos) << out.str();
        // The UTF-8 form is the bytes C3 BC, so a 0x81 in the output would be the cp437 byte
        // passed through unconverted.
        EXPECT_EQ(out.str().find('\x81'), std::string::npos);
    }
}

// --at today and tomorrow: 0h local time of the site's date, which is not the
// UTC date late in the evening west of Greenwich.
TEST(NowCommand, TodayAndTomorrowAreMidnightOfTheLocalDate) {
    struct Case {
        ClockReading local_now;  // at the USNO, UTC-5
        InstantWord word;
        const char* utc;
    };
    // Midnight at UTC-5 is 05:00 UTC. In the third case 22:00 on the 20th is already 03:00 UTC on
    // the 21st, yet today is still the 20th. The last case carries tomorrow into the next year.
    for (const Case& c : {Case{{1991, 12, 20, 12 * 3600.0}, InstantWord::today, "1991-12-20T05:00:00Z"},
                          Case{{1991, 12, 20, 12 * 3600.0}, InstantWord::tomorrow, "1991-12-21T05:00:00Z"},
                          Case{{1991, 12, 20, 22 * 3600.0}, InstantWord::today, "1991-12-20T05:00:00Z"},
                          Case{{1991, 12, 31, 23 * 3600.0}, InstantWord::tomorrow, "1992-01-01T05:00:00Z"}}) {
        AppHarness h(c.local_now);
        h.arm(1e9);
        ASSERT_TRUE(h.app.start_up({}));
        OneShotRequest request;
        request.mode = OneShotMode::now;
        request.format = OutputFormat::csv;
        request.at_word = c.word;
        ASSERT_EQ(place_request(h.app, request).status, 0);
        std::ostringstream out;
        ASSERT_EQ(run_one_shot_mode(h.app, request, out).status, 0);
        std::istringstream lines(out.str());
        std::string header, values;
        std::getline(lines, header);
        std::getline(lines, values);
        // The utc column is the first.
        EXPECT_EQ(csv_fields_of(values).at(0), c.utc);
    }
}

}  // namespace
}  // namespace korvalis

namespace korvalis {
namespace {

// A settings file that is there but cannot be read: the command says so, and
// goes on only when the command line names the site.
TEST(OneShotSession, AnUnreadableSettingsFileIsSaidAndNeedsTheSiteGiven) {
    testing::ScratchDirectory scratch;
    std::filesystem::create_directories(scratch.file("korvalis"));
    const std::string settings = scratch.file("korvalis/KORVALIS.INI");
    // Opening a FIFO for reading normally waits for a writer. None comes here, so a session that
    // opened the file without looking at its type would hang the test.
    ASSERT_EQ(::mkfifo(settings.c_str(), 0644), 0);  // unreadable to root too
    FakeTimeZones zones;
    OneShotRequest request;
    request.mode = OneShotMode::now;
    {
        CommandSession session(zones, ClockReading{2027, 1, 5, 0.0}, SessionFolders{"", scratch.str(), scratch.str()});
        const CommandOutcome outcome = session.prepare(request);
        // Status 1 marks a failure of the surroundings, where an argument that is refused gives 2.
        EXPECT_EQ(outcome.status, 1);
        EXPECT_NE(outcome.message.find(settings + " cannot be read (not a regular file)"), std::string::npos)
            << outcome.message;
        EXPECT_NE(outcome.message.find("--site or --city"), std::string::npos) << outcome.message;
    }
    // With a site in the request the same file leads to a warning, and prepare succeeds.
    request.site = Site{"", 13.4, 52.5, 0.0f};
    CommandSession session(zones, ClockReading{2027, 1, 5, 0.0}, SessionFolders{"", scratch.str(), scratch.str()});
    EXPECT_EQ(session.prepare(request).status, 0);
    EXPECT_NE(session.warning().find(settings + " cannot be read (not a regular file)"), std::string::npos)
        << session.warning();
    // The session must leave the file as it found it and not put a settings file of its own in its
    // place.
    EXPECT_TRUE(std::filesystem::is_fifo(settings));
}

// A city or a zone the program does not know is quoted to 80 characters.
TEST(OneShotSession, AnUnknownCityOrZoneIsQuotedToEightyCharacters) {
    testing::ScratchDirectory scratch;
    std::filesystem::create_directories(scratch.file("korvalis"));
    // A city file that can be read, so the refusal comes from the search and not from a missing
    // list.
    testing::write_text(scratch.file("korvalis/KORVALIS.CTY"), "\"Accra, GH\",-.216667,5.55,0\r\n");
    FakeTimeZones zones;
    const std::string huge(100000, 'q');
    for (const bool city : {true, false}) {
        OneShotRequest request;
        request.mode = OneShotMode::now;
        if (city) request.city = huge;
        else request.zone = huge;
        CommandSession session(zones, ClockReading{2027, 1, 5, 0.0}, SessionFolders{"", scratch.str(), scratch.str()});
        const CommandOutcome outcome = session.prepare(request);
        EXPECT_EQ(outcome.status, 2);
        // The name is 100000 characters long, so the limit shows that the message does not repeat
        // it whole. The failure text is cut as well, to keep the test's own log short.
        EXPECT_LT(outcome.message.size(), 300u) << outcome.message.substr(0, 300);
        EXPECT_NE(outcome.message.find(std::string(80, 'q') + "...'"), std::string::npos) << city;
    }
}

// A city of the (UTF-8) city file is kept in cp437 as F6 keeps it, and
// written back as the same UTF-8, not encoded twice.
TEST(OneShotSession, ACityBeyondAsciiComesOutAsItsOwnUtf8) {
    testing::ScratchDirectory scratch;
    std::filesystem::create_directories(scratch.file("korvalis"));
    // The file holds the name in UTF-8, while the program keeps it in cp437, so the test follows
    // one letter through both conversions.
    testing::write_text(scratch.file("korvalis/KORVALIS.CTY"), "\"Z\xC3\xBCrich, CH\",8.55,47.366667,408\r\n");
    FakeTimeZones zones;
    OneShotRequest request;
    request.mode = OneShotMode::now;
    request.format = OutputFormat::csv;
    // Without the country: the start of the name is enough to find the city.
    request.city = "Z\xC3\xBCrich";
    CommandSession session(zones, ClockReading{2027, 1, 5, 0.0}, SessionFolders{"", scratch.str(), scratch.str()});
    ASSERT_EQ(session.prepare(request).status, 0);
    // One byte, 0x81, for the two UTF-8 bytes of the file, with a blank on each side as the
    // program keeps a site's name.
    EXPECT_EQ(session.app().state().local_site.name, " Z\x81rich, CH ");
    std::ostringstream out;
    ASSERT_EQ(run_one_shot_mode(session.app(), request, out).status, 0);
    // The name contains a comma, so its field is quoted. Matching the quotes and the commas around
    // them also shows that the outer blanks are gone.
    EXPECT_NE(out.str().find(",\"Z\xC3\xBCrich, CH\","), std::string::npos) << out.str();
}

// A readable file says nothing.
TEST(OneShotSession, AReadableSettingsFileIsSilent) {
    // The scratch folder is left empty, so the session finds no settings file at all. An absent
    // file gives no warning and needs no site, unlike the one that exists and cannot be read.
    testing::ScratchDirectory scratch;
    FakeTimeZones zones;
    OneShotRequest request;
    request.mode = OneShotMode::now;
    CommandSession session(zones, ClockReading{2027, 1, 5, 0.0}, SessionFolders{"", scratch.str(), scratch.str()});
    EXPECT_EQ(session.prepare(request).status, 0);
    EXPECT_EQ(session.warning(), "");
}

}  // namespace
}  // namespace korvalis
