/*
 * Finds where the program's files live, reads them with a size limit and saves them so that a
 * reader sees the old contents or the new, not a half-written mix. A save goes to a temporary file
 * beside the target, is flushed and closed, and then renamed over it; TemporaryFile cleans up on
 * the failure paths. file_places_for works out the folders once, and the name functions further
 * down search them or map a path back to a short name. Saving reports trouble by throwing Failure,
 * while reading, copying and folder making report it in their return values.
 */
#include "platform/file_storage.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/failure.h"

namespace korvalis {

namespace fs = std::filesystem;

namespace {

#ifndef KORVALIS_DATA_FROM_BIN
// Joined to the executable's folder in file_places_for. An absolute value set by the build would
// replace that folder in the join instead of extending it.
#define KORVALIS_DATA_FROM_BIN "../share/korvalis"
#endif

// Fits write() to the WriteStep signature; write_file_replacing uses it when the caller passes no
// step of its own.
long posix_write(int descriptor, const char* data, std::size_t size) {
    return static_cast<long>(::write(descriptor, data, size));
}

// Used both to name temporaries and to recognise leftovers, so the two stay in step.
constexpr std::string_view temporary_marker = ".tmp";

std::string temporary_name_of(const std::string& path) {
    // One temporary name per process, so two running programs never write into one file.
    return path + std::string(temporary_marker) + std::to_string(::getpid());
}

// A temporary file of this program's save beside `path` whose writer is gone:
// a run killed between creating it and renaming it. Its name ends in the
// writer's process number.
bool is_abandoned_temporary(const std::string& entry_name, const std::string& base_name) {
    const std::string prefix = base_name + std::string(temporary_marker);
    if (entry_name.size() <= prefix.size() || entry_name.compare(0, prefix.size(), prefix) != 0) return false;
    const std::string digits = entry_name.substr(prefix.size());
    // Nine digits at most keep stol and the process number from overflowing. A name such as
    // "log.tmpold" is somebody else's file and is left alone.
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
    const pid_t writer = static_cast<pid_t>(std::stol(digits));
    // This runs before the save creates its own file, so a temporary with our number is a leftover
    // from an earlier process or save. Left in place, it would make the O_EXCL open fail.
    if (writer == ::getpid()) return true;
    // Signal 0 sends nothing and just asks whether the process exists. A failure other than ESRCH,
    // such as EPERM for another user's process, means it does, so its file stays. Zero is excluded
    // because kill would take it as our own process group.
    return writer > 0 && ::kill(writer, 0) != 0 && errno == ESRCH;
}

void remove_abandoned_temporaries(const std::string& path) {
    const fs::path target(path);
    const std::string base_name = target.filename().string();
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // The error_code forms do not throw: a folder that cannot be listed ends the sweep quietly,
    // and the save goes on to report its own failure if it has one.
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!is_abandoned_temporary(name, base_name)) continue;
        // unlink removes a link itself, never the file it names.
        ::unlink(entry->path().c_str());
    }
}

// Closes the descriptor and removes the temporary file unless the rename has
// taken it.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string path) : path_(std::move(path)) {
        // O_EXCL with O_CREAT fails on any name already there, a link included.
        descriptor_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Remembers that this object made the file, so the destructor does not delete one that was
        // already there when the open failed.
        created_ = descriptor_ >= 0;
    }
    ~TemporaryFile() {
        close();
        if (created_ && !kept_) ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int descriptor() const { return descriptor_; }
    // The result matters because some file systems report a delayed write error at close. The
    // descriptor is forgotten even on failure, so the destructor does not close it a second time.
    bool close() {
        if (descriptor_ < 0) return true;
        const int result = ::close(descriptor_);
        descriptor_ = -1;
        return result == 0;
    }
    void keep() { kept_ = true; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    int descriptor_ = -1;
    bool created_ = false;
    bool kept_ = false;
};

std::string with_slash(std::string directory) {
    // An empty name stays empty, meaning no such folder; adding a slash would turn it into the
    // root.
    if (!directory.empty() && directory.back() != '/') directory += '/';
    return directory;
}

bool exists_at(const std::string& path) {
    // stat follows links, so a dangling link counts as not there, while a folder counts as there.
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0;
}

bool is_bare_name(const std::string& name) { return !name.empty() && name.find('/') == std::string::npos; }

std::string folder_of(const std::string& path) {
    const auto slash = path.rfind('/');
    // Keeps the final slash so the result can be compared directly with the folders in FilePlaces:
    // "a/b.txt" gives "a/", and a bare name gives an empty string.
    return slash == std::string::npos ? std::string{} : path.substr(0, slash + 1);
}

}  // namespace

int open_regular_file(const std::string& path, int flags, mode_t mode) {
    // O_NONBLOCK makes the open of a FIFO return at once instead of waiting
    // for a writer (or a reader); it is taken off again for a regular file.
    const int descriptor = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    if (descriptor < 0) {
        if (errno == ENXIO) errno = ENOENT;  // a FIFO opened for writing with no reader
        return -1;
    }
    struct stat status {};
    // Checked on the open descriptor rather than the path, so the file tested is the very one
    // returned even if the name changes meanwhile.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        errno = ENOENT;
        return -1;
    }
    // Reads the flags first and clears one bit, so the others survive; a caller that asked for
    // O_NONBLOCK itself keeps it.
    if (!(flags & O_NONBLOCK)) ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}

FileReading read_file_at(const std::string& path, std::size_t limit) {
    FileReading reading;
    struct stat status {};
    // Looks before opening because open_regular_file reports ENOENT for a folder or a FIFO too;
    // this stat tells a missing file from one that is there but cannot be read.
    if (::stat(path.c_str(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return reading;  // nothing there (a dangling link too)
        reading.status = FileReading::Status::unreadable;
        reading.reason = std::strerror(errno);
        return reading;
    }
    const int descriptor = open_regular_file(path, O_RDONLY);
    if (descriptor < 0) {
        reading.status = FileReading::Status::unreadable;
        reading.reason = errno == ENOENT ? "not a regular file" : std::strerror(errno);
        return reading;
    }
    char buffer[4096];
    while (reading.contents.size() < limit) {
        // The last piece is cut to fit: a limit of 5000 reads at most 4096 and then 904 bytes. A
        // longer file is cut at the limit and still reported as read, so a caller who cares must
        // ask for one byte more.
        const std::size_t wanted = std::min(sizeof buffer, limit - reading.contents.size());
        const ssize_t got = ::read(descriptor, buffer, wanted);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            reading.status = FileReading::Status::unreadable;
            reading.reason = std::strerror(errno);
            ::close(descriptor);
            return reading;
        }
        if (got == 0) break;
        reading.contents.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(descriptor);
    reading.status = FileReading::Status::read;
    return reading;
}

std::optional<std::string> read_file_start(const std::string& path, std::size_t limit) {
    FileReading reading = read_file_at(path, limit);
    // Missing and unreadable files both become nullopt here; use read_file_at where the difference
    // matters.
    if (reading.status != FileReading::Status::read) return std::nullopt;
    return std::move(reading.contents);
}

void write_file_replacing(const std::string& path, std::string_view contents, const WriteStep& write_step,
                          AtLink at_link) {
    const WriteStep& step = write_step ? write_step : WriteStep(posix_write);
    std::error_code no_link;
    // With follow, the file a link names is rewritten and the link survives. The temporary then
    // lies beside the real file, which matters because rename cannot cross file systems. With
    // replace, the link itself gives way to the new file.
    const fs::path target = at_link == AtLink::follow && fs::is_symlink(path, no_link)
                                ? fs::weakly_canonical(path, no_link)
                                : fs::path(path);
    const std::string final_path = no_link ? path : target.string();
    // Has to come before the temporary is created, or a leftover with our own process number would
    // block it.
    remove_abandoned_temporaries(final_path);
    TemporaryFile file(temporary_name_of(final_path));
    if (file.descriptor() < 0) throw_errno_failure("cannot create " + file.path());
    std::size_t written = 0;
    while (written < contents.size()) {
        // A step may take fewer bytes than offered, so the loop moves on by what was written and
        // offers the rest.
        const long result = step(file.descriptor(), contents.data() + written, contents.size() - written);
        if (result < 0 && errno == EINTR) continue;
        if (result <= 0) {
            // A result of zero sets no errno, so a full disk is named as the cause instead of
            // whatever value was left from before.
            if (result == 0) errno = ENOSPC;
            throw_errno_failure("cannot write " + file.path());
        }
        written += static_cast<std::size_t>(result);
    }
    // The data must reach the disk before the rename; otherwise a power cut could leave the final
    // name on an empty or partial file. Until the rename, a failure leaves the old file untouched.
    if (::fsync(file.descriptor()) != 0) throw_errno_failure("cannot flush " + file.path());
    if (!file.close()) throw_errno_failure("cannot close " + file.path());
    // rename replaces a link at the final name by the new file itself.
    if (std::rename(file.path().c_str(), final_path.c_str()) != 0) throw_errno_failure("cannot replace " + path);
    // The temporary name is gone after the rename, so the destructor must no longer try to remove
    // it.
    file.keep();
}

bool copy_file_replacing(const std::string& path, const std::string& copy_path) {
    // A file too large to copy whole is not copied at all, so no copy is
    // ever a cut-off one.
    constexpr std::size_t copy_limit = std::size_t{64} << 20;
    // The extra byte tells a file of exactly 64 MiB, which is copied, from a longer one, which is
    // refused.
    const auto contents = read_file_start(path, copy_limit + 1);
    if (!contents || contents->size() > copy_limit) return false;
    try {
        write_file_replacing(copy_path, *contents, {}, AtLink::replace);
        return true;
    } catch (const Failure&) {
        return false;
    }
}

bool delete_file(const std::string& path) { return ::unlink(path.c_str()) == 0; }

FilePlaces file_places_for(const std::string& directory, const std::string& executable_directory,
                           const std::string& config_home, const std::string& home) {
    FilePlaces places;
    // A folder given by the caller wins over the configuration folder, and that over the home
    // folder. The flag also switches off the searching and redirecting in the functions below.
    places.directory_given = !directory.empty();
    if (places.directory_given) {
        places.program_directory = with_slash(directory);
    } else if (!config_home.empty() && config_home.front() == '/') {
        // A relative XDG_CONFIG_HOME is to be ignored, as the base-directory rules say.
        places.program_directory = with_slash(config_home) + "korvalis/";
    } else if (!home.empty()) {
        places.program_directory = with_slash(home) + ".config/korvalis/";
    }
    places.executable_directory = with_slash(executable_directory);
    if (!places.executable_directory.empty()) {
        // <prefix>/bin/korvalis reads <prefix>/share/korvalis/, wherever the prefix is.
        const fs::path data = fs::path(places.executable_directory) / KORVALIS_DATA_FROM_BIN;
        // Works on the text alone, without touching the disk: "/usr/bin/" with the default above
        // becomes "/usr/share/korvalis/".
        places.data_directory = with_slash(data.lexically_normal().string());
    }
    return places;
}

bool has_program_directory(const FilePlaces& places) { return !places.homeless; }

std::string home_folder(const char* home_variable) {
    // An unset or empty variable falls through to the user database.
    if (home_variable != nullptr && *home_variable != '\0') return home_variable;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr)
        return {};
    // pw_dir points into buffer, so it has to be copied into the returned string before buffer
    // goes away.
    return found->pw_dir;
}

std::string resolve_file_path(const FilePlaces& places, const std::string& name, FileUse use) {
    // A name with a slash is already a path and is taken as it stands.
    if (!is_bare_name(name)) return name;
    const std::string own = places.program_directory + name;
    if (use == FileUse::own || places.directory_given) return own;
    // The user's folder comes first, so a copy there hides the one beside the executable or in the
    // data folder.
    for (const std::string* folder : {&places.program_directory, &places.executable_directory, &places.data_directory}) {
        if (folder->empty()) continue;
        const std::string candidate = *folder + name;
        if (exists_at(candidate)) return candidate;
    }
    // Found nowhere: the user's folder is the answer, so a file created under this path lands
    // there.
    return own;
}

std::string stored_file_name(const FilePlaces& places, const std::string& path) {
    if (places.directory_given) return path;
    const std::string name = fs::path(path).filename().string();
    // Shortens the path if the bare name would lead back to the same file. If a copy in the user's
    // folder hides a data file, the data file keeps its full path, or the next lookup would open
    // the other one.
    if (is_bare_name(name) && name != path && resolve_file_path(places, name, FileUse::read_only) == path) return name;
    return path;
}

std::string appendable_file_path(const FilePlaces& places, const std::string& path) {
    if (places.directory_given) return path;
    const std::string folder = folder_of(path);
    // The last test covers an executable kept in the user's own folder, where files can be added
    // to in place. Folders are compared as text, so both sides need the same spelling and the
    // final slash.
    const bool shipped = !folder.empty() &&
                         (folder == places.executable_directory || folder == places.data_directory) &&
                         folder != places.program_directory;
    return shipped ? places.program_directory + fs::path(path).filename().string() : path;
}

bool make_private_folder(const std::string& folder) {
    if (folder.empty() || exists_at(folder)) return true;
    // The folders above (~/.config) are made as mkdir -p would, private as well.
    fs::path built;
    for (const auto& part : fs::path(folder).lexically_normal()) {
        // A trailing slash yields an empty last part, which names no folder.
        if (part.empty()) continue;
        built /= part;
        if (exists_at(built.string())) continue;
        // EEXIST is accepted because another process may create the folder between the check and
        // this call.
        if (::mkdir(built.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return exists_at(folder);
}

bool make_program_directory(const FilePlaces& places) {
    // A folder named by the caller is not created here; if it is missing, a later save into it
    // fails and reports that.
    if (places.directory_given) return true;
    return make_private_folder(places.program_directory);
}

}  // namespace korvalis
