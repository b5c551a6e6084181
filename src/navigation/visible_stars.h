#pragma once
// The navigational stars well placed for a sight now: between 15 and 80
// degrees above the visible sea horizon.
#include <vector>

#include "astro/altitude_correction.h"
#include "stars/navigational_star.h"

namespace korvalis {

struct VisibleStar {
    int star = 0;
    float altitude = 0;   // apparent, above the sea horizon (dip and refraction added)
    float azimuth = 0;
    float magnitude = 0;
};

inline constexpr std::size_t most_visible_stars = 20;
inline constexpr double lowest_sight_altitude = 15.0;
inline constexpr double highest_sight_altitude = 80.0;

// Stars 1 to 57 in number order (Polaris is left out), at most 20.
std::vector<VisibleStar> visible_stars(const StarTable& table, double epoch_jd, double jd, double longitude,
                                       double latitude, const ObservingConditions& conditions);

}  // namespace korvalis
