/*
 * Finds the nearest of a fixed set of points while measuring only those close by. The constructor
 * groups point indices by 1-degree cell in one flat array; a search turns its reach into a box of
 * cells and reads just those. Results carry the index a point had in the constructor's input, so a
 * caller can keep arrays parallel to it.
 */
#include "location/nearest_point_grid.h"

#include <algorithm>
#include <cmath>

#include "location/great_circle.h"

namespace korvalis {

// Latitude 90 would give row 180, so the clamp puts the pole in row 179; a search band running
// past a pole stops there too.
int NearestPointGrid::row_of(double latitude) {
    return std::clamp(static_cast<int>(std::floor(latitude + 90.0)), 0, rows - 1);
}

// Wraps around the circle: 180 gives 360 % 360 = 0, the column of -180, and -180.5 gives -1, which
// becomes 359.
int NearestPointGrid::column_of(double longitude) {
    const int column = static_cast<int>(std::floor(longitude + 180.0)) % columns;
    return column < 0 ? column + columns : column;
}

NearestPointGrid::NearestPointGrid(const std::vector<GlobePoint>& points)
    : points_(points), cell_start_(rows * columns + 1, 0), members_(points.size()) {
    const auto cell_of = [](const GlobePoint& p) { return row_of(p.latitude) * columns + column_of(p.longitude); };
    // Each count goes one slot past its cell, so the running sum turns counts into start offsets:
    // cells of 2, 0 and 3 points give 0, 2, 2, 5.
    for (const GlobePoint& p : points_) ++cell_start_[static_cast<std::size_t>(cell_of(p)) + 1];
    for (std::size_t cell = 1; cell < cell_start_.size(); ++cell) cell_start_[cell] += cell_start_[cell - 1];
    std::vector<std::uint32_t> filled(cell_start_.begin(), cell_start_.end() - 1);
    for (std::size_t i = 0; i < points_.size(); ++i)
        members_[filled[static_cast<std::size_t>(cell_of(points_[i]))]++] = static_cast<std::uint32_t>(i);
}

std::optional<NearestPointGrid::Nearest> NearestPointGrid::nearest(double longitude, double latitude,
                                                                   double reach_km,
                                                                   std::optional<std::size_t> skipped) const {
    if (!std::isfinite(longitude) || !std::isfinite(latitude) || points_.empty()) return std::nullopt;
    // Most places lie near a town: the few cells around them answer first,
    // and only a point with none near reads the cells of the whole reach.
    constexpr double near_km = 40.0;
    if (reach_km > near_km) {
        // A hit here is final, since whatever the small box left out is farther than 40 km.
        if (const auto near = nearest_in_box(longitude, latitude, near_km, skipped)) return near;
    }
    return nearest_in_box(longitude, latitude, reach_km, skipped);
}

std::optional<NearestPointGrid::Nearest> NearestPointGrid::nearest_in_box(double longitude, double latitude,
                                                                          double reach_km,
                                                                          std::optional<std::size_t> skipped) const {
    constexpr double radians_per_degree = 3.14159265358979323846 / 180.0;
    // Every point within reach lies in this band of latitude and, east and
    // west, within the span a degree of longitude has at the band's edge
    // nearest the pole (the whole circle once the band reaches the pole).
    const double band = reach_km / km_per_degree + 1e-9;
    const int first_row = row_of(latitude - band), last_row = row_of(latitude + band);
    const double poleward = std::min(90.0, std::fabs(latitude) + band);
    const double cosine = std::cos(poleward * radians_per_degree);
    const double span = cosine > 1e-6 ? band / cosine : 360.0;
    int first_column = 0, column_count = columns;
    if (span < 179.0) {
        first_column = column_of(longitude - span);
        // Counted on unwrapped longitudes, so a box across the 180 meridian keeps its width: 179.5
        // with a span of 1 gives 180 - 178 + 1 = 3 columns, namely 358, 359 and 0.
        column_count = std::min(columns, static_cast<int>(std::floor(longitude + span)) -
                                             static_cast<int>(std::floor(longitude - span)) + 1);
    }
    std::optional<Nearest> best;
    double best_km = reach_km;
    for (int row = first_row; row <= last_row; ++row) {
        for (int k = 0; k < column_count; ++k) {
            const std::size_t cell = static_cast<std::size_t>(row * columns + (first_column + k) % columns);
            for (std::uint32_t m = cell_start_[cell]; m < cell_start_[cell + 1]; ++m) {
                // Compares indices, not positions: another point at the same spot can still be
                // found.
                if (skipped && members_[m] == *skipped) continue;
                const GlobePoint& p = points_[members_[m]];
                const double d = great_circle_km(longitude, latitude, p.longitude, p.latitude);
                // A point exactly at the reach counts, and of equal distances the one read last
                // wins.
                if (d <= best_km) {
                    best_km = d;
                    best = Nearest{members_[m], d};
                }
            }
        }
    }
    return best;
}

}  // namespace korvalis
