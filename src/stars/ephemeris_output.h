#pragma once
// A text file an ephemeris is appended to: opened once, written in large
// blocks with CR LF line ends, and closed whatever happens.
#include <string>
#include <string_view>

namespace korvalis {

class EphemerisFile {
public:
    // Opens `path` for appending, creating it when absent; throws Failure
    // (path not found, permission denied, path/file access error, ...) and
    // then leaves any existing file as it was.
    explicit EphemerisFile(const std::string& path);
    ~EphemerisFile();
    EphemerisFile(const EphemerisFile&) = delete;
    EphemerisFile& operator=(const EphemerisFile&) = delete;

    // Takes the channel's text ("\n" line ends); writes it out once enough
    // has gathered.
    void append(std::string_view text);
    // Writes what is left and closes the file; throws Failure on a write error.
    void close();

private:
    void write_out();

    int descriptor_ = -1;
    std::string buffer_;
};

// Bytes gathered before a block is written.
inline constexpr std::size_t ephemeris_block_bytes = 1 << 16;

}  // namespace korvalis
