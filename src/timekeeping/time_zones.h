#pragma once
// The local zone: its offset from UT for the observer's longitude, and its
// name, abbreviation and military letter for the clock labels and legends.
#include <string>

namespace korvalis {

// Local civil time minus UT in whole seconds: the standard zone of the
// longitude (degrees east; zones 15 degrees wide, centred on multiples of 15)
// plus `zone_hours` (the daylight hour and the user's zone correction).
long zone_offset_from_site(double longitude_degrees, double zone_hours);

// The daylight hour plus the user's zone correction.
double zone_hours_of(int daylight_flag, double zone_correction);

struct ZoneName {
    std::string name;          // e.g. "PACIFIC STANDARD"
    std::string abbreviation;  // e.g. "PST"
    std::string letter;        // military zone letter, e.g. "U"
    std::string legend;        // " PST = PACIFIC STANDARD TIME  Zone U "
};

// The zone of a local offset (seconds, daylight hour included) with daylight
// time on (1) or off (0).
ZoneName zone_name(long offset_seconds, int daylight);

// The name of a tz database zone in force: the legend's own name where the
// zone's abbreviation is one of its own (EST, PDT, GMT, BST, CET, CEST as CES), else
// the database's abbreviation and the zone's name ("IST = Asia/Kolkata"),
// shortened to fit the window title. Offsets that are not whole hours have
// no military letter.
ZoneName zone_name_of_rules(long offset_seconds, int daylight, const std::string& abbreviation,
                            const std::string& zone);

}  // namespace korvalis
