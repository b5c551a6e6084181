#include "platform/file_storage.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

#include "platform/failure.h"

namespace korvalis {

namespace {

long posix_write(int descriptor, const char* data, std::size_t size) {
    return static_cast<long>(::write(descriptor, data, size));
}

// Closes the descriptor and removes the temporary file unless the rename has
// taken it.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string path) : path_(std::move(path)) {
        descriptor_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    }
    ~TemporaryFile() {
        close();
        if (!kept_) ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int descriptor() const { return descriptor_; }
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
    bool kept_ = false;
};

}  // namespace

std::optional<std::string> read_file_start(const std::string& path, std::size_t limit) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    std::string contents;
    char buffer[4096];
    bool failed = false;
    while (contents.size() < limit) {
        const std::size_t wanted = std::min(sizeof buffer, limit - contents.size());
        const ssize_t got = ::read(descriptor, buffer, wanted);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) failed = true;
        if (got <= 0) break;
        contents.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(descriptor);
    if (failed) return std::nullopt;
    return contents;
}

void write_file_replacing(const std::string& path, std::string_view contents, const WriteStep& write_step) {
    const WriteStep& step = write_step ? write_step : WriteStep(posix_write);
    // A link is followed, so the file it names is the one replaced.
    std::error_code no_link;
    const std::filesystem::path target = std::filesystem::is_symlink(path, no_link)
                                             ? std::filesystem::canonical(path, no_link)
                                             : std::filesystem::path(path);
    const std::string final_path = no_link ? path : target.string();
    // One temporary name per process, so two running programs never write into one file.
    TemporaryFile file(final_path + ".tmp" + std::to_string(::getpid()));
    if (file.descriptor() < 0) throw_errno_failure("cannot create " + file.path());
    std::size_t written = 0;
    while (written < contents.size()) {
        const long result = step(file.descriptor(), contents.data() + written, contents.size() - written);
        if (result < 0 && errno == EINTR) continue;
        if (result <= 0) {
            if (result == 0) errno = ENOSPC;
            throw_errno_failure("cannot write " + file.path());
        }
        written += static_cast<std::size_t>(result);
    }
    if (::fsync(file.descriptor()) != 0) throw_errno_failure("cannot flush " + file.path());
    if (!file.close()) throw_errno_failure("cannot close " + file.path());
    if (std::rename(file.path().c_str(), final_path.c_str()) != 0) throw_errno_failure("cannot replace " + path);
    file.keep();
}

bool copy_file_replacing(const std::string& path, const std::string& copy_path) {
    // A file too large to copy whole is not copied at all, so no copy is
    // ever a cut-off one.
    constexpr std::size_t copy_limit = std::size_t{64} << 20;
    const auto contents = read_file_start(path, copy_limit + 1);
    if (!contents || contents->size() > copy_limit) return false;
    try {
        write_file_replacing(copy_path, *contents);
        return true;
    } catch (const Failure&) {
        return false;
    }
}

bool delete_file(const std::string& path) { return ::unlink(path.c_str()) == 0; }

}  // namespace korvalis
