#!/usr/bin/python3
"""Recomputes the reference tables of the tests of the Sun's and the Moon's
events on their own local dates, with PyEphem (Debian python3-ephem) and the
tz database (zoneinfo). The tests hold the values as data and never run this.

    /usr/bin/python3 tools/sun-reference/sun_reference.py year|changes|grazing|phases|alarm

The events are the program's own: the Sun's centre at 90 50' from the zenith
(34' of horizontal refraction and 16' of semidiameter, no refraction model
beyond that: pressure 0) for sunrise and sunset, at 96, 102 and 108 degrees
for the twilights; the Moon's upper limb at -34' (the same event as the
program's h0 = 0.7275 x parallax - 34' for its centre).
"""
import datetime
import math
import sys
import zoneinfo

import ephem

SUN_EVENTS = [  # (program index, horizon, rising)
    (0, '-18', True), (1, '-12', True), (2, '-6', True), (3, '-0:50', True),
    (4, '-0:50', False), (5, '-6', False), (6, '-12', False), (7, '-18', False)]


def observer(lat, lon, horizon):
    o = ephem.Observer()
    o.lat, o.lon, o.elevation, o.pressure, o.horizon = str(lat), str(lon), 0, 0, horizon
    return o


def crossings(body, lat, lon, horizon, rising, start, end, use_center):
    """Every rising (or setting) through the horizon in [start, end)."""
    o = observer(lat, lon, horizon)
    out = []
    t = ephem.Date(start)
    finder = o.next_rising if rising else o.next_setting
    while True:
        o.date = t
        try:
            t = finder(body, start=t, use_center=use_center)
        except ephem.CircumpolarError:
            # Always above or below from here: step on a day and look again.
            t = ephem.Date(t + 1)
            if t >= end:
                break
            continue
        if t >= end:
            break
        out.append(t)
        t = ephem.Date(t + ephem.minute)
    return out


def local(t, zone):
    utc = ephem.Date(t).datetime().replace(tzinfo=datetime.timezone.utc)
    return utc.astimezone(zone)


def seconds_of_day(d):
    return d.hour * 3600 + d.minute * 60 + d.second + d.microsecond / 1e6


def year():
    # A site at 65 N, 25.5 E (near Oulu), zone Europe/Helsinki, 2027: each
    # local date's events, as (month, day, index, local seconds).
    lat, lon, zone = 65.0, 25.5, zoneinfo.ZoneInfo('Europe/Helsinki')
    start, end = ephem.Date('2026/12/31'), ephem.Date('2028/1/2')
    events = []
    for index, horizon, rising in SUN_EVENTS:
        for t in crossings(ephem.Sun(), lat, lon, horizon, rising, start, end, True):
            d = local(t, zone)
            if d.year == 2027:
                events.append((d.month, d.day, index, seconds_of_day(d)))
    events.sort()
    print('// Oulu %.1f N %.1f E, Europe/Helsinki, 2027: %d events' % (lat, lon, len(events)))
    for month, day, index, seconds in events:
        print('    {%d, %d, %d, %.0f},' % (month, day, index, seconds))


def moon_events_of_date(lat, lon, zone, date):
    """The Moon's risings and settings on a local date, local seconds."""
    midnight = datetime.datetime(date.year, date.month, date.day, tzinfo=zone)
    next_midnight = datetime.datetime.combine(date + datetime.timedelta(days=1), datetime.time(), tzinfo=zone)
    a = ephem.Date(midnight.astimezone(datetime.timezone.utc).replace(tzinfo=None))
    b = ephem.Date(next_midnight.astimezone(datetime.timezone.utc).replace(tzinfo=None))
    out = {}
    for name, rising in (('rise', True), ('set', False)):
        out[name] = [seconds_of_day(local(t, zone))
                     for t in crossings(ephem.Moon(), lat, lon, '-0:34', rising, a, b, False)]
    return out


def changes():
    # The change days of a southern and a northern zone with a Moon event
    # before the change and the Sun's after it.
    sites = [('sydney', -33.8688, 151.2093, 'Australia/Sydney', ['2026-10-04', '2032-04-04']),
             ('berlin', 52.52, 13.405, 'Europe/Berlin', ['2027-03-28']),
             ('greenwich', 51.4769, 0.0, 'Europe/London', ['1990-10-28']),
             ('tromso', 69.6492, 18.9553, 'Europe/Oslo', ['2020-03-29'])]
    for name, lat, lon, zone_name, dates in sites:
        zone = zoneinfo.ZoneInfo(zone_name)
        for text in dates:
            date = datetime.date.fromisoformat(text)
            moon = moon_events_of_date(lat, lon, zone, date)
            start = ephem.Date(datetime.datetime.combine(date, datetime.time(), tzinfo=zone)
                               .astimezone(datetime.timezone.utc).replace(tzinfo=None))
            rises = [t for t in crossings(ephem.Sun(), lat, lon, '-0:50', True, start, start + 1, True)]
            sets = [t for t in crossings(ephem.Sun(), lat, lon, '-0:50', False, start, start + 1, True)]
            sun = [seconds_of_day(local(t, zone)) for t in rises[:1] + sets[:1]]
            first = lambda xs: '%.0f' % xs[0] if xs else '-1'
            print('    {"%s", "%s", %s, %s, %s, %s},  // %s %s' % (
                text, zone_name, first(moon['rise']), first(moon['set']), first(sun[:1]), first(sun[1:]),
                name, [('%02d:%02d' % (s // 3600, s % 3600 // 60)) for s in moon['rise'] + moon['set']]))


def grazing():
    # 90 days from 2027 April 1 at 70 N, 25 E in UTC+1: every local date's
    # moonrises and moonsets, found over the whole span and put on their dates.
    lat, lon = 70.0, 25.0
    zone = datetime.timezone(datetime.timedelta(hours=1))
    first = datetime.date(2027, 4, 1)
    a = ephem.Date('2027/3/31 23:00')
    b = ephem.Date(a + 90)
    days = {i: {'rise': [], 'set': []} for i in range(90)}
    for name, rising in (('rise', True), ('set', False)):
        for t in crossings(ephem.Moon(), lat, lon, '-0:34', rising, a, b, False):
            d = local(t, zone)
            days[(d.date() - first).days][name].append(seconds_of_day(d))
    for i in range(90):
        fmt = lambda xs: '{%s}' % ', '.join('%.0f' % x for x in xs)
        print('    {%d, %s, %s},' % (i, fmt(days[i]['rise']), fmt(days[i]['set'])))


def phases():
    # The four principal phases after two instants a month apart.
    for start in ('2027/3/20 12:00', '2027/2/10 12:00'):
        d = ephem.Date(start)
        out = []
        for _ in range(4):
            found = min((f(d), name) for f, name in ((ephem.next_new_moon, 0), (ephem.next_first_quarter_moon, 1),
                                                      (ephem.next_full_moon, 2), (ephem.next_last_quarter_moon, 3)))
            out.append(found)
            d = ephem.Date(found[0] + ephem.minute)
        print('    // from %s UT' % start)
        for t, name in out:
            print('    {%d, %.6f},  // %s UT' % (name, float(t) + 2415020.0, str(t)))


def alarm():
    # Sunset at 34 N, 118.3 W on 1991 December 19, UT.
    o = observer(34.0, -118.3, '-0:50')
    o.date = ephem.Date('1991/12/19 16:00')
    t = o.next_setting(ephem.Sun(), use_center=True)
    print('    %.6f  // %s UT' % (float(t) + 2415020.0, str(t)))


if __name__ == '__main__':
    {'year': year, 'changes': changes, 'grazing': grazing, 'phases': phases, 'alarm': alarm}[sys.argv[1]]()
