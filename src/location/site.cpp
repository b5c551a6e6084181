/*
 * Turns presets and typed names into the name forms a site is stored, titled and written out in. A
 * stored name is cp437 with one padding blank at each end, so the functions that compare or write
 * names trim that padding first and convert to UTF-8 second. An empty name is legal and is
 * replaced only when it is displayed.
 */
#include "location/site.h"

#include "console/cp437.h"
#include "location/text_rules.h"

namespace korvalis {

Site site_from_preset(const PresetSite& preset) {
    return Site{std::string(preset.name), preset.longitude, preset.latitude, preset.elevation_m};
}

Site default_local_site() { return site_from_preset(preset_sites.front()); }

// The comparison is exact, and `local_site` is left untouched when no code matches. A match
// replaces the whole record, so an earlier `full_name` is cleared too.
bool apply_preset_site(std::string_view code, Site& local_site) {
    for (const PresetSite& preset : preset_sites) {
        if (preset.code == code) {
            local_site = site_from_preset(preset);
            return true;
        }
    }
    return false;
}

std::string site_name_for_storage(std::string_view name) {
    // Trimmed again after the cut, or a blank at the cut would double the padding.
    const std::string_view kept = trim_blanks(trim_blanks(name).substr(0, site_name_limit));
    // A name of blanks alone stays empty instead of becoming two padding blanks, which
    // `displayed_site_name` would take for a real name.
    if (kept.empty()) return {};
    return " " + std::string(kept) + " ";
}

std::string displayed_site_name(const Site& site) {
    return site.name.empty() ? std::string(" LOCAL COORDINATES ") : site.name;
}

std::string site_full_name(const Site& site) {
    if (!site.full_name.empty()) return site.full_name;
    return utf8_from_cp437(trim_blanks(displayed_site_name(site)));
}

// Both sides are compared in UTF-8, so a name that lost letters to the cut or to cp437 differs and
// its whole form is kept.
std::string full_name_beside(std::string_view name, std::string_view utf8) {
    const std::string_view whole = trim_blanks(utf8);
    if (whole == utf8_from_cp437(trim_blanks(name))) return {};
    return std::string(whole);
}

}  // namespace korvalis
