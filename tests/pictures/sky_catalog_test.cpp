// The sky file: its reader, and korvalis-sky making one from a small set of
// kstars-data files written here in their own binary layout.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "pictures/sky_catalog.h"
#include "support/scratch_directory.h"

namespace korvalis {
namespace {

// Checks the sky file from both ends: read_sky_catalog on short texts, good and bad, then
// korvalis-sky run as a separate program on star files built here byte by byte. For these,
// star_record and name_record lay out single records, kstars_file puts the header and index before
// them, and write_file stores the result. The tool's output is read back with the same reader, so
// a fault in the reader shows in the tool's test too.
TEST(SkyCatalog, StarsAndLines) {
    std::istringstream in(
        "# a comment\n"
        "S 6.752569 -16.71314 -3.8005 -122.310 -1.44 Sirius\n"
        "\n"
        "S 5.919529 7.40706 1.8 0.9 0.45 Betelgeuse\r\n"
        "S 5.242298 -8.20164 0.0 -0.06 0.18 Rigel\n"
        "S 1.0 2.0 0 0 6.4\n"
        "L 1 2 0\n");
    const SkyCatalogReading reading = read_sky_catalog(in);
    ASSERT_TRUE(reading.catalog) << reading.problem;
    const SkyCatalog& sky = *reading.catalog;
    ASSERT_EQ(sky.stars.size(), 4u);
    EXPECT_EQ(sky.stars[0].name, "Sirius");
    EXPECT_DOUBLE_EQ(sky.stars[0].ra_hours, 6.752569);
    EXPECT_DOUBLE_EQ(sky.stars[0].pm_dec, -122.310);
    EXPECT_DOUBLE_EQ(sky.stars[0].magnitude, -1.44);
    EXPECT_EQ(sky.stars[1].name, "Betelgeuse");  // the CR of a CR LF line is no part of the name
    EXPECT_EQ(sky.stars[3].name, "");
    // Three stars in one record make two lines, each starting where the last one ended: 1 2 0
    // gives 1-2 and 2-0. Stars are numbered from 0 in file order.
    ASSERT_EQ(sky.lines.size(), 2u);
    EXPECT_EQ(sky.lines[0].from, 1);
    EXPECT_EQ(sky.lines[0].to, 2);
    EXPECT_EQ(sky.lines[1].from, 2);
    EXPECT_EQ(sky.lines[1].to, 0);
}

TEST(SkyCatalog, TheFirstWrongLineIsNamed) {
    struct Case { const char* text; const char* problem; };
    const Case cases[] = {
        {"S 1 2 0 0 x Vega\n", "line 1: a star needs RA, Dec, two proper motions and a magnitude"},
        {"S 1 2 0 0\n", "line 1: a star needs RA, Dec, two proper motions and a magnitude"},
        {"S 24 0 0 0 1 Nowhere\n", "line 1: RA or Dec out of range"},
        {"S 1 91 0 0 1 Nowhere\n", "line 1: RA or Dec out of range"},
        {"S 1 2 0 0 1 A\nL 0 1\n", "line 2: a line through star 1, which comes later or not at all"},
        {"S 1 2 0 0 1 A\nL 0\n", "line 2: a line needs two stars at least"},
        {"S 1 2 0 0 1 A\nL 0 x\n", "line 2: a line names its stars by number"},
        {"# only\nQ 1 2\n", "line 2: unknown record 'Q'"},
        {"# nothing but comments\n", "no stars in it"},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        const SkyCatalogReading reading = read_sky_catalog(in);
        EXPECT_FALSE(reading.catalog) << c.text;
        EXPECT_EQ(reading.problem, c.problem) << c.text;
    }
}

// ---- korvalis-sky on a fixture ----

void put_u32(std::string& out, std::uint32_t value) {
    // Lowest byte first, whatever the machine's own order: 0x01020304 goes out as 04 03 02 01.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}
void put_u16(std::string& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value & 0xff));
    out.push_back(static_cast<char>(value >> 8));
}

// The size is in bytes. A scaled number is stored as the value times the scale: Dec 7.40706 at
// 100000 becomes 740706.
struct FieldLayout { const char* name; int size; int type; std::int32_t scale; };

// A kstars-data binary file: description, "SK", version 1, the fields, an
// index of two regions (the records split between them), the records.
std::string kstars_file(const std::vector<FieldLayout>& fields, const std::vector<std::string>& records) {
    std::string out = "KStars test data";
    out.resize(124, '\0');
    out += "SK";
    out.push_back(1);
    put_u16(out, static_cast<std::uint16_t>(fields.size()));
    for (const FieldLayout& f : fields) {
        std::string name = f.name;
        // A field name takes exactly ten bytes, and a longer one would be cut. With size, type and
        // scale each field's entry is 16 bytes.
        name.resize(10, '\0');
        out += name;
        out.push_back(static_cast<char>(f.size));
        out.push_back(static_cast<char>(f.type));
        put_u32(out, static_cast<std::uint32_t>(f.scale));
    }
    const std::uint32_t regions = 2;
    put_u32(out, regions);
    const std::size_t record_size = records.empty() ? 0 : records[0].size();
    // Worked out after the region count is written but before the index, because it adds the bytes
    // still to come: for the eleven star fields 309 + 24 + 5 = 338.
    const std::size_t data_start = out.size() + regions * 12 + 5;  // five bytes the reader skips
    const std::uint32_t first = static_cast<std::uint32_t>(records.size() / 2);
    // An index entry is the region's number, its byte offset in the file and its count of records.
    // Three star records split into 1 and 2, the second region starting at 338 + 32 = 370.
    put_u32(out, 0); put_u32(out, static_cast<std::uint32_t>(data_start)); put_u32(out, first);
    put_u32(out, 1); put_u32(out, static_cast<std::uint32_t>(data_start + first * record_size));
    put_u32(out, static_cast<std::uint32_t>(records.size()) - first);
    out += std::string(5, '\0');
    for (const std::string& r : records) out += r;
    return out;
}

// The sizes add up to 32 bytes, which star_record must fill field for field and in this order.
const std::vector<FieldLayout> star_fields = {
    {"RA", 4, 5, 1000000}, {"Dec", 4, 5, 100000}, {"dRA", 4, 5, 10}, {"dDec", 4, 5, 10},
    {"parallax", 4, 5, 10}, {"HD", 4, 5, 10}, {"mag", 2, 3, 100}, {"bv_index", 2, 3, 100},
    {"spec_type", 2, 7, 0}, {"flags", 1, 0, 0}, {"unused", 1, 0, 100}};

std::string star_record(double ra_hours, double dec, double pm_ra_mas, double pm_dec_mas, int hd, double mag) {
    std::string r;
    put_u32(r, static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(ra_hours * 1e6))));
    // Rounded, since the product may fall just short of a whole number, and passed through the
    // signed type so that a southern Dec keeps its sign bits: -1.94258 is stored as -194258.
    put_u32(r, static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(dec * 1e5))));
    put_u32(r, static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(pm_ra_mas * 10))));
    put_u32(r, static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(pm_dec_mas * 10))));
    put_u32(r, 0);
    // The HD number goes in as it is, without the field's scale of 10; the test expects 11111 back
    // as "HD 11111".
    put_u32(r, static_cast<std::uint32_t>(hd));
    put_u16(r, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(mag * 100))));
    put_u16(r, 0);
    r += "A0";
    r += std::string(2, '\0');
    return r;
}

std::string name_record(const std::string& bayer, const std::string& name) {
    std::string b = bayer, n = name;
    b.resize(8, '\0');
    n.resize(32, '\0');
    return b + n;
}

void write_file(const std::filesystem::path& path, const std::string& bytes) {
    // Binary mode keeps line-end bytes unchanged. The temporary stream closes at the end of the
    // statement, so the file is complete before the tool starts.
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(SkyFileTool, StarsToTheLimitAndTheWesternLines) {
    testing::ScratchDirectory scratch;
    const std::filesystem::path folder = std::filesystem::path(scratch.str());
    // Orion's belt and Betelgeuse named; a faint star on a line and a faint one on none.
    write_file(folder / "namedstars.dat",
               kstars_file(star_fields, {star_record(5.919529, 7.40706, 27.3, 10.9, 39801, 0.45),
                                         star_record(5.679313, -1.94258, 3.2, -2.0, 37742, 1.74),
                                         star_record(5.603559, -1.20192, 1.5, -1.1, 37128, 1.69)}));
    // Names belong to the stars of namedstars.dat by position alone: the third, without a long
    // name, goes with HD 37128.
    write_file(folder / "starnames.dat",
               kstars_file({{"bayerName", 8, 8, 0}, {"longName", 32, 8, 0}},
                           {name_record("alp Ori", "Betelgeuse"), name_record("zet Ori", "Alnitak"),
                            name_record("eps Ori", "")}));
    write_file(folder / "unnamedstars.dat",
               kstars_file(star_fields, {star_record(5.5, -1.5, 0, 0, 11111, 7.2), star_record(5.4, 2.0, 0, 0, 22222, 7.4),
                                         star_record(12.0, 0.0, 0, 0, 0, 6.0)}));
    // M starts a chain at an HD number and D draws on to the next. No star here has number 99999,
    // so the D 37128 after it has no start and gives no line.
    write_file(folder / "clines.dat",
               "# test lines\nC Western\n# Orion\nM 39801\nD 37742\nD 37128\nD 11111\nM 99999\nD 37128\n"
               "C Chinese\nM 37742\nD 22222\n");
    const std::filesystem::path output = folder / "KORVALIS.SKY";
    const std::string command = std::string(KORVALIS_BINARY_DIR) + "/tools/korvalis-sky --kstars '" + folder.string() +
                                "' '" + output.string() + "' > '" + (folder / "said").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);

    std::ifstream in(output);
    const SkyCatalogReading reading = read_sky_catalog(in);
    ASSERT_TRUE(reading.catalog) << reading.problem;
    const SkyCatalog& sky = *reading.catalog;
    // Brightest first; the 7.2 star stays for its line, the 7.4 one (a Chinese line only) goes.
    ASSERT_EQ(sky.stars.size(), 5u);
    EXPECT_EQ(sky.stars[0].name, "Betelgeuse");
    EXPECT_EQ(sky.stars[1].name, "eps Ori");  // no proper name: the designation
    EXPECT_EQ(sky.stars[2].name, "Alnitak");
    EXPECT_EQ(sky.stars[3].name, "");         // no HD number, no name
    EXPECT_EQ(sky.stars[4].name, "HD 11111");
    EXPECT_NEAR(sky.stars[0].ra_hours, 5.919529, 1e-6);
    EXPECT_NEAR(sky.stars[0].dec_degrees, 7.40706, 1e-5);
    // 27.3 mas a year along the great circle at Dec 7.40706: 27.3 * 0.1 / 15 / cos Dec s of time a century.
    EXPECT_NEAR(sky.stars[0].pm_ra, 0.183534, 1e-4);
    // 10.9 mas a year makes 1090 mas, or 1.09 seconds of arc, a century.
    EXPECT_NEAR(sky.stars[0].pm_dec, 1.09, 1e-3);
    EXPECT_NEAR(sky.stars[4].magnitude, 7.2, 1e-9);
    // Betelgeuse - Alnitak - eps Ori - HD 11111; the chain through a missing star starts afresh after it.
    ASSERT_EQ(sky.lines.size(), 3u);
    // Lines number the stars by their place in the sorted output: HD 39801, 37742, 37128 and 11111
    // are now 0, 2, 1 and 4.
    EXPECT_EQ(sky.lines[0].from, 0);
    EXPECT_EQ(sky.lines[0].to, 2);
    EXPECT_EQ(sky.lines[1].to, 1);
    EXPECT_EQ(sky.lines[2].to, 4);
}

TEST(SkyFileTool, MissingKStarsFilesWriteNothing) {
    testing::ScratchDirectory scratch;
    const std::filesystem::path output = std::filesystem::path(scratch.str()) / "KORVALIS.SKY";
    const std::string command = std::string(KORVALIS_BINARY_DIR) + "/tools/korvalis-sky --kstars '" +
                                std::filesystem::path(scratch.str()).string() + "' '" + output.string() + "' 2> /dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
    // A failed run must leave no output file behind, not even an empty one.
    EXPECT_FALSE(std::filesystem::exists(output));
}

}  // namespace
}  // namespace korvalis
