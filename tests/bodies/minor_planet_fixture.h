/*
 * Gives each catalog test a scratch folder and two ways to fill it. Source rows go through the
 * real builder and writer, while ready-made headers, records and bytes are put on disk unchecked,
 * even when they contradict each other. Both ways return the path of the finished file, which the
 * test then opens. The free functions supply valid default values, so a test spells out only what
 * it is about.
 */
#pragma once
// A scratch folder in which a test writes small minor-planet catalogs with
// the catalog writer, or raw bytes for catalogs the writer would never make.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bodies/minor_planet_catalog_writer.h"

namespace korvalis::body_test {

// The defaults describe an ordinary ellipse that the builder accepts; a test passes a bad number,
// axis or eccentricity to have the row refused.
inline MinorPlanetSource minor_planet(long number, std::string name, double a = 2.5, double e = 0.1) {
    MinorPlanetSource s;
    s.number = number;
    s.name = std::move(name);
    s.mean_anomaly = 30.0;
    s.perihelion_argument = 70.0;
    s.node_longitude = 80.0;
    s.inclination = 10.0;
    s.eccentricity = e;
    s.semi_major_axis = a;
    s.magnitude = 8.5;
    return s;
}

// The description of the worked example's catalog: B1950.0 elements of
// 1991 December 10 0h (t0 = 2448600.5).
inline MinorPlanetCatalogDescription b1950_description() {
    MinorPlanetCatalogDescription d;
    d.elements_jd = 2448600.5;
    d.ecliptic_year = 1950.0f;
    d.catalog_name = "TEST.MPC";
    d.source_name = "TEST.CSV";
    d.source_description = "Elements for the tests";
    return d;
}

class MinorPlanetFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is named after the suite and the test, so different tests do not meet in one
        // folder even when run at the same time.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  (std::string("korvalis-mpc-") + info->test_suite_name() + "-" + info->name());
        // Clears what an interrupted run may have left behind, which would otherwise upset tests
        // that expect a file to be missing.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Only joins the names; nothing is created, so it also serves for files that must not exist.
    std::filesystem::path path(const std::string& name) const { return folder_ / name; }

    std::filesystem::path catalog(const std::vector<MinorPlanetSource>& sources,
                                  const MinorPlanetCatalogDescription& description = b1950_description(),
                                  const std::string& name = "TEST.MPC") {
        const MinorPlanetCatalogBuild build = build_minor_planet_catalog(sources, description);
        // A source the builder turns down fails the test here, because the catalog would lack a
        // record the test counts on. The message is built only on failure, when the list has a
        // first problem to show.
        EXPECT_TRUE(build.problems.empty()) << build.problems.front();
        write_minor_planet_catalog(path(name), build);
        return path(name);
    }

    // A header, then `records` as they are, then `tail` bytes.
    std::filesystem::path raw_catalog(const MinorPlanetCatalogHeader& header,
                                      const std::vector<MinorPlanetRecord>& records, const std::string& tail = {},
                                      const std::string& name = "RAW.MPC") {
        // Binary mode keeps a byte that happens to equal a line feed from being expanded on
        // Windows, which would shift the records after it. The stream closes on return, so the
        // caller gets a complete file.
        std::ofstream out(path(name), std::ios::binary);
        auto put = [&out](const MinorPlanetBytes& b) {
            out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
        };
        put(encode_catalog_header(header));
        for (const MinorPlanetRecord& r : records) put(encode_minor_planet_record(r));
        out << tail;
        return path(name);
    }

    // Shares its default name with raw_catalog, so a second raw file in one test replaces the
    // first unless it is given another name.
    std::filesystem::path raw_file(const std::string& bytes, const std::string& name = "RAW.MPC") {
        std::ofstream out(path(name), std::ios::binary);
        out << bytes;
        return path(name);
    }

private:
    std::filesystem::path folder_;
};

// Sets just the eccentricity and axis that make the elements usable; the other fields keep their
// defaults.
inline MinorPlanetRecord usable_record(std::string name) {
    MinorPlanetRecord r;
    r.name = std::move(name);
    r.eccentricity = 0.1;
    r.semi_major_axis = 2.5;
    return r;
}

}  // namespace korvalis::body_test
