/*
 * Supplies the steps of TAI - UTC, either from built-in values or from the text of a leap second
 * list, and looks up the value for a month. choose_leap_second_table accepts a list only after its
 * hash holds, its lines parse and its expiry is no earlier than the built-in one; otherwise the
 * built-in table is used. The parser does not check the hash itself, so a direct caller has to do
 * that first. Steps are kept in date order, which the lookup relies on.
 */
#include "timekeeping/leap_second_table.h"

#include <charconv>
#include <cmath>

#include "platform/sha1.h"
#include "timekeeping/calendar.h"

namespace korvalis {

namespace {

constexpr long long seconds_per_day = 86400;
constexpr double ntp_epoch_jd = 2415020.5;  // 1900 January 1, 0h UTC
constexpr int first_leap_second_year = 1972;
constexpr int first_tai_minus_utc = 10;     // on 1972 January 1
constexpr int last_half_year_table_year = 1991;
constexpr double built_in_expiry_jd = 2461219.5;  // 2026 June 28
// Dates a list can hold: from the first leap second to some centuries on.
constexpr long long first_leap_second_ntp = 2272060800;  // 1972 January 1
// The LL matters: 500 * 366 * 86400 is 15811200000, too large for a 32-bit int.
constexpr long long latest_ntp = first_leap_second_ntp + 500LL * 366 * seconds_per_day;

bool plausible_ntp(long long ntp) { return ntp >= first_leap_second_ntp && ntp <= latest_ntp; }

// The integer division drops the time of day. 2272060800 / 86400 is 26297 days, which gives Julian
// Date 2441317.5, 1972 January 1.
CalendarDate date_of_ntp_day(long long ntp_seconds) {
    return calendar_from_julian_date(ntp_epoch_jd + static_cast<double>(ntp_seconds / seconds_per_day),
                                     CalendarRule::gregorian_from_1582);
}

// Returns a view into the same characters, so it lives no longer than the text it was given.
// Dropping the carriage return lets lines with CR LF endings through.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// One whole number at the start of `text`, which then moves past it.
std::optional<long long> leading_number(std::string_view& text) {
    // from_chars does not skip blanks itself, so they have to go first. A number too large for
    // long long is an error and yields nothing.
    text = trimmed(text);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end == text.data()) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

// The value the half-year table gives for a month up to 1991.
int half_year_value(int year, int month) {
    // Two entries per year, January and July: with the table starting in 1958, 1972 July is 2 * 14
    // + 1 = 29. The year must lie within the table, as nothing is checked here.
    return tai_minus_utc_1958_1991[static_cast<std::size_t>(2 * (year - tai_utc_first_year) + (month >= 7 ? 1 : 0))];
}

// The built-in steps must be the exact beginning of the list; further steps after them are
// allowed, a shorter list is not.
bool agrees_with_built_in(const std::vector<LeapSecondStep>& steps) {
    const std::vector<LeapSecondStep>& known = built_in_leap_second_table().steps;
    if (steps.size() < known.size()) return false;
    for (std::size_t i = 0; i < known.size(); ++i)
        if (steps[i].year != known[i].year || steps[i].month != known[i].month || steps[i].seconds != known[i].seconds)
            return false;
    return true;
}

LeapSecondTable make_built_in() {
    LeapSecondTable table;
    // Starting from 0 makes the first value, 1972 January, a step of its own; after that only
    // changes are stored.
    int previous = 0;
    for (int year = first_leap_second_year; year <= last_half_year_table_year; ++year)
        for (const int month : {1, 7})
            if (const int value = half_year_value(year, month); value != previous) {
                table.steps.push_back({year, month, value});
                previous = value;
            }
    // Appended last so the steps stay in date order.
    table.steps.insert(table.steps.end(), leap_seconds_since_1992.begin(), leap_seconds_since_1992.end());
    table.expires_jd = built_in_expiry_jd;
    return table;
}

std::string_view first_word(std::string_view text) {
    text = trimmed(text);
    return text.substr(0, text.find_first_of(" \t"));
}

}  // namespace

bool leap_seconds_list_hash_holds(std::string_view text) {
    // SHA-1 of the digits of the "#$" and "#@" lines and of the first two
    // fields of every data line, with no blanks between them.
    std::string updated, expires, data;
    std::array<std::uint32_t, 5> stated{};
    bool hash_line = false;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = trimmed(text.substr(0, end));
        // Without the npos case, end + 1 would wrap to 0 on a last line with no newline, and the
        // loop would never finish.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.starts_with("#$")) {
            updated = first_word(line.substr(2));
        } else if (line.starts_with("#@")) {
            expires = first_word(line.substr(2));
        } else if (line.starts_with("#h")) {
            std::string_view words = line.substr(2);
            // The words are compared as numbers, so a word written without its leading zeros still
            // matches. Fewer than five words, or one beyond 32 bits, fails.
            for (std::uint32_t& word : stated) {
                words = trimmed(words);
                const auto [next, error] = std::from_chars(words.data(), words.data() + words.size(), word, 16);
                if (error != std::errc{} || next == words.data()) return false;
                words.remove_prefix(static_cast<std::size_t>(next - words.data()));
            }
            if (!trimmed(words).empty()) return false;
            hash_line = true;
        } else if (!line.empty() && line.front() != '#') {
            std::string_view fields = line.substr(0, line.find('#'));
            const std::string_view ntp = first_word(fields);
            // Trimming first puts the first field at the very start, so cutting off its length
            // leaves the second.
            fields = trimmed(fields).substr(ntp.size());
            // A line such as "2272060800 10 # 1 Jan 1972" adds "227206080010".
            data.append(ntp).append(first_word(fields));
        }
    }
    // The order of the three parts is part of the hash, wherever their lines stood in the text. A
    // list without a "#h" line fails.
    return hash_line && sha1_words(updated + expires + data) == stated;
}

const LeapSecondTable& built_in_leap_second_table() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const LeapSecondTable table = make_built_in();
    return table;
}

// All or nothing: one bad line rejects the whole list, so a caller never gets a partly filled
// table.
std::optional<LeapSecondTable> parse_leap_seconds_list(std::string_view text) {
    LeapSecondTable table;
    std::optional<long long> expiry;
    long long previous_ntp = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = trimmed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.starts_with("#@")) {
            line.remove_prefix(2);
            expiry = leading_number(line);
            if (!expiry || !plausible_ntp(*expiry) || !trimmed(line).empty()) return std::nullopt;
            continue;
        }
        if (line.empty() || line.front() == '#') continue;
        const std::optional<long long> ntp = leading_number(line);
        // Each call moves `line` past the number it read, so these two must stay in this order.
        const std::optional<long long> seconds = leading_number(line);
        line = trimmed(line);
        if (!ntp || !seconds || (!line.empty() && line.front() != '#')) return std::nullopt;
        // Steps must come strictly later than the one before, which rules out duplicates, and
        // start at 0h.
        if (!plausible_ntp(*ntp) || *ntp <= previous_ntp || *ntp % seconds_per_day != 0) return std::nullopt;
        const CalendarDate date = date_of_ntp_day(*ntp);
        if (date.day != 1) return std::nullopt;
        // The first step has to be 10 s on 1972 January 1, and each later one differs by exactly
        // one second, up or down. This also keeps the value small enough for the cast to int
        // below.
        if (table.steps.empty() ? (date.year != first_leap_second_year || date.month != 1 || *seconds != first_tai_minus_utc)
                                : (*seconds - table.steps.back().seconds != 1 && *seconds - table.steps.back().seconds != -1))
            return std::nullopt;
        table.steps.push_back({date.year, date.month, static_cast<int>(*seconds)});
        previous_ntp = *ntp;
    }
    // An expiry not later than the last step is refused along with a missing one.
    if (!expiry || table.steps.empty() || *expiry <= previous_ntp || !agrees_with_built_in(table.steps))
        return std::nullopt;
    table.expires_jd = ntp_epoch_jd + static_cast<double>(*expiry / seconds_per_day);
    return table;
}

LeapSecondTable choose_leap_second_table(const std::optional<std::string_view>& system_list_text) {
    if (system_list_text && leap_seconds_list_hash_holds(*system_list_text)) {
        std::optional<LeapSecondTable> system = parse_leap_seconds_list(*system_list_text);
        // On equal expiry dates the system list wins.
        if (system && system->expires_jd >= built_in_leap_second_table().expires_jd) return *system;
    }
    return built_in_leap_second_table();
}

int tai_minus_utc_seconds(const LeapSecondTable& table, int year, int month) {
    if (year < tai_utc_first_year) return 0;
    // Up to 1991 the half-year table answers and `table` is not consulted.
    if (year <= last_half_year_table_year) return half_year_value(year, month);
    // Holds from 1992 January until the first later step.
    int seconds = tai_minus_utc_1958_1991.back();
    // No early exit: the last step not after the month wins, so the steps must be in date order.
    // For 2017 January the step of that same month already counts.
    for (const LeapSecondStep& step : table.steps)
        if (year > step.year || (year == step.year && month >= step.month)) seconds = step.seconds;
    return seconds;
}

// The instant of expiry itself already counts as predicted.
bool tai_minus_utc_is_predicted(const LeapSecondTable& table, double jd) { return jd >= table.expires_jd; }

}  // namespace korvalis
