// libFuzzer target: any bytes as a city file, searched with any entry. The
// first line of the input is the search entry, the rest the file. Every line
// must be read without a crash; a record read must hold coordinates in range
// and be written within the line limit and read back the same (but for what
// the writer drops or cuts); a match must match the query.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "fuzz_support.h"
#include "location/city_file.h"
#include "location/city_search.h"

namespace {

using korvalis::fuzz::require;

void require_sound(const korvalis::CityRecord& record) {
    require(std::isfinite(record.longitude) && std::fabs(record.longitude) <= 180);
    require(std::isfinite(record.latitude) && std::fabs(record.latitude) <= 90);
    require(std::isfinite(record.elevation_m));
}

// The writer keeps a name on its one line: a double quote becomes an
// apostrophe and control bytes are dropped.
std::string as_written(const std::string& name) {
    std::string written;
    for (char c : name) {
        if (c == '"') c = '\'';
        if (static_cast<unsigned char>(c) >= ' ') written += c;
    }
    return written;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = korvalis::fuzz::text_of(data, size);
    const std::size_t line_end = input.find('\n');
    const std::string_view entry = input.substr(0, line_end == std::string_view::npos ? input.size() : line_end);
    const std::string file(line_end == std::string_view::npos ? std::string_view{} : input.substr(line_end + 1));

    std::istringstream lines_in(file);
    korvalis::CityLineReader lines(lines_in);
    int records = 0;
    while (const auto line = lines.next_line()) {
        require(line->text.size() <= korvalis::city_line_limit);
        const auto record = korvalis::city_record_of(*line);
        if (!record) continue;
        ++records;
        require_sound(*record);
        std::string written = korvalis::city_line_of(*record);
        require(written.size() >= 2 && written.substr(written.size() - 2) == "\r\n");
        written.resize(written.size() - 2);
        const auto again = korvalis::parse_city_line(written);
        require(again.has_value());
        require(written.size() <= korvalis::city_line_limit);
        require(again->name == as_written(record->name).substr(0, again->name.size()));
    }

    const korvalis::CityQuery query = korvalis::city_query_of(entry);
    korvalis::CitySearch search(std::make_unique<std::istringstream>(file), query);
    int matches = 0;
    int last_number = 0;
    for (;;) {
        const auto step = search.next([] { return false; }, [](int) {});
        if (step.kind != korvalis::CitySearchStep::Kind::match) break;
        require(step.number > last_number);
        last_number = step.number;
        require_sound(step.record);
        require(korvalis::city_name_matches(query, step.record.name));
        ++matches;
    }
    require(matches <= records);
    return 0;
}
