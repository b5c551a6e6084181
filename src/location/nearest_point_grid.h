#pragma once
// The nearest of many points on the globe: a grid of 1-degree cells, built
// once, that a search reads only around the point asked about.
#include <cstdint>
#include <optional>
#include <vector>

namespace korvalis {

struct GlobePoint {
    double longitude = 0;  // degrees, east positive
    double latitude = 0;   // degrees, north positive
};

class NearestPointGrid {
public:
    explicit NearestPointGrid(const std::vector<GlobePoint>& points);

    struct Nearest {
        std::size_t index = 0;  // into the points the grid was built from
        double distance_km = 0;
    };
    // The nearest point no farther than `reach_km`, passing over the point
    // `skipped` (one held out to measure the rule); nothing where none is.
    std::optional<Nearest> nearest(double longitude, double latitude, double reach_km,
                                   std::optional<std::size_t> skipped = std::nullopt) const;

private:
    static constexpr int columns = 360, rows = 180;
    std::optional<Nearest> nearest_in_box(double longitude, double latitude, double reach_km,
                                          std::optional<std::size_t> skipped) const;
    static int row_of(double latitude);
    static int column_of(double longitude);

    std::vector<GlobePoint> points_;
    std::vector<std::uint32_t> cell_start_;  // rows * columns + 1 offsets into members_
    std::vector<std::uint32_t> members_;     // point indices, cell by cell
};

}  // namespace korvalis
