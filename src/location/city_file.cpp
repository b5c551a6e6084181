#include "location/city_file.h"

#include <cerrno>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/failure.h"
#include "platform/file_storage.h"

namespace korvalis {

std::optional<CityLineReader::Line> CityLineReader::next_line() {
    std::streambuf* buffer = in_.rdbuf();
    using traits = std::char_traits<char>;
    if (buffer == nullptr || traits::eq_int_type(buffer->sgetc(), traits::eof())) return std::nullopt;

    Line line;
    for (;;) {
        const auto c = buffer->sbumpc();
        if (traits::eq_int_type(c, traits::eof()) || c == '\n') break;
        if (line.text.size() < city_line_limit + 1) {
            line.text.push_back(traits::to_char_type(c));
        } else {
            line.too_long = true;
        }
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
