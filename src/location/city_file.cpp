#include "location/city_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/failure.h"
#include "platform/file_storage.h"

namespace korvalis {

namespace {
constexpr std::size_t city_block_bytes = 1 << 16;
}  // namespace

// Refills the block when it is used up; false at the end of the stream.
bool CityLineReader::fill() {
    if (position_ < end_) return true;
    std::streambuf* buffer = in_.rdbuf();
    if (ended_ || buffer == nullptr) return false;
    block_.resize(city_block_bytes);
    const std::streamsize n = buffer->sgetn(block_.data(), static_cast<std::streamsize>(block_.size()));
    position_ = 0;
    end_ = n > 0 ? static_cast<std::size_t>(n) : 0;
    if (end_ == 0) ended_ = true;
    return end_ > 0;
}

std::optional<CityLineReader::Line> CityLineReader::next_line() {
    if (!fill()) return std::nullopt;

    Line line;
    for (;;) {
        const char* start = block_.data() + position_;
        const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - position_));
        const std::size_t length = newline != nullptr ? static_cast<std::size_t>(newline - start) : end_ - position_;
        const std::size_t room = city_line_limit + 1 - std::min(line.text.size(), city_line_limit + 1);
        line.text.append(start, std::min(length, room));
        if (length > room) line.too_long = true;
        position_ += length;
        if (newline != nullptr) {
            ++position_;
            break;
        }
        if (!fill()) break;
    }
    if (!line.text.empty() && line.text.back() == '\r') line.text.pop_back();
    if (line.text.size() > city_line_limit) {
        line.text.resize(city_line_limit);
        line.too_long = true;
    }
    return line;
}

std::optional<CityRecord> city_record_of(const CityLineReader::Line& line) {
    if (line.too_long) return std::nullopt;
    return parse_city_line(line.text);
}

std::unique_ptr<std::istream> open_city_file_for_reading(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        errno = EISDIR;
        throw_errno_failure("city file " + path);
    }
    // A FIFO or a device in its place would hang the read: only a regular file is opened.
    const int checked = open_regular_file(path, O_RDONLY);
    if (checked < 0) throw_errno_failure("city file " + path);
    ::close(checked);
    errno = 0;
    auto in = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!*in) {
        if (errno == 0) errno = ENOENT;
        throw_errno_failure("city file " + path);
    }
    return in;
}

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// What the file needs before a new record so that its last one keeps its own
// line: nothing, the LF after a lone CR, or a whole CR LF.
std::string missing_line_end(std::FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0 || std::ftell(file) <= 0) return {};
    if (std::fseek(file, -1, SEEK_END) != 0) return {};
    const int last = std::fgetc(file);
    if (last == '\n' || last == EOF) return {};
    return last == '\r' ? "\n" : "\r\n";
}

}  // namespace

void append_city_record(const std::string& path, const CityRecord& record) {
    // "a+" reads anywhere but always writes at the end, so earlier records
    // cannot be overwritten whatever the position.
    const int descriptor = open_regular_file(path, O_RDWR | O_CREAT | O_APPEND, 0644);
    if (descriptor < 0) throw_errno_failure("city file " + path);
    File file(::fdopen(descriptor, "a+b"));
    if (!file) {
        ::close(descriptor);
        throw_errno_failure("city file " + path);
    }

    std::string text = city_line_of(record);
    text.insert(0, missing_line_end(file.get()));
    std::fseek(file.get(), 0, SEEK_END);
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), file.get()) == text.size();
    const bool closed = std::fclose(file.release()) == 0;
    if (!written || !closed) {
        if (errno == 0) errno = EIO;
        throw_errno_failure("city file " + path);
    }
}

void append_city_record(CityFilePaths& paths, const CityRecord& record) {
    if (paths.append != paths.read) {
        // The first record of the user's own goes into a copy of the shipped
        // file, which the program never writes; later searches read the copy.
        struct stat status {};
        const std::string folder = std::filesystem::path(paths.append).parent_path().string();
        if (::lstat(paths.append.c_str(), &status) != 0 &&
            (!make_private_folder(folder) || !copy_file_replacing(paths.read, paths.append))) {
            errno = errno == 0 ? EACCES : errno;
            throw_errno_failure("city file " + paths.append);
        }
        paths.read = paths.append;
    }
    append_city_record(paths.read, record);
}

}  // namespace korvalis
