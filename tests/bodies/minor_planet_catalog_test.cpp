// The minor-planet catalog file: its records, the mapping of numbers to
// records, and every malformed file a user may hand the program.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "astro/epochs.h"
#include "bodies/minor_planet_catalog.h"
#include "minor_planet_fixture.h"

namespace korvalis {
namespace {

using body_test::minor_planet;
using body_test::usable_record;

// Each test of this suite gets its own folder through the base class; the suite name given here
// becomes part of that folder's name.
class MinorPlanetCatalogFile : public body_test::MinorPlanetFolder {};

// Records are counted from 1 with the header as record 1, so Ceres is record 2 and Pallas record
// 3. That makes 4 the first record past the end, and 0 no record at all.
TEST_F(MinorPlanetCatalogFile, HeaderAndRecordsComeBackAsWritten) {
    const auto file = catalog({minor_planet(1, "Ceres", 2.77, 0.0785), minor_planet(2, "Pallas")});
    MinorPlanetCatalogOpening opening = open_minor_planet_catalog(file);
    ASSERT_EQ(opening.status, MinorPlanetCatalogStatus::opened);
    MinorPlanetCatalog& c = *opening.catalog;
    const MinorPlanetCatalogHeader& h = c.header();
    EXPECT_EQ(h.total, 2);
    EXPECT_EQ(h.first, 1);
    EXPECT_EQ(elements_jd_of(h), 2448600.5);
    EXPECT_FALSE(is_julian_ecliptic(h));
    // The description's year 1950 reads as Besselian here, so the expected date comes from the
    // Besselian conversion and not the Julian one.
    EXPECT_DOUBLE_EQ(ecliptic_epoch_jd_of(h), jd_from_besselian_epoch(1950.0));
    // Header texts come back as their packed fields hold them: upper case and padded with blanks,
    // here from 8 characters to 12. The longer description is compared only over its own 22
    // characters so that its padding does not matter.
    EXPECT_EQ(h.catalog_name, "TEST.MPC    ");
    EXPECT_EQ(h.source_description.substr(0, 22), "ELEMENTS FOR THE TESTS");
    const auto ceres = c.read_record(2);
    ASSERT_TRUE(ceres);
    EXPECT_EQ(trimmed_name(*ceres), "CERES");
    // Magnitudes are stored as whole hundredths: the fixture's 8.5 becomes 850.
    EXPECT_EQ(ceres->blue_magnitude_x100, 850);
    EXPECT_DOUBLE_EQ(ceres->semi_major_axis, 2.77);
    EXPECT_DOUBLE_EQ(ceres->eccentricity, 0.0785);
    EXPECT_DOUBLE_EQ(ceres->inclination, 10.0);
    EXPECT_FALSE(c.read_record(4));  // past the end of the file
    EXPECT_FALSE(c.read_record(0));
}

// A catalog whose magnitudes are H says so in the header's unused bytes; the
// catalogs made before have zeros there and read as blue magnitudes, and the
// rest of the header reads the same either way (so an older reader, which
// never looks at those bytes, reads the new catalog as before).
TEST_F(MinorPlanetCatalogFile, TheHeaderSaysWhenTheMagnitudesAreAbsolute) {
    MinorPlanetCatalogDescription jpl = body_test::b1950_description();
    jpl.absolute_magnitudes = true;
    // The two files need different names because they share one folder, where the second would
    // replace the first. Both descriptions still carry the same catalog name, so the file name
    // cannot cause a difference in the header bytes compared below.
    const auto h_file = catalog({minor_planet(1, "Ceres")}, jpl, "H.MPC");
    const auto b_file = catalog({minor_planet(1, "Ceres")}, body_test::b1950_description(), "B.MPC");
    MinorPlanetCatalogOpening h_opening = open_minor_planet_catalog(h_file);
    MinorPlanetCatalogOpening b_opening = open_minor_planet_catalog(b_file);
    ASSERT_EQ(h_opening.status, MinorPlanetCatalogStatus::opened);
    ASSERT_EQ(b_opening.status, MinorPlanetCatalogStatus::opened);
    EXPECT_TRUE(h_opening.catalog->header().absolute_magnitudes);
    EXPECT_FALSE(b_opening.catalog->header().absolute_magnitudes);

    // The headers are encoded again from what was read back, so a flag lost in either direction
    // would show up in these bytes.
    const MinorPlanetBytes h_bytes = encode_catalog_header(h_opening.catalog->header());
    const MinorPlanetBytes b_bytes = encode_catalog_header(b_opening.catalog->header());
    for (std::size_t i = 0; i < minor_planet_record_size; ++i) {
        // Byte 32 alone carries the flag: the letter H for absolute magnitudes, zero for blue
        // ones. A difference in another byte would mean the flag had disturbed a field that older
        // readers use.
        if (i == 32) EXPECT_EQ(h_bytes[i], std::byte{'H'});
        else EXPECT_EQ(h_bytes[i], b_bytes[i]) << "byte " << i;
    }
    EXPECT_EQ(b_bytes[32], std::byte{0});
    EXPECT_EQ(b_bytes[33], std::byte{0});
}

// With total 100: first 1 gives numbers 1-100 in records 2-101, first 5
// gives numbers 5-104 in records 2-101.
TEST(MinorPlanetNumbering, NumbersMapToRecordsFromTheFirstNumber) {
    // The record is number - first + 2, since record 1 is the header: number 50 in a catalog
    // starting at 5 is 50 - 5 + 2 = 47.
    const struct {
        std::int16_t first;
        std::int32_t number, record;
    } cases[] = {{1, 1, 2}, {1, 100, 101}, {5, 5, 2}, {5, 104, 101}, {5, 50, 47}};
    for (const auto& c : cases) {
        MinorPlanetCatalogHeader h;
        h.total = 100;
        h.first = c.first;
        EXPECT_EQ(record_of_number(h, c.number), c.record) << "first " << c.first << " number " << c.number;
        // The last number is first + total - 1, hence first + 99 for a total of 100.
        EXPECT_EQ(last_number(h), c.first + 99);
    }
}

// The sources come in descending order, yet the records must run by number. Numbers 5 to 8 need 8
// - 5 + 1 = 4 records, and the two in the middle, for 6 and 7, are filled with missing records so
// that a record can still be found from its number by subtraction.
TEST_F(MinorPlanetCatalogFile, GapsInTheNumbersBecomeMissingRecords) {
    const MinorPlanetCatalogBuild build =
        build_minor_planet_catalog({minor_planet(8, "Flora"), minor_planet(5, "Astraea")}, body_test::b1950_description());
    EXPECT_EQ(build.header.first, 5);
    EXPECT_EQ(build.header.total, 4);
    ASSERT_EQ(build.records.size(), 4u);
    // The builder's list leaves out the header, so index 0 is the first number, which is record 2
    // in the file.
    EXPECT_EQ(trimmed_name(build.records[0]), "ASTRAEA");
    EXPECT_TRUE(is_missing_record(build.records[1]));
    EXPECT_TRUE(is_missing_record(build.records[2]));
    EXPECT_EQ(trimmed_name(build.records[3]), "FLORA");
}

// Six of the seven sources are turned down, each with its own problem: eccentricity 1, a zero
// axis, a NaN axis, number 40000 (above 32767, the most a signed 16-bit number holds), number 0,
// and number 1 given twice. The total of 1 shows that a refused number does not stretch the range
// either: counting Pallas, Juno and Vesta would have made it 4.
TEST_F(MinorPlanetCatalogFile, TheBuilderLeavesOutWhatNoRecordCanHold) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    MinorPlanetSource no_axis = minor_planet(3, "Juno", 0.0);
    MinorPlanetSource not_a_number = minor_planet(4, "Vesta", nan);
    const MinorPlanetCatalogBuild build = build_minor_planet_catalog(
        {minor_planet(1, "Ceres"), minor_planet(2, "Pallas", 2.7, 1.0), no_axis, not_a_number,
         minor_planet(40000, "Far"), minor_planet(0, "None"), minor_planet(1, "Ceres again")},
        body_test::b1950_description());
    EXPECT_EQ(build.problems.size(), 6u);
    EXPECT_EQ(build.header.total, 1);
    EXPECT_EQ(build.records.size(), 1u);
}

// Opening must not change the disk: a missing file is not created and an empty one keeps its zero
// bytes. The two have separate statuses, and a folder under the catalog's name counts as missing.
TEST_F(MinorPlanetCatalogFile, AMissingOrEmptyFileIsReportedAndLeftAsItWas) {
    EXPECT_EQ(open_minor_planet_catalog(path("NONE.MPC")).status, MinorPlanetCatalogStatus::missing);
    EXPECT_FALSE(std::filesystem::exists(path("NONE.MPC")));
    const auto empty = raw_file("", "EMPTY.MPC");
    EXPECT_EQ(open_minor_planet_catalog(empty).status, MinorPlanetCatalogStatus::empty);
    EXPECT_TRUE(std::filesystem::exists(empty));
    EXPECT_EQ(std::filesystem::file_size(empty), 0u);
    std::filesystem::create_directory(path("FOLDER.MPC"));
    EXPECT_EQ(open_minor_planet_catalog(path("FOLDER.MPC")).status, MinorPlanetCatalogStatus::missing);
}

// Each case departs from a header that opens in one respect, so a refusal can be traced to that
// respect. The row with a total of 3 has whole records but one too few. The row cut short has one
// whole record and 63 further bytes, which must not be counted as the second record.
TEST_F(MinorPlanetCatalogFile, HeadersThatDoNotFitTheFileAreRefused) {
    MinorPlanetCatalogHeader good;
    good.total = 2;
    good.first = 1;
    const struct {
        const char* what;
        std::int16_t marker, total, first;
        int records;
        std::string tail;
    } cases[] = {
        {"wrong marker", 200, 2, 1, 2, ""},
        {"negative total", 201, -2, 1, 2, ""},
        {"zero total", 201, 0, 1, 2, ""},
        {"total beyond the file", 201, 3, 1, 2, ""},
        {"last record cut short", 201, 2, 1, 1, std::string(63, 'x')},
        {"negative first number", 201, 2, -4, 2, ""},
        {"zero first number", 201, 2, 0, 2, ""},
    };
    for (const auto& c : cases) {
        // The cases write the same RAW.MPC in turn, and each write replaces the file before it.
        MinorPlanetCatalogHeader h = good;
        h.marker = c.marker;
        h.total = c.total;
        h.first = c.first;
        const std::vector<MinorPlanetRecord> records(static_cast<std::size_t>(c.records), usable_record("CERES"));
        const auto file = raw_catalog(h, records, c.tail);
        EXPECT_EQ(open_minor_planet_catalog(file).status, MinorPlanetCatalogStatus::corrupt) << c.what;
    }
    // The same header over enough records opens.
    const auto file = raw_catalog(good, {usable_record("CERES"), usable_record("PALLAS")});
    // Without this the cases above could pass merely because the header they start from was itself
    // refused.
    EXPECT_EQ(open_minor_planet_catalog(file).status, MinorPlanetCatalogStatus::opened);
}

// Forty bytes are too few for a header but are not nothing, so the status is corrupt and not
// empty.
TEST_F(MinorPlanetCatalogFile, AFileShorterThanItsHeaderIsCorrupt) {
    EXPECT_EQ(open_minor_planet_catalog(raw_file(std::string(40, '\xC9'))).status, MinorPlanetCatalogStatus::corrupt);
}

// The file may be longer than its total asks for; only a shorter one is refused. The total of 1
// ends the catalog at record 2, so the three extra bytes give no record 3.
TEST_F(MinorPlanetCatalogFile, AStrayTailAfterTheLastRecordIsNeverRead) {
    MinorPlanetCatalogHeader h;
    h.total = 1;
    h.first = 1;
    MinorPlanetCatalogOpening opening = open_minor_planet_catalog(raw_catalog(h, {usable_record("CERES")}, "abc"));
    ASSERT_EQ(opening.status, MinorPlanetCatalogStatus::opened);
    EXPECT_TRUE(opening.catalog->read_record(2));
    EXPECT_FALSE(opening.catalog->read_record(3));
}

// Usable elements need 0 <= e < 1, a semi-major axis above zero and finite values. The circle is
// the lower bound of e, still accepted, and the parabola the upper bound, already refused.
TEST(MinorPlanetRecords, ElementsThatAreNoEllipseAreRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        double e, a, m;
        bool usable;
    } cases[] = {
        {"ellipse", 0.1, 2.5, 30.0, true},     {"circle", 0.0, 2.5, 30.0, true},
        {"parabola", 1.0, 2.5, 30.0, false},   {"hyperbola", 1.2, 2.5, 30.0, false},
        {"negative e", -0.1, 2.5, 30.0, false}, {"no axis", 0.1, 0.0, 30.0, false},
        {"NaN e", nan, 2.5, 30.0, false},      {"NaN a", 0.1, nan, 30.0, false},
        {"infinite M", 0.1, 2.5, inf, false},
    };
    for (const auto& c : cases) {
        // Starting from a usable record leaves the three values set below as the only possible
        // cause of a refusal.
        MinorPlanetRecord r = usable_record("X");
        r.eccentricity = c.e;
        r.semi_major_axis = c.a;
        r.mean_anomaly = c.m;
        EXPECT_EQ(has_usable_elements(r), c.usable) << c.what;
    }
}

// The mark is a star followed by blanks alone; a name that merely begins with a star is real data.
// Both records have usable elements, so the name decides by itself.
TEST(MinorPlanetRecords, TheStarNameMarksMissingData) {
    EXPECT_TRUE(is_missing_record(usable_record("*               ")));
    EXPECT_FALSE(is_missing_record(usable_record("*STAR")));
}

}  // namespace
}  // namespace korvalis
