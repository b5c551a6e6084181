"""Pluto from JPL's DE431 as the Swiss Ephemeris file sepl_18.se1 holds it
(Debian's swe-basic-data, 1800-2400), read through Debian's libswe2.0 with
ctypes. The file stores the JPL ephemeris compressed to 0.001".

    apt-get install libswe2.0 swe-basic-data
"""
import ctypes
import ctypes.util

EPHEMERIS_DIR = b'/usr/share/libswe/ephe'
PLUTO = 9
SWIEPH, HELCTR, TRUEPOS, J2000, NOGDEFL, NOABERR, EQUATORIAL, XYZ, ICRS = 2, 8, 16, 32, 512, 1024, 2048, 4096, 131072

_lib = ctypes.CDLL(ctypes.util.find_library('swe') or 'libswe.so.2')
_lib.swe_set_ephe_path(EPHEMERIS_DIR)
_lib.swe_calc.argtypes = [ctypes.c_double, ctypes.c_int, ctypes.c_int, ctypes.POINTER(ctypes.c_double),
                          ctypes.c_char_p]
_lib.swe_get_current_file_data.restype = ctypes.c_char_p
_lib.swe_get_current_file_data.argtypes = [ctypes.c_int, ctypes.POINTER(ctypes.c_double),
                                           ctypes.POINTER(ctypes.c_double), ctypes.POINTER(ctypes.c_int)]
_lib.swe_version.argtypes = [ctypes.c_char_p]


def _calc(jd_tt, flags):
    out = (ctypes.c_double * 6)()
    error = ctypes.create_string_buffer(256)
    got = _lib.swe_calc(jd_tt, PLUTO, flags, out, error)
    # Outside the file the library falls back to another theory: refuse it.
    if got < 0 or (got & 7) != SWIEPH:
        raise RuntimeError('JD %.5f: not from the DE431 file: %s' % (jd_tt, error.value.decode(errors='replace')))
    return list(out[:3])


def heliocentric(jd_tt):
    """Geometric heliocentric place at the instant (no light time), ICRF axes, au."""
    return _calc(jd_tt, SWIEPH | HELCTR | TRUEPOS | J2000 | NOGDEFL | NOABERR | EQUATORIAL | XYZ | ICRS)


def apparent(jd_tt):
    """Apparent geocentric place of date: right ascension hours, declination degrees (light time,
    deflection by the Sun, annual aberration, IAU 2006 bias and Vondrak precession, IAU 2000B nutation)."""
    ra, dec, _ = _calc(jd_tt, SWIEPH | EQUATORIAL)
    return ra / 15.0, dec


def describe():
    """The file, its span (JD TT) and the JPL ephemeris it was made from, and the library's version."""
    heliocentric(2451545.0)
    first, last, number = ctypes.c_double(), ctypes.c_double(), ctypes.c_int()
    name = _lib.swe_get_current_file_data(0, first, last, number).decode()
    version = ctypes.create_string_buffer(256)
    _lib.swe_version(version)
    return name, first.value, last.value, number.value, version.value.decode()
