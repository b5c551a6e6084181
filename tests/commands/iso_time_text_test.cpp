// ISO 8601 texts of the one-shot commands at the edges a reader trips over:
// a time that rounds to midnight is the next day's 00:00:00, never 24:00:00;
// a half second rounds up; a zero offset is "+00:00"; an offset with seconds
// keeps them.
#include <gtest/gtest.h>

#include "output/iso_time_text.h"
#include "timekeeping/current_instant.h"

namespace korvalis {
namespace {

TEST(IsoTimeText, RoundingToMidnightIsTheNextDay) {
    EXPECT_EQ(iso_utc_text(2026, 12, 31, 86399.6), "2027-01-01T00:00:00Z");
    EXPECT_EQ(iso_utc_text(2026, 12, 31, 86399.99996, 4), "2027-01-01T00:00:00.0000Z");
    EXPECT_EQ(iso_utc_text(2026, 12, 31, 86399.99994, 4), "2026-12-31T23:59:59.9999Z");
    EXPECT_EQ(iso_utc_text(2026, 6, 1, 59.99996, 4), "2026-06-01T00:01:00.0000Z");
    EXPECT_EQ(iso_local_text(2026, 12, 31, 86399.5, 3600), "2027-01-01T00:00:00+01:00");
}

TEST(IsoTimeText, AHalfSecondRoundsUp) {
    EXPECT_EQ(iso_utc_text(2026, 6, 1, 12.5), "2026-06-01T00:00:13Z");
    // Instants of the clock on a half second, held as their UTC date and
    // seconds, as F3 or --at leaves them (a Julian Date holds only some 20
    // microseconds, which may fall either side of the half).
    const struct { double seconds; const char* text; } cases[] = {
        {0.5, "2026-06-01T00:00:01Z"},     {1.5, "2026-06-01T00:00:02Z"},
        {36000.5, "2026-06-01T10:00:01Z"}, {45296.5, "2026-06-01T12:34:57Z"},
        {86398.5, "2026-06-01T23:59:59Z"}, {86399.5, "2026-06-02T00:00:00Z"},
        {3723.5, "2026-06-01T01:02:04Z"},  {71111.5, "2026-06-01T19:45:12Z"},
    };
    for (const auto& c : cases) {
        CurrentInstant instant;
        instant.ut_date_jd = 2461192.5;  // 2026 June 1
        instant.ut_seconds = c.seconds;
        instant.utc_jd = instant.ut_date_jd + instant.ut_seconds / 86400.0;
        EXPECT_EQ(iso_utc_text(instant), c.text) << c.seconds;
    }
}

TEST(IsoTimeText, AZeroOffsetIsPlusAndSecondsOfAnOffsetAreKept) {
    const struct { long offset; const char* text; } cases[] = {
        {0, "2026-06-01T12:00:00+00:00"},
        {-20, "2026-06-01T11:59:40-00:00:20"},
        {1172, "2026-06-01T12:19:32+00:19:32"},  // Amsterdam's mean time before 1937
        {-18000, "2026-06-01T07:00:00-05:00"},
        {19800, "2026-06-01T17:30:00+05:30"},
        {50400, "2026-06-02T02:00:00+14:00"},
    };
    for (const auto& c : cases) {
        const double local = 43200.0 + static_cast<double>(c.offset);
        EXPECT_EQ(iso_local_text(2026, 6, 1, local, c.offset), c.text) << c.offset;
    }
}

}  // namespace
}  // namespace korvalis
