/*
 * Checks how open_catalog and read_record treat what lies on disk, from a missing path to a
 * catalog of 9000 records. The tests take their paths from a scratch folder and look at the status
 * before they touch the CatalogFile held by the opening. Records are 46 bytes long and numbered
 * from 1. The count is the file length divided by 46, rounded to nearest with halves to even, so
 * it can be higher than the number of records that can be read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "catalog_fixture.h"
#include "stars/catalog_file.h"

namespace korvalis {
namespace {

using star_test::star_record;

class CatalogFileTest : public star_test::CatalogFolder {};

TEST_F(CatalogFileTest, AMissingCatalogIsReportedAndNotCreated) {
    const auto missing = path("NONE.CC1");
    const CatalogOpening opening = open_catalog(missing);
    EXPECT_EQ(opening.status, CatalogOpenStatus::missing);
    EXPECT_FALSE(opening.file);
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(CatalogFileTest, AMissingFolderIsAMissingCatalogToo) {
    EXPECT_EQ(open_catalog(path("no-such-folder/KORVALIS.CC1")).status, CatalogOpenStatus::missing);
    EXPECT_FALSE(std::filesystem::exists(path("no-such-folder")));
}

TEST_F(CatalogFileTest, AFolderIsNoCatalog) {
    std::filesystem::create_directory(path("FOLDER.CC1"));
    // Something exists at this path, but a folder gets the same status as no file at all.
    EXPECT_EQ(open_catalog(path("FOLDER.CC1")).status, CatalogOpenStatus::missing);
}

TEST_F(CatalogFileTest, AnEmptyCatalogIsReportedAndLeftInPlace) {
    const auto empty = raw_file("", "EMPTY.CC1");
    EXPECT_EQ(open_catalog(empty).status, CatalogOpenStatus::empty);
    EXPECT_TRUE(std::filesystem::exists(empty));
}

TEST_F(CatalogFileTest, ReadsRecordsByNumber) {
    const auto file = catalog({star_record("ALP ORI", "BETELGEUSE", "", 5.919529722, 7.407041667, 0.5),
                               star_record("ALP LYR", "VEGA", "", 18.615647778, 38.783658333, 0.03)});
    CatalogOpening opening = open_catalog(file);
    ASSERT_EQ(opening.status, CatalogOpenStatus::opened);
    CatalogFile& catalog = *opening.file;
    EXPECT_EQ(catalog.length(), 92u);
    EXPECT_EQ(catalog.record_count(), 2);
    EXPECT_EQ(trimmed_text(catalog.read_record(2)->name), "VEGA");
    // The name field holds eight characters, so BETELGEUSE loses its last two. Reading record 1
    // after record 2 also shows that reads may go backwards.
    EXPECT_EQ(trimmed_text(catalog.read_record(1)->name), "BETELGEU");
    EXPECT_FALSE(catalog.read_record(0));
    EXPECT_FALSE(catalog.read_record(3));
    EXPECT_FALSE(catalog.read_record(-5));
}

TEST_F(CatalogFileTest, ATruncatedLastRecordIsCountedButNeverRead) {
    const CatalogBytes whole = encode_catalog_record(star_record("ALP ORI", "BETELGEU", "", 5.9, 7.4));
    // The length is passed along because the encoded record contains zero bytes, at which a plain
    // C string would end.
    const std::string bytes(reinterpret_cast<const char*>(whole.data()), whole.size());
    // One record and 23 bytes of a second: 69 bytes, which count as 2.
    CatalogOpening opening = open_catalog(raw_file(bytes + bytes.substr(0, 23)));
    ASSERT_EQ(opening.status, CatalogOpenStatus::opened);
    EXPECT_EQ(opening.file->record_count(), 2);
    EXPECT_TRUE(opening.file->read_record(1));
    // 69 / 46 = 1.5 rounds up to 2, so a caller that loops up to record_count() must be ready for
    // an empty result at the last number.
    EXPECT_FALSE(opening.file->read_record(2));
}

TEST_F(CatalogFileTest, AStrayByteAfterTheLastRecordIsIgnored) {
    const CatalogBytes whole = encode_catalog_record(star_record("ALP ORI", "BETELGEU", "", 5.9, 7.4));
    const std::string bytes(reinterpret_cast<const char*>(whole.data()), whole.size());
    // 47 / 46 is about 1.02 and rounds to 1.
    CatalogOpening opening = open_catalog(raw_file(bytes + "\n"));  // 47 bytes
    ASSERT_EQ(opening.status, CatalogOpenStatus::opened);
    EXPECT_EQ(opening.file->record_count(), 1);
    EXPECT_EQ(trimmed_text(opening.file->read_record(1)->name), "BETELGEU");
    EXPECT_FALSE(opening.file->read_record(2));
}

TEST_F(CatalogFileTest, AFileShorterThanOneRecordHoldsNone) {
    // Eight bytes are enough for the status opened, unlike a file of none; 8 / 46 rounds to 0
    // records.
    CatalogOpening opening = open_catalog(raw_file("ALP  ORI"));
    ASSERT_EQ(opening.status, CatalogOpenStatus::opened);
    EXPECT_EQ(opening.file->record_count(), 0);
    EXPECT_FALSE(opening.file->read_record(1));
}

TEST_F(CatalogFileTest, ReadsAcrossTheBlocksOfALongScanAndBackAgain) {
    std::vector<CatalogRecord> records;
    // The remainder keeps the right ascension between 0 and 23.99 h, and the number text repeats
    // the record's own number, so a read from the wrong place shows up.
    for (int i = 0; i < 9000; ++i) records.push_back(star_record("", "", std::to_string(i + 1), (i % 2400) / 100.0, 0.0));
    CatalogOpening opening = open_catalog(catalog(records));
    ASSERT_EQ(opening.status, CatalogOpenStatus::opened);
    // The pairs 4096/4097 and 8192/8193 lie on either side of multiples of 4096; 2 and 5000 then
    // jump back and forward again.
    for (std::int64_t n : {1, 4096, 4097, 8192, 8193, 9000, 2, 5000}) {
        const auto record = opening.file->read_record(n);
        ASSERT_TRUE(record) << n;
        EXPECT_EQ(trimmed_text(record->catalog_number), std::to_string(n));
    }
}

}  // namespace
}  // namespace korvalis
