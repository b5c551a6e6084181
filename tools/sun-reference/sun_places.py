#!/usr/bin/python3
"""The Sun's apparent geocentric place of date, its astrometric J2000 place
and its distance, from PyEphem (VSOP87), for the one-shot ephemeris test
(tests/commands/ephemeris_command_test.cpp, SunReference).

Run: /usr/bin/python3 tools/sun-reference/sun_places.py
"""
import math
import ephem

INSTANTS = ["2027/3/20 12:00:00", "2027/6/21 00:00:00", "1991/12/20 17:00:00", "2000/1/1 12:00:00"]

for when in INSTANTS:
    sun = ephem.Sun()
    sun.compute(ephem.Date(when), epoch=ephem.J2000)
    # g_ra/g_dec: apparent geocentric, true equator and equinox of date.
    # a_ra/a_dec: astrometric, J2000.
    print('{"%s", %.7f, %.6f, %.7f, %.6f, %.7f},' % (
        ephem.Date(when).datetime().strftime("%Y-%m-%dT%H:%M:%SZ"),
        math.degrees(sun.g_ra) / 15.0, math.degrees(sun.g_dec),
        math.degrees(sun.a_ra) / 15.0, math.degrees(sun.a_dec), sun.earth_distance))
