#include "stars/ephemeris_output.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "console/cp437.h"
#include "platform/failure.h"
#include "platform/file_storage.h"
#include "stars/ephemeris_lines.h"

namespace korvalis {

EphemerisFile::EphemerisFile(const std::string& path, EphemerisFileForm form) : form_(form) {
    // Only a regular file is written: a FIFO there would hang the program.
    const bool csv = form == EphemerisFileForm::csv;
    descriptor_ = open_regular_file(path, O_WRONLY | (csv ? 0 : O_APPEND) | O_CREAT, 0644);
    // A CSV file holds one table under one header row, so it starts afresh;
    // emptied only once it is known to be a regular file.
    if (descriptor_ >= 0 && csv && ::ftruncate(descriptor_, 0) != 0) {
        const int error = errno;
        ::close(descriptor_);
        descriptor_ = -1;
        errno = error;
        throw_errno_failure("ephemeris file " + path);
    }
    if (descriptor_ >= 0) return;
    // With O_CREAT a missing name means a missing folder on the way to it, or
    // something there that is not a file.
    if (errno == ENOENT) throw Failure(failure::path_not_found, "ephemeris file " + path);
    throw_errno_failure("ephemeris file " + path);
}

EphemerisFile::~EphemerisFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

void EphemerisFile::append(std::string_view text) {
    if (form_ == EphemerisFileForm::csv) {
        buffer_.append(text);
        if (buffer_.size() >= ephemeris_block_bytes) write_out();
        return;
    }
    // The channel speaks cp437 with "\n" line ends; a Linux text file is
    // read as UTF-8, and the file keeps the printer's CR LF. One pass does
    // both, what with_crlf_line_ends and utf8_text_from_cp437 would.
    buffer_.reserve(buffer_.size() + text.size() + text.size() / 16);
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (c == '\n') {
            buffer_ += "\r\n";
        } else if (c >= 32 && c < 127) {
            buffer_ += c;
        } else {
            buffer_ += utf8_text_from_cp437(text.substr(k, 1));
        }
    }
    if (buffer_.size() >= ephemeris_block_bytes) write_out();
}

void EphemerisFile::write_out() {
    std::size_t written = 0;
    while (written < buffer_.size()) {
        const ssize_t n = ::write(descriptor_, buffer_.data() + written, buffer_.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            buffer_.clear();
            throw_errno_failure("ephemeris file");
        }
        written += static_cast<std::size_t>(n);
    }
    buffer_.clear();
}

void EphemerisFile::close() {
    if (descriptor_ < 0) return;
    write_out();
    const int descriptor = descriptor_;
    descriptor_ = -1;
    if (::close(descriptor) != 0) throw_errno_failure("ephemeris file");
}

}  // namespace korvalis
