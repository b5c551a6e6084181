#!/usr/bin/python3
"""Recomputes the reference tables of the precise theory's tests (the tests
hold the values as data and never run this).

    /usr/bin/python3 tools/precise-reference/precise_reference.py bodies > tests/precise/reference_bodies.inc
    /usr/bin/python3 tools/precise-reference/precise_reference.py stars > tests/precise/reference_stars.inc
    /usr/bin/python3 tools/precise-reference/precise_reference.py clock > tests/precise/reference_clock.inc
    /usr/bin/python3 tools/precise-reference/precise_reference.py seasons > tests/precise/reference_seasons.inc
    /usr/bin/python3 tools/precise-reference/precise_reference.py topocentric > tests/precise/reference_topocentric.inc
    /usr/bin/python3 tools/precise-reference/precise_reference.py sight > tests/precise/reference_sight.inc
    /usr/bin/python3 tools/precise-reference/precise_reference.py moon_series > tests/precise/reference_moon_series.inc
    /usr/bin/python3 tools/precise-reference/precise_reference.py moon > tests/precise/reference_moon.inc

    /usr/bin/python3 tools/precise-reference/precise_reference.py pluto > tests/precise/reference_pluto.inc
    /usr/bin/python3 tools/precise-reference/precise_reference.py pluto_de405 > tests/precise/reference_pluto_de405.inc
    /usr/bin/python3 tools/precise-reference/precise_reference.py pluto_astronomy_engine > tests/precise/reference_pluto_astronomy_engine.inc

bodies: PyEphem (Debian python3-ephem; its planets are VSOP87, its Moon
ELP 2000-82) apparent geocentric places of date at 25 instants 1900-2100
for each body, with PyEphem's own Delta T; Pluto's from JPL's DE431 at the
same TT (tools/pluto-fit/de431.py: the Swiss Ephemeris file of Debian's
swe-basic-data through libswe2.0, whose own reduction gives the apparent
place; PyEphem's Pluto is 10" from it).
pluto: the same DE431 apparent places at 61 instants 1800-2400, none of them
one the series of tools/pluto-fit was fitted at.
pluto_de405: Pluto's heliocentric place from JPL's DE405 itself
(tools/pluto-fit/de405.py: Debian's casacore-data-jpl-de405 through
python3-casacore), 1960-2060, a second JPL ephemeris for the fitted series.
pluto_astronomy_engine: astronomy-engine's apparent places at the bodies'
instants (pluto_astronomy_engine.js, node; needs
`cd /tmp && npm install astronomy-engine` and NODE_PATH=/tmp/node_modules).
stars: ERFA's eraAtco13 and eraAtci13 (Debian python3-erfa), the observed and
apparent places of catalogue stars for given sites, weather and instants.
clock: Greenwich apparent sidereal time (ERFA's eraGst06a) and the equation
of time from it and PyEphem's apparent Sun, and PyEphem's equinoxes and
solstices (TT).
topocentric: the Moon's and the planets' apparent topocentric places and
altitudes from WGS84 sites, from PyEphem.
moon_series: the Moon from ERFA's eraMoon98, the same lunar series written
independently, at the bodies' instants.
moon: PyEphem's apparent geocentric places of date of the Moon and its
distance at 200 instants 1900-2100, with PyEphem's own Delta T (a denser
table for the Moon, whose precise terms come from ELP/MPP02, not from
PyEphem).
sight: Saturn's sextant altitudes in 2046 from a ship's known position,
from PyEphem, for a sight reduction built backwards.
"""
import math
import sys

import ephem

BODIES = [('sun', ephem.Sun), ('mercury', ephem.Mercury), ('venus', ephem.Venus), ('mars', ephem.Mars),
          ('jupiter', ephem.Jupiter), ('saturn', ephem.Saturn), ('uranus', ephem.Uranus),
          ('neptune', ephem.Neptune), ('pluto', ephem.Pluto), ('moon', ephem.Moon)]


def instants():
    # 25 instants 1900-2100, the fractional offsets spread over the orbits
    # and the hours instead of repeating one configuration.
    for i in range(25):
        days = i * 200.0 * 365.25 / 24.5 + ((i * 0.6180339887) % 1) * 40.0 + (i * 0.3819660113) % 1
        yield ephem.Date(ephem.Date('1900/1/2') + days)


def terrestrial_time(d):
    return float(d) + 2415020.0 + ephem.delta_t(d) / 86400.0


def pluto_fit_tools():
    import os
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'pluto-fit'))


def pluto_places(dates):
    # PyEphem's Pluto parts from JPL's by up to 10": Pluto's places come from
    # DE431, at PyEphem's TT.
    pluto_fit_tools()
    import de431
    return [de431.apparent(terrestrial_time(d)) for d in dates]


def astronomy_engine_places(dates):
    import os
    import subprocess
    here = os.path.dirname(os.path.abspath(__file__))
    tt = ''.join('%.9f\n' % terrestrial_time(d) for d in dates)
    out = subprocess.run(['node', os.path.join(here, 'pluto_astronomy_engine.js')], input=tt,
                         capture_output=True, text=True, check=True).stdout
    return [tuple(float(x) for x in line.split()) for line in out.splitlines()]


def pluto_row(d, ra, dec):
    return '    {PreciseBody::pluto, %.6f, %.3f, %.9f, %.8f},  // %s UT' % (
        float(d) + 2415020.0, ephem.delta_t(d), ra, dec, str(d))


def pluto_instants():
    # 61 instants 1800-2400: ten years apart with offsets of days and hours
    # that fall on no node of the fitted series (checked below), and the
    # last autumn the DE431 file holds.
    for i in range(60):
        days = i * 3652.5 + 5.0 + ((i * 0.6180339887) % 1) * 300.0 + (i * 0.3819660113) % 1
        yield ephem.Date(ephem.Date('1800/1/1') + days)
    yield ephem.Date('2399/10/1 06:00')


def pluto():
    pluto_fit_tools()
    import de431
    import pluto_fit
    fit_nodes = [jd for k in range(pluto_fit.SEGMENTS) for jd in pluto_fit.nodes(k)[1]]
    for d in pluto_instants():
        tt = terrestrial_time(d)
        assert min(abs(tt - jd) for jd in fit_nodes) > 1.0, str(d)
        ra, dec = de431.apparent(tt)
        print(pluto_row(d, ra, dec))


def pluto_de405():
    # Heliocentric places, ICRF axes, au, at TT (TDB) Julian Dates.
    pluto_fit_tools()
    import de405
    for i in range(40):
        jd = 2436934.5 + i * 913.0 + ((i * 0.6180339887) % 1) * 200.0 + 0.125
        x, y, z = de405.heliocentric(jd)
        print('    {%.6f, %.10f, %.10f, %.10f},  // %s TT' % (jd, x, y, z, str(ephem.Date(jd - 2415020.0))))


def pluto_astronomy_engine():
    dates = list(instants())
    for d, (ra, dec) in zip(dates, astronomy_engine_places(dates)):
        print(pluto_row(d, ra, dec))


def bodies():
    for name, make in BODIES:
        print('// %s' % name)
        dates = list(instants())
        pluto = pluto_places(dates) if name == 'pluto' else None
        for i, d in enumerate(dates):
            if pluto:
                ra, dec = pluto[i]
            else:
                b = make()
                b.compute(d, epoch=d)
                ra, dec = float(b.g_ra) * 12 / math.pi, math.degrees(float(b.g_dec))
            print('    {PreciseBody::%s, %.6f, %.3f, %.9f, %.8f},  // %s UT' % (
                name, float(d) + 2415020.0, ephem.delta_t(d), ra, dec, str(d)))


def stars():
    import erfa
    # name, ra hours, dec degrees, pm ra cos dec "/yr, pm dec "/yr, parallax ", rv km/s (Hipparcos)
    catalogue = [('Sirius', 6.752477, -16.716116, -0.54601, -1.22307, 0.37921, -5.5),
                 ('Polaris', 2.530301, 89.264109, 0.04422, -0.01175, 0.00754, -17.4),
                 ('Vega', 18.615649, 38.783690, 0.20094, 0.28623, 0.13023, -13.9),
                 ('Barnard', 17.963472, 4.693391, -0.79838, 10.32812, 0.54901, -110.5),
                 ('Canopus', 6.399195, -52.695661, 0.01999, 0.02367, 0.01043, 20.3)]
    # longitude, latitude, height m, pressure hPa, temperature C, humidity
    sites = [(-77.066667, 38.921667, 92, 1010, 15, 0.6), (-70.806389, -30.169722, 2207, 780, 5, 0.2),
             (18.9553, 69.6492, 10, 1000, -10, 0.8), (151.2093, -33.8688, 58, 1015, 25, 0.5)]
    years = [1905, 1950, 1988, 2024, 2061, 2099]
    n = 0
    for y in years:
        for s in range(len(sites)):
            star = catalogue[n % len(catalogue)]
            site = sites[(n + s) % len(sites)]
            n += 1
            utc1, utc2 = erfa.dtf2d('UTC', y, 1 + (n * 5) % 12, 1 + (n * 7) % 28, (n * 5) % 24, (n * 13) % 60, 7.5)
            dut1 = 0.0
            tai1, tai2 = erfa.utctai(utc1, utc2)
            tt1, tt2 = erfa.taitt(tai1, tai2)
            ut11, ut12 = erfa.utcut1(utc1, utc2, dut1)
            delta_t = ((tt1 - ut11) + (tt2 - ut12)) * 86400.0
            rc = math.radians(star[1] * 15.0)
            dc = math.radians(star[2])
            pr = math.radians(star[3] / 3600.0) / math.cos(dc)
            pd = math.radians(star[4] / 3600.0)
            elong, phi = math.radians(site[0]), math.radians(site[1])
            aob, zob, hob, dob, rob, eo = erfa.atco13(rc, dc, pr, pd, star[5], star[6], utc1, utc2, dut1,
                                                      elong, phi, site[2], 0, 0, site[3], site[4], site[5], 0.55)
            ri, di, eo2 = erfa.atci13(rc, dc, pr, pd, star[5], star[6], tt1, tt2)
            ra = (ri - eo2) % (2 * math.pi)
            print('    {{%.6f, %.6f, %.5f, %.5f, %.5f, %.1f}, {%.6f, %.6f, %.0f, %.0f, %.0f, %.1f}, %.9f, %.4f, '
                  '%.9f, %.8f, %.8f, %.8f},  // %s %d' % (
                      star[1], star[2], star[3], star[4], star[5], star[6], site[0], site[1], site[2], site[3],
                      site[4], site[5], ut11 + ut12, delta_t, math.degrees(ra) / 15.0, math.degrees(di),
                      math.degrees(aob), 90.0 - math.degrees(zob), star[0], y))


def clock():
    import erfa
    for d in instants():
        # The instant as the table prints it, to the microday.
        jd = round(float(d) + 2415020.0, 6)
        d = ephem.Date(jd - 2415020.0)
        dt = ephem.delta_t(d)
        ut1, ut2 = math.floor(jd - 0.5) + 0.5, jd - (math.floor(jd - 0.5) + 0.5)
        gast = erfa.gst06a(ut1, ut2, ut1, ut2 + dt / 86400.0)
        s = ephem.Sun()
        s.compute(d, epoch=d)
        eot = ((gast - float(s.g_ra)) / (2 * math.pi) * 86400.0 - (ut2 - 0.5) * 86400.0) % 86400.0
        if eot > 43200:
            eot -= 86400
        print('    {%.6f, %.3f, %.5f, %.3f},  // %s UT' % (jd, dt, gast / (2 * math.pi) * 86400.0, eot, str(d)))


def seasons():
    for year in (1900, 1955, 2000, 2027, 2075, 2099):
        start = ephem.Date('%d/1/1' % year)
        events = [ephem.next_vernal_equinox(start), ephem.next_summer_solstice(start),
                  ephem.next_autumnal_equinox(start), ephem.next_winter_solstice(start)]
        # In TT, so that the reference does not hang on PyEphem's Delta T.
        print('    {%d, {%s}},' % (year, ', '.join('%.6f' % (float(e) + 2415020.0 + ephem.delta_t(e) / 86400.0)
                                               for e in events)))


def topocentric():
    # The Moon and the planets from sites on the WGS84 ellipsoid: PyEphem's
    # apparent topocentric places of date and altitude and azimuth without
    # refraction, then the altitude refracted for 10 C and 1010 hPa.
    sites = [(51.4769, -0.0005, 46), (-30.169722, -70.806389, 2207), (69.6492, 18.9553, 10),
             (19.8207, -155.4681, 4205)]
    bodies = [('moon', ephem.Moon), ('venus', ephem.Venus), ('mars', ephem.Mars), ('saturn', ephem.Saturn)]
    n = 0
    for year in (1950, 1990, 2027, 2060):
        for name, make in bodies:
            lat, lon, elevation = sites[n % len(sites)]
            n += 1
            for hour in range(0, 24 * 20, 5):
                d = ephem.Date(ephem.Date('%d/%d/%d' % (year, 1 + n % 12, 1 + n % 28)) + hour / 24.0)
                o = ephem.Observer()
                o.lat, o.lon, o.elevation, o.pressure, o.date = str(lat), str(lon), elevation, 0, d
                b = make()
                b.compute(o)
                if math.degrees(float(b.alt)) > 20:
                    break
            else:
                continue  # not above 20 degrees in those twenty days
            o.pressure, o.temp = 1010, 10
            r = make()
            r.compute(o)
            print('    {PreciseBody::%s, %.6f, %.6f, %.0f, %.6f, %.3f, %.9f, %.8f, %.7f, %.7f, %.7f},  // %s UT' % (
                name, lat, lon, elevation, float(d) + 2415020.0, ephem.delta_t(d), float(b.ra) * 12 / math.pi,
                math.degrees(float(b.dec)), math.degrees(float(b.az)), math.degrees(float(b.alt)),
                math.degrees(float(r.alt)), str(d)))


def sight():
    # A ship lying still at a known position observes Saturn three times in a
    # night of 2046; the sextant reads the apparent altitude (refraction for
    # 10 C and 1010 hPa, the eye at the sea, no index error).
    lat, lon, day = '35.5', '-40.25', '2046/3/14'
    for hours in (5.0, 7.0, 9.5):
        o = ephem.Observer()
        o.lat, o.lon, o.elevation, o.temp, o.pressure = lat, lon, 0, 10, 1010
        o.date = ephem.Date(ephem.Date(day) + hours / 24.0)
        s = ephem.Saturn()
        s.compute(o)
        print('    {%.2f, %.7f},  // %s UT, azimuth %.1f' % (
            hours, math.degrees(float(s.alt)), str(o.date), math.degrees(float(s.az))))


def moon_series():
    # ERFA's own implementation of the same lunar series (eraMoon98; it leaves
    # out the light time, put back here), the Moon's place at PyEphem's
    # instants and TT: it tells the series' own error from a slip in ours.
    import erfa
    import numpy as np
    for d in instants():
        delta_t = ephem.delta_t(d)
        tt = float(d) + 2415020.0 + delta_t / 86400.0
        light_days = np.linalg.norm(erfa.moon98(tt, 0.0)[0]) * erfa.DAU / erfa.CMPS / 86400.0
        ra, dec = erfa.c2s(erfa.pnm06a(tt, 0.0) @ erfa.moon98(tt - light_days, 0.0)[0])
        print('    {PreciseBody::moon, %.6f, %.3f, %.9f, %.8f},  // %s UT' % (
            float(d) + 2415020.0, delta_t, math.degrees(erfa.anp(ra)) / 15.0, math.degrees(dec), str(d)))


def moon():
    # 200 instants a year apart, each moved by a fraction of a month and of
    # a day that does not repeat, so the Moon's phases, anomalies and nodes
    # are all met.
    for i in range(200):
        days = i * 365.25 + ((i * 0.6180339887) % 1) * 29.53 + (i * 0.7548776662) % 1 + 0.25
        d = ephem.Date(ephem.Date('1900/1/1') + days)
        m = ephem.Moon()
        m.compute(d, epoch=d)
        print('    {%.6f, %.3f, %.9f, %.8f, %.3f},  // %s UT' % (
            float(d) + 2415020.0, ephem.delta_t(d), float(m.g_ra) * 12 / math.pi, math.degrees(float(m.g_dec)),
            m.earth_distance * ephem.meters_per_au / 1000.0, str(d)))


if __name__ == '__main__':
    {'bodies': bodies, 'stars': stars, 'clock': clock, 'seasons': seasons, 'topocentric': topocentric,
     'sight': sight, 'moon_series': moon_series, 'moon': moon, 'pluto': pluto, 'pluto_de405': pluto_de405,
     'pluto_astronomy_engine': pluto_astronomy_engine}[sys.argv[1]]()
