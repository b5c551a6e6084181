#!/usr/bin/python3
"""Writes tests/astro/reference_moon_rise_theory.inc: moonrise, the Moon's
upper transit and moonset for a few sites and dates 1991-2027, from
PyEphem's (Debian python3-ephem) geocentric apparent place of the Moon and
its apparent sidereal time, with the program's own definitions, to compare
both theories of places against. The tests hold the values as data and
never run this.

    /usr/bin/python3 tools/moon-rise-theory-reference/moon_rise_theory_reference.py \
        > tests/astro/reference_moon_rise_theory.inc

The events are the program's: the Moon's centre at the geocentric altitude
h0 = 0.7275 x horizontal parallax - 34' (the parallax from a radius of
6378.14 km), lowered by the dip 0.97' x sqrt(elevation in feet); the
transit is the geocentric hour angle passing 0 going west. Each is looked
for over the date from 0h to 24h of the zone offset given, by steps of ten
minutes and bisection to a millisecond. Times are seconds from that local
midnight, with PyEphem's Delta T of the date for the program to take too.
"""
import math

import ephem

EARTH_RADIUS_KM = 6378.14
AU_KM = 149597870.7
FEET_PER_METRE = 3.2808330059051514

# (label, latitude, longitude east, elevation m, zone offset h, local date);
# each site also 9 and 17 days later, at other phases and declinations.
SITES = [
    ('Quito', -0.2, -78.5, 2850, -5, '1991/3/14'),
    ('Sydney', -33.9, 151.2, 50, 10, '1995/7/22'),
    ('Los Angeles', 34.0, -118.3, 0, -8, '1999/12/20'),
    ('Tokyo', 35.7, 139.7, 40, 9, '2004/4/9'),
    ('Cape Town', -33.9, 18.4, 0, 2, '2008/10/2'),
    ('London', 51.5, -0.1, 0, 0, '2012/2/27'),
    ('Berlin', 52.52, 13.405, 34, 1, '2016/8/15'),
    ('Reykjavik', 64.1, -21.9, 0, 0, '2019/11/8'),
    ('Oulu', 65.0, 25.5, 15, 2, '2023/1/25'),
    ('Tromso', 69.65, 18.96, 10, 1, '2025/6/3'),
    ('Honolulu', 21.3, -157.9, 0, -10, '2026/9/30'),
    ('Santiago', -33.45, -70.67, 570, -3, '2027/12/12'),
]


def dip_degrees(elevation_m):
    return 0.0 if elevation_m <= 0 else 0.97 * math.sqrt(elevation_m * FEET_PER_METRE) / 60.0


class Sky:
    def __init__(self, lat, lon, elevation_m):
        self.lat, self.lon, self.dip = math.radians(lat), lon, dip_degrees(elevation_m)
        self.greenwich = ephem.Observer()
        self.greenwich.lon, self.greenwich.lat, self.greenwich.pressure = '0', '0', 0

    def at(self, date):
        """(geocentric altitude less h0 in degrees, hour angle in hours (-12, 12])."""
        moon = ephem.Moon()
        moon.compute(date, epoch=date)
        self.greenwich.date = date
        gast = float(self.greenwich.sidereal_time())
        ra, dec = float(moon.g_ra), float(moon.g_dec)
        hour_angle = math.remainder(gast + math.radians(self.lon) - ra, 2 * math.pi)
        altitude = math.degrees(math.asin(math.sin(self.lat) * math.sin(dec) +
                                          math.cos(self.lat) * math.cos(dec) * math.cos(hour_angle)))
        parallax = math.degrees(math.asin(EARTH_RADIUS_KM / (moon.earth_distance * AU_KM)))
        h0 = 0.7275 * parallax - 34.0 / 60.0 - self.dip
        return altitude - h0, math.degrees(hour_angle) / 15.0


def root(f, a, b):
    fa = f(a)
    while (b - a) * 86400.0 > 1e-3:
        c = (a + b) / 2
        fc = f(c)
        if (fc > 0) == (fa > 0):
            a, fa = c, fc
        else:
            b = c
    return (a + b) / 2


def events_of(sky, midnight):
    step = 10.0 / 1440.0
    rise = transit = set_ = None
    t0, s0 = midnight, sky.at(midnight)
    for i in range(1, 145):
        t1 = midnight + i * step
        s1 = sky.at(t1)
        if (s0[0] > 0) != (s1[0] > 0):
            t = root(lambda t: sky.at(t)[0], t0, t1)
            if s1[0] > 0 and rise is None:
                rise = t
            if s1[0] <= 0 and set_ is None:
                set_ = t
        if s0[1] < 0 <= s1[1] and s1[1] - s0[1] < 6 and transit is None:
            transit = root(lambda t: sky.at(t)[1], t0, t1)
        t0, s0 = t1, s1
    return [rise, transit, set_]


def main():
    print('// Made by tools/moon-rise-theory-reference/moon_rise_theory_reference.py with PyEphem %s.'
          % ephem.__version__)
    print('// {latitude, longitude, elevation m, zone offset h, Julian Date of 0h of the local date,')
    print('//  Delta T s, {moonrise, transit, moonset: seconds from local midnight, or no_event}}')
    for label, lat, lon, elevation, zone, first in SITES:
        for later in (0, 9, 17):
            day = ephem.Date(ephem.Date(first) + later)
            date = '%d/%d/%d' % day.tuple()[:3]
            midnight = ephem.Date(day - zone / 24.0)
            times = events_of(Sky(lat, lon, elevation), midnight)
            texts = ['no_event' if t is None else '%.3f' % ((t - midnight) * 86400.0) for t in times]
            jd = float(day) + 2415020.0  # PyEphem's dates count from 1899 December 31 12h
            print('    {%.2f, %.3f, %d, %d, %.1f, %.3f, {%s}},  // %s %s' % (
                lat, lon, elevation, zone, jd, ephem.delta_t(day + 0.5), ', '.join(texts), label, date))


main()
