#pragma once
// ISO 8601 texts of the instants the one-shot commands write.
#include <string>

namespace korvalis {

struct CurrentInstant;

// "2027-01-05T21:00:00Z" of a UTC date and second of the day, rounded to
// whole seconds (a second that rounds to 86400 is the next day's 00:00:00).
std::string iso_utc_text(int year, int month, int day, double seconds);
// The same with `decimals` digits after the seconds.
std::string iso_utc_text(int year, int month, int day, double seconds, int decimals);
// "2027-01-05T22:00:00+01:00": a local date and time with its offset from UTC
// ("+00:00" when there is none; "+00:19:32" for an offset with seconds).
std::string iso_local_text(int year, int month, int day, double seconds, long offset_seconds);
// "2027-01-05"; a year before our era with its sign, "-0044-03-15".
std::string iso_date_text(int year, int month, int day);

// The instant as the computer's clock reads it, the clock panel's UTC, and
// its local time with the zone's offset; from the Julian Date of the UTC day,
// so the date is proleptic Gregorian as ISO 8601 wants it, also before the
// calendar reform.
std::string iso_utc_text(const CurrentInstant& instant);
std::string iso_local_text(const CurrentInstant& instant, long zone_offset_seconds);

}  // namespace korvalis
