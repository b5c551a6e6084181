// Where the program's files are found, and how they are opened and replaced:
// only regular files, never through a planted link, with the temporaries of
// killed runs cleared.
#include "platform/file_storage.h"

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/scratch_directory.h"

namespace korvalis {
namespace {

using testing::ScratchDirectory;
namespace fs = std::filesystem;

using testing::file_text;
using testing::write_text;

// A process number that no process has: a child that has ended and been
// waited for.
pid_t ended_process() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

// Three folders of places: the configuration folder, the build folder of the
// program, and the installed data folder.
class Places : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* folder : {"config/korvalis", "prefix/bin", "prefix/share/korvalis"})
            fs::create_directories(scratch.file(folder));
        places = file_places_for("", scratch.file("prefix/bin"), scratch.file("config"), "/nonexistent-home");
    }
    std::string in(const char* folder, const char* name) { return scratch.file(folder) + "/" + name; }

    ScratchDirectory scratch;
    FilePlaces places;
};

TEST_F(Places, TheConfigurationFolderIsTheProgramDirectoryWithoutADirectoryArgument) {
    EXPECT_EQ(places.program_directory, in("config", "korvalis/"));
    EXPECT_FALSE(places.directory_given);
    EXPECT_EQ(places.executable_directory, in("prefix", "bin/"));
    EXPECT_EQ(places.data_directory, in("prefix", "share/korvalis/"));
    // HOME serves when XDG_CONFIG_HOME is unset, or relative (which the rules say to ignore).
    EXPECT_EQ(file_places_for("", "", "", "/home/ann").program_directory, "/home/ann/.config/korvalis/");
    EXPECT_EQ(file_places_for("", "", "rel/conf", "/home/ann").program_directory, "/home/ann/.config/korvalis/");
    EXPECT_EQ(file_places_for("Sky Data", "", "/c", "/h").program_directory, "Sky Data/");
    EXPECT_TRUE(file_places_for("Sky Data", "", "/c", "/h").directory_given);
}

TEST_F(Places, AReadOnlyFileIsTheFirstFoundOfTheProgramDirectoryTheProgramsFolderAndTheDataFolder) {
    const std::string name = "KORVALIS.CTY";
    // Nowhere: where it belongs, so the caution names that place.
    EXPECT_EQ(resolve_file_path(places, name, FileUse::read_only), in("config", "korvalis/KORVALIS.CTY"));
    write_text(in("prefix", "share/korvalis/KORVALIS.CTY"), "installed");
    EXPECT_EQ(resolve_file_path(places, name, FileUse::read_only), in("prefix", "share/korvalis/KORVALIS.CTY"));
    write_text(in("prefix", "bin/KORVALIS.CTY"), "beside");
    EXPECT_EQ(resolve_file_path(places, name, FileUse::read_only), in("prefix", "bin/KORVALIS.CTY"));
    write_text(in("config", "korvalis/KORVALIS.CTY"), "own");
    EXPECT_EQ(resolve_file_path(places, name, FileUse::read_only), in("config", "korvalis/KORVALIS.CTY"));
}

TEST_F(Places, OwnFilesPathsAndADirectoryArgumentAreNeverLookedUp) {
    write_text(in("prefix", "bin/KORVALIS.INI"), "not this one");
    EXPECT_EQ(resolve_file_path(places, "KORVALIS.INI", FileUse::own), in("config", "korvalis/KORVALIS.INI"));
    // A name with a "/" is a path, relative to where the program was started.
    EXPECT_EQ(resolve_file_path(places, "data/stars.cc2", FileUse::read_only), "data/stars.cc2");
    EXPECT_EQ(resolve_file_path(places, "/srv/KORVALIS.CTY", FileUse::read_only), "/srv/KORVALIS.CTY");
    write_text(in("prefix", "bin/KORVALIS.CTY"), "beside");
    const FilePlaces given = file_places_for(scratch.str(), scratch.file("prefix/bin"), "", "");
    EXPECT_EQ(resolve_file_path(given, "KORVALIS.CTY", FileUse::read_only), scratch.str() + "/KORVALIS.CTY");
}

TEST_F(Places, TheSettingsKeepTheBareNameOfAFileFoundByTheLookUp) {
    write_text(in("prefix", "share/korvalis/KORVALIS.CTY"), "installed");
    const std::string found = resolve_file_path(places, "KORVALIS.CTY", FileUse::read_only);
    EXPECT_EQ(stored_file_name(places, found), "KORVALIS.CTY");
    EXPECT_EQ(stored_file_name(places, "/srv/other/KORVALIS.CTY"), "/srv/other/KORVALIS.CTY");
    // With a directory argument every path is stored as it is, as before.
    const FilePlaces given = file_places_for(scratch.str(), "", "", "");
    EXPECT_EQ(stored_file_name(given, scratch.str() + "/KORVALIS.CTY"), scratch.str() + "/KORVALIS.CTY");
}

TEST_F(Places, AppendedRecordsGoToTheProgramDirectoryNeverToAShippedFile) {
    EXPECT_EQ(appendable_file_path(places, in("prefix", "share/korvalis/KORVALIS.CTY")),
              in("config", "korvalis/KORVALIS.CTY"));
    EXPECT_EQ(appendable_file_path(places, in("prefix", "bin/KORVALIS.CTY")), in("config", "korvalis/KORVALIS.CTY"));
    EXPECT_EQ(appendable_file_path(places, in("config", "korvalis/KORVALIS.CTY")),
              in("config", "korvalis/KORVALIS.CTY"));
    EXPECT_EQ(appendable_file_path(places, "/srv/mine.cty"), "/srv/mine.cty");
}

TEST_F(Places, TheConfigurationFolderIsMadePrivateWhenFirstNeeded) {
    const FilePlaces fresh = file_places_for("", "", scratch.file("new/config"), "");
    ASSERT_TRUE(make_program_directory(fresh));
    struct stat status {};
    ASSERT_EQ(::stat(fresh.program_directory.c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    // A directory argument is never made: it must exist.
    EXPECT_TRUE(make_program_directory(file_places_for(scratch.file("absent"), "", "", "")));
    EXPECT_FALSE(fs::exists(scratch.file("absent")));
}

// A FIFO in place of a file would block an open for reading until a writer
// came (and one for writing until a reader came); it is refused at once.
TEST(RegularFiles, AFifoOrAFolderIsRefusedAtOnceAsAFileNotThere) {
    ScratchDirectory scratch;
    const std::string fifo = scratch.file("KORVALIS.INI");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const auto start = std::chrono::steady_clock::now();
    for (const int flags : {O_RDONLY, O_WRONLY | O_APPEND | O_CREAT, O_RDWR | O_CREAT | O_APPEND}) {
        errno = 0;
        EXPECT_EQ(open_regular_file(fifo, flags), -1) << flags;
        EXPECT_EQ(errno, ENOENT) << flags;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(open_regular_file(scratch.str(), O_RDONLY), -1);

    const FileReading reading = read_file_at(fifo, 1000);
    EXPECT_EQ(reading.status, FileReading::Status::unreadable);
    EXPECT_EQ(reading.reason, "not a regular file");
    EXPECT_EQ(read_file_at(scratch.file("absent"), 1000).status, FileReading::Status::missing);
    write_text(scratch.file("plain"), "text");
    const FileReading plain = read_file_at(scratch.file("plain"), 1000);
    EXPECT_EQ(plain.status, FileReading::Status::read);
    EXPECT_EQ(plain.contents, "text");
    // A regular file is opened blocking as usual.
    const int descriptor = open_regular_file(scratch.file("plain"), O_RDONLY);
    ASSERT_GE(descriptor, 0);
    EXPECT_EQ(::fcntl(descriptor, F_GETFL) & O_NONBLOCK, 0);
    ::close(descriptor);
}

TEST(RegularFiles, AFileWithoutReadPermissionIsThereButUnreadable) {
    if (::geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the superuser";
    ScratchDirectory scratch;
    write_text(scratch.file("locked"), "secret");
    fs::permissions(scratch.file("locked"), fs::perms::none);
    const FileReading reading = read_file_at(scratch.file("locked"), 1000);
    EXPECT_EQ(reading.status, FileReading::Status::unreadable);
    EXPECT_EQ(reading.reason, "Permission denied");
}

// A link planted at the temporary name would receive the settings, and the
// rename would then make the settings file that link.
TEST(Replacing, ALinkPlantedAtTheTemporaryNameIsNeverWrittenThrough) {
    ScratchDirectory scratch;
    const std::string settings = scratch.file("KORVALIS.INI");
    write_text(scratch.file("outside"), "outside");
    fs::create_symlink(scratch.file("outside"), settings + ".tmp" + std::to_string(::getpid()));
    write_file_replacing(settings, "new settings");
    EXPECT_EQ(file_text(scratch.file("outside")), "outside");
    EXPECT_FALSE(fs::is_symlink(settings));
    EXPECT_EQ(file_text(settings), "new settings");
}

TEST(Replacing, ABackupCopyReplacesALinkAtItsNameInsteadOfWritingThroughIt) {
    ScratchDirectory scratch;
    write_text(scratch.file("KORVALIS.INI"), "old settings");
    write_text(scratch.file("outside"), "outside");
    fs::create_symlink(scratch.file("outside"), scratch.file("KORVALIS.INI.OLD"));
    ASSERT_TRUE(copy_file_replacing(scratch.file("KORVALIS.INI"), scratch.file("KORVALIS.INI.OLD")));
    EXPECT_EQ(file_text(scratch.file("outside")), "outside");
    EXPECT_FALSE(fs::is_symlink(scratch.file("KORVALIS.INI.OLD")));
    EXPECT_EQ(file_text(scratch.file("KORVALIS.INI.OLD")), "old settings");
}

TEST(Replacing, TheTemporariesOfKilledRunsAreRemovedAndThoseOfRunningOnesKept) {
    ScratchDirectory scratch;
    const std::string settings = scratch.file("KORVALIS.INI");
    const std::string killed = settings + ".tmp" + std::to_string(ended_process());
    const std::string running = settings + ".tmp" + std::to_string(::getppid());
    const std::string other = scratch.file("OTHER.INI.tmp1");
    for (const std::string& path : {killed, running, other}) write_text(path, "half");
    write_file_replacing(settings, "settings");
    EXPECT_FALSE(fs::exists(killed));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(other));
    EXPECT_EQ(file_text(settings), "settings");
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.str()), fs::directory_iterator{}), 3);
}

}  // namespace
}  // namespace korvalis
