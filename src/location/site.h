#pragma once
// The observer's place (and the navigator's destination): the record every
// computation for "here" reads, and the small table of built-in sites.
#include <array>
#include <string>
#include <string_view>

namespace korvalis {

// Names are kept with one blank before and after (" USNO, Washington, DC ")
// so the window title and the settings file show them as typed; may be empty.
struct Site {
    std::string name;       // cp437, at most 22 letters between its blanks
    double longitude = 0;   // degrees, east positive, -180 to 180
    double latitude = 0;    // degrees, north positive, -90 to 90
    float elevation_m = 0;  // metres above sea level; unused for the destination
    // The whole name in UTF-8 ("São Paulo, São Paulo, BR") where `name` is a
    // shorter or cp437 form of it; empty when `name` says it all. Whatever
    // renames the site sets or clears it.
    std::string full_name = {};
    bool operator==(const Site&) const = default;
};

inline constexpr std::size_t site_name_limit = 22;

struct PresetSite {
    std::string_view code;  // upper case, typed at the search prompt
    std::string_view name;  // already padded with one blank each side
    double longitude;
    double latitude;
    float elevation_m;
    std::string_view zone;  // its tz database zone
};

// The first row is the observer's site until the settings file says otherwise.
inline constexpr std::array<PresetSite, 4> preset_sites{{
    {"USNO", " USNO, Washington, DC ", -77.066667, 38.921667, 92.0f, "America/New_York"},
    // The Airy transit circle, on the old prime meridian (5.3" west of the
    // modern one) on the hill in Greenwich Park.
    {"RGO", " Royal Obs., Greenwich ", -0.001475, 51.477811, 46.0f, "Europe/London"},
    // Cerro Tololo Inter-American Observatory, Chilean Andes.
    {"CTIO", " Cerro Tololo, Chile ", -70.806389, -30.169722, 2207.0f, "America/Santiago"},
    // Pulkovo Observatory on the heights south of St Petersburg.
    {"PULKOVO", " Pulkovo, St Petersburg ", 30.325833, 59.771667, 75.0f, "Europe/Moscow"},
}};

Site site_from_preset(const PresetSite& preset);

// The observer's site at start-up.
Site default_local_site();

// `code` must already be trimmed and upper-cased. On a match sets
// `local_site` from the preset and returns true. The caller then resets the
// zone correction (it lives with the time zones, not here).
bool apply_preset_site(std::string_view code, Site& local_site);

// The form a name is kept in: blanks trimmed, cut to 22 characters, and one
// blank before and after unless nothing is left.
std::string site_name_for_storage(std::string_view name);

// The name as the local-coordinates window titles it.
std::string displayed_site_name(const Site& site);

// The site's whole name in UTF-8 without its padding blanks, as the one-shot
// output writes it: `full_name` where there is one, else the displayed name
// read as cp437.
std::string site_full_name(const Site& site);

// The whole name worth keeping beside a site's `name`: `utf8` trimmed, or
// nothing when it is only what `name` already says.
std::string full_name_beside(std::string_view name, std::string_view utf8);

}  // namespace korvalis
