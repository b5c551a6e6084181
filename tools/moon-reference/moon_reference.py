#!/usr/bin/python3
"""Recomputes the Moon's reference tables of the tests with PyEphem (Debian
python3-ephem; the tests hold the values as data and never run this).

    python3 tools/moon-reference/moon_reference.py place|sight|phase|riseset
"""
import math
import sys

import ephem


def place():
    # 24 instants over 1900-2100; the golden-ratio offset spreads them over
    # the phases, the anomaly and the node instead of repeating one place.
    for i in range(24):
        days = i * 200.0 * 365.25 / 23 + ((i * 0.6180339887) % 1) * 29.53 + (i * 0.3819660113) % 1
        d = ephem.Date(ephem.Date('1900/1/1') + days)
        m = ephem.Moon()
        m.compute(d, epoch=d)
        print('    {%.6f, %.3f, %.8f, %.7f, %.2f},  // %s UT' % (
            float(d) + 2415020.0, ephem.delta_t(d), float(m.g_ra) * 12 / math.pi,
            math.degrees(float(m.g_dec)), m.earth_distance * 149597870.7, str(d)))


def sight():
    cases = [('51.4769', '0.0', 0, '2025/1/10 18:00'), ('69.6492', '18.9553', 0, '2025/1/12 03:30'),
             ('-33.8688', '151.2093', 58, '2025/1/20 14:00'), ('35.3606', '138.7274', 3776, '2024/3/3 21:15'),
             ('0.0', '-78.5', 2850, '2030/6/18 05:00'), ('-77.8463', '166.6683', 10, '2010/12/21 12:00')]
    for lat, lon, elevation, date in cases:
        o = ephem.Observer()
        o.lat, o.lon, o.elevation, o.pressure, o.date = lat, lon, elevation, 0, date
        m = ephem.Moon()
        m.compute(o)
        d = ephem.Date(date)
        print('    {%s, %s, %d, %.6f, %.3f, %.8f, %.7f, %.5f, %.5f},  // %s UT' % (
            lat, lon, elevation, float(d) + 2415020, ephem.delta_t(d), float(m.ra) * 12 / math.pi,
            math.degrees(float(m.dec)), math.degrees(float(m.az)), math.degrees(float(m.alt)), date))


def phase():
    finders = [('new_moon', ephem.next_new_moon), ('first_quarter', ephem.next_first_quarter_moon),
               ('full_moon', ephem.next_full_moon), ('last_quarter', ephem.next_last_quarter_moon)]
    for i in range(16):
        start = ephem.Date(ephem.Date('1950/1/1') + i * 100 * 365.25 / 15 + i * 3.3)
        name, finder = finders[i % 4]
        d = finder(start)
        print('    {PrincipalPhase::%s, %.6f},  // %s UT' % (name, float(d) + 2415020.0, str(d)))


def riseset():
    sites = [('greenwich', 51.4769, 0.0, 0), ('tromso', 69.6492, 18.9553, 1), ('sydney', -33.8688, 151.2093, 11)]
    for name, lat, lon, zone in sites:
        print('// %s %.4f %.4f zone %+d h, 2025 January' % (name, lat, lon, zone))
        for day in range(1, 32):
            o = ephem.Observer()
            o.lat, o.lon, o.elevation, o.pressure, o.horizon = str(lat), str(lon), 0, 0, '-0:34'
            midnight = ephem.Date(ephem.Date('2025/1/%d' % day) - zone / 24.0)
            out = []
            for finder in (o.next_rising, o.next_transit, o.next_setting):
                o.date = midnight
                try:
                    t = finder(ephem.Moon(), start=midnight)
                    out.append((float(t) - float(midnight)) * 86400 if t < midnight + 1 else -1)
                except (ephem.AlwaysUpError, ephem.NeverUpError):
                    out.append(-1)
            o.date = midnight
            m = ephem.Moon()
            m.compute(o)
            above = 1 if float(m.alt) + float(m.radius) > math.radians(-34 / 60.0) else 0
            print('    {%d, %.0f, %.0f, %.0f, %d},' % (day, out[0], out[1], out[2], above))


if __name__ == '__main__':
    {'place': place, 'sight': sight, 'phase': phase, 'riseset': riseset}[sys.argv[1]]()
