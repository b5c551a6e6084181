// Made by tools/zone-reference/zone_reference.py from tzdata through Python's
// zoneinfo: towns, the zone known to hold each, and its offset from UTC in
// seconds at 2026-07-15T12:00Z and 2026-01-15T12:00Z.
#pragma once

namespace korvalis::zone_reference {

struct Town {
    const char* name;
    double longitude, latitude;  // degrees, east and north positive
    const char* zone;
    long july_offset_s, january_offset_s;
};

inline constexpr double july_unix_seconds = 1784116800;
inline constexpr double january_unix_seconds = 1768478400;

inline constexpr Town towns[] = {
    {"Graz", 15.4395, 47.0707, "Europe/Vienna", 7200, 3600},  // a town missing from the old city file
    {"Toulouse", 1.4442, 43.6047, "Europe/Paris", 7200, 3600},  // 590 km from the zone city
    {"Bergen", 5.3221, 60.3913, "Europe/Oslo", 7200, 3600},  // high latitude, far west of its zone's meridian
    {"Cairns", 145.7710, -16.9186, "Australia/Brisbane", 36000, 36000},  // no daylight time in Queensland
    {"Denver", -104.9903, 39.7392, "America/Denver", -21600, -25200},  // Mountain time
    {"Phoenix", -112.0740, 33.4484, "America/Phoenix", -25200, -25200},  // no daylight time in Arizona
    {"Regina", -104.6189, 50.4452, "America/Regina", -21600, -21600},  // no daylight time in Saskatchewan
    {"Adelaide", 138.6007, -34.9285, "Australia/Adelaide", 34200, 37800},  // half hour, southern daylight time
    {"Darwin", 130.8456, -12.4634, "Australia/Darwin", 34200, 34200},  // half hour, no daylight time
    {"Eucla", 128.8830, -31.6770, "Australia/Eucla", 31500, 31500},  // quarter hour, a town far below 15 000
    {"Lord Howe Island", 159.0770, -31.5553, "Australia/Lord_Howe", 37800, 39600},  // half-hour daylight shift
    {"Kathmandu", 85.3240, 27.7172, "Asia/Kathmandu", 20700, 20700},  // quarter hour
    {"Pune", 73.8567, 18.5204, "Asia/Kolkata", 19800, 19800},  // half hour
    {"Tehran", 51.3890, 35.6892, "Asia/Tehran", 12600, 12600},  // half hour
    {"Kabul", 69.2075, 34.5553, "Asia/Kabul", 16200, 16200},  // half hour
    {"Yangon", 96.1951, 16.8661, "Asia/Yangon", 23400, 23400},  // half hour
    {"St. John's", -52.7126, 47.5615, "America/St_Johns", -9000, -12600},  // half hour with daylight time
    {"Marquesas (Taiohae)", -140.0967, -8.9107, "Pacific/Marquesas", -34200, -34200},  // half hour behind
    {"Chatham Islands (Waitangi)", -176.5597, -43.9535, "Pacific/Chatham", 45900, 49500},  // three quarters of an hour
    {"Madrid", -3.7038, 40.4168, "Europe/Madrid", 7200, 3600},  // an hour ahead of its longitude
    {"Vigo", -8.7207, 42.2406, "Europe/Madrid", 7200, 3600},  // two hours ahead of its longitude in summer
    {"Luxembourg", 6.1296, 49.6117, "Europe/Luxembourg", 7200, 3600},  // a zone now a link
    {"Monaco", 7.4246, 43.7384, "Europe/Monaco", 7200, 3600},  // a zone now a link
    {"Zagreb", 15.9819, 45.8150, "Europe/Zagreb", 7200, 3600},  // a zone now a link
    {"Copenhagen", 12.5683, 55.6761, "Europe/Copenhagen", 7200, 3600},  // a zone now a link
    {"Dakar", -17.4677, 14.7167, "Africa/Dakar", 0, 0},  // UTC west of its meridian's zone
    {"Reykjavik", -21.9426, 64.1466, "Atlantic/Reykjavik", 0, 0},  // UTC at 22 degrees west
    {"Tarawa", 172.9790, 1.4518, "Pacific/Tarawa", 43200, 43200},  // west of the date line's bend
    {"Kiritimati", -157.4750, 1.8721, "Pacific/Kiritimati", 50400, 50400},  // fourteen hours ahead
    {"Apia", -171.7513, -13.8333, "Pacific/Apia", 46800, 46800},  // thirteen hours ahead
    {"Lhasa", 91.1409, 29.6525, "Asia/Shanghai", 28800, 28800},  // two hours ahead of its longitude
    {"Chengdu", 104.0665, 30.5723, "Asia/Shanghai", 28800, 28800},  // China's one zone
    {"Novosibirsk", 82.9346, 55.0084, "Asia/Novosibirsk", 25200, 25200},  // Siberia
    {"Moscow", 37.6173, 55.7558, "Europe/Moscow", 10800, 10800},  // no daylight time
    {"Honolulu", -157.8583, 21.3069, "Pacific/Honolulu", -36000, -36000},  // no daylight time
    {"Anchorage", -149.9003, 61.2181, "America/Anchorage", -28800, -32400},  // Alaska
    {"Buenos Aires", -58.3816, -34.6037, "America/Argentina/Buenos_Aires", -10800, -10800},  // an hour ahead of its longitude
    {"Santiago", -70.6693, -33.4489, "America/Santiago", -14400, -10800},  // southern daylight time
    {"Nuuk", -51.6941, 64.1814, "America/Nuuk", -3600, -7200},  // Greenland
    {"Cairo", 31.2357, 30.0444, "Africa/Cairo", 10800, 7200},  // daylight time again
    {"McMurdo Station", 166.6683, -77.8463, "Antarctica/McMurdo", 43200, 46800},  // south of 60 S, on New Zealand time
    {"North Atlantic", -35.0000, 35.0000, "Etc/GMT+2", -7200, -7200},  // at sea
    {"North Pacific", -140.0000, 30.0000, "Etc/GMT+9", -32400, -32400},  // at sea
    {"South Indian Ocean", 80.0000, -35.0000, "Etc/GMT-5", 18000, 18000},  // at sea
};

}  // namespace korvalis::zone_reference
