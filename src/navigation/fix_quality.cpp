#include "navigation/fix_quality.h"

#include <cmath>

#include "astro/angles.h"

namespace korvalis {

namespace {

constexpr double beyond_the_ellipse = 0.05;

// How far the 1-sigma ellipse must grow to hold the true position 19 times
// in 20 when sigma itself comes from the same few residuals: the square root
// of 2 F(2, d) at 95 %, which for two degrees of freedom in the numerator is
// d ((0.05)^(-2/d) - 1) in closed form (d = lines - 2). Three lines give
// 20, seven 3.4; many tend to the 2.45 of a known sigma (Bowditch).
double ellipse_95_factor(double degrees_of_freedom) {
    const double d = degrees_of_freedom;
    return std::sqrt(d * (std::pow(beyond_the_ellipse, -2.0 / d) - 1.0));
}
constexpr double parallel_lines_below = 1e-9;

// The normal equations of the lines, all of them but `left_out` (-1: none).
struct NormalSums {
    double a = 0, b = 0, c = 0, d = 0, e = 0;
    double g() const { return a * c - b * b; }
};

NormalSums normal_sums(std::span<const LineOfPosition> lines, int left_out) {
    NormalSums s;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (static_cast<int>(k) == left_out) continue;
        const double z = lines[k].azimuth * degrees_to_radians;
        const double cos_z = std::cos(z), sin_z = std::sin(z);
        s.a += cos_z * cos_z;
        s.b += cos_z * sin_z;
        s.c += sin_z * sin_z;
        s.d += lines[k].residual_nm * cos_z;
        s.e += lines[k].residual_nm * sin_z;
    }
    return s;
}

// The line's distance from a fix moved north and east of the one it was
// measured from.
double distance_from(const LineOfPosition& line, double north, double east) {
    const double z = line.azimuth * degrees_to_radians;
    return line.residual_nm - (north * std::cos(z) + east * std::sin(z));
}

ErrorEllipse ellipse_of(const NormalSums& s, double variance, double degrees_of_freedom) {
    // The covariance of (north, east) is variance x the inverse of the normal
    // matrix [[A, B], [B, C]].
    const double g = s.g();
    const double nn = variance * s.c / g, ee = variance * s.a / g, ne = -variance * s.b / g;
    const double middle = (nn + ee) / 2, half_spread = std::hypot((nn - ee) / 2, ne);
    const double factor = ellipse_95_factor(degrees_of_freedom);
    ErrorEllipse ellipse;
    ellipse.semi_major_nm = factor * std::sqrt(middle + half_spread);
    ellipse.semi_minor_nm = factor * std::sqrt(std::fmax(middle - half_spread, 0.0));
    double direction = 0.5 * std::atan2(2 * ne, nn - ee) * radians_to_degrees;
    if (direction < 0) direction += 180.0;
    ellipse.major_axis_direction = direction >= 180.0 ? 0.0 : direction;
    return ellipse;
}

// Sight `k` against the fix of all the others: its distance from that fix in
// their standard deviations (nothing when the others cannot fix a place).
std::optional<double> deviations_from_the_others(std::span<const LineOfPosition> lines, int k) {
    const NormalSums s = normal_sums(lines, k);
    const double g = s.g();
    if (g < parallel_lines_below) return std::nullopt;
    const double north = (s.c * s.d - s.b * s.e) / g;
    const double east = (s.a * s.e - s.b * s.d) / g;
    double squares = 0;
    for (std::size_t j = 0; j < lines.size(); ++j) {
        if (static_cast<int>(j) == k) continue;
        const double r = distance_from(lines[j], north, east);
        squares += r * r;
    }
    const double others_sd = std::sqrt(squares / static_cast<double>(lines.size() - 3));
    return std::fabs(distance_from(lines[static_cast<std::size_t>(k)], north, east)) /
           std::fmax(others_sd, least_sight_error_nm);
}

}  // namespace

FixQuality assess_fix(std::span<const LineOfPosition> lines) {
    FixQuality quality;
    const std::size_t n = lines.size();
    if (n == 2) {
        const double apart = std::fabs(std::remainder(lines[0].azimuth - lines[1].azimuth, 180.0));
        quality.crossing_angle = apart;
        quality.weak_crossing = apart < weakest_fair_crossing_degrees;
        return quality;
    }
    if (n < 3) return quality;

    double squares = 0;
    for (const LineOfPosition& line : lines) squares += line.residual_nm * line.residual_nm;
    const double degrees_of_freedom = static_cast<double>(n - 2);
    const double variance = squares / degrees_of_freedom;
    quality.standard_deviation_nm = std::sqrt(variance);
    const NormalSums all = normal_sums(lines, -1);
    if (all.g() >= parallel_lines_below) quality.ellipse = ellipse_of(all, variance, degrees_of_freedom);

    if (n < 4) return quality;
    double worst = 3.0;
    for (std::size_t k = 0; k < n; ++k) {
        const auto deviations = deviations_from_the_others(lines, static_cast<int>(k));
        if (deviations && *deviations > worst) {
            worst = *deviations;
            quality.flagged = static_cast<int>(k);
        }
    }
    return quality;
}

}  // namespace korvalis
