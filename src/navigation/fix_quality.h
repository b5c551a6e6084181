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
#include <vector>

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
    // Four or more lines: the one (index into the lines) that fails the
    // blunder test below; the worst if several do.
    std::optional<int> flagged;
};

inline constexpr double weakest_fair_crossing_degrees = 30.0;

// The blunder test. Each line is set against the fix of all the others: its
// distance from that fix divided by the standard error the others predict
// for it, s sqrt(1 + x' (X'X)^-1 x) with x = (cos Z, sin Z) (a studentized
// deleted residual). The others alone leave only n - 3 degrees of freedom
// for s, from 1 to 4: so loose an estimate that a 10' blunder among five
// sights at 1' would be found one time in ten. A sextant at sea is not
// unknown, though: s pools the others' squares with the spread a navigator
// reads to, 1.6' (the upper side of 0.5' to 2'), weighted as twelve degrees
// of freedom (the conjugate prior of a normal variance), and the deleted
// residual then follows Student's t with 12 + n - 3 degrees of freedom.
// A line is flagged beyond the 99 % point of the largest of n such values
// (Bonferroni: two-sided 1 % / n for each), never with fewer than 4 lines.
inline constexpr double expected_sight_error_nm = 1.6;
inline constexpr double expected_sight_error_weight = 12.0;
inline constexpr int fewest_lines_for_a_blunder = 4;

struct DeletedResidual {
    double t = 0;                // the studentized deleted residual, signed
    int degrees_of_freedom = 0;  // of Student's t it follows
};

// One entry per line; nothing for a line whose others cannot fix a place
// (all parallel) or when there are fewer than 4 lines.
std::vector<std::optional<DeletedResidual>> deleted_residuals(std::span<const LineOfPosition> lines);

// The 99 % point of the largest |t| among `lines` lines (4 to 7); beyond
// the table, that of 7 (more lines only lower the point a little).
double blunder_critical_t(int lines);

FixQuality assess_fix(std::span<const LineOfPosition> lines);

}  // namespace korvalis
