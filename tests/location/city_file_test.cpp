/*
 * Checks how a city file is split into lines, opened and added to. The reader tests feed strings
 * through lines_of, while the CityFileTest ones work on real files and compare their exact bytes.
 * The two halves meet where a record written by append_city_record is read back through
 * CityLineReader and city_record_of. A path that cannot be used is expected to throw a Failure,
 * and the opening tests also check its category.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "city_file_fixture.h"
#include "location/city_file.h"
#include "platform/failure.h"

namespace korvalis {
namespace {

using testing::CityFileTest;

// The loop stops when next_line has nothing more to give. A blank line does not stop it, because
// it comes back as a Line whose text is empty.
std::vector<CityLineReader::Line> lines_of(const std::string& bytes) {
    std::istringstream in(bytes);
    CityLineReader reader(in);
    std::vector<CityLineReader::Line> lines;
    while (auto line = reader.next_line()) lines.push_back(*line);
    return lines;
}

// The blank line before D counts as a line of its own, which makes five; dropping it would shift
// the line numbers of what follows. Empty input gives no line at all, not one empty line.
TEST(CityLineReader, SplitsAtLineEndsWithOrWithoutCarriageReturn) {
    const auto lines = lines_of("A\r\nB\nC\r\n\r\nD");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].text, "A");
    EXPECT_EQ(lines[1].text, "B");
    EXPECT_EQ(lines[2].text, "C");
    EXPECT_EQ(lines[3].text, "");
    EXPECT_EQ(lines[4].text, "D") << "a last line without its line end is still a line";
    for (const auto& line : lines) EXPECT_FALSE(line.too_long);
    EXPECT_TRUE(lines_of("").empty());
}

TEST(CityLineReader, LinesAcrossTheBlocksItReadsComeOutWhole) {
    // Lines of every length from 1 to 300 bytes, some with CR, over several
    // blocks of the reader, so that lines, CRs and over-long lines straddle
    // the blocks' edges.
    std::string bytes;
    std::vector<std::string> expected;
    for (int n = 0; bytes.size() < 300000; ++n) {
        const std::string text(static_cast<std::size_t>(1 + n % 300), static_cast<char>('a' + n % 26));
        bytes += text + (n % 3 == 0 ? "\r\n" : "\n");
        expected.push_back(text);
    }
    const auto lines = lines_of(bytes);
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // substr stops at the end of the string, so a line within the limit is compared whole and
        // a longer one by its first city_line_limit bytes.
        const bool too_long = expected[k].size() > city_line_limit;
        EXPECT_EQ(lines[k].too_long, too_long) << k;
        EXPECT_EQ(lines[k].text, expected[k].substr(0, city_line_limit)) << k;
    }
}

TEST(CityLineReader, ReadsPastAnOverLongLineAndKeepsTheNextRecord) {
    const std::string longest(city_line_limit, 'x');
    // The CR LF does not count towards the limit, so the first line just fits. The second keeps
    // its first city_line_limit bytes and the rest is passed over up to its line end; handed out
    // as further lines, that rest would push Rome away from index 2.
    const auto lines = lines_of(longest + "\r\n" + std::string(100000, 'y') + "\r\n\"Rome\",12.4833,41.9,20\r\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_FALSE(lines[0].too_long) << "the limit itself is allowed";
    EXPECT_EQ(lines[0].text, longest);
    EXPECT_TRUE(lines[1].too_long);
    EXPECT_EQ(lines[1].text.size(), city_line_limit);
    EXPECT_FALSE(city_record_of(lines[1]));
    EXPECT_EQ(city_record_of(lines[2]), (CityRecord{"Rome", 12.4833, 41.9, 20}));
}

TEST_F(CityFileTest, AFileThatCannotBeReadThrowsItsFailureCategory) {
    std::filesystem::create_directory(path("A_DIRECTORY"));
    write_file("not a folder", "A_FILE");
    // A FIFO would hang the read until a writer came: it is a file that is not there.
    ASSERT_EQ(::mkfifo(path("A_FIFO").c_str(), 0644), 0);
    // A missing folder gives the same category as a missing file. A path that leads through a
    // regular file, as A_FILE/KORVALIS.CTY does, gives path_not_found instead.
    struct Case {
        std::string path;
        int category;
    } cases[] = {
        {path("MISSING.CTY"), failure::file_not_found},
        {path("NO_SUCH_DIR/KORVALIS.CTY"), failure::file_not_found},
        {path("A_DIRECTORY"), failure::path_file_access_error},
        {path("A_FILE/KORVALIS.CTY"), failure::path_not_found},
        {path("A_FIFO"), failure::file_not_found},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // ADD_FAILURE notes the failure and carries on, so the remaining paths are still tried.
        try {
            open_city_file_for_reading(c.path);
            ADD_FAILURE() << "opened";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.category(), c.category);
        }
    }
}

TEST_F(CityFileTest, AnUnreadableFileThrowsPermissionDenied) {
    const std::string file = write_file("\"Rome\",12.4833,41.9,20\r\n");
    ::chmod(file.c_str(), 0);
    if (::geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the superuser";
    try {
        open_city_file_for_reading(file);
        ADD_FAILURE() << "opened";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.category(), failure::permission_denied);
    }
}

// No file exists beforehand. The quotes keep the two commas inside the name from being taken as
// field separators.
TEST_F(CityFileTest, AppendingCreatesTheFileWithOneExactLine) {
    append_city_record(path(), CityRecord{"USNO, Washington, DC", -77.066667, 38.921667, 92});
    EXPECT_EQ(read_file(), "\"USNO, Washington, DC\",-77.066667,38.921667,92\r\n");
}

// A place named as a town is named (UTF-8, a comma and the country code),
// appended in the one line format every version reads: quoted name, three
// plain numbers, CR LF; and read back unchanged.
TEST_F(CityFileTest, ATownNamedPlaceIsAppendedInTheFormatEveryVersionReads) {
    const CityRecord town{"Malmö, SE", 13.00073, 55.60587, 12};
    append_city_record(path(), town);
    EXPECT_EQ(read_file(), "\"Malm\xC3\xB6, SE\",13.00073,55.60587,12\r\n");
    EXPECT_EQ(parse_city_line("\"Malm\xC3\xB6, SE\",13.00073,55.60587,12"), town);
}

TEST_F(CityFileTest, AppendingKeepsEveryEarlierByteAndGivesTheLastRecordItsOwnLine) {
    // What goes in front of the new record depends on the last byte of the file: CR LF after "20",
    // only LF after a lone CR, and nothing after an LF or in an empty file. An earlier bare LF is
    // left as it is.
    const CityRecord added{"NEW PLACE", 1.5, -2.5, 3};
    const std::string added_line = "\"NEW PLACE\",1.5,-2.5,3\r\n";
    struct Case {
        const char* why;
        std::string before;
        std::string after;
    } cases[] = {
        {"ends with CR LF", "\"Rome\",12.4833,41.9,20\r\n", "\"Rome\",12.4833,41.9,20\r\n" + added_line},
        {"ends without a line end", "\"Rome\",12.4833,41.9,20", "\"Rome\",12.4833,41.9,20\r\n" + added_line},
        {"ends with a lone CR", "\"Rome\",12.4833,41.9,20\r", "\"Rome\",12.4833,41.9,20\r\n" + added_line},
        {"ends with a bare LF", "\"Rome\",12.4833,41.9,20\n", "\"Rome\",12.4833,41.9,20\n" + added_line},
        {"empty", "", added_line},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        write_file(c.before);
        append_city_record(path(), added);
        EXPECT_EQ(read_file(), c.after);

        // Reading back shows that the record stands on its own line. Joined to Rome's, the fourth
        // field would begin 20"NEW PLACE", which is no number, and both records would be lost.
        std::istringstream in(read_file());
        CityLineReader reader(in);
        std::vector<CityRecord> records;
        while (auto line = reader.next_line()) {
            if (auto record = city_record_of(*line)) records.push_back(*record);
        }
        // The assertion leaves the test before back() is called on an empty vector, which would be
        // undefined.
        ASSERT_FALSE(records.empty());
        EXPECT_EQ(records.back(), added);
    }
}

TEST_F(CityFileTest, AppendingToADirectoryAFifoOrMissingFolderThrows) {
    std::filesystem::create_directory(path("A_DIRECTORY"));
    ASSERT_EQ(::mkfifo(path("A_FIFO").c_str(), 0644), 0);
    // Given a plain path, the append does not create NO_SUCH_DIR; the CityFilePaths form does
    // create the folders of its copy.
    for (const std::string& target : {path("A_DIRECTORY"), path("NO_SUCH_DIR/KORVALIS.CTY"), path("A_FIFO")}) {
        SCOPED_TRACE(target);
        EXPECT_THROW(append_city_record(target, CityRecord{"X", 0, 0, 0}), Failure);
    }
}

// The shipped city file is only ever read: the first record the user adds
// goes into a copy of it in the program directory, and later ones there too.
TEST_F(CityFileTest, TheFirstAppendCopiesTheShippedFileAndLaterOnesGoToTheCopy) {
    const std::string shipped_text = "\"Rome\",12.4833,41.9,20\r\n";
    const std::string shipped = write_file(shipped_text, "SHIPPED.CTY");
    // The first path is the file to read, the second the user's copy. The append switches
    // paths.read to the copy, so a caller that goes on using the same object reads the record just
    // added.
    CityFilePaths paths{shipped, path("OWN.CTY")};
    append_city_record(paths, CityRecord{"FIRST", 1, 2, 3});
    EXPECT_EQ(paths.read, path("OWN.CTY"));
    append_city_record(paths, CityRecord{"SECOND", 4, 5, 6});
    EXPECT_EQ(read_file("OWN.CTY"), shipped_text + "\"FIRST\",1,2,3\r\n\"SECOND\",4,5,6\r\n");
    EXPECT_EQ(read_file("SHIPPED.CTY"), shipped_text);

    // The folder of the copy (the configuration folder) is made when missing.
    CityFilePaths first_use{shipped, path("new/korvalis/OWN.CTY")};
    append_city_record(first_use, CityRecord{"FIRST", 1, 2, 3});
    EXPECT_EQ(read_file("new/korvalis/OWN.CTY"), shipped_text + "\"FIRST\",1,2,3\r\n");

    // A copy made by an earlier run is appended to, never copied over.
    CityFilePaths next_run{shipped, path("OWN.CTY")};
    // This fresh object names the shipped file for reading again, although OWN.CTY already exists.
    // A second copy over it would wipe out SECOND.
    append_city_record(next_run, CityRecord{"THIRD", 7, 8, 9});
    EXPECT_NE(read_file("OWN.CTY").find("\"SECOND\""), std::string::npos);
    EXPECT_EQ(read_file("SHIPPED.CTY"), shipped_text);
}

}  // namespace
}  // namespace korvalis
