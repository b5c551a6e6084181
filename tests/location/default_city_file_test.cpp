/*
 * Checks the city file that ships with the programs as data, using the same reader and search the
 * programs use. One test walks every line through the reader and the record parser and then counts
 * line ends in the raw bytes; the others search by name or country and compare the places found
 * with known positions. The tests only read the file, so they share nothing that one could spoil
 * for another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "location/city_file.h"
#include "location/city_search.h"
#include "location/site.h"

namespace korvalis {
namespace {

// In degrees, the unit of the records.
constexpr double arcminute = 1.0 / 60;

// The file shipped beside the programs (the build copies it there).
class DefaultCityFile : public ::testing::Test {
protected:
    static std::string path() { return std::string(KORVALIS_BINARY_DIR) + "/KORVALIS.CTY"; }
    static std::string bytes() {
        // Binary mode keeps the CR characters, which text mode would drop on Windows and so spoil
        // the count of line ends.
        std::ifstream in(path(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The match is found at the start of a name and in file order, so a new record placed earlier
    // with the same beginning would change the answer. EXPECT is used because ASSERT cannot stand
    // in a function that returns a value; without a match the test fails but goes on.
    static CityRecord first_match(const std::string& entry) {
        CitySearch search = start_city_search(path(), entry);
        const CitySearchStep step = search.next({}, {});
        EXPECT_EQ(step.kind, CitySearchStep::Kind::match) << entry;
        return step.record;
    }
};

TEST_F(DefaultCityFile, EveryLineIsARecordEndedByCarriageReturnAndLineFeed) {
    const std::string text = bytes();
    ASSERT_TRUE(text.ends_with("\r\n"));
    std::istringstream in(text);
    CityLineReader reader(in);
    int records = 0;
    while (auto line = reader.next_line()) {
        const auto record = city_record_of(*line);
        ASSERT_TRUE(record) << "line " << records + 1 << ": " << line->text;
        // A longer name would not fit a site's name when the record is picked.
        EXPECT_LE(record->name.size(), site_name_limit) << record->name;
        EXPECT_EQ(record->name.find('\n'), std::string::npos);
        ++records;
    }
    std::size_t line_feeds = 0, carriage_returns = 0;
    // Each comparison adds 0 or 1. As many line feeds as records means that no line is blank or
    // left over.
    for (char c : text) line_feeds += c == '\n', carriage_returns += c == '\r';
    EXPECT_EQ(line_feeds, static_cast<std::size_t>(records));
    EXPECT_EQ(carriage_returns, line_feeds) << "every line end is CR LF";
    EXPECT_GE(records, 300);
}

TEST_F(DefaultCityFile, PlacesLieWhereTheyAre) {
    struct Case {
        const char* entry;
        double longitude, latitude;
    } cases[] = {
        {"PARIS", 2.35, 48.86},          // the zone table's Paris
        {"SYDNEY", 151.21, -33.87},
        {"BUENOS AIRES", -58.45, -34.6},
        {"DENVER", -104.98, 39.74},
        {"REYKJAVIK", -21.93, 64.15},
        {"MAUNA KEA", -155.47, 19.82},
        {"ROYAL OBS", -0.0015, 51.478},
    };
    for (const Case& c : cases) {
        const CityRecord record = first_match(c.entry);
        // Five arcminutes are about 0.083 degrees, so Paris may lie anywhere from about 2.267 to
        // 2.433 east. That leaves room for sources that measure a city from different points.
        EXPECT_NEAR(record.longitude, c.longitude, 5 * arcminute) << c.entry;
        EXPECT_NEAR(record.latitude, c.latitude, 5 * arcminute) << c.entry;
    }
    EXPECT_FLOAT_EQ(first_match("DENVER").elevation_m, 1609.0f);
}

TEST_F(DefaultCityFile, CountrySearchFindsCitiesOfOneCountry) {
    CitySearch search = start_city_search(path(), "-au");
    int found = 0;
    // The loop stops at the first step that is not a match, normally the end of the file.
    for (CitySearchStep step = search.next({}, {}); step.kind == CitySearchStep::Kind::match;
         step = search.next({}, {})) {
        // The query asks only for ", AU" somewhere in the name. Demanding it at the end also
        // catches a longer word that merely begins with those letters.
        EXPECT_TRUE(step.record.name.ends_with(", AU")) << step.record.name;
        EXPECT_LT(step.record.latitude, 0) << step.record.name;
        ++found;
    }
    EXPECT_GE(found, 10);
}

}  // namespace
}  // namespace korvalis
