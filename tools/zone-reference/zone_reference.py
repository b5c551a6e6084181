#!/usr/bin/python3
"""Writes the table of towns and their zones' offsets that the zone rule is
tested against (tests/location/zone_offsets_reference.h; the tests hold the
values as data and never run this).

    /usr/bin/python3 tools/zone-reference/zone_reference.py > tests/location/zone_offsets_reference.h

Each town's zone is the tzdata zone known to hold it (chosen by hand from
tzdata's own descriptions, away from zone borders, never from GeoNames); the
offsets in force at noon UTC of 15 July and 15 January 2026 come from
Python's zoneinfo over the system's tzdata. The points at sea take the
nautical zone of their longitude, whole hours without daylight time.
"""
from datetime import datetime, timezone
from zoneinfo import ZoneInfo

# name, longitude (E+), latitude (N+), zone, why it is in the table
TOWNS = [
    ("Graz", 15.4395, 47.0707, "Europe/Vienna", "a town missing from the old city file"),
    ("Toulouse", 1.4442, 43.6047, "Europe/Paris", "590 km from the zone city"),
    ("Bergen", 5.3221, 60.3913, "Europe/Oslo", "high latitude, far west of its zone's meridian"),
    ("Cairns", 145.7710, -16.9186, "Australia/Brisbane", "no daylight time in Queensland"),
    ("Denver", -104.9903, 39.7392, "America/Denver", "Mountain time"),
    ("Phoenix", -112.0740, 33.4484, "America/Phoenix", "no daylight time in Arizona"),
    ("Regina", -104.6189, 50.4452, "America/Regina", "no daylight time in Saskatchewan"),
    ("Adelaide", 138.6007, -34.9285, "Australia/Adelaide", "half hour, southern daylight time"),
    ("Darwin", 130.8456, -12.4634, "Australia/Darwin", "half hour, no daylight time"),
    ("Eucla", 128.8830, -31.6770, "Australia/Eucla", "quarter hour, a town far below 15 000"),
    ("Lord Howe Island", 159.0770, -31.5553, "Australia/Lord_Howe", "half-hour daylight shift"),
    ("Kathmandu", 85.3240, 27.7172, "Asia/Kathmandu", "quarter hour"),
    ("Pune", 73.8567, 18.5204, "Asia/Kolkata", "half hour"),
    ("Tehran", 51.3890, 35.6892, "Asia/Tehran", "half hour"),
    ("Kabul", 69.2075, 34.5553, "Asia/Kabul", "half hour"),
    ("Yangon", 96.1951, 16.8661, "Asia/Yangon", "half hour"),
    ("St. John's", -52.7126, 47.5615, "America/St_Johns", "half hour with daylight time"),
    ("Marquesas (Taiohae)", -140.0967, -8.9107, "Pacific/Marquesas", "half hour behind"),
    ("Chatham Islands (Waitangi)", -176.5597, -43.9535, "Pacific/Chatham", "three quarters of an hour"),
    ("Madrid", -3.7038, 40.4168, "Europe/Madrid", "an hour ahead of its longitude"),
    ("Vigo", -8.7207, 42.2406, "Europe/Madrid", "two hours ahead of its longitude in summer"),
    ("Luxembourg", 6.1296, 49.6117, "Europe/Luxembourg", "a zone now a link"),
    ("Monaco", 7.4246, 43.7384, "Europe/Monaco", "a zone now a link"),
    ("Zagreb", 15.9819, 45.8150, "Europe/Zagreb", "a zone now a link"),
    ("Copenhagen", 12.5683, 55.6761, "Europe/Copenhagen", "a zone now a link"),
    ("Dakar", -17.4677, 14.7167, "Africa/Dakar", "UTC west of its meridian's zone"),
    ("Reykjavik", -21.9426, 64.1466, "Atlantic/Reykjavik", "UTC at 22 degrees west"),
    ("Tarawa", 172.9790, 1.4518, "Pacific/Tarawa", "west of the date line's bend"),
    ("Kiritimati", -157.4750, 1.8721, "Pacific/Kiritimati", "fourteen hours ahead"),
    ("Apia", -171.7513, -13.8333, "Pacific/Apia", "thirteen hours ahead"),
    ("Lhasa", 91.1409, 29.6525, "Asia/Shanghai", "two hours ahead of its longitude"),
    ("Chengdu", 104.0665, 30.5723, "Asia/Shanghai", "China's one zone"),
    ("Novosibirsk", 82.9346, 55.0084, "Asia/Novosibirsk", "Siberia"),
    ("Moscow", 37.6173, 55.7558, "Europe/Moscow", "no daylight time"),
    ("Honolulu", -157.8583, 21.3069, "Pacific/Honolulu", "no daylight time"),
    ("Anchorage", -149.9003, 61.2181, "America/Anchorage", "Alaska"),
    ("Buenos Aires", -58.3816, -34.6037, "America/Argentina/Buenos_Aires", "an hour ahead of its longitude"),
    ("Santiago", -70.6693, -33.4489, "America/Santiago", "southern daylight time"),
    ("Nuuk", -51.6941, 64.1814, "America/Nuuk", "Greenland"),
    ("Cairo", 31.2357, 30.0444, "Africa/Cairo", "daylight time again"),
    ("McMurdo Station", 166.6683, -77.8463, "Antarctica/McMurdo", "south of 60 S, on New Zealand time"),
    ("North Atlantic", -35.0, 35.0, "Etc/GMT+2", "at sea"),
    ("North Pacific", -140.0, 30.0, "Etc/GMT+9", "at sea"),
    ("South Indian Ocean", 80.0, -35.0, "Etc/GMT-5", "at sea"),
]


def offset_seconds(zone, month):
    instant = datetime(2026, month, 15, 12, 0, tzinfo=timezone.utc)
    return int(instant.astimezone(ZoneInfo(zone)).utcoffset().total_seconds())


def main():
    print("// Made by tools/zone-reference/zone_reference.py from tzdata through Python's")
    print("// zoneinfo: towns, the zone known to hold each, and its offset from UTC in")
    print("// seconds at 2026-07-15T12:00Z and 2026-01-15T12:00Z.")
    print("#pragma once")
    print("")
    print("namespace korvalis::zone_reference {")
    print("")
    print("struct Town {")
    print("    const char* name;")
    print("    double longitude, latitude;  // degrees, east and north positive")
    print("    const char* zone;")
    print("    long july_offset_s, january_offset_s;")
    print("};")
    print("")
    print("inline constexpr double july_unix_seconds = %d;" %
          datetime(2026, 7, 15, 12, tzinfo=timezone.utc).timestamp())
    print("inline constexpr double january_unix_seconds = %d;" %
          datetime(2026, 1, 15, 12, tzinfo=timezone.utc).timestamp())
    print("")
    print("inline constexpr Town towns[] = {")
    for name, lon, lat, zone, why in TOWNS:
        print('    {"%s", %.4f, %.4f, "%s", %d, %d},  // %s' %
              (name, lon, lat, zone, offset_seconds(zone, 7), offset_seconds(zone, 1), why))
    print("};")
    print("")
    print("}  // namespace korvalis::zone_reference")


main()
