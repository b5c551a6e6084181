// A record whose name fills nearly the whole line (found by the city-file
// fuzz target): written as it stood, its quotes and numbers took the line
// past the limit and the reader refused it. The name is cut instead.
#include <gtest/gtest.h>

#include <string>

#include "location/city_record.h"

namespace korvalis {
namespace {

TEST(CityLineLimit, ALongNameIsCutSoTheWrittenLineReadsBack) {
    const CityRecord record{std::string(250, 'N'), -179.123456, -89.654321, -1234.5f};
    std::string line = city_line_of(record);
    ASSERT_TRUE(line.ends_with("\r\n"));
    line.resize(line.size() - 2);
    EXPECT_LE(line.size(), city_line_limit);
    const auto again = parse_city_line(line);
    ASSERT_TRUE(again.has_value()) << line;
    EXPECT_EQ(again->name, record.name.substr(0, again->name.size()));
    EXPECT_GT(again->name.size(), 200u);
    EXPECT_EQ(again->longitude, record.longitude);
    EXPECT_EQ(again->latitude, record.latitude);
}

TEST(CityLineLimit, AShortNameIsWrittenWhole) {
    const CityRecord record{"Washington, DC", -77.0367, 38.895, 22.0f};
    EXPECT_EQ(city_line_of(record), "\"Washington, DC\",-77.0367,38.895,22\r\n");
}

}  // namespace
}  // namespace korvalis
