#pragma once
// F3, F4 and F5 of the target selection menu: the external star catalog
// searched by name or number, or for the star nearest to a point of the sky.
#include "stars/selection_context.h"
#include "stars/sky_position.h"

namespace korvalis {

inline constexpr int catalog_search_by_alt_az = 1;
inline constexpr int catalog_search_by_ra_dec = 2;
inline constexpr int catalog_search_by_entry = 3;

// The search of that kind in `context.catalog_file`; the record found becomes
// the Target. A missing or empty file is caution 10, SPACE during the scan
// caution 11, nothing found caution 12; a file that is there but cannot be
// read throws Failure for the failure trap.
void search_catalog(SelectionContext& context, int kind);

// A typed right ascension (hours) and declination, both asked again until in
// range (cautions 4 and 5); returned in degrees.
SkyPoint enter_equatorial_position(SelectionContext& context);

}  // namespace korvalis
