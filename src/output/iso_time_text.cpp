#include "output/iso_time_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/clock.h"
#include "timekeeping/current_instant.h"

namespace korvalis {

namespace {

constexpr double seconds_per_day = 86400.0;

// The date and the time of day after rounding to the last decimal shown, so
// 23:59:59.6 written to whole seconds is the next day's midnight.
std::string date_time_text(int year, int month, int day, double seconds, int decimals) {
    const double unit = std::pow(10.0, decimals);
    double rounded = std::round(seconds * unit) / unit;
    long days = days_from_civil(year, month, day);
    while (rounded >= seconds_per_day) {
        rounded -= seconds_per_day;
        ++days;
    }
    while (rounded < 0.0) {
        rounded += seconds_per_day;
        --days;
    }
    const ClockReading date = civil_from_days(days, 0.0);
    const long whole = static_cast<long>(std::floor(rounded));
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02ld:%02ld:%02ld", date.year, date.month, date.day, whole / 3600,
                  whole / 60 % 60, whole % 60);
    std::string result(text);
    if (decimals > 0) {
        const long fraction = std::lround((rounded - static_cast<double>(whole)) * unit);
        std::snprintf(text, sizeof text, ".%0*ld", decimals, fraction);
        result += text;
    }
    return result;
}

}  // namespace

std::string iso_utc_text(int year, int month, int day, double seconds) {
    return date_time_text(year, month, day, seconds, 0) + "Z";
}

std::string iso_utc_text(int year, int month, int day, double seconds, int decimals) {
    return date_time_text(year, month, day, seconds, decimals) + "Z";
}

std::string iso_local_text(int year, int month, int day, double seconds, long offset_seconds) {
    // "+00:00" for no offset (RFC 3339 keeps "-00:00" for an unknown one);
    // the seconds of an old mean-time offset are written, not dropped.
    const long magnitude = std::labs(offset_seconds);
    char zone[48];
    std::snprintf(zone, sizeof zone, "%c%02ld:%02ld", offset_seconds < 0 ? '-' : '+', magnitude / 3600,
                  magnitude / 60 % 60);
    std::string text = date_time_text(year, month, day, seconds, 0) + zone;
    if (magnitude % 60 != 0) {
        std::snprintf(zone, sizeof zone, ":%02ld", magnitude % 60);
        text += zone;
    }
    return text;
}

std::string iso_date_text(int year, int month, int day) {
    char text[24];
    std::snprintf(text, sizeof text, "%s%04d-%02d-%02d", year < 0 ? "-" : "", std::abs(year), month, day);
    return text;
}

namespace {

// Seconds since 1970 of the instant as the computer's clock reads it (the
// clock panel's UTC). ISO 8601 dates are proleptic Gregorian, so they come
// from the Julian Date of the UTC day, never from the date fields, which
// follow the Julian calendar before the reform; the seconds of the day are
// added apart, which a Julian Date would hold only to some 20 microseconds.
double clock_unix_seconds(const CurrentInstant& instant) {
    return (instant.ut_date_jd - unix_epoch_jd) * seconds_per_day + instant.ut_seconds;
}

std::string text_of_unix_seconds(double seconds, long offset_seconds, bool utc) {
    const double local = seconds + static_cast<double>(offset_seconds);
    const double days = std::floor(local / seconds_per_day);
    const ClockReading date = civil_from_days(static_cast<long>(days), 0.0);
    const double of_day = local - days * seconds_per_day;
    return utc ? iso_utc_text(date.year, date.month, date.day, of_day)
               : iso_local_text(date.year, date.month, date.day, of_day, offset_seconds);
}

// The text of the instant; a leap second is the second before the one its
// fields name, written with its seconds 60 ("2016-12-31T23:59:60Z").
std::string text_of_instant(const CurrentInstant& instant, long offset_seconds, bool utc) {
    if (!instant.in_leap_second) return text_of_unix_seconds(clock_unix_seconds(instant), offset_seconds, utc);
    std::string text = text_of_unix_seconds(std::floor(clock_unix_seconds(instant)) - 1, offset_seconds, utc);
    text.replace(17, 2, "60");  // "YYYY-MM-DDThh:mm:" is 17 characters
    return text;
}

}  // namespace

std::string iso_utc_text(const CurrentInstant& instant) { return text_of_instant(instant, 0, true); }

std::string iso_local_text(const CurrentInstant& instant, long zone_offset_seconds) {
    return text_of_instant(instant, zone_offset_seconds, false);
}

}  // namespace korvalis
