// The one-shot command line: what each option gives, and every refusal,
// which the program turns into exit status 2 with the usage.
#include <gtest/gtest.h>

#include "commands/command_options.h"
#include "support/scratch_directory.h"

namespace korvalis {
namespace {

using Outcome = OneShotParse::Outcome;

// Each list holds what follows the program name, first argument first; an empty list stands for a
// start with no arguments at all.
OneShotParse parsed(std::vector<std::string> arguments) { return parse_one_shot_options(arguments); }

// What goes to the full-screen program depends on there being no mode: the same words beside one
// have other outcomes below. "--help" with "--now" is Outcome::help, and "/M" or an unknown option
// with "--now" is refused. A one-shot option without a mode, such as "--days 3", is refused too,
// not passed on.
TEST(OneShotOptions, TheFullScreenProgramsArgumentsAreNotOneShot) {
    EXPECT_EQ(parsed({}).outcome, Outcome::not_one_shot);
    EXPECT_EQ(parsed({".", "/M"}).outcome, Outcome::not_one_shot);
    EXPECT_EQ(parsed({"--help"}).outcome, Outcome::not_one_shot);
    EXPECT_EQ(parsed({"--bogus"}).outcome, Outcome::not_one_shot);
}

TEST(OneShotOptions, EachModeWithItsOptions) {
    // Both spellings of a value are covered here: "--days=7" in one argument, the others in two.
    const OneShotParse sun = parsed({"--sun", "--city", "Berlin", "--days=7", "--format", "csv", "--zone", "Europe/Berlin"});
    ASSERT_EQ(sun.outcome, Outcome::run) << sun.message;
    EXPECT_EQ(sun.request.mode, OneShotMode::sun);
    EXPECT_EQ(sun.request.city, "Berlin");
    EXPECT_EQ(sun.request.days, 7);
    EXPECT_EQ(sun.request.format, OutputFormat::csv);
    EXPECT_EQ(sun.request.zone, "Europe/Berlin");

    // The step and the epoch stay as typed text in the request, so "1D" is compared as a string,
    // while the count is already a number and the start a parsed date and time.
    const OneShotParse ephemeris =
        parsed({"--ephemeris", "jupiter", "--start", "2027-01-05T21:00", "--step", "1D", "--count", "7", "--epoch", "B1950"});
    ASSERT_EQ(ephemeris.outcome, Outcome::run) << ephemeris.message;
    EXPECT_EQ(ephemeris.request.target, "jupiter");
    ASSERT_TRUE(ephemeris.request.start);
    EXPECT_DOUBLE_EQ(ephemeris.request.start->seconds, 21 * 3600.0);
    EXPECT_EQ(ephemeris.request.step, "1D");
    EXPECT_EQ(ephemeris.request.count, 7);
    EXPECT_EQ(ephemeris.request.epoch, "B1950");

    // The site's value begins with a minus sign, yet it must be taken as the value of --site and
    // not as another option. The order is longitude, latitude, then elevation in metres.
    const OneShotParse site = parsed({"--now", "--site", "-70.8064,-30.1697,2207", "--at", "2027-01-05T21:00:30.5Z"});
    ASSERT_EQ(site.outcome, Outcome::run) << site.message;
    ASSERT_TRUE(site.request.site);
    EXPECT_DOUBLE_EQ(site.request.site->longitude, -70.8064);
    EXPECT_DOUBLE_EQ(site.request.site->latitude, -30.1697);
    EXPECT_FLOAT_EQ(site.request.site->elevation_m, 2207.0f);
    ASSERT_TRUE(site.request.at);
    EXPECT_EQ(site.request.at->zone, TypedDateTime::Zone::utc);
    // Seconds count from the start of the typed day and keep their fraction: 21:00:30.5 is 75600 +
    // 30.5 = 75630.5.
    EXPECT_DOUBLE_EQ(site.request.at->seconds, 21 * 3600.0 + 30.5);
}

TEST(OneShotOptions, CalendarTakesAYearAndAMonthAndADirectoryBesideThem) {
    // The directory has to exist when the arguments are parsed, since a path that is no directory
    // is refused; hence a real scratch folder and not an invented name.
    testing::ScratchDirectory scratch;
    const OneShotParse both = parsed({"--calendar", "2027", "2", scratch.str()});
    ASSERT_EQ(both.outcome, Outcome::run) << both.message;
    EXPECT_EQ(both.request.year, 2027);
    EXPECT_EQ(both.request.month, 2);
    EXPECT_EQ(both.request.directory, scratch.str());
    const OneShotParse none = parsed({"--calendar"});
    ASSERT_EQ(none.outcome, Outcome::run);
    // A missing year stays empty in the request instead of being filled in by the parser.
    EXPECT_FALSE(none.request.year);
}

TEST(OneShotOptions, HelpWithAModeIsHelp) { EXPECT_EQ(parsed({"--now", "--help"}).outcome, Outcome::help); }

TEST(OneShotOptions, EveryWrongArgumentIsRefusedWithItsReason) {
    struct Case {
        std::vector<std::string> arguments;
        const char* reason;
    };
    // Several cases sit just past a limit: latitude 91, count 1000001, month 13, days 0. The same
    // word can also be refused for different reasons by mode: "-10000" is a year out of range
    // after --calendar but an unknown option after --now.
    const Case cases[] = {
        {{"--now", "--sun"}, "one mode at a time: --now and --sun"},
        {{"--days", "3"}, "say what to compute"},
        {{"--now", "--days", "3"}, "--days does not go with --now"},
        {{"--sun", "--count", "3"}, "--count does not go with --sun"},
        {{"--sun", "--days", "0"}, "--days wants a whole number"},
        {{"--sun", "--days", "2x"}, "--days wants a whole number"},
        {{"--ephemeris", "mars", "--count", "1000001"}, "--count wants a whole number from 1 to 1000000"},
        {{"--now", "--format", "xml"}, "--format is text, csv, tsv or json"},
        {{"--now", "--site", "200,10"}, "--site wants LON,LAT"},
        {{"--now", "--site", "10"}, "--site wants LON,LAT"},
        {{"--now", "--site", "10,91"}, "--site wants LON,LAT"},
        {{"--now", "--site", "a,b"}, "--site wants LON,LAT"},
        {{"--now", "--site", "1,2", "--city", "Berlin"}, "--site and --city both name the observer"},
        {{"--now", "--at", "2027-02-30T10:00Z"}, "--at wants an ISO 8601"},
        {{"--now", "--at", "2027-01-05T25:00"}, "--at wants an ISO 8601"},
        {{"--now", "--at", "2027-01-05T10:00+1"}, "--at wants an ISO 8601"},
        {{"--now", "--at", "yesterday"}, "--at wants an ISO 8601"},
        {{"--ephemeris", "sun", "--start", "noon"}, "--start wants an ISO 8601"},
        {{"--calendar", "-10000"}, "--calendar takes a year from 1 to 9999 and a month from 1 to 12; not '-10000'"},
        {{"--calendar", "2027", "-3"}, "--calendar takes a year from 1 to 9999 and a month from 1 to 12; not '-3'"},
        {{"--calendar", "abc"}, "--calendar takes a year from 1 to 9999 and a month from 1 to 12; 'abc' is neither"},
        {{"--now", "/M"}, "'/M' chooses the colours of the full-screen clock"},
        {{"--sun", "-g"}, "'-g' chooses the colours of the full-screen clock"},
        {{"--now", "-10000"}, "unknown option '-10000'"},
        {{"--now", "abc"}, "'abc' is not a directory (DIR) nor an argument of --now"},
        {{"--now", "--no-holidays"}, "--no-holidays does not go with --now"},
        {{"--now", "--at"}, "--at needs a value"},
        {{"--now", "--wrong"}, "unknown option '--wrong'"},
        {{"--now", "-x"}, "unknown option '-x'"},
        {{"--now", "/no/such/folder"}, "'/no/such/folder' is not a directory"},
        {{"--calendar", "2027", "13"}, "--calendar wants a month from 1 to 12"},
        {{"--calendar", "2027", "1", "5"}, "--calendar takes a year and a month, no more"},
        {{"--ephemeris="}, "--ephemeris needs a target"},
    };
    for (const Case& c : cases) {
        const OneShotParse parse = parse_one_shot_options(c.arguments);
        EXPECT_EQ(parse.outcome, Outcome::refuse) << c.reason;
        // rfind from position 0 can match only at the very start, so this is a prefix test: a
        // message may go on after the reason, but nothing may come before it.
        EXPECT_EQ(parse.message.rfind(c.reason, 0), 0u) << "said: " << parse.message;
    }
}

TEST(OneShotOptions, AnErrorQuotesAtMostEightyCharactersOfAValue) {
    const std::string huge(100000, 'x');
    // 79 + 2 = 81 characters but 83 bytes, one character over the limit. A limit counted in bytes
    // would fall at byte 80, inside the first two-byte character.
    const std::string umlauts = std::string(79, 'a') + "\xC3\xBC\xC3\xBC";  // 81 characters, the last two two bytes
    // Only the first list names its type. The loop deduces its element type from that one, and the
    // bare brace lists after it convert to it.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--now", "--at", huge}, {"--now", "--format", huge}, {"--now", "--site", huge},
          {"--sun", "--days", huge}, {"--ephemeris", "mars", "--count", huge}, {"--calendar", huge},
          {"--now", huge}, {"--now", "--" + huge}, {"--ephemeris", "mars", "--start", huge}}) {
        const OneShotParse parse = parse_one_shot_options(arguments);
        ASSERT_EQ(parse.outcome, Outcome::refuse);
        EXPECT_LT(parse.message.size(), 300u) << parse.message.substr(0, 200);
        // 78 is the count that suits every case: for "--" + huge the two dashes use up 2 of the 80
        // quoted characters, leaving 78 x's before the dots. The next check, for 81 x's in a row,
        // holds the upper limit.
        EXPECT_NE(parse.message.find(std::string(78, 'x') + "...'"), std::string::npos) << parse.message.substr(0, 200);
        EXPECT_EQ(parse.message.find(std::string(81, 'x')), std::string::npos);
    }
    // A UTF-8 character is never cut in two.
    const OneShotParse parse = parse_one_shot_options({"--now", "--format", umlauts});
    // The quote ends after the 80th character, the first two-byte one, which must be there with
    // both its bytes.
    EXPECT_NE(parse.message.find(std::string(79, 'a') + "\xC3\xBC...'"), std::string::npos) << parse.message;
}

TEST(OneShotOptions, NowTodayAndTomorrowAreInstantWords) {
    struct Case {
        const char* typed;
        InstantWord word;
    };
    // The mixed capitals check that case does not matter.
    for (const Case& c : {Case{"now", InstantWord::now}, Case{"Today", InstantWord::today},
                          Case{"TOMORROW", InstantWord::tomorrow}}) {
        const OneShotParse at = parsed({"--now", "--at", c.typed});
        ASSERT_EQ(at.outcome, Outcome::run) << at.message;
        EXPECT_EQ(at.request.at_word, c.word) << c.typed;
        // A word fills at_word and leaves the parsed instant empty, so code that reads the request
        // has to look at both fields.
        EXPECT_FALSE(at.request.at) << c.typed;
        const OneShotParse start = parsed({"--ephemeris", "sun", "--start", c.typed});
        ASSERT_EQ(start.outcome, Outcome::run) << start.message;
        EXPECT_EQ(start.request.start_word, c.word) << c.typed;
    }
    const OneShotParse holidays = parsed({"--calendar", "--no-holidays"});
    ASSERT_EQ(holidays.outcome, Outcome::run) << holidays.message;
    EXPECT_FALSE(holidays.request.holidays);
    EXPECT_TRUE(parsed({"--calendar"}).request.holidays);
}

TEST(TypedDateTimes, TheIsoFormsAndTheirZones) {
    struct Case {
        const char* text;
        double seconds;
        bool has_time;
        TypedDateTime::Zone zone;
        long offset;
    };
    using Zone = TypedDateTime::Zone;
    // The seconds are the clock time as written, not shifted by the zone: 21:00+05:30 keeps 75600,
    // with 5 * 3600 + 30 * 60 = 19800 beside it as the offset. A leap second, 23:59:60, gives
    // 86400, so the value can equal a whole day. has_time tells a bare date from a typed midnight,
    // as both have 0 seconds.
    const Case cases[] = {
        {"2027-01-05", 0.0, false, Zone::local, 0},
        {"2027-01-05T21:00", 75600.0, true, Zone::local, 0},
        {"2027-01-05 21:00:30", 75630.0, true, Zone::local, 0},
        {"2027-01-05T21:00:30.25z", 75630.25, true, Zone::utc, 0},
        {"2027-01-05T21:00+05:30", 75600.0, true, Zone::offset, 19800},
        {"2027-01-05T21:00-0330", 75600.0, true, Zone::offset, -12600},
        {"2027-01-05T21:00-08", 75600.0, true, Zone::offset, -28800},
        {"2016-12-31T23:59:60Z", 86400.0, true, Zone::utc, 0},
        {"2024-02-29", 0.0, false, Zone::local, 0},
    };
    for (const Case& c : cases) {
        const auto typed = parse_typed_date_time(c.text);
        ASSERT_TRUE(typed) << c.text;
        EXPECT_DOUBLE_EQ(typed->seconds, c.seconds) << c.text;
        EXPECT_EQ(typed->has_time, c.has_time) << c.text;
        EXPECT_EQ(typed->zone, c.zone) << c.text;
        EXPECT_EQ(typed->offset_seconds, c.offset) << c.text;
    }
    // In turn: a day that year lacks, unpadded fields, a T with no time, an hour without minutes,
    // minute 60, one-digit seconds, a point with no digits after it, text after the zone letter,
    // and an offset too large.
    for (const char* wrong : {"2023-02-29", "2027-1-5", "2027-01-05T", "2027-01-05T21", "2027-01-05T21:60",
                              "2027-01-05T21:00:5", "2027-01-05T21:00:05.", "2027-01-05T21:00Zulu", "2027-01-05T21:00+15"})
        EXPECT_FALSE(parse_typed_date_time(wrong)) << wrong;
}

}  // namespace
}  // namespace korvalis
