#include "precise/precise_frame.h"

#include <erfa.h>

#include <cmath>

#include "precise/vsop87.h"

namespace korvalis {

namespace {

constexpr double arcsecond = 4.848136811095359935899141e-6;

void earth_state(double jd_tt, double position[3], double velocity[3]) {
    Vector3 p, v;
    vsop87_heliocentric_state(Vsop87Planet::earth, jd_tt, p, v);
    position[0] = p.x, position[1] = p.y, position[2] = p.z;
    velocity[0] = v.x, velocity[1] = v.y, velocity[2] = v.z;
}

// The time scales, the bias-precession-nutation and the ecliptics of the
// instant: all an apparent place of date needs besides the Earth.
PreciseFrame equator_of_date(double jd_ut, double delta_t_seconds) {
    PreciseFrame f;
    // Keep the fraction of the day apart, as ERFA asks, so the instant keeps
    // its precision.
    f.ut1 = std::floor(jd_ut - 0.5) + 0.5;
    f.ut2 = jd_ut - f.ut1;
    f.tt1 = f.ut1;
    f.tt2 = f.ut2 + delta_t_seconds / 86400.0;

    // IAU 2000B nutation: within 0.001" of IAU 2000A 1995-2050 and a few
    // thousandths elsewhere, at a twentieth of its cost.
    double dpsi = 0, deps = 0;
    eraNut00b(f.tt1, f.tt2, &dpsi, &deps);
    double epsa = 0, rb[3][3], rp[3][3], rbp[3][3], rn[3][3], rbpn[3][3];
    eraPn06(f.tt1, f.tt2, dpsi, deps, &epsa, rb, rp, rbp, rn, rbpn);
    eraCr(rbpn, f.gcrs_to_true);
    f.nutation_in_longitude = dpsi;
    f.nutation_in_obliquity = deps;
    f.mean_obliquity = epsa;
    f.true_obliquity = epsa + deps;

    // VSOP87's dynamical ecliptic and equinox of J2000.0 to the GCRS: onto
    // the mean equator of J2000.0 by the IAU 2006 obliquity 84381.406", then
    // through the frame bias.
    double bias_back[3][3], to_equator[3][3];
    eraTr(rb, bias_back);
    eraIr(to_equator);
    eraRx(-84381.406 * arcsecond, to_equator);
    eraRxr(bias_back, to_equator, f.ecliptic_to_gcrs);
    // The Moon's series is of the mean ecliptic and equinox of date.
    double date_to_mean[3][3], mean_to_gcrs[3][3];
    eraIr(date_to_mean);
    eraRx(-epsa, date_to_mean);
    eraTr(rbp, mean_to_gcrs);
    eraRxr(mean_to_gcrs, date_to_mean, f.date_ecliptic_to_gcrs);
    return f;
}

// The CIP and CIO, the GCRS to the intermediate system, the Earth rotation
// angle and apparent sidereal time: for the observed places and GAST.
void add_intermediate_system(PreciseFrame& f) {
    double x = 0, y = 0;
    eraBpn2xy(f.gcrs_to_true, &x, &y);
    const double s = eraS06(f.tt1, f.tt2, x, y);
    f.cip_x = x, f.cip_y = y, f.cio_locator = s;
    eraC2ixys(x, y, s, f.gcrs_to_cirs);
    f.equation_of_origins = eraEors(f.gcrs_to_true, s);
    f.earth_rotation_angle = eraEra00(f.ut1, f.ut2);
    f.gast = eraAnp(f.earth_rotation_angle - f.equation_of_origins);
}

void add_earth(PreciseFrame& f) {
    double ecliptic_position[3], ecliptic_velocity[3];
    earth_state(f.tt1 + f.tt2, ecliptic_position, ecliptic_velocity);
    rotate(f.ecliptic_to_gcrs, ecliptic_position, f.earth_position);
    rotate(f.ecliptic_to_gcrs, ecliptic_velocity, f.earth_velocity);
}

}  // namespace

void rotate(const double m[3][3], const double v[3], double out[3]) {
    for (int i = 0; i < 3; ++i) out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
}

void rotate_back(const double m[3][3], const double v[3], double out[3]) {
    for (int i = 0; i < 3; ++i) out[i] = m[0][i] * v[0] + m[1][i] * v[1] + m[2][i] * v[2];
}

PreciseFrame precise_frame(double jd_ut, double delta_t_seconds) {
    PreciseFrame f = equator_of_date(jd_ut, delta_t_seconds);
    add_intermediate_system(f);
    add_earth(f);
    return f;
}

PreciseFrame precise_frame_without_earth(double jd_ut, double delta_t_seconds) {
    PreciseFrame f = equator_of_date(jd_ut, delta_t_seconds);
    add_intermediate_system(f);
    return f;
}

PreciseFrame precise_frame_of_date(double jd_ut, double delta_t_seconds) {
    PreciseFrame f = equator_of_date(jd_ut, delta_t_seconds);
    add_earth(f);
    return f;
}

}  // namespace korvalis
