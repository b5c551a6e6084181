#pragma once
// The search of the city file behind F6 and SHIFT-F6, without the screen:
// the screen shows the counts and candidates this hands it and decides, at
// each candidate, whether to look on.
#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <string_view>

#include "location/city_file.h"
#include "location/city_record.h"

namespace korvalis {

enum class CityMatchRule {
    name_starts_with,      // plain entry
    anywhere_in_name,      // entry "/TEXT"
    after_comma_in_name,   // entry "-TEXT": ", TEXT" anywhere (a state or country after a city)
};

struct CityQuery {
    CityMatchRule rule = CityMatchRule::name_starts_with;
    std::string text;  // folded (place_names.h); for after_comma_in_name it starts with ", "
};

// The query for a search entry. Folds it itself, so the comparison is case-
// and accent-insensitive whatever the caller passes.
CityQuery city_query_of(std::string_view entry);

// Compares folded forms; the name itself is left as the file spells it.
bool city_name_matches(const CityQuery& query, std::string_view name);

struct CitySearchStep {
    enum class Kind { match, end_of_file, cancelled };
    Kind kind = Kind::end_of_file;
    CityRecord record;  // the match
    int number = 0;     // its line in the file, from 1
};

class CitySearch {
public:
    // Reads `in` from where it stands (the start of the file).
    CitySearch(std::unique_ptr<std::istream> in, CityQuery query);

    // Asked before the first line and then after every
    // city_search_poll_lines lines; true ends the search (SPACE on the
    // search screen).
    using CancelPoll = std::function<bool()>;
    // Told the count after the 1st, 51st, 101st, ... line.
    using ShowCount = std::function<void(int count)>;

    // Reads on to the next match after the last one. Lines that are not
    // records are counted but never offered.
    CitySearchStep next(const CancelPoll& cancel_requested, const ShowCount& show_count);

private:
    std::unique_ptr<std::istream> in_;
    CityLineReader lines_;
    CityQuery query_;
    int count_ = 0;
    int unpolled_lines_ = 0;
};

// Lines read between two looks at the keyboard: about a millisecond's worth,
// so SPACE still stops a search at once while the file is read at full speed.
inline constexpr int city_search_poll_lines = 1000;

// Opens the file for a search; throws Failure as open_city_file_for_reading does.
CitySearch start_city_search(const std::string& path, std::string_view entry);

}  // namespace korvalis
