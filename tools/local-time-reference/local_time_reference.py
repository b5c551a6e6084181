#!/usr/bin/python3
"""The UTC that the tz database (Python's zoneinfo, PEP 495 with fold=0:
a skipped time is read with the offset before the change, a repeated one is
its first occurrence) gives typed local times on change days; the tests hold
the values as data and never run this.

    /usr/bin/python3 tools/local-time-reference/local_time_reference.py
"""
from datetime import datetime, timezone
from zoneinfo import ZoneInfo

CASES = [
    ('America/New_York', (2026, 3, 8)), ('America/New_York', (2026, 11, 1)),
    ('America/New_York', (2027, 1, 15)), ('America/New_York', (2027, 7, 15)),
    ('Europe/Berlin', (2026, 3, 29)), ('Europe/Berlin', (2026, 10, 25)),
    ('Australia/Sydney', (2026, 10, 4)), ('Australia/Sydney', (2026, 4, 5)),
]
TIMES = [(1, 30), (2, 30), (3, 30), (12, 0)]


def main():
    for zone, (year, month, day) in CASES:
        for hour, minute in TIMES:
            local = datetime(year, month, day, hour, minute, tzinfo=ZoneInfo(zone))
            utc = local.astimezone(timezone.utc)
            back = utc.astimezone(ZoneInfo(zone))
            print('    {"%s", %d, %d, %d, %d, "%s", %ld, "%s"},' % (
                zone, year, month, day, hour * 3600 + minute * 60, utc.strftime('%Y-%m-%dT%H:%M'),
                int(back.utcoffset().total_seconds()), back.strftime('%H:%M')))


if __name__ == '__main__':
    main()
