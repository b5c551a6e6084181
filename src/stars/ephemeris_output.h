#pragma once
// The file an ephemeris goes to: opened once, written in large blocks and
// closed whatever happens. The classic text file is appended to, in
// UTF-8 with CR LF line ends; a CSV file is written afresh, as it is given.
#include <string>
#include <string_view>

namespace korvalis {

enum class EphemerisFileForm { text, csv };

class EphemerisFile {
public:
    // Opens `path` for appending (a CSV file: for writing from its start),
    // creating it when absent; throws Failure (path not found, permission
    // denied, path/file access error, ...) and then leaves any existing file
    // as it was.
    explicit EphemerisFile(const std::string& path, EphemerisFileForm form = EphemerisFileForm::text);
    ~EphemerisFile();
    EphemerisFile(const EphemerisFile&) = delete;
    EphemerisFile& operator=(const EphemerisFile&) = delete;

    // Takes the channel's text ("\n" line ends, code page 437; a CSV file's
    // UTF-8 lines as they are); writes it out once enough has gathered.
    void append(std::string_view text);
    // Writes what is left and closes the file; throws Failure on a write error.
    void close();

private:
    void write_out();

    int descriptor_ = -1;
    EphemerisFileForm form_;
    std::string buffer_;
};

// Bytes gathered before a block is written.
inline constexpr std::size_t ephemeris_block_bytes = 1 << 16;

}  // namespace korvalis
