/*
 * Turns a search entry into a rule and a folded text, then reads the city file on from line to
 * line until a name fits. The name is compared before the numbers are parsed, so a long file costs
 * little for the lines that do not fit. A CitySearch keeps its stream, line count and poll count
 * between calls, so calling next again goes on after the last match.
 */
#include "location/city_search.h"

#include <algorithm>

#include "location/place_names.h"
#include "location/text_rules.h"

namespace korvalis {

CityQuery city_query_of(std::string_view entry) {
    const std::string upper = folded_place_name(trim_blanks(entry));
    // "-texas" becomes ", TEXAS", so it fits "Austin, Texas" but not "Texas City".
    if (upper.starts_with('-')) return {CityMatchRule::after_comma_in_name, ", " + upper.substr(1)};
    if (upper.starts_with('/')) return {CityMatchRule::anywhere_in_name, upper.substr(1)};
    return {CityMatchRule::name_starts_with, upper};
}

namespace {

char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

bool is_ascii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

bool city_name_matches(const CityQuery& query, std::string_view name) {
    // Most names of a city file are ASCII: they are compared in place, so a
    // search through a long file builds no upper-cased copy of each name.
    if (is_ascii(name)) {
        // Only the name's letter is raised here, because the query was folded when it was made.
        const auto same = [](char from_name, char from_query) { return ascii_upper(from_name) == from_query; };
        if (query.rule == CityMatchRule::name_starts_with)
            return name.size() >= query.text.size() &&
                   std::equal(query.text.begin(), query.text.end(), name.begin(), [&](char q, char n) { return same(n, q); });
        // An empty query fits any name; the second test is needed for an empty name, where begin
        // and end are the same.
        return std::search(name.begin(), name.end(), query.text.begin(), query.text.end(), same) != name.end() ||
               query.text.empty();
    }
    const std::string upper = folded_place_name(name);
    if (query.rule == CityMatchRule::name_starts_with) return upper.starts_with(query.text);
    return upper.find(query.text) != std::string::npos;
}

// lines_ refers to the stream that in_ owns, so in_ must stay declared before it.
CitySearch::CitySearch(std::unique_ptr<std::istream> in, CityQuery query)
    : in_(std::move(in)), lines_(*in_), query_(std::move(query)) {}

CitySearchStep CitySearch::next(const CancelPoll& cancel_requested, const ShowCount& show_count) {
    for (;;) {
        if (unpolled_lines_ == 0 || unpolled_lines_ >= city_search_poll_lines) {
            unpolled_lines_ = 0;
            if (cancel_requested && cancel_requested()) return {CitySearchStep::Kind::cancelled, {}, count_};
        }
        const auto line = lines_.next_line();
        if (!line) return {CitySearchStep::Kind::end_of_file, {}, count_};
        ++unpolled_lines_;
        const bool show = count_ % 50 == 0;
        ++count_;
        if (show && show_count) show_count(count_);
        if (line->too_long) continue;
        const std::optional<std::string> name = city_name_of_line(line->text);
        // A fitting name with damaged numbers is passed over below, and the loop reads on.
        if (!name || !city_name_matches(query_, *name)) continue;
        if (auto record = city_record_of(*line)) return {CitySearchStep::Kind::match, std::move(*record), count_};
    }
}

CitySearch start_city_search(const std::string& path, std::string_view entry) {
    return CitySearch(open_city_file_for_reading(path), city_query_of(entry));
}

}  // namespace korvalis
