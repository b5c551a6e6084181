#!/usr/bin/python3
"""Recomputes the time-scale reference table of the tests with ERFA (Debian
python3-erfa: dat, utctai, taitt); the tests hold the values as data and
never run this.

    /usr/bin/python3 tools/time-scales-reference/time_scales_reference.py

Each line: a UTC date and second of the day, eraDat there, and TAI - UTC
and TT - UTC in seconds at that instant. UT1 is not ERFA's to give: the tests take it as TT
less the program's own Delta T.
"""
import warnings

import erfa

warnings.simplefilter('ignore')  # ERFA marks dates past its table "dubious"


def instants():
    # Two a year from 1960 to 2040 at times of day that differ from year to
    # year, and the days on both sides of a few steps of TAI - UTC.
    for year in range(1960, 2041):
        for month, day in ((2, 11), (8, 23)):
            yield year, month, day, (year * 7919 + month * 104729) % 86400 + 0.25
    for year, month, day, seconds in ((1961, 7, 31, 86399.0), (1961, 8, 1, 1.0), (1968, 1, 31, 43200.0),
                                      (1968, 2, 1, 43200.0), (1971, 12, 31, 86399.5), (1972, 1, 1, 0.5),
                                      (2016, 12, 31, 86399.5), (2017, 1, 1, 0.5)):
        yield year, month, day, seconds


def main():
    for year, month, day, seconds in instants():
        h = int(seconds // 3600)
        m = int(seconds % 3600 // 60)
        s = seconds - 3600 * h - 60 * m
        utc1, utc2 = erfa.dtf2d('UTC', year, month, day, h, m, s)
        tai1, tai2 = erfa.utctai(utc1, utc2)
        tt1, tt2 = erfa.taitt(tai1, tai2)
        # Against the UTC reading itself: ERFA's quasi Julian Date of UTC
        # spreads the day's step over the day, so it is not the reading.
        day1, day2 = erfa.dtf2d('UTC', year, month, day, 0, 0, 0.0)
        tai_minus_utc = ((tai1 - day1) + (tai2 - day2)) * 86400.0 - seconds
        tt_minus_utc = ((tt1 - day1) + (tt2 - day2)) * 86400.0 - seconds
        dat = erfa.dat(year, month, day, seconds / 86400.0)
        print('    {%d, %d, %d, %.2f, %.7f, %.7f, %.7f},' % (year, month, day, seconds, dat, tai_minus_utc,
                                                            tt_minus_utc))


if __name__ == '__main__':
    main()
