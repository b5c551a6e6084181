#pragma once
// What the pictures keep between passes: the sky file once read (or why it
// could not be), the apparent places of its stars, which view of display V
// is shown, and the day graph's curves of the date they were drawn for.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "astro/rise_set.h"
#include "pictures/day_graph.h"
#include "pictures/sky_catalog.h"
#include "pictures/sky_map.h"
#include "pictures/sky_places.h"

namespace korvalis {

inline constexpr int sky_view_whole = 0;
inline constexpr int sky_view_target = 1;

// The day graph's curves hold for one local date, site and target place.
struct DayCurvesKey {
    RiseSetKey site;
    double target_ra_hours = 0;
    double target_dec_degrees = 0;
    int target_number = 0;
    bool operator==(const DayCurvesKey&) const = default;
};

struct DayCurvesCache {
    std::optional<DayCurvesKey> key;
    std::vector<DayCurve> curves;
    std::vector<double> sun_true_altitude;
};

// The external catalog's stars round the target, read once for each target
// and catalog file.
struct FieldStars {
    std::string file;            // the catalog's path, empty when none could be read
    std::uint64_t file_length = 0;
    double ra_hours = -1;        // the target's mean place they were chosen round
    double dec_degrees = 0;
    bool read = false;
    SkyCatalog stars;
    SkyPlaces places;
};

struct PictureState {
    bool sky_file_tried = false;
    std::optional<SkyCatalog> sky_file;   // the bright stars and lines
    std::string sky_note;                 // why the table stars stand in, when they do
    SkyCatalog table_stars;               // the 58 table stars, without lines
    SkyPlaces places;
    SkyPlaces table_places;
    int sky_view = sky_view_whole;
    SkyMapCounts last_counts;             // of the last picture drawn
    DayCurvesCache day;
    FieldStars field;
};

}  // namespace korvalis
