/*
 * Checks which records a city search offers, in what order and with what line number.
 * city_query_of turns the typed entry into a rule and a text, and CitySearch reads lines from a
 * stream against them. Each call of next goes on from where the one before stopped, until it meets
 * a match, is cancelled or reaches the end. Its two arguments are a poll that can cancel and a
 * callback that receives the running line count; {} stands for none. The last two tests start from
 * a path through start_city_search.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "city_file_fixture.h"
#include "console/unicode_text.h"
#include "location/city_search.h"
#include "location/place_names.h"
#include "platform/failure.h"

namespace korvalis {
namespace {

using testing::CityFileTest;
using Kind = CitySearchStep::Kind;

// CASTLE begins one name and lies inside another, in different case, and two of the six names have
// no comma, so the three rules pick different lists from the same lines.
const char* const sample_file =
    "\"Washington, DC\",-77.0365,38.8951,7\r\n"
    "\"Wellington, NZ\",174.7833,-41.3,14\r\n"
    "\"Dallas, TX\",-96.8,32.7833,131\r\n"
    "\"New Castle, DE\",-75.5667,39.6625,6\r\n"
    "\"Caracas\",-66.9167,10.5,900\r\n"
    "\"castle hill\",-2.5,54,100\r\n";

// Every name the search offers, in order, SPACE pressed at each candidate.
std::vector<std::string> names_found(const std::string& file, const std::string& entry) {
    // The search takes over the stream through the unique_ptr, so nothing here has to keep it
    // alive.
    CitySearch search(std::make_unique<std::istringstream>(file), city_query_of(entry));
    std::vector<std::string> names;
    for (;;) {
        const CitySearchStep step = search.next({}, {});
        // With no poll to cancel, the step that ends the loop is the end of the file.
        if (step.kind != Kind::match) return names;
        names.push_back(step.record.name);
    }
}

// A plain entry must begin the name, "/" finds its text anywhere, and "-" finds it after a comma
// and blank. So "-d" works like a search for ", D": it finds Washington, DC and New Castle, DE but
// not Dallas, TX. A bare "/" matches every name, a bare "-" those with a comma and blank. Case and
// blanks around the entry do not matter.
TEST(CitySearch, FindsNamesByEachOfTheThreeRules) {
    struct Case {
        const char* entry;
        std::vector<std::string> names;
    } cases[] = {
        {"W", {"Washington, DC", "Wellington, NZ"}},
        {"we", {"Wellington, NZ"}},
        {"  wash  ", {"Washington, DC"}},
        {"CASTLE", {"castle hill"}},
        {"/CASTLE", {"New Castle, DE", "castle hill"}},
        {"/as", {"Washington, DC", "Dallas, TX", "New Castle, DE", "Caracas", "castle hill"}},
        {"-DE", {"New Castle, DE"}},
        {"-d", {"Washington, DC", "New Castle, DE"}},
        {"-T", {"Dallas, TX"}},
        {"/", {"Washington, DC", "Wellington, NZ", "Dallas, TX", "New Castle, DE", "Caracas", "castle hill"}},
        {"-", {"Washington, DC", "Wellington, NZ", "Dallas, TX", "New Castle, DE"}},
        {"LONDON", {}},
        {"/, DC,", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(names_found(sample_file, c.entry), c.names) << c.entry;
}

// ASCII names are compared in place; the answer must be the one the
// folded copy gives, for every rule and for queries of any case.
TEST(CitySearch, AsciiNamesMatchAsTheirUpperCasedCopies) {
    const char* const names[] = {"Washington, DC", "wellington, nz", "New Castle, DE", "", "A", "Zürich, CH",
                                 "St. John's, CA", "Ab, Cd, Ef"};
    // The entries include an empty one and one longer than any of the names, where a comparison in
    // place must stop at the end of the name. The names with and without non-ASCII letters go
    // through the same check.
    const char* const entries[] = {"wash", "WELL", "/castle", "-de", "-", "/", "", "a", "Ab, cD", "/, C",
                                   "-cd, e", "zü", "/RICH", "Washington, DC and more", "St. J"};
    for (const char* name : names) {
        const std::string upper = folded_place_name(name);
        for (const char* entry : entries) {
            const CityQuery query = city_query_of(entry);
            // Only the first rule is tied to the start of the name; the others are plain searches
            // for query.text, so that text must already carry whatever "-" stands for.
            const bool expected = query.rule == CityMatchRule::name_starts_with
                                      ? upper.starts_with(query.text)
                                      : upper.find(query.text) != std::string::npos;
            EXPECT_EQ(city_name_matches(query, name), expected) << '"' << name << "\" for \"" << entry << '"';
        }
    }
}

TEST(CitySearch, OffersTheRecordAsTheFileSpellsItWithItsLineNumber) {
    CitySearch search(std::make_unique<std::istringstream>(sample_file), city_query_of("CASTLE H"));
    const CitySearchStep step = search.next({}, {});
    ASSERT_EQ(step.kind, Kind::match);
    EXPECT_EQ(step.record, (CityRecord{"castle hill", -2.5, 54, 100}));
    // The number counts lines of the file from 1, not matches: this is the first match, but it
    // stands on the sixth line.
    EXPECT_EQ(step.number, 6);
    EXPECT_EQ(search.next({}, {}).kind, Kind::end_of_file);
}

TEST(CitySearch, AnEmptyFileEndsAtOnce) {
    CitySearch search(std::make_unique<std::istringstream>(""), city_query_of("/"));
    int polls = 0;
    // The poll never cancels, so the step can only come from the end of the input, with a count of
    // 0 because no line was read.
    const CitySearchStep step = search.next([&] { return ++polls, false; }, {});
    EXPECT_EQ(step.kind, Kind::end_of_file);
    EXPECT_EQ(step.number, 0);
}

TEST(CitySearch, SpaceBeforeAnyRecordCancelsWithoutReading) {
    CitySearch search(std::make_unique<std::istringstream>(sample_file), city_query_of("/"));
    EXPECT_EQ(search.next([] { return true; }, {}).kind, Kind::cancelled);
}

// Poll k comes after (k - 1) * city_search_poll_lines lines, so cancelling at the third stops with
// two such blocks read. A fifth poll would fall due only after the 3500 lines have run out, and
// the search ends by itself.
TEST(CitySearch, TheCancelPollIsAskedBeforeTheFirstLineAndThenEveryThousandLines) {
    std::string file;
    for (int i = 1; i <= 3500; ++i) file += "\"Place " + std::to_string(i) + "\",1,2,3\r\n";
    const struct {
        int polls_before_space;
        int lines_read;
    } cases[] = {
        {1, 0},
        {2, city_search_poll_lines},
        {3, 2 * city_search_poll_lines},
        {5, 3500},  // the file ends first
    };
    for (const auto& c : cases) {
        // No name matches NOWHERE, so a single call of next runs on until the poll cancels it or
        // the file ends.
        CitySearch search(std::make_unique<std::istringstream>(file), city_query_of("NOWHERE"));
        int polls = 0;
        const CitySearchStep step = search.next([&] { return ++polls == c.polls_before_space; }, {});
        EXPECT_EQ(step.kind, c.lines_read == 3500 ? Kind::end_of_file : Kind::cancelled) << c.polls_before_space;
        EXPECT_EQ(step.number, c.lines_read) << c.polls_before_space;
    }
}

TEST(CitySearch, AMatchIsParsedWholeOnlyAfterItsNameMatched) {
    // Lines whose numbers are damaged are skipped whether or not their names
    // match; a name that matches on a sound line is offered with its numbers.
    const std::string file =
        "\"Carlisle\",abc,54.9\r\n"
        "\"Carlisle, Pa\",-77.19,40.2,146\r\n"
        "Carlow,-6.93,52.84\r\n";
    // The first line's name fits CARL, but "abc" is no longitude, so the line is passed over. It
    // still counts, which gives the match on the next line the number 2.
    CitySearch search(std::make_unique<std::istringstream>(file), city_query_of("CARL"));
    const CitySearchStep first = search.next({}, {});
    ASSERT_EQ(first.kind, Kind::match);
    EXPECT_EQ(first.record, (CityRecord{"Carlisle, Pa", -77.19, 40.2, 146}));
    EXPECT_EQ(first.number, 2);
    const CitySearchStep second = search.next({}, {});
    ASSERT_EQ(second.kind, Kind::match);
    // Carlow has no quotes and no fourth field; it is still a sound record, with elevation 0.
    EXPECT_EQ(second.record, (CityRecord{"Carlow", -6.93, 52.84, 0}));
    EXPECT_EQ(search.next({}, {}).kind, Kind::end_of_file);
}

TEST(CitySearch, ShowsTheCountAfterTheFirstAndEveryFiftiethLine) {
    std::string file;
    for (int i = 1; i <= 120; ++i) file += "\"Place " + std::to_string(i) + "\",1,2,3\r\n";
    CitySearch search(std::make_unique<std::istringstream>(file), city_query_of("NOWHERE"));
    std::vector<int> shown;
    const CitySearchStep step = search.next({}, [&](int count) { shown.push_back(count); });
    EXPECT_EQ(step.kind, Kind::end_of_file);
    EXPECT_EQ(step.number, 120);
    EXPECT_EQ(shown, (std::vector<int>{1, 51, 101}));
}

TEST(CitySearch, DamagedLinesAreCountedButNeverOffered) {
    const std::string file =
        "\"Paris,2.35,48.85,35\r\n"      // no closing quote
        "\"Paris\",east,48.85,35\r\n"    // text for a number
        "\"Paris\"\r\n"                  // fields missing
        + std::string(1000, 'P') + "\r\n"  // over-long
        "\"Paris, FR\",2.3333,48.8667,35";  // no final line end
    CitySearch search(std::make_unique<std::istringstream>(file), city_query_of("PAR"));
    const CitySearchStep step = search.next({}, {});
    ASSERT_EQ(step.kind, Kind::match);
    EXPECT_EQ(step.record.name, "Paris, FR");
    // Four lines come before the match. The 1000-byte one counts once, however much of it is
    // passed over, so the number is 5.
    EXPECT_EQ(step.number, 5);
    EXPECT_EQ(search.next({}, {}).kind, Kind::end_of_file);
}

TEST_F(CityFileTest, SearchesTheFileOnDisk) {
    write_file(sample_file);
    // start_city_search takes the entry as typed and makes the query itself, so the lower-case
    // "-nz" still finds ", NZ".
    CitySearch search = start_city_search(path(), "-nz");
    const CitySearchStep step = search.next({}, {});
    ASSERT_EQ(step.kind, Kind::match);
    EXPECT_EQ(step.record.name, "Wellington, NZ");
    EXPECT_EQ(step.number, 2);
}

TEST_F(CityFileTest, AMissingFileCannotBeSearched) {
    try {
        // The file is opened by this call and not by the first next, so the Failure has to come
        // from here.
        start_city_search(path("MISSING.CTY"), "/");
        ADD_FAILURE() << "opened";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.category(), failure::file_not_found);
    }
}

}  // namespace
}  // namespace korvalis
