"""Pluto's heliocentric place from JPL's DE405 itself: the ephemeris's own
Chebyshev coefficients as Debian's casacore-data-jpl-de405 keeps them (32-day
records, 1960-2060), read with python3-casacore.

    apt-get install python3-casacore casacore-data-jpl-de405

The record layout is JPL's for DE405: Pluto 6 coefficients a coordinate in
one granule from word 423, the Sun 11 in two granules from word 753 (the
table keeps the words from the third, the two dates left out), in km.
"""
import numpy as np
from numpy.polynomial import chebyshev
import casacore.tables

TABLE = '/usr/share/casacore/data/ephemerides/DE405'
RECORD_DAYS = 32.0

_table = casacore.tables.table(TABLE, ack=False)
_starts = _table.getcol('MJD') + 2400000.5
_words = _table.getcol('x')
_au_km = _table.getkeyword('AU')


def _body(record, jd, word, terms, granules):
    width = RECORD_DAYS / granules
    start = _starts[record]
    g = min(int((jd - start) // width), granules - 1)
    x = 2 * (jd - start - g * width) / width - 1
    first = word - 3 + g * 3 * terms
    return np.array([chebyshev.chebval(x, _words[record][first + i * terms:first + (i + 1) * terms])
                     for i in range(3)])


def covers(jd_tdb):
    return _starts[0] <= jd_tdb < _starts[-1] + RECORD_DAYS


def heliocentric(jd_tdb):
    """ICRF axes, au, geometric at the instant."""
    if not covers(jd_tdb):
        raise ValueError('JD %.5f is outside the table (JD %.1f to %.1f)' % (jd_tdb, _starts[0], _starts[-1] + RECORD_DAYS))
    record = int(np.searchsorted(_starts, jd_tdb, side='right') - 1)
    return list((_body(record, jd_tdb, 423, 6, 1) - _body(record, jd_tdb, 753, 11, 2)) / _au_km)
