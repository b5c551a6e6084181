/*
 * Turns one line of text at a time into a star in catalog units. Both line readers first skip
 * blank and comment lines, then parse every field, and return either a star or the text of a
 * problem. The CSV reader takes the numbers in the units given, while the KStars reader cuts fixed
 * columns and converts sexagesimal places and yearly motions. An empty result with no problem
 * means that the line was no star.
 */
#include "stars/catalog_import.h"

#include <cmath>
#include <cstdlib>

#include "astro/angles.h"

namespace korvalis {

namespace {

// The result points into the caller's text and is valid only as long as that text.
std::string_view trimmed_view(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// The whole field as a number; an empty field is `if_empty`.
std::optional<double> number_field(std::string_view field, std::optional<double> if_empty) {
    // strtod needs a terminating null, which a view does not promise, so the field is copied.
    const std::string text(trimmed_view(field));
    if (text.empty()) return if_empty;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The whole text must be used up, so "12x" fails; "nan", "inf" and an overflow such as "1e999"
    // fail as not finite.
    if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

StarLine bad_line(std::string problem) { return {std::nullopt, std::move(problem)}; }

bool is_not_a_star(std::string_view line) {
    const std::string_view t = trimmed_view(line);
    return t.empty() || t.front() == '#';
}

// "hhmmss.ss" or "sddmmss.s" as a number of units.
std::optional<double> sexagesimal(std::string_view text, bool has_sign) {
    double sign = 1.0;
    if (has_sign) {
        if (text.empty() || (text[0] != '+' && text[0] != '-')) return std::nullopt;
        // The sign is kept apart because the degrees may be zero: "-003000" must give -0.5, and a
        // parsed "-00" would lose the minus in the sum.
        sign = text[0] == '-' ? -1.0 : 1.0;
        text.remove_prefix(1);
    }
    if (text.size() < 6) return std::nullopt;
    const auto whole = number_field(text.substr(0, 2), std::nullopt);
    const auto minutes = number_field(text.substr(2, 2), std::nullopt);
    const auto seconds = number_field(text.substr(4), std::nullopt);
    // The list rounds some seconds up to 60 ("003260.00" is 00 33 00): they carry.
    if (!whole || !minutes || !seconds || *minutes >= 60 || *seconds > 60 || *minutes < 0 || *seconds < 0)
        return std::nullopt;
    // "053000" gives 5.5; "003260.00" gives 32/60 + 60/3600 = 0.55, the same as 33 minutes.
    return sign * (*whole + *minutes / 60.0 + *seconds / 3600.0);
}

}  // namespace

std::vector<std::string> csv_fields(std::string_view line) {
    // Starting with one field makes an empty line one empty field, and n commas outside quotes
    // make n + 1 fields.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // The doubled quote must be tested before the closing one, or the first of the pair
            // would end the quoted part.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            // Quotes may open in the middle of a field: a"b,c"d is the single field ab,cd.
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else if (c != '\r' && c != '\n') {
            fields.back() += c;
        }
    }
    return fields;
}

StarLine star_from_csv_line(std::string_view line) {
    if (is_not_a_star(line)) return {};
    const std::vector<std::string> f = csv_fields(line);
    if (f.size() != 8) return bad_line("expected 8 fields, found " + std::to_string(f.size()));
    const auto ra = number_field(f[3], std::nullopt);
    const auto dec = number_field(f[4], std::nullopt);
    // Only the motions have a default; an empty place or magnitude makes the line bad.
    const auto pm_ra = number_field(f[5], 0.0);
    const auto pm_dec = number_field(f[6], 0.0);
    const auto mag = number_field(f[7], std::nullopt);
    if (!ra) return bad_line("right ascension is not a number of hours");
    if (!dec) return bad_line("declination is not a number of degrees");
    if (!pm_ra || !pm_dec) return bad_line("proper motion is not a number");
    if (!mag) return bad_line("magnitude is not a number");
    // The values are matched by position, so their order must follow the members of CatalogStar.
    CatalogStar star{std::string(trimmed_view(f[0])), std::string(trimmed_view(f[1])),
                     std::string(trimmed_view(f[2])), *ra, *dec, *pm_ra, *pm_dec, *mag};
    return {star, {}};
}

StarLine star_from_kstars_line(std::string_view line) {
    if (is_not_a_star(line)) return {};
    constexpr std::size_t fixed_columns = 51;  // through the magnitude
    // The last fixed field ends at 45 + 6 = 51, so past this test every substr below starts inside
    // the line and has its full width.
    if (line.size() < fixed_columns) return bad_line("line too short");
    const auto ra = sexagesimal(line.substr(0, 9), false);
    const auto dec = sexagesimal(line.substr(10, 9), true);
    const auto pm_ra_mas = number_field(line.substr(20, 9), std::nullopt);
    const auto pm_dec_mas = number_field(line.substr(29, 9), std::nullopt);
    const auto mag = number_field(line.substr(45, 6), std::nullopt);
    if (!ra || !dec || !pm_ra_mas || !pm_dec_mas || !mag) return bad_line("unreadable place, motion or magnitude");

    CatalogStar star;
    star.ra_hours = *ra >= 24.0 ? *ra - 24.0 : *ra;  // 23 59 60 is 0 h
    star.dec_degrees = *dec;
    // mas/yr -> arcseconds per century is x 0.1; the list gives the motion in
    // right ascension as a great-circle rate, so it is divided by cos Dec and
    // turned from arcseconds into seconds of time.
    const double cos_dec = std::cos(*dec * degrees_to_radians);
    // At Dec 60, 100 mas/yr becomes 10 arcseconds a century, 0.667 s after division by 15, and
    // 1.333 s after division by cos 60 = 0.5. At a pole the cosine vanishes and the division would
    // blow up, so the motion is set to 0.
    star.pm_ra = cos_dec > 1e-9 ? *pm_ra_mas * 0.1 / degrees_per_hour / cos_dec : 0.0;
    star.pm_dec = *pm_dec_mas * 0.1;
    star.magnitude = *mag;

    // The search starts after the magnitude, so a line without names simply leaves both texts
    // empty.
    const std::size_t comma = line.find(',', fixed_columns);
    if (comma != std::string_view::npos) {
        const std::string_view names = line.substr(comma + 1);
        const std::size_t second = names.find(',');
        // With no second comma, substr takes everything that is left as the designation.
        star.designation = std::string(trimmed_view(names.substr(0, second)));
        if (second != std::string_view::npos) star.name = std::string(trimmed_view(names.substr(second + 1)));
    }
    return {star, {}};
}

}  // namespace korvalis
