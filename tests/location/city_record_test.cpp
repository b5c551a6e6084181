#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "console/cp437.h"
#include "location/city_record.h"
#include "location/place_names.h"

namespace korvalis {
namespace {

TEST(CityLine, ReadsTheFourFieldsWithTheNameAsSpelt) {
    // The comma inside the quotes belongs to the name; only commas after the closing quote
    // separate fields.
    const auto record = parse_city_line(R"("Washington, DC",-77.0365,38.8951,7)");
    ASSERT_TRUE(record);
    EXPECT_EQ(*record, (CityRecord{"Washington, DC", -77.0365, 38.8951, 7.0f}));
}

TEST(CityLine, AcceptsAnyDecimalTextAndBlanksAroundFields) {
    // Exponents and a missing leading zero are both accepted: -.785E2 is -78.5 and 2.85e3 is 2850.
    // The blanks before the opening quote and around each comma are dropped.
    const auto record = parse_city_line(R"(  "Quito" , -.785E2 , -.2 , 2.85e3  )");
    ASSERT_TRUE(record);
    EXPECT_EQ(*record, (CityRecord{"Quito", -78.5, -0.2, 2850.0f}));
}

// What each damaged line yields. Nothing means the line is counted but never
// offered as a city.
TEST(CityLine, DamagedLinesYieldWhatTheTableSays) {
    // A missing elevation counts as 0, but a missing latitude refuses the line. The escape
    // literals among the rows are split in two because a hex escape takes in every hex digit that
    // follows: "\x1B" joined to "el" would swallow the e.
    struct Case {
        const char* why;
        std::string line;
        std::optional<CityRecord> yields;
    } cases[] = {
        {"no closing quote", R"("Paris,2.35,48.85,35)", std::nullopt},
        {"no opening quote: the name runs to the first comma", R"(Paris",2.35,48.85,35)",
         CityRecord{"Paris\"", 2.35, 48.85, 35}},
        {"unquoted name", "Lyon,4.85,45.75,173", CityRecord{"Lyon", 4.85, 45.75, 173}},
        {"elevation missing", R"("Oslo",10.75,59.9167)", CityRecord{"Oslo", 10.75, 59.9167, 0}},
        {"latitude missing", R"("Oslo",10.75)", std::nullopt},
        {"name only", R"("Oslo")", std::nullopt},
        {"empty latitude", R"("Oslo",10.75,,10)", std::nullopt},
        {"a fifth field", R"("Oslo",10.75,59.9,10,4)", std::nullopt},
        {"text for the longitude", R"("Oslo",east,59.9,10)", std::nullopt},
        {"text after a number", R"("Oslo",10.75E,59.9,10)", std::nullopt},
        {"text for the elevation", R"("Oslo",10.75,59.9,high)", std::nullopt},
        {"text between quote and comma", R"("Oslo"x,10.75,59.9,10)", std::nullopt},
        {"longitude beyond 180", R"("Nowhere",180.5,0,0)", std::nullopt},
        {"latitude beyond 90", R"("Nowhere",0,-90.01,0)", std::nullopt},
        {"the limits themselves", R"("Pole",-180,90,0)", CityRecord{"Pole", -180, 90, 0}},
        {"elevation beyond single precision", R"("Orbit",0,0,4E39)", std::nullopt},
        {"blank line", "   ", std::nullopt},
        {"empty line", "", std::nullopt},
        {"over-long line", '"' + std::string(300, 'A') + "\",1,2,3", std::nullopt},
        {"empty name", R"("",1,2,3)", CityRecord{"", 1, 2, 3}},
        // A control character would be written into the settings file with the
        // site's name, which then could not be read back.
        {"control characters in the name are dropped", "\"Bad\xFF\x01na\x7Fme\t\",1,2,3",
         CityRecord{"Bad\xFFname", 1, 2, 3}},
        {"and in an unquoted name", "Ki\x1B" "el,10.1,54.3,5", CityRecord{"Kiel", 10.1, 54.3, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Both sides are optionals, so one comparison covers refusal and content: two empty ones
        // are equal, and an empty one never equals a record.
        EXPECT_EQ(parse_city_line(c.line), c.yields);
    }
}

// Coordinates are rounded to six decimals, so -77.0666666666 becomes -77.066667. A value that
// rounds to nothing, such as -0.0000001, must also lose its minus sign and come out as a plain 0.
TEST(CityLine, NumbersAreWrittenWithoutLeadingZeroOrTrailingZeros) {
    struct Case {
        double degrees;
        const char* text;
    } coordinates[] = {
        {0.5, ".5"},         {-0.5, "-.5"},        {0, "0"},     {-0.0000001, "0"}, {180, "180"},
        {-77.0666666666, "-77.066667"}, {12.25, "12.25"}, {-0.001475, "-.001475"},
    };
    for (const Case& c : coordinates) EXPECT_EQ(city_coordinate_text(c.degrees), c.text) << c.degrees;

    // Elevations are single precision, so the text must not show the digits that widening to
    // double would bring out: 30.48f is written 30.48.
    struct ElevationCase {
        float metres;
        const char* text;
    } elevations[] = {
        {92, "92"}, {0, "0"}, {0.5f, ".5"}, {-0.5f, "-.5"}, {-28, "-28"}, {304.8006f, "304.8006"}, {30.48f, "30.48"},
    };
    for (const ElevationCase& c : elevations) EXPECT_EQ(city_elevation_text(c.metres), c.text) << c.metres;
}

// The comparison is exact, so each value here has to survive its own written form. The coordinates
// have at most four decimals, well within the six that are written.
TEST(CityLine, WrittenRecordsReadBackTheSame) {
    const CityRecord records[] = {
        {"Sydney, AU", 151.2083, -33.8667, 58},
        {"Jerusalem", 35.2244, 31.7806, 754},
        {"Dead Sea shore", 35.5, 31.5, -430.5f},
        {"A", -0.25, 0.75, 0.1f},
        // The location entry takes any elevation, and what it appends must be found again.
        {"Orbit", 0, 0, 4e8f},
        {"Trench", 142.2, 11.35, -3e38f},
    };
    for (const CityRecord& record : records) {
        std::string line = city_line_of(record);
        ASSERT_TRUE(line.ends_with("\r\n"));
        // The parser is given a line without its end, so the two characters CR and LF come off
        // first.
        line.resize(line.size() - 2);
        EXPECT_EQ(parse_city_line(line), record) << line;
    }
}

// A quote would end the name early and a line end would split the record in two. The quote is
// written as an apostrophe and CR and LF are left out, so the name changes but the line still
// parses as one record.
TEST(CityLine, AQuoteOrLineEndInANameCannotBreakTheRecord) {
    const CityRecord record{"O\"HARE\r\nX", 1, 2, 3};
    const std::string line = city_line_of(record);
    EXPECT_EQ(line, "\"O'HAREX\",1,2,3\r\n");
    EXPECT_EQ(parse_city_line(line.substr(0, line.size() - 2)), (CityRecord{"O'HAREX", 1, 2, 3}));
}

}  // namespace
}  // namespace korvalis

namespace korvalis {
namespace {

// A name of the city file is UTF-8; forms no encoder writes (overlong
// sequences, surrogates, stray continuation bytes) are shown as "?" and
// never as the letter they would smuggle in (C0 AF is an overlong "/").
TEST(CityRecord, BrokenUtf8InANameIsShownAsQuestionMarks) {
    struct Case { const char* name; const char* shown; };
    const Case cases[] = {
        {"Z\xC3\xBCrich", "Z\x81rich"},             // ü is cp437 0x81
        {"A\xC0\xAF" "B", "A??B"},                  // overlong "/"
        {"A\xE0\x80\xAF" "B", "A???B"},              // overlong "/" in three bytes
        {"A\xF0\x80\x80\xAF" "B", "A????B"},         // and in four
        {"A\xED\xA0\x80" "B", "A???B"},              // a surrogate, U+D800
        {"A\xF4\x90\x80\x80" "B", "A????B"},         // beyond U+10FFFF
        {"A\x80" "B", "A?B"},                       // a continuation byte alone
        {"A\xC3", "A?"},                            // cut short at the end
    };
    for (const Case& c : cases) {
        const auto record = parse_city_line(std::string("\"") + c.name + "\",1,2,3");
        ASSERT_TRUE(record) << c.name;
        EXPECT_EQ(cp437(record->name), c.shown) << c.name;
        EXPECT_EQ(folded_place_name(record->name).find('/'), std::string::npos) << c.name;
    }
}

}  // namespace
}  // namespace korvalis
