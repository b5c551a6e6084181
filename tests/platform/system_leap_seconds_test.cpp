// Reading the system's leap-second list: a regular file is read whole; a
// missing path, a directory or a FIFO gives nothing, and the FIFO does not
// hold the start up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

#include "platform/system_leap_seconds.h"
#include "support/scratch_directory.h"

namespace korvalis {
namespace {

TEST(SystemLeapSeconds, PathFollowsTzdir) {
    const char* saved = std::getenv("TZDIR");
    const std::string kept = saved != nullptr ? saved : "";
    ::unsetenv("TZDIR");
    EXPECT_EQ(system_leap_seconds_path(), "/usr/share/zoneinfo/leap-seconds.list");
    ::setenv("TZDIR", "/opt/tz", 1);
    EXPECT_EQ(system_leap_seconds_path(), "/opt/tz/leap-seconds.list");
    if (saved != nullptr) ::setenv("TZDIR", kept.c_str(), 1);
    else ::unsetenv("TZDIR");
}

TEST(SystemLeapSeconds, ReadsARegularFileAndNothingElse) {
    const std::string fixture = std::string(KORVALIS_SOURCE_DIR) + "/tests/timekeeping/fixtures/leap-seconds.list";
    const auto text = read_leap_seconds_list(fixture);
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("4023388800\t38"), std::string::npos);

    testing::ScratchDirectory scratch;
    EXPECT_FALSE(read_leap_seconds_list(scratch.file("missing.list")).has_value());
    EXPECT_FALSE(read_leap_seconds_list(scratch.str()).has_value());
    const std::string fifo = scratch.file("leap-seconds.list");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(read_leap_seconds_list(fifo).has_value());
}

}  // namespace
}  // namespace korvalis
