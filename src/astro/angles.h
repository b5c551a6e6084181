#pragma once
// The angle toolkit every position computation rests on: fixed conversion
// factors, reduction into principal ranges, and inverse trigonometry that
// saturates instead of failing.
namespace korvalis {

// Conversion factors and circle constants, kept at exactly these values so
// every reduction of the program agrees to the last bit.
inline constexpr double degrees_to_radians = 0.017453292519943278;
inline constexpr double radians_to_degrees = 57.29577951308238;
inline constexpr double hours_to_radians = 0.2617993877991492;
inline constexpr double radians_to_hours = 3.819718634205492;
inline constexpr double degrees_per_hour = 15.0;
inline constexpr double half_pi = 1.570796326794895;
inline constexpr double pi = 3.14159265358979;
inline constexpr double two_pi = 6.28318530717958;

// x reduced into [0, period). A tiny negative x can come back as exactly
// `period`, because x + period rounds up; that value is returned as it is.
double reduce_into_period(double x, double period);

double normalize_hours(double hours);      // into [0, 24)
double normalize_degrees(double degrees);  // into [0, 360)
double normalize_radians(double radians);  // into [0, two_pi)

// Arcsine in radians in [-pi/2, pi/2]; |x| >= 1 saturates to +-pi/2.
double safe_arcsin(double x);
// half_pi - safe_arcsin(x), so also defined for every x.
double safe_arccos(double x);
// Angle of the point (x, y) in radians, in [0, two_pi) except for a vertical
// direction (|x| <= 1e-20), which gives pi/2, -pi/2 or 0.
double full_circle_arctan(double y, double x);

}  // namespace korvalis
