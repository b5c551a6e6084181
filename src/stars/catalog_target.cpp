/*
 * Turns a star catalog record into a Target. The record's texts are trimmed, tidied and joined
 * behind the record number to form the display name, while its place, proper motions and magnitude
 * are copied or converted. Nothing is kept between calls.
 */
#include "stars/catalog_target.h"

#include <string_view>

#include "stars/star_table.h"

namespace korvalis {

namespace {

// "58   ORI" -> "58 ORI", "ALP  ORI" -> "ALP ORI".
std::string shortened_designation(std::string_view d) {
    std::string s(d);
    // "58   ORI" holds three blanks in a row and becomes "58 " plus "ORI". "ALP  ORI" holds two,
    // so it falls to the next test, which keeps four characters, "ALP ".
    if (s.find("   ") != std::string::npos && s.size() >= 6) s = s.substr(0, 3) + s.substr(s.size() - 3);
    if (s.find("  ") != std::string::npos && s.size() >= 7) s = s.substr(0, 4) + s.substr(s.size() - 3);
    return s;
}

// "+38 3238" stays, "+38   12" -> "+38 12".
std::string shown_catalog_number(std::string_view n) {
    if (n.empty() || (n[0] != '+' && n[0] != '-')) return std::string(n);
    // The sign and two zone digits fill the first three characters; when nothing follows them the
    // serial stays empty and no blank is added.
    std::string_view serial = n.size() > 3 ? n.substr(3) : std::string_view{};
    while (!serial.empty() && serial.front() == ' ') serial.remove_prefix(1);
    std::string shown = std::string(n.substr(0, 3));
    if (!serial.empty()) shown += " " + std::string(serial);
    return shown;
}

}  // namespace

std::string catalog_target_name(std::int64_t record_number, const CatalogRecord& record) {
    const std::string separator = std::string(" ") + name_separator_glyph + " ";
    std::string name = "C" + std::to_string(record_number);
    const std::string parts[] = {shortened_designation(trimmed_text(record.designation)),
                                 std::string(trimmed_text(record.name)),
                                 shown_catalog_number(trimmed_text(record.catalog_number))};
    for (const std::string& part : parts)
        if (!part.empty()) name += separator + part;
    return name;
}

Target make_catalog_target(std::int64_t record_number, const CatalogRecord& record) {
    Target target;
    target.number = static_cast<std::int32_t>(-record_number);
    target.name = catalog_target_name(record_number, record);
    target.ra_hours = catalog_ra_hours(record);
    target.dec_degrees = catalog_dec_degrees(record);
    target.pm_ra = record.pm_ra;
    target.pm_dec = record.pm_dec;
    target.magnitude = catalog_magnitude(record);
    return target;
}

}  // namespace korvalis
