#pragma once
// Display 0, the tracking display: the Target reduced to the instant and the
// observer's horizon on every pass, in one of three styles.
#include <string_view>

#include "astro/altitude_correction.h"
#include "astro/horizon_transform.h"
#include "astro/precession.h"
#include "astro/solar_data.h"
#include "astro/sun_of_date.h"
#include "console/screen.h"
#include "stars/atlas_charts.h"
#include "stars/target.h"
#include "stars/target_reduction.h"

namespace korvalis {

// The styles of the display (`target_view`).
inline constexpr int target_view_equatorial = 1;
inline constexpr int target_view_navigational = -1;
inline constexpr int target_view_big_digits = 0;

// The values of the last pass and the caches the reduction keeps between
// passes. A body target's apparent place is written here by the bodies'
// own computation before the display runs.
struct TrackingDisplay {
    double apparent_ra_hours = 0;
    double apparent_dec_degrees = 0;
    double mean_hour_angle_hours = 0;
    double apparent_hour_angle_hours = 0;
    double target_altitude = 0;
    double target_azimuth = 0;
    double target_apparent_altitude = 0;
    int atlas_sa_chart = 0;
    int atlas_u_chart = 0;
    std::string_view atlas_u_volume;
    // Navigational style: sidereal and Greenwich hour angles, degrees.
    double mean_sha = 0, mean_gha = 0;
    double apparent_sha = 0, apparent_gha = 0;

    PrecessionAngles precession;
    HorizonCache horizon;
};

// What one pass reduces for: the current instant's time scales.
struct TrackingInstant {
    double jd = 0;              // Julian Date of UT
    double ut_seconds = 0;      // of the UT day
    double delta_t_seconds = 0;
    double gmst_seconds = 0;
    double lmst_seconds = 0;
};

struct TrackingObserver {
    double longitude = 0;  // degrees east
    double latitude = 0;
    ObservingConditions conditions;
};

// Reduces the Target at the instant of the solar record (refreshed first by
// the caller; its apparent sidereal time gives the apparent hour angle):
// a star-like Target (number 57 or below) from its mean place with its own
// proper motion, a body from the apparent place already in `display`. Then
// hour angles, horizon coordinates, the navigational hour angles and the
// chart numbers of the mean place.
void reduce_tracked_target(TrackingDisplay& display, const TargetState& targets, const TrackingInstant& instant,
                           const TrackingObserver& observer, const SolarData& solar);

// The window titled with the Target's name and the labels of the style; the
// theory of places in force on the top edge's right, where the name leaves
// room for it.
void draw_target_display(Screen& screen, int style, const Target& target, double epoch_jd,
                         std::string_view epoch_prefix, double elevation_m, std::string_view theory_name);

struct TrackingShown {
    int style = target_view_equatorial;
    int format_option = 1;
    double jd = 0;                  // the instant the apparent place belongs to
    bool blue_magnitude = false;    // a minor planet in the comet slot
};

// The values of one pass over the labels.
void draw_target_values(Screen& screen, const TrackingDisplay& display, const Target& target,
                        const TrackingShown& shown);

}  // namespace korvalis
