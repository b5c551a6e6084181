#pragma once
// Mean sidereal time and the Greenwich sidereal date.

namespace korvalis {

// Greenwich mean sidereal time in seconds, [0, 86400), for a Julian Date of
// UT (UT1), by the IAU 1982 expression.
double gmst_seconds_of(double jd);

// Local mean sidereal time in seconds, [0, 86400), from GMST and the
// longitude in degrees east (a degree is 240 seconds of time).
double lmst_seconds_of(double gmst_seconds, double longitude_degrees);

// The Greenwich sidereal date (sidereal days) of a Julian Date of UT, and back.
double gsd_from_jd(double jd);
double jd_from_gsd(double gsd);

}  // namespace korvalis
