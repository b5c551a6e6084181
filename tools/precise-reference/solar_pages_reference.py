#!/usr/bin/python3
"""Recomputes the reference table of the precision data pages under the
precise theory (the tests hold the values as data and never run this).

    /usr/bin/python3 tools/precise-reference/solar_pages_reference.py > tests/precise/reference_solar_pages.inc

For instants 1900-2100, each with PyEphem's Delta T, and a star-table epoch
(J2000.0, B1950.0 or a year):
- ERFA (Debian python3-erfa): IAU 2000B nutation (nut00b), the IAU 2006 mean
  obliquity (obl06), the equation of the equinoxes (ee00, the IAU 2000 form);
- the geometric Sun from ERFA's own Earth (epv00, heliocentric, independent
  of VSOP87): its distance, its longitude on the mean ecliptic and equinox of
  date (ecm06), and its rectangular coordinates on the mean equator and
  equinox of the date and of the epoch (pmat06);
- the apparent Sun from PyEphem (Debian python3-ephem): right ascension and
  declination of date, and the apparent longitude from them on the true
  ecliptic (true obliquity = obl06 + nut00b's obliquity).
"""
import math

import ephem
import erfa
import numpy as np

EPOCHS = [2451545.0, 2433282.4235, 2469807.5]  # J2000.0, B1950.0, the start of 2100


def instants():
    for i in range(12):
        days = i * 200.0 * 365.25 / 11.5 + ((i * 0.6180339887) % 1) * 40.0 + (i * 0.3819660113) % 1
        yield ephem.Date(ephem.Date('1900/1/2') + days)


def main():
    print('// jd_ut, delta_t, epoch_jd, dpsi, deps, eps_mean (degrees), ee (s),')
    print('// R (au), true longitude (degrees), x y z of date, x y z of epoch (au),')
    print('// apparent RA (hours), Dec, apparent longitude (degrees)')
    for n, d in enumerate(instants()):
        jd = round(float(d) + 2415020.0, 6)
        d = ephem.Date(jd - 2415020.0)
        dt = ephem.delta_t(d)
        epoch = EPOCHS[n % len(EPOCHS)]
        ut1 = math.floor(jd - 0.5) + 0.5
        ut2 = jd - ut1
        tt1, tt2 = ut1, ut2 + dt / 86400.0
        dpsi, deps = erfa.nut00b(tt1, tt2)
        epsa = erfa.obl06(tt1, tt2)
        ee = erfa.ee00(tt1, tt2, epsa, dpsi) / (2 * math.pi) * 86400.0
        pvh, _ = erfa.epv00(tt1, tt2)
        sun = -np.array(pvh['p'])
        r = float(np.linalg.norm(sun))
        ecl = erfa.ecm06(tt1, tt2) @ sun
        true_lon = math.degrees(math.atan2(ecl[1], ecl[0])) % 360.0
        of_date = erfa.pmat06(tt1, tt2) @ sun
        of_epoch = erfa.pmat06(epoch, 0.0) @ sun
        s = ephem.Sun()
        s.compute(d, epoch=d)
        ra, dec = float(s.g_ra), float(s.g_dec)
        eps = epsa + deps
        lam = math.degrees(math.atan2(math.cos(dec) * math.sin(ra) * math.cos(eps) + math.sin(dec) * math.sin(eps),
                                      math.cos(dec) * math.cos(ra))) % 360.0
        values = [jd, dt, epoch, math.degrees(dpsi), math.degrees(deps), math.degrees(epsa), ee, r, true_lon,
                  *of_date, *of_epoch, math.degrees(ra) / 15.0, math.degrees(dec), lam]
        print('    {' + ', '.join('%.10f' % v for v in values) + '},  // %s UT' % str(d))


main()
