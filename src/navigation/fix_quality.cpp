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

// Student's t at 1 - 0.005 / n with 12 + n - 3 degrees of freedom, for n = 4
// to 7 lines (tools/sight-reference/sight_reference.py points, scipy).
constexpr double critical_t_of_lines[] = {3.734536, 3.787390, 3.821973, 3.845582};

}  // namespace

double blunder_critical_t(int lines) {
    const int k = lines < fewest_lines_for_a_blunder ? 0 : lines - fewest_lines_for_a_blunder;
    return critical_t_of_lines[k < 3 ? k : 3];
}

std::vector<std::optional<DeletedResidual>> deleted_residuals(std::span<const LineOfPosition> lines) {
    std::vector<std::optional<DeletedResidual>> result(lines.size());
    if (lines.size() < static_cast<std::size_t>(fewest_lines_for_a_blunder)) return result;
    const double others_freedom = static_cast<double>(lines.size() - 3);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const NormalSums s = normal_sums(lines, static_cast<int>(k));
        const double g = s.g();
        if (g < parallel_lines_below) continue;
        const double north = (s.c * s.d - s.b * s.e) / g;
        const double east = (s.a * s.e - s.b * s.d) / g;
        double squares = 0;
        for (std::size_t j = 0; j < lines.size(); ++j) {
            if (j == k) continue;
            const double r = distance_from(lines[j], north, east);
            squares += r * r;
        }
        const double pooled_variance =
            (squares + expected_sight_error_weight * expected_sight_error_nm * expected_sight_error_nm) /
            (others_freedom + expected_sight_error_weight);
        // x' (X'X)^-1 x for the line left out, X'X = [[A, B], [B, C]] of the others.
        const double z = lines[k].azimuth * degrees_to_radians;
        const double cz = std::cos(z), sz = std::sin(z);
        const double leverage = (s.c * cz * cz - 2 * s.b * cz * sz + s.a * sz * sz) / g;
        DeletedResidual d;
        d.t = distance_from(lines[k], north, east) / std::sqrt(pooled_variance * (1 + leverage));
        d.degrees_of_freedom = static_cast<int>(others_freedom + expected_sight_error_weight);
        result[k] = d;
    }
    return result;
}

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

    const auto deleted = deleted_residuals(lines);
    double worst = blunder_critical_t(static_cast<int>(n));
    for (std::size_t k = 0; k < deleted.size(); ++k) {
        if (deleted[k] && std::fabs(deleted[k]->t) > worst) {
            worst = std::fabs(deleted[k]->t);
            quality.flagged = static_cast<int>(k);
        }
    }
    return quality;
}

}  // namespace korvalis
