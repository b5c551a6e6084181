// The instant --at names, through the one-shot session on the system's tz
// database: the UTC of explicit offsets up to Kiribati's +14:00, a local
// time in a skipped hour read as the tz database reads it whatever the
// season the session starts in, and no atomic time before 1958.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "commands/command_session.h"
#include "output/iso_time_text.h"
#include "core/app.h"
#include "core/screen_calls.h"
#include "platform/time_zone_rules.h"
#include "support/scratch_directory.h"

namespace korvalis {
namespace {

struct Session {
    explicit Session(const std::string& at, const std::string& zone = "America/New_York",
                     ClockReading now = {2026, 7, 1, 43200.0}, int status = 0)
        : session{zones, now, {KORVALIS_BINARY_DIR, folders.str(), folders.str()}} {
        OneShotRequest request;
        request.mode = OneShotMode::now;
        request.zone = zone;
        request.at = parse_typed_date_time(at);
        EXPECT_TRUE(request.at) << at;
        if (!request.at) return;
        prepared = session.prepare(request);
        EXPECT_EQ(prepared.status, status) << prepared.message;
    }
    const CurrentInstant& instant() { return session.app().state().instant; }
    std::string utc() { return iso_utc_text(instant()); }

    testing::ScratchDirectory folders;
    SystemTimeZones zones;
    CommandSession session;
    CommandOutcome prepared;
};

TEST(TypedInstant, AnExplicitOffsetIsTakenFromTheTimeTyped) {
    const struct { const char* at; const char* utc; } cases[] = {
        {"2027-01-05T21:00+01:00", "2027-01-05T20:00:00Z"},
        {"2027-01-05T21:00-05:00", "2027-01-06T02:00:00Z"},
        {"2027-01-05T21:00+05:30", "2027-01-05T15:30:00Z"},
        {"2027-01-05T21:00+13:00", "2027-01-05T08:00:00Z"},  // New Zealand's summer time
        {"2027-01-05T06:00+14:00", "2027-01-04T16:00:00Z"},  // Kiribati's Line Islands
        {"2027-01-05T21:00-00:00", "2027-01-05T21:00:00Z"},
    };
    for (const auto& c : cases) {
        Session s(c.at);
        EXPECT_EQ(s.utc(), c.utc) << c.at;
    }
}

TEST(TypedInstant, ALocalTimeInTheSpringGapIsTheTimeAfterTheChangeFromEitherSeason) {
    for (const ClockReading now : {ClockReading{2026, 1, 15, 43200.0}, ClockReading{2026, 7, 15, 43200.0}}) {
        Session gap("2026-03-08T02:30", "America/New_York", now);
        EXPECT_EQ(gap.utc(), "2026-03-08T07:30:00Z") << now.month;
        EXPECT_EQ(iso_local_text(gap.instant(), gap.session.app().state().zone_offset_seconds),
                  "2026-03-08T03:30:00-04:00")
            << now.month;
        Session repeated("2026-11-01T01:30", "America/New_York", now);
        EXPECT_EQ(repeated.utc(), "2026-11-01T05:30:00Z") << "the first 01:30, " << now.month;
    }
}

TEST(TypedInstant, AtomicTimeBeginsIn1958) {
    const struct { const char* at; bool atomic; } cases[] = {
        {"1957-12-31T23:59:59Z", false},
        {"1957-12-31T23:30-05:00", true},  // 1958 January 1, 04:30 UTC
        {"1958-01-01T00:00:00Z", true},
        {"1958-01-01T00:30+01:00", false},  // still 1957 in UTC
    };
    for (const auto& c : cases) {
        Session s(c.at);
        EXPECT_EQ(s.instant().atomic_time_kept, c.atomic) << c.at;
    }
}

// The leap second at the end of 2016 (IERS Bulletin C 52): its own TAI,
// 00:00:36, one second before that of 2017-01-01T00:00:00Z; TT - TAI stays
// 32.184 s. A second 60 where no leap second is, is refused.
TEST(TypedInstant, TheLeapSecondIsItsOwnInstantAndASixtiethSecondElsewhereIsRefused) {
    for (const char* at : {"2016-12-31T23:59:60Z", "2017-01-01T00:59:60+01:00"}) {
        Session leap(at, "Europe/Berlin");
        const CurrentInstant& i = leap.instant();
        EXPECT_TRUE(i.in_leap_second) << at;
        EXPECT_EQ(leap.utc(), "2016-12-31T23:59:60Z") << at;
        EXPECT_EQ(iso_local_text(i, 3600), "2017-01-01T00:59:60+01:00") << at;
        EXPECT_EQ(i.ut_time_text, "23:59:60") << at;
        EXPECT_EQ(i.ut_date_text, "31-12-2016") << at;
        EXPECT_EQ(i.local_time_text, "00:59:60") << at;
        EXPECT_NEAR(i.tai_seconds, 36.0, 1e-4) << at;
        EXPECT_NEAR(i.tdt_seconds - i.tai_seconds, 32.184, 1e-4) << at;
        EXPECT_EQ(i.tai_minus_utc, 36) << at;
    }
    Session after("2017-01-01T00:00:00Z", "Europe/Berlin");
    EXPECT_FALSE(after.instant().in_leap_second);
    EXPECT_NEAR(after.instant().tai_seconds, 37.0, 1e-4);
    EXPECT_EQ(after.instant().ut_time_text, "00:00:00");

    for (const char* at : {"2016-12-30T23:59:60Z", "2016-12-31T12:00:60Z", "2015-12-31T23:59:60Z",
                           "2016-12-31T23:58:60Z"}) {
        Session refused(at, "Europe/Berlin", {2026, 7, 1, 43200.0}, 2);
        EXPECT_NE(refused.prepared.message.find("no leap second ends the minute"), std::string::npos)
            << at << ": " << refused.prepared.message;
    }
    // 2015 June 30 had one.
    Session june("2015-06-30T23:59:60Z", "Europe/Berlin");
    EXPECT_EQ(june.utc(), "2015-06-30T23:59:60Z");
}

// --now and --sun write the tz database's abbreviation; the screen's legend
// keeps its three letters.
TEST(TypedInstant, OneShotTextNamesTheZoneAsTheTzDatabaseDoes) {
    const struct { const char* at; const char* zone; const char* written; const char* screen; } cases[] = {
        {"2027-07-05T21:00", "Europe/Berlin", "CEST", "CES"},
        {"2027-01-05T21:00", "Europe/Berlin", "CET", "CET"},
        {"2027-07-05T21:00", "America/New_York", "EDT", "EDT"},
        {"2027-07-05T21:00", "Asia/Kolkata", "IST", "IST"},
    };
    for (const auto& c : cases) {
        Session s(c.at, c.zone);
        EXPECT_EQ(written_zone_abbreviation(s.session.app()), c.written) << c.zone << " " << c.at;
        EXPECT_EQ(name_local_zone(s.session.app()).abbreviation, c.screen) << c.zone << " " << c.at;
    }
    Session berlin("2027-07-05T21:00", "Europe/Berlin");
    std::ostringstream out;
    OneShotRequest now;
    now.mode = OneShotMode::now;
    now.format = OutputFormat::csv;
    ASSERT_EQ(run_one_shot_mode(berlin.session.app(), now, out).status, 0);
    EXPECT_NE(out.str().find(",CEST,"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace korvalis
