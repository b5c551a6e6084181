#pragma once
// One row of the built-in navigational star table and the table itself.
#include <array>
#include <cstddef>
#include <string_view>

namespace korvalis {

// The standard epoch J2000.0 to which the built-in values are referred.
inline constexpr double j2000_jd = 2451545.0;

inline constexpr int first_table_star = 0;   // Polaris
inline constexpr int last_table_star = 57;
inline constexpr std::size_t table_star_count = 58;

struct NavigationalStar {
    std::string_view designation;  // code page 437 bytes, e.g. "\xE0 Lyrae"
    std::string_view common_name;
    double ra_hours;               // referred to the table epoch
    double dec_degrees;
    float pm_ra;                   // seconds of time per Julian century
    float pm_dec;                  // arcseconds per Julian century
    float magnitude;               // visual
};

using StarTable = std::array<NavigationalStar, table_star_count>;

// The built-in rows (Polaris, then the 57 navigational stars of the almanac
// under their almanac numbers) at J2000.0; precession always starts from these.
const StarTable& built_in_star_table();

}  // namespace korvalis
