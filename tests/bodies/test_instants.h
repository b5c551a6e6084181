#pragma once
// Instants of the worked examples the body tests check against.

namespace korvalis::test_instants {

constexpr double seconds_per_day = 86400.0;
constexpr double jd_1900_january_0_5 = 2415020.0;

// Julian centuries of dynamical time from 1900 January 0.5 for a UT Julian
// Date and Delta T.
constexpr double t_1900_of(double jd_ut, double delta_t_seconds) {
    return (jd_ut + delta_t_seconds / seconds_per_day - jd_1900_january_0_5) / 36525.0;
}

// 1991 December 20 0h UT with Delta T 57.9 s; the examples print it as
// T1900 = 0.9196578, whose rounding alone moves Mars by 0.0002 degrees.
constexpr double jd_1991_december_20 = 2448610.5;
constexpr double delta_t_1991 = 57.9;
constexpr double t_1991_december_20 = t_1900_of(jd_1991_december_20, delta_t_1991);

}  // namespace korvalis::test_instants
