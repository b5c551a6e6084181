/*
 * Gives each test an empty directory of its own under the system's temporary directory, with
 * helpers that write and read whole files there byte for byte.
 */
#pragma once
// A scratch directory for city files, removed after each test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace korvalis::testing {

class CityFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite name, test name and process id together keep tests that run in parallel out of
        // each other's files.
        directory_ = std::filesystem::temp_directory_path() /
                     ("korvalis-city-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                      std::to_string(::getpid()));
        // Removes what an interrupted run with the same process id may have left.
        std::filesystem::remove_all(directory_);
        std::filesystem::create_directories(directory_);
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    std::string path(const std::string& name = "KORVALIS.CTY") const { return (directory_ / name).string(); }
    std::string directory_path() const { return directory_.string(); }

    std::string write_file(const std::string& bytes, const std::string& name = "KORVALIS.CTY") const {
        // Binary mode keeps CR and LF as given. The unnamed stream closes at the end of this
        // statement, so the bytes are written before the path is returned.
        std::ofstream(path(name), std::ios::binary) << bytes;
        return path(name);
    }

    std::string read_file(const std::string& name = "KORVALIS.CTY") const {
        std::ifstream in(path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path directory_;
};

}  // namespace korvalis::testing
