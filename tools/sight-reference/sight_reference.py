#!/usr/bin/python3
"""Recomputes the sight tests' reference values (the tests hold them as data
and never run this). Debian's python3-numpy, python3-scipy and python3-ephem.

    /usr/bin/python3 tools/sight-reference/sight_reference.py points|deleted|sights|survey|moonlow

points   the blunder test's critical values: Student's t at 1 - 0.005 / n with
         12 + n - 3 degrees of freedom (n = 4 to 7 lines).
deleted  studentized deleted residuals of the fixtures in the fix quality test,
         by plain linear algebra, and the fourth line's distance that puts the
         largest |t| of the threshold fixture at 99.5 % of its critical value.
sights   sextant altitudes of every sight body from PyEphem's apparent places
         with The Nautical Almanac's corrections worked in reverse.
survey   what stands above 10 degrees at the sights' times, to choose them.
moonlow  sextant altitudes of the Moon's limbs with its centre at 5 to 15
         degrees, from the Almanac's corrections (Bennett's refraction).
"""
import math
import sys

import numpy as np
from scipy import stats

PRIOR_NM, PRIOR_WEIGHT = 1.6, 12


def critical(n):
    return stats.t.ppf(1 - 0.01 / (2 * n), PRIOR_WEIGHT + n - 3)


def points():
    for n in range(4, 8):
        print('%d lines: %.6f' % (n, critical(n)))


def deleted_t(lines):
    az = np.radians([z for z, _ in lines])
    r = np.array([p for _, p in lines])
    X = np.column_stack([np.cos(az), np.sin(az)])
    n = len(r)
    out = []
    for k in range(n):
        keep = np.arange(n) != k
        M = np.linalg.inv(X[keep].T @ X[keep])
        b = M @ X[keep].T @ r[keep]
        e = r[keep] - X[keep] @ b
        s2 = (e @ e + PRIOR_WEIGHT * PRIOR_NM ** 2) / (n - 3 + PRIOR_WEIGHT)
        out.append((r[k] - X[k] @ b) / math.sqrt(s2 * (1 + X[k] @ M @ X[k])))
    return out


FIXTURES = [
    [(10, 0.5), (82, -0.5), (154, 0.3), (226, -0.4), (298, 10.5)],
    [(0, 0.3), (100, -0.2), (220, 0.1), (300, 6.0)],
    [(15, 1.2), (80, -2.0), (140, 0.4), (200, 0.9), (260, -1.1), (320, 2.5), (350, -0.7)],
]


def deleted():
    for lines in FIXTURES:
        print('// %s' % lines)
        print('    {%s},' % ', '.join('%.9f' % t for t in deleted_t(lines)))
    # The four-line threshold fixture: bisect the fourth line's distance.
    base = FIXTURES[1][:3]
    lo, hi = 0.0, 30.0
    for _ in range(100):
        mid = (lo + hi) / 2
        worst = max(abs(t) for t in deleted_t(base + [(300, mid)]))
        lo, hi = (mid, hi) if worst < 0.995 * critical(4) else (lo, mid)
    print('threshold distance at 99.5 %% of the point: %.9f nm' % lo)


# --- Sights -------------------------------------------------------------
import ephem

EARTH_RADIUS_KM = 6378.14
AU_KM = 149597870.7

# Table star numbers of the program and their names in PyEphem's catalogue.
STARS = {1: 'Alpheratz', 5: 'Achernar', 6: 'Hamal', 9: 'Mirfak', 10: 'Aldebaran', 11: 'Rigel', 12: 'Capella',
         16: 'Betelgeuse', 17: 'Canopus', 18: 'Sirius', 20: 'Procyon', 21: 'Pollux', 25: 'Alphard', 26: 'Regulus',
         27: 'Dubhe', 28: 'Denebola', 33: 'Spica', 34: 'Alkaid', 37: 'Arcturus', 40: 'Kochab', 41: 'Alphecca',
         42: 'Antares', 46: 'Rasalhague', 47: 'Eltanin', 49: 'Vega', 50: 'Nunki', 51: 'Altair', 53: 'Deneb',
         54: 'Enif', 56: 'Fomalhaut', 57: 'Markab'}
BODIES = {'sun': ephem.Sun, 'moon': ephem.Moon, 'venus': ephem.Venus, 'mars': ephem.Mars,
          'jupiter': ephem.Jupiter, 'saturn': ephem.Saturn}


def geocentric_sky(name, jd, lon, lat):
    """True geocentric altitude and azimuth (degrees) of a body's centre from
    its apparent geocentric place of date and the apparent sidereal time, with
    its semi-diameter and horizontal parallax (degrees)."""
    d = ephem.Date(jd - 2415020.0)
    body = ephem.star(STARS[name]) if isinstance(name, int) else BODIES[name]()
    body.compute(d, epoch=d)
    o = ephem.Observer()
    o.lon, o.lat, o.date, o.pressure = str(lon), str(lat), d, 0
    ha = float(o.sidereal_time()) - float(body.g_ra)
    dec, phi = float(body.g_dec), math.radians(lat)
    alt = math.asin(math.sin(phi) * math.sin(dec) + math.cos(phi) * math.cos(dec) * math.cos(ha))
    az = math.atan2(-math.cos(dec) * math.sin(ha), math.sin(dec) * math.cos(phi) - math.cos(dec) * math.sin(phi) * math.cos(ha))
    if isinstance(name, int):
        sd = hp = 0.0
    else:
        hp = math.asin(EARTH_RADIUS_KM / (body.earth_distance * AU_KM))
        sd = float(body.radius) if name in ('sun', 'moon') else 0.0  # geocentric
    return math.degrees(alt), math.degrees(az) % 360, math.degrees(sd), math.degrees(hp)


def almanac_refraction(apparent, celsius, millibars):
    """The Nautical Almanac's refraction in degrees at an apparent altitude:
    R0 = 0.0167 / tan(Ha + 7.32 / (Ha + 4.32)), times f = 0.28 P / (T + 273)."""
    r0 = 0.0167 / math.tan(math.radians(apparent + 7.32 / (apparent + 4.32)))
    return r0 * 0.28 * millibars / (celsius + 273.0)


def sextant_altitude(true_alt, sd, hp, limb, eye_m, celsius, millibars, index_minutes):
    """The Almanac's corrections worked back from the true geocentric altitude
    of the centre: parallax (exact, on a sphere), the semi-diameter seen from
    the eye for the limb (+1 lower, -1 upper), refraction, dip 1.76' sqrt(h),
    and the index error the instrument adds."""
    h, s_hp = math.radians(true_alt), math.sin(math.radians(hp))
    top = math.atan2(math.sin(h) - s_hp, math.cos(h))
    if hp > 0:
        eye_distance = math.hypot(math.sin(h) - s_hp, math.cos(h)) / s_hp  # Earth radii
        sd_eye = math.asin(math.sin(math.radians(sd)) / s_hp / eye_distance)
    else:
        sd_eye = math.radians(sd)
    limb_alt = math.degrees(top - limb * sd_eye)
    apparent = limb_alt
    for _ in range(50):
        apparent = limb_alt + almanac_refraction(apparent, celsius, millibars)
    return apparent + 1.76 / 60.0 * math.sqrt(eye_m) + index_minutes / 60.0


def sight_place(fix, hours):
    """Where the vessel is at a sight: the fix run along its course at its
    speed over the hours between (a plane sailing)."""
    d = fix['knots'] * (hours - fix['hours']) / 60.0
    c = math.radians(fix['course'])
    return (fix['lon'] + d * math.sin(c) / math.cos(math.radians(fix['lat'])), fix['lat'] + d * math.cos(c))


LIMB = {1: 'lower', 0: 'centre', -1: 'upper'}


def sight_line(fix, name, hours, limb=0):
    jd = fix['day'] + hours / 24.0
    lon, lat = sight_place(fix, hours)
    alt, az, sd, hp = geocentric_sky(name, jd, lon, lat)
    hs = sextant_altitude(alt, sd, hp, limb, fix['eye'], fix['celsius'], fix['mb'], fix['index'])
    body = 'star' if isinstance(name, int) else name
    star = name if isinstance(name, int) else -1
    return '        {SightBody::%s, %d, Limb::%s, %.6f, %.8f},  // %s: true %.5f, az %.1f' % (
        body, star, LIMB[limb], hours, hs, STARS.get(star, name), alt, az)


# Each fix: the UT date (Julian Date of 0h), the true place at the fix's
# hours, course and speed, and the navigator's instrument and air; then its
# sights (body or star number, UT hours, limb).
FIXES = [
    # A navigator's evening (2025 January 6) in the North Atlantic: a Sun lower limb in the
    # afternoon run up to twilight, the Moon's upper limb, Jupiter, two stars;
    # index error +1.8', height of eye 14.5 m.
    ('habits', dict(day=2460681.5, hours=20.5, lon=-35.0, lat=38.0, course=60.0, knots=12.0, eye=14.5,
                    celsius=22.0, mb=1016.0, index=1.8),
     [('sun', 16.5, 1), ('moon', 20.3, -1), ('jupiter', 20.4, 0), (10, 20.6, 0), (53, 20.5, 0)]),
    # The same evening from a vessel at rest: the Moon's lower limb, Venus,
    # Saturn, Capella and Alpheratz.
    ('evening', dict(day=2460681.5, hours=20.5, lon=-35.0, lat=38.0, course=0.0, knots=0.0, eye=3.0,
                     celsius=15.0, mb=1010.0, index=0.0),
     [('moon', 20.5, 1), ('venus', 20.4, 0), ('saturn', 20.6, 0), (12, 20.5, 0), (1, 20.5, 0)]),
    # A day's running fix off the Cape (2026 February 9): the Sun's upper
    # limb in the morning, the day Moon, the Sun's lower limb near noon and after.
    ('sun', dict(day=2461080.5, hours=11.0, lon=17.5, lat=-34.5, course=250.0, knots=8.0, eye=6.0,
                 celsius=25.0, mb=1008.0, index=-0.6),
     [('sun', 7.5, -1), ('moon', 7.6, 1), ('sun', 11.0, 1), ('sun', 14.5, 1)]),
    # Dawn in the Pacific (2031 January 1): Mars, Regulus, Arcturus, Dubhe.
    ('dawn', dict(day=2462867.5, hours=15.5, lon=-150.0, lat=12.0, course=0.0, knots=0.0, eye=5.0,
                  celsius=28.0, mb=1012.0, index=0.3),
     [('mars', 15.5, 0), (26, 15.4, 0), (37, 15.5, 0), (27, 15.6, 0)]),
]


def sights():
    print('// Made by tools/sight-reference/sight_reference.py sights (PyEphem %s); do not edit.' % ephem.__version__)
    print('// Each fix: UT date (Julian Date of 0h), the fix hours, the true longitude and')
    print('// latitude then, course, knots, height of eye (m), air (C, mb), index error (\');')
    print('// each sight: body, star number, limb, UT hours, sextant altitude (degrees).')
    for name, fix, lines in FIXES:
        print('    // %s' % name)
        print('    {"%s", %.1f, %.4f, %.4f, %.4f, %.1f, %.1f, %.1f, %.1f, %.1f, %.1f,' % (
            name, fix['day'], fix['hours'], fix['lon'], fix['lat'], fix['course'], fix['knots'], fix['eye'],
            fix['celsius'], fix['mb'], fix['index']))
        print('     {')
        for body, hours, limb in lines:
            print(sight_line(fix, body, hours, limb))
        print('     }},')


def survey():
    """Altitudes of every body and star at the fixes' sight times, to choose sights."""
    for name, fix, lines in FIXES:
        for hours in sorted({h for _, h, _ in lines}):
            lon, lat = sight_place(fix, hours)
            jd = fix['day'] + hours / 24.0
            seen = []
            for b in list(BODIES) + list(STARS):
                alt, az, _, _ = geocentric_sky(b, jd, lon, lat)
                if alt > 10:
                    seen.append('%s %.0f/%.0f' % (STARS.get(b, b), alt, az))
            print(name, hours, '; '.join(seen))


def moonlow():
    """The Moon low in the sky: sextant altitudes (no index error) of a centre
    at 5 to 15 degrees (geocentric), both limbs, in three airs."""
    for true_alt in (5.5, 7.0, 10.0, 12.5, 13.0, 15.0):
        for limb, hp, sd, eye, celsius, mb in ((1, 54.2, 14.77, 0.0, 10.0, 1010.0), (-1, 61.3, 16.70, 12.0, -10.0, 1030.0),
                                              (1, 58.0, 15.80, 4.0, 30.0, 990.0)):
            hs = sextant_altitude(true_alt, sd / 60, hp / 60, limb, eye, celsius, mb, 0.0)
            print('        {%.1f, %.2f, %.2f, Limb::%s, %.1f, %.1f, %.1f, %.8f},' % (
                true_alt, hp, sd, LIMB[limb], eye, celsius, mb, hs))


if __name__ == '__main__':
    {'points': points, 'deleted': deleted, 'sights': sights, 'survey': survey, 'moonlow': moonlow}[sys.argv[1]]()
