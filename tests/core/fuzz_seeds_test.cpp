// The seed inputs of the fuzz targets are real files of each format, so that
// a fuzz run starts inside the format: every catalog seed opens with the
// records it was built with, every settings seed reads complete, every city
// seed holds records, and every target has seeds at all.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "bodies/minor_planet_catalog.h"
#include "core/settings_record.h"
#include "location/city_file.h"
#include "pictures/sky_catalog.h"
#include "stars/catalog_file.h"
#include "support/scratch_directory.h"

namespace korvalis {
namespace {

namespace fs = std::filesystem;

// Runs the seed files of the fuzz targets through the program's own readers and checks that they
// get past the start of each format. Each test lists a target's directory with seeds_of, takes off
// the search input that some targets put in front of the file, and reads the rest. A loop over an
// empty directory would pass without checking anything, so a separate test demands seeds for each
// target it names. The root of the source tree comes from a macro set by the build.
const fs::path corpus = fs::path(KORVALIS_SOURCE_DIR) / "tests/fuzz/corpus";

std::vector<fs::path> seeds_of(const std::string& target) {
    std::vector<fs::path> seeds;
    // A directory that is missing gives an empty list, where the iterator would throw, so
    // EveryTargetHasSeeds can report the target by name.
    if (fs::is_directory(corpus / target))
        for (const auto& entry : fs::directory_iterator(corpus / target)) seeds.push_back(entry.path());
    // The order of a directory listing is unspecified; sorting makes failures come in the same
    // order on each run.
    std::sort(seeds.begin(), seeds.end());
    return seeds;
}

// A file that cannot be opened gives an empty string, which the callers see as a seed without
// content.
std::string bytes_of(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(FuzzSeeds, EveryTargetHasSeeds) {
    for (const char* target : {"settings", "music_string", "city_file", "star_catalog", "minor_planet_catalog",
                               "typed_entries", "key_decoder", "sky_file"})
        EXPECT_FALSE(seeds_of(target).empty()) << target;
}

TEST(FuzzSeeds, SkySeedsAreSkyFilesWithLines) {
    for (const fs::path& seed : seeds_of("sky_file")) {
        std::ifstream in(seed);
        const SkyCatalogReading reading = read_sky_catalog(in);
        ASSERT_TRUE(reading.catalog) << seed << ": " << reading.problem;
        EXPECT_FALSE(reading.catalog->lines.empty()) << seed;
    }
}

TEST(FuzzSeeds, MinorPlanetSeedsAreCatalogsWhoseRecordsRead) {
    for (const fs::path& seed : seeds_of("minor_planet_catalog")) {
        auto opening = open_minor_planet_catalog(seed);
        ASSERT_EQ(opening.status, MinorPlanetCatalogStatus::opened) << seed;
        const auto& header = opening.catalog->header();
        int usable = 0;
        // The loop includes the last number, and record_of_number turns a catalog number into the
        // record's place in the file.
        for (std::int32_t number = header.first; number <= last_number(header); ++number) {
            const auto record = opening.catalog->read_record(record_of_number(header, number));
            ASSERT_TRUE(record.has_value()) << seed << " " << number;
            // A record may read well and still hold no usable elements, so these are counted and
            // two are enough.
            usable += has_usable_elements(*record) ? 1 : 0;
        }
        EXPECT_GE(usable, 2) << seed;
    }
}

TEST(FuzzSeeds, StarCatalogSeedsHoldWholeRecordsAfterTheirSearchPrefix) {
    for (const fs::path& seed : seeds_of("star_catalog")) {
        // A length byte, the entry, four bytes of search centre, then the file.
        const std::string input = bytes_of(seed);
        // Five bytes are the shortest prefix: the length byte, an empty entry and the four bytes
        // of the centre.
        ASSERT_GE(input.size(), 5u) << seed;
        // The cast keeps the remainder from going negative for bytes above 127. A first byte of 37
        // gives an entry of 5 characters, and the file then starts at byte 1 + 5 + 4 = 10.
        const std::size_t entry_size = static_cast<unsigned char>(input[0]) % 32;
        const std::string file = input.substr(1 + entry_size + 4);
        // Checked first because an empty file would pass the remainder test below: 0 %
        // catalog_record_size is 0.
        ASSERT_FALSE(file.empty()) << seed;
        EXPECT_EQ(file.size() % catalog_record_size, 0u) << seed;
        testing::ScratchDirectory scratch;
        const std::string path = scratch.file("seed.CC1");
        // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
        // before open_catalog reads them.
        std::ofstream(path, std::ios::binary) << file;
        const CatalogOpening opening = open_catalog(path);
        ASSERT_EQ(opening.status, CatalogOpenStatus::opened) << seed;
        EXPECT_GE(opening.file->record_count(), 2) << seed;
    }
}

TEST(FuzzSeeds, SettingsSeedsReadComplete) {
    for (const fs::path& seed : seeds_of("settings"))
        EXPECT_EQ(parse_settings(bytes_of(seed), StoredSettings{}).outcome, SettingsOutcome::complete) << seed;
}

TEST(FuzzSeeds, CitySeedsHoldRecordsAfterTheirSearchLine) {
    for (const fs::path& seed : seeds_of("city_file")) {
        const std::string input = bytes_of(seed);
        // The file starts after the first line feed. With no line feed, find returns npos, npos +
        // 1 wraps to 0 and the whole input is taken as the file.
        std::istringstream file(input.substr(input.find('\n') + 1));
        CityLineReader lines(file);
        int records = 0;
        while (const auto line = lines.next_line()) records += city_record_of(*line) ? 1 : 0;
        EXPECT_GE(records, 2) << seed;
    }
}

}  // namespace
}  // namespace korvalis
