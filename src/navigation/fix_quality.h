#pragma once
// How good a fix from lines of position is: the residual of each line, their
// standard deviation, the 95 % error ellipse from the normal equations of the
// least-squares fix (A = sum cos^2 Z, B = sum cos Z sin Z, C = sum sin^2 Z)
// scaled by the residuals' variance, the crossing of two lines, and a line
// that lies too far from the fix of the others to be a fair sight. The
// ellipse is the confidence region of a least-squares estimate whose error
// variance is estimated from its own residuals (Student's and Fisher's
// distributions), so it holds the true place 19 times in 20 for sights with
// independent normal errors.
// Distances in nautical miles, directions in degrees true.
#include <optional>
#include <span>

namespace korvalis {

// A line of position as it lies at the fix: the azimuth Z of the body and the
// line's distance from the fix, positive when the line lies toward the body
// (the observed altitude above the one computed at the fix).
struct LineOfPosition {
    double azimuth = 0;
    double residual_nm = 0;
};

struct ErrorEllipse {
    double semi_major_nm = 0;
    double semi_minor_nm = 0;
    double major_axis_direction = 0;  // [0, 180)
};

struct FixQuality {
    // Three or more lines: sqrt(sum of squared residuals / (lines - 2)).
    std::optional<double> standard_deviation_nm;
    // Three or more lines not all parallel.
    std::optional<ErrorEllipse> ellipse;
    // Two lines: the angle at which they cross, [0, 90].
    std::optional<double> crossing_angle;
    bool weak_crossing = false;  // two lines crossing under 30 degrees
    // Four or more lines: the one (index into the lines) whose distance from
    // the fix of all the others is more than three of their standard
    // deviations; the worst if several are.
    std::optional<int> flagged;
};

inline constexpr double weakest_fair_crossing_degrees = 30.0;
// A line within three half-miles of the others' fix is never taken for a
// blunder, however close the others happen to meet: half a minute of arc is
// as fine as a sextant reads at sea.
inline constexpr double least_sight_error_nm = 0.5;

FixQuality assess_fix(std::span<const LineOfPosition> lines);

}  // namespace korvalis
