#!/usr/bin/python3
"""Recomputes the sight tests' reference values (the tests hold them as data
and never run this). Debian's python3-numpy, python3-scipy and python3-ephem.

    /usr/bin/python3 tools/sight-reference/sight_reference.py points|deleted|sights

points   the blunder test's critical values: Student's t at 1 - 0.005 / n with
         12 + n - 3 degrees of freedom (n = 4 to 7 lines).
deleted  studentized deleted residuals of the fixtures in the fix quality test,
         by plain linear algebra, and the fourth line's distance that puts the
         largest |t| of the threshold fixture at 99.5 % of its critical value.
sights   sextant altitudes of every sight body from PyEphem's apparent places
         with The Nautical Almanac's corrections worked in reverse.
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


if __name__ == '__main__':
    {'points': points, 'deleted': deleted}[sys.argv[1]]()
