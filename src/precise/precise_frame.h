#pragma once
// The quantities of one instant that every precise place shares, worked out
// once: the time scales, the IAU 2006 precession with IAU 2000B nutation and
// the frame bias (ERFA), the Earth rotation angle, the equation of the
// origins and apparent sidereal time, and the Earth's heliocentric position
// and velocity from VSOP87 turned into the GCRS.
namespace korvalis {

struct PreciseFrame {
    double tt1 = 0, tt2 = 0;    // Julian Date of TT as two parts
    double ut1 = 0, ut2 = 0;    // Julian Date of UT1 as two parts
    double ecliptic_to_gcrs[3][3] = {};        // VSOP87's dynamical ecliptic and equinox of J2000.0 to the GCRS
    double date_ecliptic_to_gcrs[3][3] = {};   // the mean ecliptic and equinox of date to the GCRS
    double gcrs_to_true[3][3] = {};      // bias-precession-nutation: GCRS to true equator and equinox of date
    double gcrs_to_cirs[3][3] = {};      // GCRS to the celestial intermediate system
    double cip_x = 0, cip_y = 0, cio_locator = 0;  // X, Y and s of the CIP and CIO, radians
    double true_obliquity = 0;           // radians
    double nutation_in_longitude = 0;    // radians
    double nutation_in_obliquity = 0;    // radians
    double mean_obliquity = 0;           // radians, IAU 2006
    double earth_rotation_angle = 0;     // radians
    double equation_of_origins = 0;      // radians (ERA - GAST)
    double gast = 0;                     // Greenwich apparent sidereal time, radians [0, 2 pi)
    double earth_position[3] = {};       // heliocentric, GCRS, au
    double earth_velocity[3] = {};       // heliocentric, GCRS, au per day
};

// jd_ut: Julian Date of UT1; delta_t_seconds: TT - UT1.
PreciseFrame precise_frame(double jd_ut, double delta_t_seconds);
// The same without the Earth's heliocentric position and velocity (left
// zero), for a geocentric place that needs neither: the Moon's, whose light
// is not bent by the Sun nor aberrated by a motion the Earth shares with it.
PreciseFrame precise_frame_without_earth(double jd_ut, double delta_t_seconds);
// The same without the intermediate system, the Earth rotation angle and
// GAST (left zero; a place's `cirs` then means nothing), for an apparent
// place of date alone: the Sun's declination of a rise/set search.
PreciseFrame precise_frame_of_date(double jd_ut, double delta_t_seconds);

// The frame's instant in Julian centuries of TT from J2000.0 (JD 2451545.0).
inline double centuries_of_tt(const PreciseFrame& frame) { return (frame.tt1 - 2451545.0 + frame.tt2) / 36525.0; }

// Small matrix helpers of the precise places.
void rotate(const double m[3][3], const double v[3], double out[3]);
void rotate_back(const double m[3][3], const double v[3], double out[3]);

}  // namespace korvalis
