/*
 * Gives catalog tests a folder of their own and two ways to fill it: catalog() writes proper
 * records made by star_record, raw_file() writes bytes exactly as given, for damaged or empty
 * files. A derived fixture that overrides SetUp must call this one first, since path() builds on
 * the folder set there.
 */
#pragma once
// A scratch folder in which a test writes small catalogs with the writer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "stars/catalog_writer.h"

namespace korvalis::star_test {

inline CatalogRecord star_record(std::string designation, std::string name, std::string number, double ra_hours,
                                 double dec_degrees, double magnitude = 5.0, double pm_ra = 0.0, double pm_dec = 0.0) {
    const CatalogRecordBuild build =
        catalog_record_from({designation, name, number, ra_hours, dec_degrees, pm_ra, pm_dec, magnitude});
    // A refused build fails the test but does not stop it; a default record is returned instead.
    EXPECT_TRUE(build.record) << build.problem;
    return build.record.value_or(CatalogRecord{});
}

class CatalogFolder : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  (std::string("korvalis-stars-") + info->test_suite_name() + "-" + info->name());
        // Clears what an interrupted earlier run of the same test may have left.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path path(const std::string& name) const { return folder_ / name; }

    std::filesystem::path catalog(const std::vector<CatalogRecord>& records, const std::string& name = "TEST.CC1") {
        write_catalog(path(name), records);
        return path(name);
    }

    std::filesystem::path raw_file(const std::string& bytes, const std::string& name = "RAW.CC1") {
        // Opening truncates a file of the same name; the stream closes on return, so the caller
        // gets a complete file.
        std::ofstream out(path(name), std::ios::binary);
        out << bytes;
        return path(name);
    }

private:
    std::filesystem::path folder_;
};

}  // namespace korvalis::star_test
