// The ephemeris file: appended to, CR LF, written in blocks, and a file that
// cannot be opened reported with its category while nothing is touched.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "console/cp437.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "platform/failure.h"
#include "stars/ephemeris_output.h"

namespace korvalis {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty directory of its own, so that files and permissions changed by one test
// cannot reach another.
class EphemerisFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps runs side by side apart, and the test name keeps the tests of one
        // run apart.
        dir = fs::temp_directory_path() / ("korvalis-eph-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can come round again, so leavings of an earlier run are cleared before the
        // directory is made.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // Removing entries needs write and search permission on the directory, so the owner's
        // rights are put back first.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    static std::string contents(const fs::path& path) {
        // Binary mode hands over CR and LF as they stand in the file, which the byte comparisons
        // rely on.
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    // Gives 0 when the constructor succeeds, otherwise the category of the Failure it threw.
    // Another kind of exception passes through and fails the test.
    static int category_of_opening(const fs::path& path) {
        try {
            EphemerisFile file(path.string());
        } catch (const Failure& failure) {
            return failure.category();
        }
        return 0;
    }

    fs::path dir;
};

TEST_F(EphemerisFileTest, AppendsWithCrLfAfterWhatIsThere) {
    const fs::path path = dir / "KORVALIS.EPH";
    write(path, "earlier\r\n");
    EphemerisFile file(path.string());
    // Each LF gains a CR, while the form feed goes out as it is.
    file.append("one\ntwo\n\f");
    file.close();
    EXPECT_EQ(contents(path), "earlier\r\none\r\ntwo\r\n\f");
}

TEST_F(EphemerisFileTest, DegreeSignsAndStarNamesAreWrittenAsUtf8) {
    const fs::path path = dir / "KORVALIS.EPH";
    EphemerisFile file(path.string());
    // cp437 turns the literal into code page 437 bytes, and the file has to turn them back into
    // UTF-8 while it also widens the line ends.
    file.append(cp437("0 ♦ α Ursae Minoris\n89°22'\n\f"));
    file.close();
    EXPECT_EQ(contents(path), "0 ♦ α Ursae Minoris\r\n89°22'\r\n\f");
}

TEST_F(EphemerisFileTest, CreatesAMissingFile) {
    const fs::path path = dir / "New.eph";
    EphemerisFile file(path.string());
    file.append("x\n");
    file.close();
    EXPECT_EQ(contents(path), "x\r\n");
}

TEST_F(EphemerisFileTest, LargeTablesAreWrittenInBlocksAndCompleteAfterClose) {
    const fs::path path = dir / "big.eph";
    const std::string line(70, 'a');
    std::size_t expected = 0;
    {
        EphemerisFile file(path.string());
        for (int i = 0; i < 5000; ++i) {
            file.append(line + "\n");
            // The 2 is for CR LF: 72 bytes a line, 360,000 for the 5000 lines.
            expected += line.size() + 2;
        }
        // Blocks have gone out before the end, but not yet the rest.
        const auto part = fs::file_size(path);
        EXPECT_GT(part, 0u);
        EXPECT_LT(part, expected);
        file.close();
    }
    EXPECT_EQ(fs::file_size(path), expected);
}

TEST_F(EphemerisFileTest, UnopenableFilesReportTheirCategory) {
    write(dir / "plain", "kept");
    fs::create_directories(dir / "folder");
    EXPECT_EQ(category_of_opening(dir / "folder"), failure::path_file_access_error);
    EXPECT_EQ(category_of_opening(dir / "missing" / "KORVALIS.EPH"), failure::path_not_found);
    // A plain file standing where a directory is needed counts as a path not found, like a missing
    // directory.
    EXPECT_EQ(category_of_opening(dir / "plain" / "KORVALIS.EPH"), failure::path_not_found);
    EXPECT_EQ(contents(dir / "plain"), "kept");
    EXPECT_FALSE(fs::exists(dir / "missing"));
    // A FIFO would hang the open until a reader came, or take the lines away
    // from any file: it is refused at once, with or without a reader.
    const fs::path fifo = dir / "FIFO.EPH";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    EXPECT_EQ(category_of_opening(fifo), failure::path_not_found);
    // O_NONBLOCK lets the read end open with no writer present. Once a reader exists the system
    // itself would allow opening for writing, so this second refusal has to come from the kind of
    // file.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(category_of_opening(fifo), failure::path_not_found);
    ::close(reader);
}

TEST_F(EphemerisFileTest, AFileWithoutWritePermissionIsLeftAsItWas) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    const fs::path path = dir / "KORVALIS.EPH";
    write(path, "kept");
    // The default option replaces the permissions, leaving the owner read access and nothing else.
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_EQ(category_of_opening(path), failure::permission_denied);
    EXPECT_EQ(contents(path), "kept");
}

}  // namespace
}  // namespace korvalis
