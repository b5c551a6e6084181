/*
 * Turns a longitude into a local offset from UT, and an offset into the zone's name, abbreviation,
 * letter and legend. Naming works back from the offset in seconds: the daylight hour is taken out,
 * and the standard hour that remains picks the words and the letter. Naming by database rules runs
 * that same lookup first and builds its own legend only when the abbreviations disagree. Nothing
 * is kept between calls.
 */
#include "timekeeping/time_zones.h"

#include <cmath>

namespace korvalis {
namespace {

constexpr double seconds_per_hour = 3600.0;

const char* base_zone_name(long standard_hours) {
    switch (standard_hours) {
        case -10: return "HAWAIIAN";
        case -9: return "YUKON";
        case -8: return "PACIFIC";
        case -7: return "MOUNTAIN";
        case -6: return "CENTRAL";
        case -5: return "EASTERN";
        case -4: return "ATLANTIC";
        default: return "LOCAL";
    }
}

// The letters of the military scheme skip J; zones beyond twelve hours (a
// zone correction near the date line) have none and show a dash.
std::string zone_letter(long standard_hours) {
    if (standard_hours == 0) return "Z";
    if (standard_hours >= 1 && standard_hours <= 9) return std::string(1, static_cast<char>('A' + standard_hours - 1));
    if (standard_hours >= 10 && standard_hours <= 12) return std::string(1, static_cast<char>('K' + standard_hours - 10));
    // The western letters run from N at -1 to Y at -12: for -8, 'N' + 8 - 1 gives U.
    if (standard_hours >= -12 && standard_hours <= -1) return std::string(1, static_cast<char>('N' - standard_hours - 1));
    return "-";
}

}  // namespace

double zone_hours_of(int daylight_flag, double zone_correction) { return daylight_flag + zone_correction; }

long zone_offset_from_site(double longitude_degrees, double zone_hours) {
    // Adding 7.5 before the floor centres each zone on its multiple of 15: -118.25 gives
    // floor(-7.38) = -8, and one daylight hour then makes the offset -25200 seconds.
    const double standard_zone = std::floor((longitude_degrees + 7.5) / 15.0);
    return std::lround((standard_zone + zone_hours) * seconds_per_hour);
}

ZoneName zone_name(long offset_seconds, int daylight) {
    // Halves go to the even hour (the default rounding of the floating point unit).
    const long a = std::lrint(static_cast<double>(offset_seconds) / seconds_per_hour - daylight);
    const std::string base = base_zone_name(a);
    // Zones 0 and 1 carry their European names.
    static constexpr const char* european[2][2][2] = {
        {{"GREENWICH MEAN", "GMT"}, {"CENTRAL EUROPEAN", "CET"}},
        {{"BRITISH SUMMER", "BST"}, {"EUROPEAN SUMMER", "CES"}},
    };
    const int in_daylight = daylight == 1 ? 1 : 0;
    ZoneName zone;
    // The standard hour indexes the table directly, so no value but 0 or 1 may reach it.
    if (a == 0 || a == 1) {
        zone.name = european[in_daylight][a][0];
        zone.abbreviation = european[in_daylight][a][1];
    } else {
        zone.name = base + (in_daylight ? " DAYLIGHT" : " STANDARD");
        zone.abbreviation = base.substr(0, 1) + (in_daylight ? "DT" : "ST");
    }
    zone.letter = zone_letter(a);
    zone.legend = " " + zone.abbreviation + " = " + zone.name + " TIME " + " Zone " + zone.letter + " ";
    return zone;
}

ZoneName zone_name_of_rules(long offset_seconds, int daylight, const std::string& abbreviation,
                            const std::string& zone) {
    const ZoneName documents = zone_name(offset_seconds, daylight);
    // The offset takes part in this match: CST at +8 hours is compared with LST, so it does not
    // become CENTRAL.
    if (abbreviation == documents.abbreviation || (documents.abbreviation == "CES" && abbreviation == "CEST"))
        return documents;
    // The longest title the data window shows.
    constexpr std::size_t title_limit = 43;
    ZoneName named;
    named.abbreviation = abbreviation;
    named.name = zone;
    named.letter = offset_seconds % 3600 == 0 ? documents.letter : "-";
    // Without a slash rfind returns npos, and adding 1 wraps it to 0, which keeps the whole name.
    const std::string city = zone.substr(zone.rfind('/') + 1);
    const std::string candidates[] = {
        " " + abbreviation + " = " + zone + " TIME " + " Zone " + named.letter + " ",
        " " + abbreviation + " = " + zone + " ",
        " " + abbreviation + " = " + city + " ",
    };
    // The city form stands even if it is over the limit too, so the legend is never left empty.
    named.legend = candidates[2];
    // The first form that fits wins: -03 with America/Argentina/Buenos_Aires takes 51 characters
    // with its letter, 38 without, so the second is used.
    for (const std::string& legend : candidates) {
        if (legend.size() <= title_limit) {
            named.legend = legend;
            break;
        }
    }
    return named;
}

}  // namespace korvalis
