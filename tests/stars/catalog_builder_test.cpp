/*
 * Follows a star from a line of text to a record in a catalog file. The two line readers turn CSV
 * or KStars text into a CatalogStar, catalog_record_from rounds that into the integer units of a
 * record, and CatalogFileWriter puts records on disk. Bad input comes back from the first two
 * steps as an empty result with a reason, while file trouble is thrown as a Failure. A catalog
 * takes its final name only at commit, so a writer that is dropped earlier leaves whatever was
 * there before.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "catalog_fixture.h"
#include "platform/failure.h"
#include "star_tolerances.h"
#include "stars/catalog_file.h"
#include "stars/catalog_import.h"
#include "stars/catalog_writer.h"

namespace korvalis {
namespace {

// The name part is padded to five characters and the constellation follows, even when the text has
// no space between them, as in alp1Cen. VEGA has to stay whole, although its last three letters
// could be cut off in the same way.
TEST(CatalogDesignation, PutsTheConstellationInTheLastThreeOfEight) {
    struct Case { const char* text; const char* stored; };
    const Case cases[] = {
        {"alp Ori", "ALP  ORI"}, {"ALP ORI", "ALP  ORI"}, {"alp1Cen", "ALP1 CEN"}, {"51  And", "51   AND"},
        {"58 Ori", "58   ORI"},  {"M31", "M 31"},         {"m 42", "M 42"},         {"VEGA", "VEGA"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(catalog_designation(c.text), c.stored) << c.text;
}

TEST(CatalogRecordFrom, ConvertsToTheRecordUnits) {
    const CatalogRecordBuild b = catalog_record_from({"alp Lyr", "Vega", "", 18.615647778, 38.783658333, 1.726, 28.61, 0.03});
    ASSERT_TRUE(b.record);
    EXPECT_EQ(b.record->ra_ms, 67016332);   // 18.615647778 h x 3 600 000, rounded
    // The product is about 13962116.9999, so cutting off the fraction instead of rounding would
    // store one unit too little.
    EXPECT_EQ(b.record->dec_cas, 13962117);  // 38.783658333 deg x 360 000, rounded
    EXPECT_EQ(b.record->mag_x100, 3);
    EXPECT_EQ(stored_text(b.record->name), "VEGA    ");
    // This rounds up to 86400000 ms, a full day, which has to wrap to 0 because a right ascension
    // stays below 24 h.
    EXPECT_EQ(catalog_record_from({"", "", "", 23.99999999999, 0, 0, 0, 0}).record->ra_ms, 0);
}

TEST(CatalogRecordFrom, RefusesWhatNoRecordCanHold) {
    // 24.0 h is refused as input, although a value just below it may round up to a full day and
    // wrap. The last two rows hold finite numbers that are too large for their fields once scaled.
    const CatalogStar bad[] = {
        {"", "", "", 24.0, 0, 0, 0, 0},       {"", "", "", -0.1, 0, 0, 0, 0}, {"", "", "", 1, 90.5, 0, 0, 0},
        {"", "", "", std::nan(""), 0, 0, 0, 0}, {"", "", "", 1, 0, 0, 0, 400}, {"", "", "", 1, 0, 1e9, 0, 0},
    };
    for (const CatalogStar& star : bad) {
        const CatalogRecordBuild b = catalog_record_from(star);
        EXPECT_FALSE(b.record);
        EXPECT_FALSE(b.problem.empty());
    }
}

TEST(StarFromCsvLine, ReadsTheEightFields) {
    // The quoted name contains a comma, so splitting at every comma would find nine fields instead
    // of eight.
    const StarLine line = star_from_csv_line("ALP ORI,\"Betelgeuse, the shoulder\",+07 1055,5.919529722,7.407041667,0.173,0.87,0.50");
    ASSERT_TRUE(line.star) << line.problem;
    EXPECT_EQ(line.star->name, "Betelgeuse, the shoulder");
    EXPECT_EQ(line.star->ra_hours, 5.919529722);
    EXPECT_EQ(line.star->pm_dec, 0.87);
    EXPECT_FALSE(star_from_csv_line("# a comment").star);
    // A comment or blank line gives neither a star nor a problem. A caller can therefore skip it
    // silently and still report lines that are really bad.
    EXPECT_TRUE(star_from_csv_line("# a comment").problem.empty());
    EXPECT_TRUE(star_from_csv_line("   ").problem.empty());
    EXPECT_TRUE(star_from_csv_line("A,B,C,1,2,,,3").star);  // empty motions are 0
}

TEST(StarFromCsvLine, ABadLineSaysWhy) {
    // In turn these have a field too few, a right ascension that is no number, a magnitude in
    // words, and a declination of nan, which common number parsers accept and which therefore
    // needs its own check.
    const char* bad[] = {"A,B,C,1,2,3,4", "A,B,C,x,2,3,4,5", "A,B,C,1,2,3,4,five", "A,B,C,1,nan,0,0,1"};
    for (const char* text : bad) {
        const StarLine line = star_from_csv_line(text);
        EXPECT_FALSE(line.star) << text;
        EXPECT_FALSE(line.problem.empty()) << text;
    }
}

// A line made up in the fixed columns of the KStars list, for Sirius.
TEST(StarFromKstarsLine, ConvertsThePlaceAndTheMotions) {
    // Neighbouring fields touch, as where -001223.1 runs straight into 00379.2, so the values can
    // be told apart only by their columns.
    const StarLine line =
        star_from_kstars_line("064508.92 -164258.0 -000546.0-001223.100379.2 -1.4400.01A0 1            , alp CMa, Sirius");
    ASSERT_TRUE(line.star) << line.problem;
    const CatalogStar& s = *line.star;
    EXPECT_NEAR(s.ra_hours, 6.0 + 45.0 / 60 + 8.92 / 3600, 1e-12);
    // The minus sign covers degrees, minutes and seconds together. Applied to the degrees alone it
    // would put the star more than a degree too far north.
    EXPECT_NEAR(s.dec_degrees, -(16.0 + 42.0 / 60 + 58.0 / 3600), 1e-12);
    // -546.0 mas/yr of great circle: -54.6"/cy, / 15 / cos Dec in seconds of time.
    EXPECT_NEAR(s.pm_ra, -54.6 / 15.0 / std::cos(s.dec_degrees * 0.017453292519943278), 1e-9);
    // -1223.1 mas a year is -122.31 arcseconds a century. Motion in declination needs no division
    // by the cosine.
    EXPECT_NEAR(s.pm_dec, -122.31, 1e-9);
    EXPECT_EQ(s.magnitude, -1.44);
    EXPECT_EQ(s.designation, "alp CMa");
    EXPECT_EQ(s.name, "Sirius");
    EXPECT_EQ(catalog_designation(s.designation), "ALP  CMA");
}

TEST(StarFromKstarsLine, UnnamedStarsSixtySecondsAndBadLines) {
    const StarLine unnamed = star_from_kstars_line("053642.02 -031738.9 +000012.9-000003.800009.9 08.1601.47K? 0");
    ASSERT_TRUE(unnamed.star);
    EXPECT_TRUE(unnamed.star->designation.empty());
    // The seconds field reads 60.00, so 0 h 32 min 60 s has to carry to 33 minutes instead of
    // being refused.
    const StarLine carried = star_from_kstars_line("003260.00 +625554.4 +000004.0-000002.100000.8 04.1700.13B1 0");
    ASSERT_TRUE(carried.star);
    EXPECT_NEAR(carried.star->ra_hours, 33.0 / 60.0, 1e-12);
    EXPECT_FALSE(star_from_kstars_line("# RA DEC").star);
    EXPECT_FALSE(star_from_kstars_line("0645XX.92 -164258.0 -000546.0-001223.100379.2 -1.4400.01A0 1").star);
    // The line ends inside the declination, so the reader must check the length before it takes
    // any column.
    EXPECT_FALSE(star_from_kstars_line("064508.92 -16").star);
}

class WriteCatalog : public star_test::CatalogFolder {};

TEST_F(WriteCatalog, WritesRecordsThatReadBack) {
    const auto file = catalog({star_test::star_record("ALP LYR", "VEGA", "", 18.6, 38.8),
                               star_test::star_record("ALP CMA", "SIRIUS", "", 6.75, -16.7)});
    // Two records of 46 bytes and nothing else, so the file has no header or trailer.
    EXPECT_EQ(std::filesystem::file_size(file), 92u);
    EXPECT_FALSE(std::filesystem::exists(path("TEST.CC1.partial")));
    CatalogOpening opening = open_catalog(file);
    // Records are numbered from 1, so 2 is the second one written.
    EXPECT_EQ(trimmed_text(opening.file->read_record(2)->name), "SIRIUS");
}

TEST_F(WriteCatalog, RecordsStreamedThroughManyBlocksReadBackInOrder) {
    CatalogFileWriter writer(path("MANY.CC1"));
    constexpr int count = 50000;  // some 2.3 MB, many blocks
    // The remainders keep right ascension from 0 to 23.99 h and declination from -45 to 44.95
    // degrees, so every record is valid. The running number in the name lets the first and last be
    // recognised after reading back.
    for (int n = 0; n < count; ++n)
        writer.add(star_test::star_record("", "S" + std::to_string(n), "", (n % 2400) / 100.0, (n % 1800) / 20.0 - 45));
    EXPECT_EQ(writer.records(), count);
    EXPECT_FALSE(std::filesystem::exists(path("MANY.CC1"))) << "the catalog appears only when complete";
    writer.commit();
    EXPECT_EQ(std::filesystem::file_size(path("MANY.CC1")), count * catalog_record_size);
    CatalogOpening opening = open_catalog(path("MANY.CC1"));
    ASSERT_TRUE(opening.file);
    EXPECT_EQ(trimmed_text(opening.file->read_record(1)->name), "S0");
    EXPECT_EQ(trimmed_text(opening.file->read_record(count)->name), "S" + std::to_string(count - 1));
}

TEST_F(WriteCatalog, AWriterDroppedBeforeItsCommitLeavesTheOldCatalog) {
    const auto old = catalog({star_test::star_record("ALP LYR", "VEGA", "", 18.6, 38.8)});
    {
        // The braces end the writer's life without a commit, so its clean-up has run before the
        // folder is looked at.
        CatalogFileWriter writer(old);
        writer.add(star_test::star_record("ALP CMA", "SIRIUS", "", 6.75, -16.7));
        // A second record makes the new content twice as long as the old, so the size check below
        // would notice a replacement.
        writer.add(star_test::star_record("ALP CMA", "SIRIUS", "", 6.75, -16.7));
    }
    EXPECT_EQ(std::filesystem::file_size(old), catalog_record_size);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(old.parent_path())) ++files;
    EXPECT_EQ(files, 1u) << "no temporary file is left";
}

TEST_F(WriteCatalog, ALinkPlantedUnderTheTemporaryNameIsNotWrittenThrough) {
    const auto elsewhere = raw_file("not a catalog", "ELSEWHERE.TXT");
    // This repeats the writer's own scheme for temporary names and must change along with it.
    // Otherwise the link would sit under a name the writer does not use, and no failure would be
    // thrown.
    const std::filesystem::path planted = path("NEW.CC1").string() + ".tmp" + std::to_string(::getpid());
    std::filesystem::create_symlink(elsewhere, planted);
    EXPECT_THROW(CatalogFileWriter{path("NEW.CC1")}, Failure);
    // The linked file still has the 13 characters of its text, so opening the writer neither
    // emptied it nor added to it.
    EXPECT_EQ(std::filesystem::file_size(elsewhere), 13u);
    EXPECT_FALSE(std::filesystem::exists(path("NEW.CC1")));
}

TEST_F(WriteCatalog, AFolderThatIsNotThereFailsWithoutAFile) {
    // The writer does not create missing folders, and it fails even when there are no records to
    // write.
    EXPECT_THROW(write_catalog(path("none/X.CC1"), {}), Failure);
}

}  // namespace
}  // namespace korvalis
