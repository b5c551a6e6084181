#pragma once
// The program's files on disk. Every file is opened only when it is a regular
// file, so a FIFO or a device put in its place can neither hang the program
// nor receive its data. Files replaced only whole (the settings file, catalogs
// the tools write) are written beside themselves and renamed into place once
// complete, so a write that fails half-way (a full disk, a signal, a crash)
// leaves the previous file as it was.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace korvalis {

// Opens `path` as open(2) does, with O_CLOEXEC added, but only when it is a
// regular file: anything else (a FIFO, a device, a directory) is closed
// unread and reported as ENOENT, as a file that is not there. -1 with errno
// set on failure. Never blocks on a FIFO.
int open_regular_file(const std::string& path, int flags, mode_t mode = 0644);

// What reading a whole small file found.
struct FileReading {
    enum class Status { read, missing, unreadable };
    Status status = Status::missing;
    std::string contents;  // when read: at most the limit asked for
    std::string reason;    // when unreadable: why, in words ("Permission denied")
};

// Reads the start of a file, at most `limit` bytes. Missing means nothing is
// there; unreadable means something is there that cannot be read as a file
// (no permission, a FIFO, a directory, an input error).
FileReading read_file_at(const std::string& path, std::size_t limit);

// The start of a file, at most `limit` bytes; nothing when it cannot be
// opened or read (a missing file, a directory, a FIFO).
std::optional<std::string> read_file_start(const std::string& path, std::size_t limit);

// One write of a block to an open file descriptor, as write(2) does it; tests
// put a failing one in.
using WriteStep = std::function<long(int descriptor, const char* data, std::size_t size)>;

// Whether a symbolic link at the path is followed (the file it names is the
// one replaced: a settings file kept elsewhere) or replaced itself (a backup
// copy, which must never be written through a link planted in its place).
enum class AtLink { follow, replace };

// Writes `contents` to a new temporary file beside `path` (created
// exclusively, never through a link), flushes it to the disk and renames it
// over `path`. Temporary files that runs killed during their save left beside
// `path` are removed first. On any failure the temporary file is removed,
// `path` is untouched and a Failure with the category of the error is thrown.
void write_file_replacing(const std::string& path, std::string_view contents, const WriteStep& write_step = {},
                          AtLink at_link = AtLink::follow);

// Copies a file of up to 64 MiB over `copy_path` (through a rename, so a
// half-made copy never replaces an older one, and a link at `copy_path` is
// replaced, never written through); false when it cannot.
bool copy_file_replacing(const std::string& path, const std::string& copy_path);

// False when the file cannot be deleted.
bool delete_file(const std::string& path);

// The folders a file of the program is looked for in. Without a directory on
// the command line the program directory is the user's configuration folder;
// files the program only reads are then also found beside the executable
// (a build tree) and in the installed data folder.
struct FilePlaces {
    std::string program_directory;     // ends in "/"; empty: the current directory
    bool directory_given = false;      // DIR was on the command line: every file is in it
    std::string executable_directory;  // ends in "/", or empty when unknown
    std::string data_directory;        // <prefix>/share/korvalis/, or empty when unknown
    bool homeless = false;             // no DIR, configuration folder nor home: no settings are kept
};

// The places for a run: `directory` is the DIR argument as typed (empty when
// none); `executable_directory` the folder of the running program;
// `config_home` and `home` the values of XDG_CONFIG_HOME and HOME (empty
// when unset).
FilePlaces file_places_for(const std::string& directory, const std::string& executable_directory,
                           const std::string& config_home, const std::string& home);

// Whether the run has a program directory: DIR, or a configuration folder
// under XDG_CONFIG_HOME or a home folder. A homeless run keeps no settings
// (none is read from, or written to, the current directory).
bool has_program_directory(const FilePlaces& places);

// Why there is none, for the message that refuses the save.
inline constexpr const char* no_home_folder_reason =
    "no folder to keep it in: HOME and XDG_CONFIG_HOME are not set and the password database names no home "
    "(give a DIR)";

// The home folder: HOME when it is set and not empty, else the one the
// password database gives the user; empty when neither has one.
std::string home_folder(const char* home_variable);

// How a file is used, which decides where a bare name is looked for.
enum class FileUse {
    own,        // written by the program (settings): always in the program directory
    read_only,  // only read (city file, catalogs): the first of the places that has it
};

// The one rule for where a file named by the program or the user lies. A name
// with a "/" is a path and is taken as it is (relative to the directory the
// program was started in); a bare name is looked for in the places.
std::string resolve_file_path(const FilePlaces& places, const std::string& name, FileUse use);

// The form of a resolved path to store in the settings file: the bare name
// when resolving the bare name finds this very path again, so a settings file
// keeps working when the program is moved or installed elsewhere.
std::string stored_file_name(const FilePlaces& places, const std::string& path);

// Where a record appended to a read-only file goes: the program directory's
// own copy when `path` is one the program ships (beside the executable or in
// the data folder), else `path` itself.
std::string appendable_file_path(const FilePlaces& places, const std::string& path);

// Creates a folder and those above it that are missing, each with mode
// 0700; false when one cannot be made.
bool make_private_folder(const std::string& folder);

// Creates the program directory (mode 0700) when it is the configuration
// folder and does not exist yet; false when it cannot be made.
bool make_program_directory(const FilePlaces& places);

}  // namespace korvalis
