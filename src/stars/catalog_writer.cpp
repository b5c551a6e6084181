#include "stars/catalog_writer.h"

#include <cerrno>
#include <cmath>
#include <fstream>

#include "platform/failure.h"
#include "platform/file_storage.h"
#include "stars/entry_numbers.h"

namespace korvalis {

namespace {

constexpr std::size_t constellation_size = 3;
constexpr std::size_t first_part_size = catalog_text_size - constellation_size;

std::string trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

bool is_letter(char c) { return c >= 'A' && c <= 'Z'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_messier(const std::string& t) {
    if (t.size() < 2 || t[0] != 'M') return false;
    const std::string digits = trimmed(std::string_view(t).substr(1));
    if (digits.empty()) return false;
    for (char c : digits)
        if (!is_digit(c)) return false;
    return true;
}

}  // namespace

std::string catalog_designation(std::string_view text) {
    const std::string t = upper_case(trimmed(text));
    if (is_messier(t)) return "M " + trimmed(std::string_view(t).substr(1));
    const bool has_constellation = t.size() > constellation_size && is_letter(t[t.size() - 1]) &&
                                   is_letter(t[t.size() - 2]) && is_letter(t[t.size() - 3]);
    if (!has_constellation) return t.substr(0, catalog_text_size);
    // The constellation follows a blank ("alp Ori") or a component digit
    // ("alp1Cen"); a single word such as "VEGA" has none to split off.
    const char before = t[t.size() - constellation_size - 1];
    std::string first = trimmed(std::string_view(t).substr(0, t.size() - constellation_size));
    if (first.empty() || !(before == ' ' || is_digit(before))) return t.substr(0, catalog_text_size);
    first.resize(first_part_size, ' ');
    return first + t.substr(t.size() - constellation_size);
}

CatalogRecordBuild catalog_record_from(const CatalogStar& star) {
    CatalogRecordBuild build;
    if (!(star.ra_hours >= 0.0 && star.ra_hours < 24.0)) {
        build.problem = "right ascension must be 0 <= RA < 24 hours";
        return build;
    }
    if (!(star.dec_degrees >= -90.0 && star.dec_degrees <= 90.0)) {
        build.problem = "declination must be -90 <= Dec <= 90 degrees";
        return build;
    }
    if (!(std::fabs(star.magnitude) <= 327.0)) {
        build.problem = "magnitude must be between -327 and 327";
        return build;
    }
    CatalogRecord r;
    r.designation = catalog_text(catalog_designation(star.designation));
    r.name = catalog_text(upper_case(trimmed(star.name)));
    r.catalog_number = catalog_text(upper_case(trimmed(star.catalog_number)));
    constexpr long long day_ms = 86400000;
    // 23.9999999 h rounds to a whole day, which is 0 h again.
    r.ra_ms = static_cast<std::int32_t>(std::llround(star.ra_hours * 3600000.0) % day_ms);
    r.dec_cas = static_cast<std::int32_t>(std::llround(star.dec_degrees * 360000.0));
    r.pm_ra = static_cast<float>(star.pm_ra);
    r.pm_dec = static_cast<float>(star.pm_dec);
    r.mag_x100 = static_cast<std::int16_t>(std::lround(star.magnitude * 100.0));
    if (!is_usable_catalog_record(r)) {
        build.problem = "proper motion must be a number of at most 36000 per century";
        return build;
    }
    build.record = r;
    return build;
}

void write_catalog(const std::filesystem::path& path, std::span<const CatalogRecord> records) {
    std::string bytes;
    bytes.reserve(records.size() * catalog_record_size);
    for (const CatalogRecord& record : records) {
        const CatalogBytes encoded = encode_catalog_record(record);
        bytes.append(reinterpret_cast<const char*>(encoded.data()), encoded.size());
    }
    write_file_replacing(path.string(), bytes);
}

}  // namespace korvalis
