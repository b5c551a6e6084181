// --ephemeris against the screens: for each target, site and instant, every
// row the command writes is the line F2 shows for that step (its UTC second,
// Julian Date, place of date or of the table epoch and magnitude) and the
// tracking display's mean place, altitude and azimuth at that step, to the
// decimals the screens show. Then the targets the command accepts, the
// refusals and the checked --step, --count and --epoch.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

#include "bodies/minor_planet_fixture.h"
#include "stars/catalog_fixture.h"
#include "commands/command_session.h"
#include "commands/ephemeris_command.h"
#include "console/text_forms.h"
#include "core/screen_calls.h"
#include "stars/ephemeris_settings.h"
#include "support/app_harness.h"
#include "support/csv_fields.h"

namespace korvalis {
namespace {

using testing::AppHarness;

// f2_screen_lines compares this text with columns 1 to 29 of row 25. It is 29 characters long, so
// a change of wording must change that width too.
constexpr const char* press_any_key = "Press any key to continue ...";
// The screens' decimal units: 1e-6 hour or degree; the command's own value
// was rounded once more, to 1e-7 hour or 1e-6 degree.
constexpr double six_decimals = 0.5e-6 + 0.5e-7 + 1e-12;
// Two values rounded from one number to six decimals lie at most one unit of the sixth apart, half
// a unit from each rounding. The 1e-12 leaves room for the binary error of parsing and
// subtracting.
constexpr double degree_tolerance = 0.5e-6 + 0.5e-6 + 1e-12;

using testing::csv_fields_of;

// The words of a line; a magnitude of -10 or brighter fills its field and
// touches the degree sign before it.
std::vector<std::string> words_of(std::string line) {
    // The degree sign is two bytes in UTF-8, so the blank goes in at at + 2, and stepping on by 3
    // passes both the sign and the new blank. Without that step the search would find the same
    // sign again and never end.
    for (std::size_t at = 0; (at = line.find("\xC2\xB0", at)) != std::string::npos; at += 3) line.insert(at + 2, " ");
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The command's CSV output as text, read by column name so that the tests do not depend on the
// order of the columns. Fields stay strings, since several checks compare the written digits
// themselves.
struct CsvTable {
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> rows;
    // An unknown name marks the test as failed and returns column 0, so the caller goes on with a
    // wrong value in a test that has already failed.
    std::size_t column(const std::string& name) const {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return i;
        ADD_FAILURE() << "no column " << name;
        return 0;
    }
    // Returns a reference into the table, so the table must outlive it. A row past the end throws
    // std::out_of_range.
    const std::string& at(std::size_t row, const std::string& name) const { return rows.at(row).at(column(name)); }
    // std::stod throws on an empty field, so a column that may be blank has to be checked with
    // at() first, as OnlyABodyHasADistance does.
    double number(std::size_t row, const std::string& name) const { return std::stod(at(row, name)); }
};

// Takes the first line as the header and each later line as a row. Lines are cut before fields
// are, so a quoted field that held a line break would be split in two.
CsvTable parse_csv(const std::string& text) {
    CsvTable table;
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);
    table.names = csv_fields_of(line);
    while (std::getline(lines, line)) {
        table.rows.push_back(csv_fields_of(line));
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot
        // stand in a function that returns a table.
        EXPECT_EQ(table.rows.back().size(), table.names.size()) << line;
    }
    return table;
}

// "2027-01-05T21:00:00Z" as F2 writes it: "05 JAN 2027" and "21:00:00".
std::string f2_date_time_of(const std::string& iso) {
    static const char* const months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    // Cuts at fixed positions: day at 8, month at 5, year at 0, time at 11. Month "01" less 1 is
    // index 0, JAN. The eight characters of the time leave out the closing Z, and a year must have
    // four digits for the positions to hold.
    return iso.substr(8, 2) + " " + months[std::stoi(iso.substr(5, 2)) - 1] + " " + iso.substr(0, 4) + " " +
           iso.substr(11, 8);
}

// One target, site and start, given alike to the command and to the screens. The label becomes
// part of the test's name, so it must be unique and made of letters, digits or underscores.
struct EphemerisCase {
    const char* label;
    const char* target;
    Site site;
    const char* at;
    const char* step;  // as typed in F2's dialog
    // Both the rows expected from the command and the screen rows read, 4 to 3 + count. It must
    // stay small enough to keep them above the prompt on row 25; the largest here, 7, ends at row
    // 10.
    int count;
};

// A small catalog the minor planets come from, as the catalog tests make one.
class EphemerisAgainstTheScreens : public body_test::MinorPlanetFolder,
                                   public ::testing::WithParamInterface<EphemerisCase> {
protected:
    // Runs the command once and keeps its table in csv; the tests then drive the screens of the
    // same program and compare. A failed ASSERT here keeps the test body from running, so no test
    // works on a half-filled table.
    void SetUp() override {
        MinorPlanetFolder::SetUp();
        h.arm(1e9);
        ASSERT_TRUE(h.app.start_up({}));
        // Two records, because the cases ask for one by number (mp:2) and one by the start of its
        // name (mp:cer).
        h.state.minor_planet_file =
            catalog({body_test::minor_planet(1, "CERES", 2.77, 0.08), body_test::minor_planet(2, "PALLAS", 2.77, 0.23)})
                .string();
        h.state.star_catalog_file = path("TEST.CC1").string();
        write_catalog(h.state.star_catalog_file,
                      std::vector{star_test::star_record("ALP  ORI", "BETELGEU", "+07 1055", 5.919529722, 7.407041667,
                                                         0.5, 0.173, 0.87)});
        // The tests read a shown place with a single std::stod, which takes one decimal number.
        // Hours, minutes and seconds would be cut off after the hours.
        h.state.format_option = format_decimal_units;
        request.mode = OneShotMode::ephemeris;
        request.format = OutputFormat::csv;
        request.target = GetParam().target;
        request.site = GetParam().site;
        request.at = parse_typed_date_time(GetParam().at);
        request.step = GetParam().step;
        request.count = GetParam().count;
        // Stops at a date in the case list that does not parse, before the empty optional is used.
        ASSERT_TRUE(request.at);
        // Puts the request's site and instant into the program before the command runs. The screen
        // helpers below call it again for the same reason.
        ASSERT_EQ(place_request(h.app, request).status, 0);
        std::ostringstream out;
        const CommandOutcome outcome = run_one_shot_mode(h.app, request, out);
        ASSERT_EQ(outcome.status, 0) << outcome.message;
        csv = parse_csv(out.str());
        // The tests loop over csv.rows, so an empty table would let them pass without comparing
        // anything.
        ASSERT_EQ(csv.rows.size(), static_cast<std::size_t>(GetParam().count));
    }

    // F2 to the screen from the request's instant, with equinox choice 1 or
    // 2: the lines of the table as its last wait shows them.
    std::vector<std::string> f2_screen_lines(int equinox) {
        // The test calls this once for each equinox on the same program, and the command has run
        // before that, so the request's instant is set again to give both tables the same start.
        EXPECT_EQ(place_request(h.app, request).status, 0);
        std::vector<std::string> lines;
        // The keys queued below bring F2 as far as its closing prompt. This handler acts only when
        // that prompt is on row 25: it copies the table rows and then pushes the blank that lets
        // F2 return. If the prompt came twice the rows would be appended twice, and the caller's
        // check of the number of lines would fail.
        h.terminal.on_idle_read([&] {
            const Screen& frame = h.terminal.last_frame();
            if (frame.row_text(25, 1, 29) != press_any_key) return;
            for (int row = 4; row < 4 + GetParam().count; ++row) lines.push_back(frame.row_text(row, 1, 80));
            h.terminal.push_char(' ');
        });
        // The answers in the order the dialog asks: equinox, step and count, with Enter after
        // these three, and a final S without one. Jupiter's case with equinox 2 types 2, 1, 7 and
        // S. They are queued before the key is dispatched because F2 runs its whole dialog inside
        // dispatch_key.
        h.terminal.push_text(std::to_string(equinox) + "\r" + GetParam().step + "\r" + std::to_string(GetParam().count) +
                             "\rS");
        h.app.dispatch_key(Key::extended(scan::f2));
        h.arm(1e9);
        return lines;
    }

    // The tracking display at step k, drawn as the program's pass draws it.
    void draw_tracking_display_at_step(int k) {
        EXPECT_EQ(place_request(h.app, request).status, 0);
        // The start and the interval in days are those the command's run left in the state. With a
        // step of 3H the interval is 0.125 day, so step 2 is 0.25 day after the start.
        apply_entered_julian_date(h.app, h.state.ephemeris_start_jd + k * h.state.ephemeris_interval_days);
        // Must come after the new Julian Date and before the drawing, so that what is drawn
        // belongs to step k.
        h.app.update_instant();
        h.state.display_mode = tracking;
        h.state.target_view = target_view_equatorial;
        draw_target_display(h.app);
        // The table stars end at 57, and the numbers above it are bodies that move, so their place
        // is computed for this instant before the values are drawn. Catalog stars have negative
        // numbers and skip this.
        if (current_target_number(h.app) > 57) update_planet_target(h.app);
        update_target_display(h.app);
    }
    // Reads h.screen, which the drawing calls have just filled, so a draw must come first.
    // std::stod skips the leading blanks and stops at whatever follows the number.
    double shown_degrees(int row) { return std::stod(h.screen.row_text(row, 35, 13)); }
    double shown_hours(int row) { return std::stod(h.screen.row_text(row, 37, 11)); }

    AppHarness h;
    OneShotRequest request;
    CsvTable csv;
};

// Runs F2 twice, once for the place of date and once for the table epoch, and compares both tables
// with the one CSV output, whose rows carry both places.
TEST_P(EphemerisAgainstTheScreens, EachRowIsTheLineF2ShowsForItsStep) {
    // The request names no epoch, so the mean place is in the J2000 columns, ra_j2000_h and
    // dec_j2000_deg.
    const std::string epoch_column = "_" + std::string("j2000");
    for (const int equinox : {1, 2}) {
        const std::vector<std::string> lines = f2_screen_lines(equinox);
        // Lines and rows are paired by index below, so their numbers must agree first.
        ASSERT_EQ(lines.size(), csv.rows.size()) << "equinox " << equinox;
        const std::string ra = equinox == 1 ? "ra_of_date_h" : "ra" + epoch_column + "_h";
        const std::string dec = equinox == 1 ? "dec_of_date_deg" : "dec" + epoch_column + "_deg";
        for (std::size_t k = 0; k < lines.size(); ++k) {
            SCOPED_TRACE(lines[k]);
            const std::vector<std::string> words = words_of(lines[k]);
            // Day, month, year, time, Julian Date, right ascension, declination and magnitude. A
            // field that ran into its neighbour would shift the words after it, so the count is
            // checked before any is used.
            ASSERT_EQ(words.size(), 8u);
            EXPECT_EQ(words[0] + " " + words[1] + " " + words[2] + " " + words[3], f2_date_time_of(csv.at(k, "utc")));
            // Compared as text, so the number of decimals must agree as well as the value.
            EXPECT_EQ(words[4], csv.at(k, "jd_ut"));
            EXPECT_NEAR(csv.number(k, ra), std::stod(words[5]), six_decimals);
            // The word still ends in the degree sign; std::stod stops before it.
            EXPECT_NEAR(csv.number(k, dec), std::stod(words[6]), degree_tolerance);
            EXPECT_EQ(words[7], csv.at(k, "magnitude"));
        }
    }
}

// Sets the program to each step in turn and reads rows 5, 6, 13 and 14 of the tracking display. No
// F2 table is drawn here, so altitude and azimuth are checked against a second screen.
TEST_P(EphemerisAgainstTheScreens, AltitudeAzimuthAndMeanPlaceAreTheTrackingDisplays) {
    for (std::size_t k = 0; k < csv.rows.size(); ++k) {
        SCOPED_TRACE("step " + std::to_string(k));
        draw_tracking_display_at_step(static_cast<int>(k));
        EXPECT_NEAR(csv.number(k, "ra_j2000_h"), shown_hours(5), six_decimals);
        EXPECT_NEAR(csv.number(k, "dec_j2000_deg"), shown_degrees(6), degree_tolerance);
        EXPECT_NEAR(csv.number(k, "altitude_deg"), shown_degrees(13), degree_tolerance);
        EXPECT_NEAR(csv.number(k, "azimuth_deg"), shown_degrees(14), degree_tolerance);
    }
}

TEST_P(EphemerisAgainstTheScreens, OnlyABodyHasADistance) {
    // The target is still the one the command selected in SetUp. Table stars reach 57 and catalog
    // stars are negative, so both count as having no distance.
    const bool body = current_target_number(h.app) > 57;
    for (std::size_t k = 0; k < csv.rows.size(); ++k) {
        if (!body) {
            // Checked as text: number() would throw on the empty field.
            EXPECT_EQ(csv.at(k, "distance_au"), "");
            continue;
        }
        EXPECT_GT(csv.number(k, "distance_au"), 0.0);
    }
}

// West longitudes and south latitudes are negative. Several cases cross a boundary: StarNumber
// runs 23:30, 23:45, 00:00, 00:15 into the year 2000, CatalogStar passes midnight after its second
// row, and MinorPlanetByName steps ten days at a time from 20 December into January.
INSTANTIATE_TEST_SUITE_P(
    TargetsSitesAndInstants, EphemerisAgainstTheScreens,
    ::testing::Values(EphemerisCase{"Sirius", "Sirius", {"Berlin", 13.4, 52.5, 34.0}, "2027-01-05T20:00:00Z", "2H", 5},
                      EphemerisCase{"StarNumber", "49", {"Quito", -78.5, -0.2, 2850.0}, "1999-12-31T23:30:00Z", "15M", 4},
                      EphemerisCase{"Jupiter", "jupiter", {"Greenwich", 0.0, 51.48, 46.0}, "2027-01-05T21:00:00Z", "1", 7},
                      EphemerisCase{"Moon", "MOON", {"Sydney", 151.2, -33.87, 40.0}, "2026-06-01T12:00:00Z", "3H", 6},
                      EphemerisCase{"PolarisFromSvalbard", "Polaris", {"Longyearbyen", 15.6, 78.2, 10.0},
                                    "2026-06-21T00:00:00Z", "6H", 5},
                      EphemerisCase{"MinorPlanetAtMcMurdo", "mp:2", {"McMurdo", 166.7, -77.85, 10.0},
                                    "1992-01-01T06:00:00Z", "1Y", 3},
                      EphemerisCase{"CatalogStar", "cat:betelgeu", {"Cape Town", 18.42, -33.92, 10.0},
                                    "2027-12-24T22:00:00Z", "1H", 4},
                      EphemerisCase{"MinorPlanetByName", "mp:cer", {"Greenwich", 0.0, 51.48, 46.0},
                                    "1991-12-20T00:00:00Z", "10", 4}),
    [](const ::testing::TestParamInfo<EphemerisCase>& param_info) { return std::string(param_info.param.label); });

// The targets and the options, on the scripted terminal's program.
class EphemerisCommand : public body_test::MinorPlanetFolder {
protected:
    // Places the site and instant but runs nothing. Step, count and epoch stay unset, so a test
    // sees the command's defaults until it fills them in.
    void SetUp() override {
        MinorPlanetFolder::SetUp();
        h.arm(1e9);
        ASSERT_TRUE(h.app.start_up({}));
        h.state.minor_planet_file = catalog({body_test::minor_planet(1, "CERES", 2.77, 0.08)}).string();
        h.state.star_catalog_file = path("TEST.CC1").string();
        // The order of the records matters: EveryKindOfTargetIsTheSelectionsTarget expects -1 for
        // the first star and -2 for the second.
        write_catalog(h.state.star_catalog_file,
                      std::vector{star_test::star_record("ALP  LYR", "VEGA", "+38 3238", 18.615647778, 38.783658333),
                                  star_test::star_record("ALP  ORI", "BETELGEU", "+07 1055", 5.919529722, 7.407041667)});
        request.mode = OneShotMode::ephemeris;
        request.format = OutputFormat::csv;
        request.at = parse_typed_date_time("2027-01-05T21:00:00Z");
        request.site = Site{"Greenwich", 0.0, 51.48, 46.0};
        ASSERT_EQ(place_request(h.app, request).status, 0);
    }
    // Empties the stream first, so out holds the text of the latest run alone and a refusal can be
    // checked to have written nothing. The other fields of the request carry over from one call to
    // the next.
    CommandOutcome run(const std::string& target) {
        request.target = target;
        out.str({});
        return run_one_shot_mode(h.app, request, out);
    }
    AppHarness h;
    OneShotRequest request;
    std::ostringstream out;
};

// Case and outer blanks do not matter, and the start of a name is enough. "deneb" gives 53 while
// "DENEBO" gives 28, so a name typed in full must not be taken for the start of a longer one.
TEST_F(EphemerisCommand, EveryKindOfTargetIsTheSelectionsTarget) {
    struct Case {
        const char* typed;
        std::int32_t number;
    };
    for (const Case& c : {Case{"18", 18}, Case{"sirius", 18}, Case{"  Vega ", 49}, Case{"deneb", 53},
                          Case{"DENEBO", 28}, Case{"mercury", 101}, Case{"Venus", 102}, Case{"mars", 104},
                          Case{"JUPITER", 105}, Case{"saturn", 106}, Case{"uranus", 107}, Case{"neptune", 108},
                          Case{"pluto", 109}, Case{"comet", 110}, Case{"halley", 110}, Case{"moon", 111},
                          Case{"mp:1", 200}, Case{"MP:Ceres", 200}, Case{"cat:betelgeu", -2},
                          Case{"CAT: alp lyr", -1}}) {
        // The number is read from the program's state, where a failed run could leave the previous
        // case's target, so a failure ends the test.
        ASSERT_EQ(run(c.typed).status, 0) << c.typed;
        EXPECT_EQ(h.state.targets.target.number, c.number) << c.typed;
    }
}

TEST_F(EphemerisCommand, APlanetIsTheOneThePlanetSelectionMakes) {
    ASSERT_EQ(run("saturn").status, 0);
    // A copy, because the selection below replaces the target in the state.
    const Target by_command = h.state.targets.target;
    // Puts a star in between, so that Saturn found afterwards comes from the P key and is not left
    // over from the command.
    make_table_star_target(h.app, 0);
    h.terminal.push_text("S");
    h.app.dispatch_key(Key::character('P'));
    EXPECT_EQ(h.state.targets.target.number, by_command.number);
    EXPECT_EQ(h.state.targets.target.name, by_command.name);
}

TEST_F(EphemerisCommand, RefusalsSayWhatIsWrong) {
    struct Case {
        const char* target;
        std::optional<std::string> step;
        std::optional<int> count;
        std::optional<std::string> epoch;
        int status;
        const char* said;
    };
    // Several cases stand just past a limit: 58 follows the last table star, and the count is one
    // more than the largest allowed. The catalog holds one minor planet and no RIGEL, so those
    // targets are well formed but absent.
    for (const Case& c : {Case{"vulcan", {}, {}, {}, 2, "mercury, venus"},
                          Case{"58", {}, {}, {}, 2, "no target '58'"},
                          Case{"mp:7", {}, {}, {}, 2, "no minor planet 7"},
                          Case{"mp:VESTA", {}, {}, {}, 2, "no minor planet named 'VESTA'"},
                          Case{"cat:RIGEL", {}, {}, {}, 2, "no star 'RIGEL'"},
                          Case{"sirius", "0", {}, {}, 2, "--step '0'"},
                          Case{"sirius", "1W", {}, {}, 2, "--step '1W'"},
                          Case{"sirius", "1001Y", {}, {}, 2, "--step '1001Y'"},
                          Case{"sirius", "-1", {}, {}, 2, "--step '-1'"},
                          Case{"sirius", {}, 0, {}, 2, "--count 0"},
                          Case{"sirius", {}, ephemeris_largest_count + 1, {}, 2, "--count"},
                          Case{"sirius", {}, {}, "K2000", 2, "--epoch 'K2000'"},
                          Case{"sirius", {}, {}, "J20x0", 2, "--epoch 'J20x0'"}}) {
        // All three options are assigned for each case, so an empty one clears what the case
        // before had set.
        request.step = c.step;
        request.count = c.count;
        request.epoch = c.epoch;
        const CommandOutcome outcome = run(c.target);
        EXPECT_EQ(outcome.status, c.status) << c.target;
        EXPECT_NE(outcome.message.find(c.said), std::string::npos) << outcome.message;
        // A refusal must come before the header is written, or a reader of the output would find a
        // table with no rows.
        EXPECT_EQ(out.str(), "") << c.target;
    }
}

// The targets are typed correctly and the files are absent, so the status is 1, where a refused
// argument gives 2.
TEST_F(EphemerisCommand, AMissingCatalogIsAFailureNamingTheFile) {
    h.state.minor_planet_file = path("NONE.MPC").string();
    h.state.star_catalog_file = path("NONE.CC1").string();
    for (const char* target : {"mp:1", "cat:BETELGEU"}) {
        const CommandOutcome outcome = run(target);
        EXPECT_EQ(outcome.status, 1) << target;
        EXPECT_NE(outcome.message.find("NONE."), std::string::npos) << outcome.message;
    }
}

TEST_F(EphemerisCommand, StepAndCountDefaultAsF2sDialogDoes) {
    ASSERT_EQ(run("sirius").status, 0);
    const CsvTable table = parse_csv(out.str());
    // Row 9 is read below, so the default count must be at least ten.
    ASSERT_EQ(table.rows.size(), static_cast<std::size_t>(ephemeris_default_count));
    EXPECT_EQ(table.at(0, "utc"), "2027-01-05T21:00:00Z");
    EXPECT_EQ(table.at(1, "utc"), "2027-01-06T21:00:00Z");
    // Nine steps of one day after 5 January.
    EXPECT_EQ(table.at(9, "utc"), "2027-01-14T21:00:00Z");
}

TEST_F(EphemerisCommand, StepFormsAndTheStart) {
    struct Case {
        const char* step;
        const char* second_utc;
    };
    // The start takes the place of the instant set in SetUp: the first row is 1 March, not 5
    // January.
    request.start = parse_typed_date_time("2027-03-01T00:00:00Z");
    request.count = 2;
    // A bare number counts days and the unit may be in either case. 2.5D is two days and twelve
    // hours. 1Y is 365 days and not the same date a year on: 2028 has a 29 February, so 365 days
    // after 1 March 2027 is that day.
    for (const Case& c : {Case{"6H", "2027-03-01T06:00:00Z"}, Case{"30m", "2027-03-01T00:30:00Z"},
                          Case{"2.5D", "2027-03-03T12:00:00Z"}, Case{"1Y", "2028-02-29T00:00:00Z"},
                          Case{"1", "2027-03-02T00:00:00Z"}}) {
        request.step = c.step;
        ASSERT_EQ(run("sirius").status, 0) << c.step;
        const CsvTable table = parse_csv(out.str());
        ASSERT_EQ(table.rows.size(), 2u);
        EXPECT_EQ(table.at(0, "utc"), "2027-03-01T00:00:00Z") << c.step;
        EXPECT_EQ(table.at(1, "utc"), c.second_utc) << c.step;
    }
}

TEST_F(EphemerisCommand, TheEpochNamesItsColumnsAndMovesTheMeanPlace) {
    request.count = 1;
    ASSERT_EQ(run("vega").status, 0);
    // The run without an epoch is the baseline for the cases below.
    const CsvTable j2000 = parse_csv(out.str());
    struct Case {
        const char* typed;
        const char* column;
    };
    // 1950 without a letter names a B column and 2025.5 a J column, where the decimal point
    // becomes an underscore.
    for (const Case& c : {Case{"B1950", "ra_b1950_h"}, Case{"1950", "ra_b1950_h"}, Case{"j2050", "ra_j2050_h"},
                          Case{"2025.5", "ra_j2025_5_h"}}) {
        request.epoch = c.typed;
        ASSERT_EQ(run("vega").status, 0) << c.typed;
        const CsvTable table = parse_csv(out.str());
        ASSERT_EQ(table.names.at(4), c.column);
        // The place of date stays; the mean place moves with the epoch
        // (Vega's right ascension grows by about 2.0 s a year).
        // (The reduction from another epoch's mean place differs by some
        // thousandths of a second of time.)
        EXPECT_NEAR(table.number(0, "ra_of_date_h"), j2000.number(0, "ra_of_date_h"), 1e-5) << c.typed;
        // The limit is 3.6 seconds of time. The epoch nearest to J2000 here is 2025.5, where 25.5
        // years at 2.0 s make about 51 s or 0.014 hour, so a place left at J2000 fails clearly.
        EXPECT_GT(std::fabs(table.number(0, c.column) - j2000.number(0, "ra_j2000_h")), 1e-3) << c.typed;
    }
}

// The Sun as a target: the place the solar pages show, at every step.
TEST_F(EphemerisCommand, TheSunIsTheSolarPagesSun) {
    // PyEphem 4 (VSOP87): apparent place of date, astrometric J2000 place and
    // distance; tools/sun-reference/sun_places.py wrote these lines.
    struct SunReference {
        // Serves both as the start typed into the request and as the text expected in the utc
        // column.
        const char* utc;
        double ra_of_date_h, dec_of_date_deg, ra_j2000_h, dec_j2000_deg, distance_au;
    };
    const SunReference references[] = {
        {"2027-03-20T12:00:00Z", 23.9787099, -0.138480, 23.9556131, -0.288990, 0.9957398},
        {"2027-06-21T00:00:00Z", 5.9590417, 23.436004, 5.9313234, 23.432227, 1.0161635},
        {"1991-12-20T17:00:00Z", 17.8770559, -23.429738, 17.8852854, -23.430849, 0.9837799},
        {"2000-01-01T12:00:00Z", 18.7518997, -23.032418, 18.7525993, -23.033247, 0.9833278},
    };
    // The solar pages' theory against VSOP87: within half a second of time and 4".
    constexpr double hour_tolerance = 0.5 / 3600.0;
    // Four seconds of arc, about 0.0011 degree.
    constexpr double degree_tolerance_sun = 4.0 / 3600.0;
    request.count = 1;
    for (const SunReference& reference : references) {
        request.start = parse_typed_date_time(reference.utc);
        ASSERT_EQ(run("Sun").status, 0) << reference.utc;
        EXPECT_EQ(h.state.targets.target.number, target_number::sun);
        const CsvTable table = parse_csv(out.str());
        ASSERT_EQ(table.rows.size(), 1u);
        EXPECT_EQ(table.at(0, "utc"), reference.utc);
        EXPECT_NEAR(table.number(0, "ra_of_date_h"), reference.ra_of_date_h, hour_tolerance) << reference.utc;
        EXPECT_NEAR(table.number(0, "dec_of_date_deg"), reference.dec_of_date_deg, degree_tolerance_sun);
        EXPECT_NEAR(table.number(0, "ra_j2000_h"), reference.ra_j2000_h, hour_tolerance) << reference.utc;
        EXPECT_NEAR(table.number(0, "dec_j2000_deg"), reference.dec_j2000_deg, degree_tolerance_sun);
        EXPECT_NEAR(table.number(0, "distance_au"), reference.distance_au, 2e-5) << reference.utc;
        EXPECT_EQ(table.at(0, "magnitude"), "-26.74");
        // The solar page's own values at the instant the clocks were left at.
        EXPECT_NEAR(table.number(0, "ra_of_date_h"), h.state.solar.sun_ra, 0.6e-7);
        // The limit is a little over half a unit of the last decimal written: the sixth here, the
        // seventh for right ascension above. It works because a count of 1 leaves the state at the
        // row's own instant.
        EXPECT_NEAR(table.number(0, "dec_of_date_deg"), h.state.solar.sun_dec, 0.6e-6);
    }
    // Noon at Greenwich on the June solstice: the Sun stands at 90 - 51.48 + 23.44 degrees, due south.
    request.start = parse_typed_date_time("2027-06-21T12:00:00Z");
    ASSERT_EQ(run("sun").status, 0);
    const CsvTable noon = parse_csv(out.str());
    // The sum is 61.96 degrees.
    EXPECT_NEAR(noon.number(0, "altitude_deg"), 90.0 - 51.48 + 23.44, 0.1);
    // A whole degree, because the Sun does not cross the meridian at exactly 12:00 UTC.
    EXPECT_NEAR(noon.number(0, "azimuth_deg"), 180.0, 1.0);
    // A later step moves the Sun: each step is placed afresh.
    request.count = 2;
    request.step = "30";
    ASSERT_EQ(run("sun").status, 0);
    const CsvTable month = parse_csv(out.str());
    // From 21 June to 21 July the declination falls by about 3 degrees. A place kept from the
    // first step would give a difference of zero.
    EXPECT_LT(month.number(1, "dec_of_date_deg"), month.number(0, "dec_of_date_deg") - 2.5) << out.str();
}

// The epochs F8 names with four digits; the last step before 10000, as --at.
TEST_F(EphemerisCommand, TheEpochAndTheStepsStayWithinTheShownYears) {
    request.count = 1;
    // Values on both sides of the range, with and without a letter; 0.5 and 8000.5 lie half a year
    // outside it.
    for (const char* refused : {"0", "B0", "J0", "0.5", "8000.5", "J9999"}) {
        request.epoch = refused;
        const CommandOutcome outcome = run("vega");
        EXPECT_EQ(outcome.status, 2) << refused;
        EXPECT_NE(outcome.message.find("from 1 to 8000"), std::string::npos) << outcome.message;
        EXPECT_EQ(out.str(), "");
    }
    request.epoch = "1";
    ASSERT_EQ(run("vega").status, 0);
    // The year is filled up to four digits in the column name.
    EXPECT_EQ(parse_csv(out.str()).names.at(4), "ra_b0001_h");
    // Clears the epoch so that the runs below test the steps alone.
    request.epoch.reset();

    request.start = parse_typed_date_time("9999-12-31T00:00:00Z");
    request.step = "1Y";
    request.count = 3;
    // The second yearly step would fall in the year 10000, so one of the three fits. The whole
    // request is refused, with no shortened table.
    const CommandOutcome past = run("mars");
    EXPECT_EQ(past.status, 2);
    EXPECT_NE(past.message.find("past the end of 9999"), std::string::npos) << past.message;
    EXPECT_NE(past.message.find("1 fit"), std::string::npos) << past.message;
    EXPECT_EQ(out.str(), "");
    // 24 hourly steps from midnight end at 23:00 on the last day. A 25th would be 00:00 on 1
    // January 10000, which is refused.
    request.step = "1H";
    request.count = 24;
    ASSERT_EQ(run("mars").status, 0);
    EXPECT_EQ(parse_csv(out.str()).at(23, "utc"), "9999-12-31T23:00:00Z");
    request.count = 25;
    EXPECT_EQ(run("mars").status, 2);
}

}  // namespace
}  // namespace korvalis
