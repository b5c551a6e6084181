#!/usr/bin/python3
"""Recomputes the reference places of the pictures journey with PyEphem
(Debian python3-ephem; the journey holds them as data and never runs this).

    /usr/bin/python3 tools/sky-reference/sky_reference.py > tests/e2e/sky_reference.txt

The USNO site (77.066667 W, 38.921667 N, 92 m, 20 C, 1010 mb) at 2026 March 2,
2h UT: the Moon seen from the site and Jupiter, apparent altitude (with
refraction) and azimuth in degrees.
"""
import math

import ephem

site = ephem.Observer()
site.lon, site.lat, site.elevation = '-77.066667', '38.921667', 92
site.temp, site.pressure = 20, 1010
site.date = ephem.Date('2026/3/2 02:00:00')
print('# body altitude azimuth (degrees), USNO, 2026-03-02 02:00 UT, PyEphem', ephem.__version__)
for name, body in (('moon', ephem.Moon()), ('jupiter', ephem.Jupiter())):
    body.compute(site)
    print('%s %.4f %.4f' % (name, math.degrees(body.alt), math.degrees(body.az)))
