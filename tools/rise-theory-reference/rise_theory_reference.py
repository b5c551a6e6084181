#!/usr/bin/python3
"""Writes tests/astro/reference_rise_theory.inc: the Sun's rising, setting
and twilights for a few sites and dates, with PyEphem (Debian python3-ephem),
to compare both theories of places in the rise/set table against. The tests
hold the values as data and never run this.

    /usr/bin/python3 tools/rise-theory-reference/rise_theory_reference.py > tests/astro/reference_rise_theory.inc

The events are the program's own: the Sun's centre at 90 50' from the zenith
(34' of horizontal refraction and 16' of semidiameter, pressure 0, no
refraction model beyond that) for sunrise and sunset, at 96, 102 and 108
degrees for the twilights. Times are UT seconds from 0h UT of the date; the
morning events are the last before the date's local noon, the evening ones
the first after it.
"""
import ephem

SUN_EVENTS = [  # (program index, horizon, rising)
    (0, '-18', True), (1, '-12', True), (2, '-6', True), (3, '-0:50', True),
    (4, '-0:50', False), (5, '-6', False), (6, '-12', False), (7, '-18', False)]

# (label, latitude, longitude east, date 0h UT)
SITES = [
    ('Quito', -0.2, -78.5, '2020/9/1'),
    ('Sydney', -33.9, 151.2, '1995/3/22'),
    ('London', 51.5, -0.1, '2026/12/21'),
    ('Oulu', 65.0, 25.5, '2027/2/10'),
    ('Los Angeles', 34.0, -118.3, '1991/12/20'),
    ('Cape Town', -33.9, 18.4, '2010/6/21'),
    ('Tokyo', 35.7, 139.7, '2001/11/3'),
    ('Reykjavik', 64.1, -21.9, '2024/3/20'),
]


def main():
    print('// Made by tools/rise-theory-reference/rise_theory_reference.py with PyEphem %s.' % ephem.__version__)
    print('// {latitude, longitude, Julian Date of 0h UT, {UT seconds of events 0-7 from 0h, or no_event}}')
    for label, lat, lon, date in SITES:
        d0 = ephem.Date(date)
        noon = ephem.Date(d0 + (12 - lon / 15.0) / 24.0)
        times = []
        for index, horizon, rising in SUN_EVENTS:
            o = ephem.Observer()
            o.lat, o.lon, o.elevation, o.pressure, o.horizon = str(lat), str(lon), 0, 0, horizon
            o.date = noon
            try:
                t = (o.previous_rising if rising else o.next_setting)(ephem.Sun(), use_center=True)
                times.append('%.2f' % ((t - d0) * 86400.0))
            except (ephem.AlwaysUpError, ephem.NeverUpError):
                times.append('no_event')
        jd = d0 + 2415020.0  # PyEphem's dates count from 1899 December 31 12h
        print('    {%.1f, %.1f, %.1f, {%s}},  // %s %s' % (lat, lon, jd, ', '.join(times), label, date))


main()
