/*
 * Reads the sky file line by line into stars and the segments that join them, and gives up at the
 * first bad line with its number. The helpers eat words from the front of a view into the current
 * line, so the order of the reads is the order of the fields.
 */
#include "pictures/sky_catalog.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace korvalis {

namespace {

// The next blank-separated word of `rest`, taken off it.
std::string_view next_word(std::string_view& rest) {
    const std::size_t start = rest.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
        rest = {};
        return {};
    }
    rest.remove_prefix(start);
    // The last word has no blank after it; the minimum turns npos into the length of the rest.
    const std::size_t end = std::min(rest.find_first_of(" \t"), rest.size());
    const std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    return word;
}

template <class Number>
bool read_number(std::string_view& rest, Number& value) {
    const std::string_view word = next_word(rest);
    if (word.empty()) return false;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The number must use up its whole word, so "12x" is refused. from_chars takes no leading plus
    // either: "+5.2" fails, "5.2" and "-5.2" pass.
    return error == std::errc{} && end == word.data() + word.size();
}

std::string_view trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) return {};
    const std::size_t end = text.find_last_not_of(" \t\r");
    return text.substr(start, end - start + 1);
}

}  // namespace

SkyCatalogReading read_sky_catalog(std::istream& in) {
    SkyCatalog catalog;
    std::string line;
    long number = 0;
    const auto fault = [&number](const std::string& what) {
        return SkyCatalogReading{std::nullopt, "line " + std::to_string(number) + ": " + what};
    };
    while (std::getline(in, line)) {
        ++number;
        std::string_view rest = trimmed(line);
        if (rest.empty() || rest.front() == '#') continue;
        const std::string_view kind = next_word(rest);
        if (kind == "S") {
            SkyStar star;
            if (!read_number(rest, star.ra_hours) || !read_number(rest, star.dec_degrees) ||
                !read_number(rest, star.pm_ra) || !read_number(rest, star.pm_dec) ||
                !read_number(rest, star.magnitude))
                return fault("a star needs RA, Dec, two proper motions and a magnitude");
            if (star.ra_hours < 0 || star.ra_hours >= 24 || star.dec_degrees < -90 || star.dec_degrees > 90)
                return fault("RA or Dec out of range");
            // What is left after five numbers is the name, inner blanks kept. It is copied because
            // rest points into line, which the next getline overwrites.
            star.name = std::string(trimmed(rest));
            catalog.stars.push_back(std::move(star));
        } else if (kind == "L") {
            int previous = -1, star = 0, count = 0;
            while (!trimmed(rest).empty()) {
                if (!read_number(rest, star)) return fault("a line names its stars by number");
                // Just the stars read so far count, so an L record must come after the S records
                // it names.
                if (star < 0 || static_cast<std::size_t>(star) >= catalog.stars.size())
                    return fault("a line through star " + std::to_string(star) + ", which comes later or not at all");
                // "L 4 7 9" becomes the segments 4-7 and 7-9; the first star has no previous one
                // and adds none.
                if (previous >= 0) catalog.lines.push_back({previous, star});
                previous = star;
                ++count;
            }
            if (count < 2) return fault("a line needs two stars at least");
        } else {
            return fault("unknown record '" + std::string(kind) + "'");
        }
    }
    if (catalog.stars.empty()) return {std::nullopt, "no stars in it"};
    return {std::move(catalog), {}};
}

}  // namespace korvalis
