#pragma once
// The city file on disk: read from the start line by line, or appended to.
// Opening failures throw Failure (53 not found, 70 permission denied, 75 a
// directory, ...), which the entry screen expects and shows as caution 13.
#include <cstdio>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "location/city_record.h"

namespace korvalis {

// Splits a stream into lines at LF (a CR before it is dropped; a last line
// without its line end still counts). A line longer than the city-line limit
// is read past whole and handed on as too long, so the next line starts in
// the right place and memory stays bounded. The stream is read in blocks.
class CityLineReader {
public:
    explicit CityLineReader(std::istream& in) : in_(in) {}

    struct Line {
        std::string text;       // at most city_line_limit bytes
        bool too_long = false;  // true when bytes were dropped
    };
    // Nothing at the end of the stream.
    std::optional<Line> next_line();

private:
    bool fill();

    std::istream& in_;
    std::vector<char> block_;
    std::size_t position_ = 0, end_ = 0;
    bool ended_ = false;
};

// A line as a record; nothing for a line that is not one.
std::optional<CityRecord> city_record_of(const CityLineReader::Line& line);

// Opens the city file to read it from the start.
std::unique_ptr<std::istream> open_city_file_for_reading(const std::string& path);

// Appends one record at the end, creating the file if absent. When the file
// lacks its last line end one is written first, so the earlier last record
// keeps its own line. Throws Failure when the file cannot be opened or written.
void append_city_record(const std::string& path, const CityRecord& record);

// The city file searched, and the one a new record goes to: the same, unless
// the searched one is shipped with the program and so is only ever read.
struct CityFilePaths {
    std::string read;
    std::string append;
};

// Appends to `paths.append`, first copying `paths.read` there when it does not
// exist yet; from then on `paths.read` names the copy. Throws Failure as above.
void append_city_record(CityFilePaths& paths, const CityRecord& record);

}  // namespace korvalis
