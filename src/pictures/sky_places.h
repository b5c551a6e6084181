#pragma once
// The catalog's stars where the observer sees them, reduced as the tracking
// display reduces a table star: precession with proper motion from J2000.0
// to the date, nutation and aberration, the hour angle from the apparent
// sidereal time, the horizon and refraction with dip. The apparent places
// move slowly, so they are formed again only when the instant has moved by
// more than an hour; each pass turns them to the horizon.
#include <cstddef>
#include <vector>

#include "astro/altitude_correction.h"
#include "astro/equatorial_place.h"
#include "astro/horizon_transform.h"
#include "astro/precession.h"
#include "pictures/sky_catalog.h"

namespace korvalis {

struct HorizonStar {
    double altitude = 0;  // apparent (refraction and dip), degrees
    double azimuth = 0;   // degrees from north through east
    double magnitude = 0;
    int index = 0;        // in the catalog
};

class SkyPlaces {
public:
    // The apparent places of the catalog at jd (Julian Date of UT) with
    // delta_t_seconds (TDT - UT); kept while the instant stays within an hour.
    const std::vector<EquatorialPlace>& apparent(const SkyCatalog& catalog, double jd, double delta_t_seconds);

    // The stars to `magnitude_limit` at local apparent sidereal time
    // `last_seconds` for a latitude in degrees; every star, above the
    // horizon or not, in catalog order.
    void to_horizon(const SkyCatalog& catalog, double jd, double delta_t_seconds, double last_seconds,
                    double latitude, const ObservingConditions& conditions, double magnitude_limit,
                    std::vector<HorizonStar>& out);

    // How many times the apparent places were formed (for tests of the cache).
    int reductions() const { return reductions_; }

private:
    const SkyCatalog* catalog_ = nullptr;
    std::size_t catalog_size_ = 0;
    double jd_ = 0;
    std::vector<EquatorialPlace> apparent_;
    PrecessionAngles angles_;
    HorizonCache horizon_;
    int reductions_ = 0;
};

// J2000.0 as a Julian Date: the epoch of the sky file's places.
inline constexpr double sky_catalog_epoch_jd = 2451545.0;

}  // namespace korvalis
