/*
 * Turns a typed entry into a query and tests records against it. normalize_catalog_entry rewrites
 * the text first, and catalog_record_matches then compares the result with the blank-padded fields
 * of a record, so both sides must agree in blanks and letter case.
 */
#include "stars/catalog_entry.h"

#include <limits>

#include "stars/entry_numbers.h"

namespace korvalis {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// "ALP ORI" or "58 ORI": the constellation goes to the last three of eight.
std::string widen_constellation(const std::string& t) {
    const bool six = t.size() == 6 && t[2] == ' ';
    const bool seven = t.size() == 7 && t[3] == ' ';
    if (!six && !seven) return t;
    // Either form comes out 8 long: "58 " or "ALP", two blanks, then "ORI".
    return t.substr(0, 3) + "  " + t.substr(t.size() - 3);
}

std::int64_t record_number_at_start(const std::string& t) {
    if (t.empty() || !is_digit(t[0])) return 0;
    const double value = round_half_even(leading_number(t));
    // A number past any file's count simply names no record.
    if (!(value < 1e18)) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(value);
}

bool begins_with(std::string_view field, std::string_view prefix) { return field.substr(0, prefix.size()) == prefix; }

}  // namespace

CatalogQuery normalize_catalog_entry(std::string_view entry) {
    std::string t = widen_constellation(upper_case(entry));
    if (t.size() >= 2 && t[0] == 'M' && is_digit(t[1])) t.insert(1, " ");
    CatalogQuery query;
    query.is_signed = !t.empty() && (t[0] == '+' || t[0] == '-');
    if (t.size() > catalog_text_size) t.resize(catalog_text_size);
    // Padding lets a signed query be compared with the whole stored field: "+38" equals "+38" and
    // five blanks, but not "+38 3238".
    if (query.is_signed) t.resize(catalog_text_size, ' ');
    query.wanted_record = record_number_at_start(t);
    query.text = t;
    return query;
}

bool catalog_record_matches(const CatalogQuery& query, const CatalogRecord& record) {
    const std::string_view number = stored_text(record.catalog_number);
    if (query.is_signed) return number == query.text;
    // An unsigned text is not padded, so it equals the number only when it fills all 8 characters.
    return begins_with(stored_text(record.designation), query.text) ||
           begins_with(stored_text(record.name), query.text) || number == query.text;
}

}  // namespace korvalis
