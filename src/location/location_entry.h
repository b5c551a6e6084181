#pragma once
// F6 and SHIFT-F6: the observer's or the destination's place, found by a
// preset code, searched for in the city file, or typed in, and optionally
// appended to the city file.
#include <string>

#include "console/console.h"
#include "location/city_file.h"
#include "location/site.h"

namespace korvalis {
class Places;
}

namespace korvalis {

enum class LocationChange { none, observer, destination };

struct LocationSites {
    Site& local_site;
    Site& destination;
};

// The whole screen. Returns which Site it changed (the caller then resets
// the zone correction after an observer change). A city file that cannot be
// opened, for the search or for appending, throws Failure at once, with
// nothing changed.
// An appended record goes to `city_file.append` (see append_city_record).
// After the city file the search offers the towns of `places` (none where
// it is null), most populous first.
LocationChange enter_location(Console& console, CityFilePaths& city_file, const Places* places, bool for_destination,
                              LocationSites sites, int format_option);
LocationChange enter_location(Console& console, CityFilePaths& city_file, bool for_destination,
                              LocationSites sites, int format_option);
// The same with one city file, searched and appended to.
LocationChange enter_location(Console& console, const std::string& city_file, bool for_destination,
                              LocationSites sites, int format_option);

}  // namespace korvalis
