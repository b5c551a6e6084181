// --city and --zone over the towns of the world: the user's city file
// first, then the GeoNames towns, the choice told on stderr; a zone by its
// name in any case; a settings file's unknown zone said and replaced.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "commands/command_session.h"
#include "core/app.h"
#include "core/settings_record.h"
#include "core/settings_state.h"
#include "platform/time_zone_rules.h"
#include "support/scratch_directory.h"

namespace korvalis {
namespace {

// A one-shot session on the system's tz database and towns, keeping its
// files in a directory of its own.
struct PlacedSession {
    explicit PlacedSession(const testing::ScratchDirectory& directory, const OneShotRequest& given) {
        OneShotRequest request = given;
        request.mode = OneShotMode::now;
        request.directory = directory.str();
        outcome = session.prepare(request);
    }
    const ProgramState& state() { return session.app().state(); }

    testing::ScratchDirectory folders;
    SystemTimeZones zones;
    CommandSession session{zones, ClockReading{2026, 7, 15, 43200.0}, {KORVALIS_BINARY_DIR, folders.str(), folders.str()}};
    CommandOutcome outcome;
};

OneShotRequest city(const std::string& text) {
    OneShotRequest request;
    request.city = text;
    return request;
}

void write_file(const testing::ScratchDirectory& directory, const std::string& name, const std::string& text) {
    std::ofstream(directory.str() + "/" + name, std::ios::binary) << text;
}

TEST(CityOption, TakesAnyTownMostPopulousFirstAndSaysWhichOnStderr) {
    // The site keeps a cp437 name of 22 letters for the screens (ã becomes
    // "?") and its whole name in UTF-8 beside it.
    struct Case { const char* text; const char* site; const char* full; const char* zone; const char* told; };
    const Case cases[] = {
        {"Graz", " Graz, AT ", "Graz, Styria, AT", "Europe/Vienna", "the site is Graz, Styria, AT (Europe/Vienna)"},
        {"zurich", " Zurich, CH ", "Zurich, Canton of Zurich, CH", "Europe/Zurich",
         "the site is Zurich, Canton of Zurich, CH (Europe/Zurich)"},
        {"SAO PAULO", " S?o Paulo, BR ", "São Paulo, BR", "America/Sao_Paulo",
         "the site is São Paulo, BR (America/Sao_Paulo)"},
        {"London", " London, GB ", "London, England, GB", "Europe/London",
         "the site is London, England, GB (Europe/London)"},
        {"london, ca", " London, CA ", "London, Ontario, CA", "America/Toronto",
         "the site is London, Ontario, CA (America/Toronto)"},
        {"London, Ontario", " London, CA ", "London, Ontario, CA", "America/Toronto",
         "the site is London, Ontario, CA (America/Toronto)"},
    };
    for (const Case& c : cases) {
        testing::ScratchDirectory directory;
        PlacedSession run(directory, city(c.text));
        ASSERT_EQ(run.outcome.status, 0) << c.text << ": " << run.outcome.message;
        EXPECT_EQ(run.state().local_site.name, c.site) << c.text;
        EXPECT_EQ(site_full_name(run.state().local_site), c.full) << c.text;
        EXPECT_EQ(run.state().local_site.elevation_m, 0.0f) << c.text;
        EXPECT_EQ(run.state().site_zone, c.zone) << c.text;
        EXPECT_EQ(run.outcome.message.substr(0, run.outcome.message.find(';')), c.told) << c.text;
        EXPECT_EQ(run.outcome.message.find("also"), std::string::npos) << c.text;
    }
}

// The one-shot output names the site by its whole name, in UTF-8, in every
// form: not the 22-letter cp437 name the screens and line 1 of the settings keep.
TEST(CityOption, TheOutputWritesTheWholeName) {
    struct Case { const char* city; OutputFormat format; const char* written; };
    const Case cases[] = {
        {"graz", OutputFormat::json, "\"site\":\"Graz, Styria, AT\""},
        {"graz", OutputFormat::csv, ",\"Graz, Styria, AT\","},
        {"graz", OutputFormat::text, "Graz, Styria, AT\n"},
        {"sao paulo", OutputFormat::json, "\"site\":\"São Paulo, BR\""},
        {"london, ontario", OutputFormat::tsv, "\tLondon, Ontario, CA\t"},
    };
    for (const Case& c : cases) {
        testing::ScratchDirectory directory;
        OneShotRequest request = city(c.city);
        request.format = c.format;
        PlacedSession run(directory, request);
        ASSERT_EQ(run.outcome.status, 0) << c.city << ": " << run.outcome.message;
        std::ostringstream out;
        request.mode = OneShotMode::now;
        ASSERT_EQ(run_one_shot_mode(run.session.app(), request, out).status, 0) << c.city;
        EXPECT_NE(out.str().find(c.written), std::string::npos) << c.city << ":\n" << out.str();
    }
}

TEST(CityOption, ABeginningOnlyTakesTheLargestAndListsTheOthers) {
    testing::ScratchDirectory directory;
    PlacedSession run(directory, city("Londo"));
    ASSERT_EQ(run.outcome.status, 0) << run.outcome.message;
    EXPECT_EQ(run.state().local_site.name, " London, GB ");
    EXPECT_NE(run.outcome.message.find("also 'Londo':\n  London, Ontario, CA"), std::string::npos)
        << run.outcome.message;
}

TEST(CityOption, TheUsersCityFileComesFirst) {
    testing::ScratchDirectory directory;
    write_file(directory, "KORVALIS.CTY",
               "\"Graz, AT\",15.5,47.1,353\r\n\"Lustbuehel Obs., AT\",15.4939,47.0672,487\r\n");
    for (const char* text : {"graz", "Lustbuehel"}) {
        PlacedSession run(directory, city(text));
        ASSERT_EQ(run.outcome.status, 0) << text << ": " << run.outcome.message;
        EXPECT_EQ(run.outcome.message, "") << text;
        EXPECT_NE(run.state().local_site.elevation_m, 0.0f) << text;
        EXPECT_EQ(run.state().site_zone, "Europe/Vienna") << text;
    }
}

TEST(CityOption, ANameFoundNowhereIsRefusedWithTheReason) {
    testing::ScratchDirectory directory;
    PlacedSession run(directory, city("Qqxyzzy"));
    EXPECT_EQ(run.outcome.status, 2);
    EXPECT_NE(run.outcome.message.find("no town matches 'Qqxyzzy'"), std::string::npos) << run.outcome.message;
    PlacedSession wrong_country(directory, city("Graz, ZZ"));
    EXPECT_EQ(wrong_country.outcome.status, 2);
}

TEST(ZoneOption, TakesAZoneNameInAnyCase) {
    testing::ScratchDirectory directory;
    OneShotRequest request;
    request.zone = "europe/paris";
    PlacedSession run(directory, request);
    ASSERT_EQ(run.outcome.status, 0) << run.outcome.message;
    EXPECT_EQ(run.state().site_zone, "Europe/Paris");
    EXPECT_EQ(run.state().zone_offset_seconds, 7200);
    request.zone = "ASIA/SAIGON";
    PlacedSession link(directory, request);
    EXPECT_EQ(link.state().site_zone, "Asia/Saigon");
    request.zone = "Europe/Atlantis";
    PlacedSession unknown(directory, request);
    EXPECT_EQ(unknown.outcome.status, 2);
}

// A site given with its zone keeps that zone, and the towns (a tenth of a
// second to read) are not read for the zone they would have chosen; without
// the zone the site takes the zone of its nearest town.
TEST(ZoneOption, ASiteGivenWithItsZoneReadsNoTowns) {
    testing::ScratchDirectory directory;
    StoredSettings stored;
    {
        PlacedSession fresh(directory, {});
        stored = settings_of(fresh.session.app().state());
    }
    stored.site_zone = "Europe/Paris";
    stored.zone_rules = 1;
    write_file(directory, "KORVALIS.INI", format_settings(stored));
    OneShotRequest request;
    request.site = Site{" Tromso ", 18.9553, 69.6492, 10.0f};
    request.zone = "Asia/Tokyo";
    PlacedSession zoned(directory, request);
    ASSERT_EQ(zoned.outcome.status, 0) << zoned.outcome.message;
    EXPECT_EQ(zoned.state().site_zone, "Asia/Tokyo");
    EXPECT_EQ(zoned.state().zone_offset_seconds, 9 * 3600);
    EXPECT_EQ(zoned.state().places, nullptr);
    request.zone.reset();
    PlacedSession ruled(directory, request);
    EXPECT_EQ(ruled.state().site_zone, "Europe/Oslo");
    EXPECT_NE(ruled.state().places, nullptr);
}

// With no settings file a run looks for the host zone's most populous town
// to start at; a command that names its site and zone has no use for it.
TEST(ZoneOption, AFirstRunGivenItsSiteAndZoneReadsNoTowns) {
    const char* const kept = std::getenv("TZ");
    const std::string kept_tz = kept ? kept : "";
    ::setenv("TZ", "Europe/Berlin", 1);
    {
        testing::ScratchDirectory directory;
        OneShotRequest request;
        request.site = Site{" Tromso ", 18.9553, 69.6492, 10.0f};
        request.zone = "Asia/Tokyo";
        PlacedSession given(directory, request);
        ASSERT_EQ(given.outcome.status, 0) << given.outcome.message;
        EXPECT_EQ(given.state().site_zone, "Asia/Tokyo");
        EXPECT_EQ(given.state().places, nullptr);
        PlacedSession first_run(directory, {});
        ASSERT_EQ(first_run.outcome.status, 0) << first_run.outcome.message;
        EXPECT_NE(first_run.state().places, nullptr);
        EXPECT_EQ(first_run.state().site_zone, "Europe/Berlin");
    }
    if (kept) ::setenv("TZ", kept_tz.c_str(), 1);
    else ::unsetenv("TZ");
}

// A settings file written on another system may name a zone this tz
// database lacks: the user is told, and the site takes the zone of places.
TEST(SettingsZone, AnUnknownZoneIsToldAndTheRuleOfPlacesTakesOver) {
    testing::ScratchDirectory directory;
    StoredSettings stored;
    {
        PlacedSession fresh(directory, {});
        stored = settings_of(fresh.session.app().state());
    }
    stored.site_name = " Toulouse ";
    stored.longitude = 1.4442;
    stored.latitude = 43.6047;
    stored.site_zone = "Europe/Atlantis";
    stored.zone_rules = 1;
    write_file(directory, "KORVALIS.INI", format_settings(stored));
    PlacedSession run(directory, {});
    ASSERT_EQ(run.outcome.status, 0);
    EXPECT_EQ(run.state().site_zone, "Europe/Paris");
    EXPECT_EQ(run.state().zone_offset_seconds, 7200);
    EXPECT_EQ(run.outcome.message,
              "KORVALIS.INI: the zone 'Europe/Atlantis' is unknown to the tz database; the zone of the nearest "
              "town, Europe/Paris, is used");

    stored.longitude = -35;
    stored.latitude = 35;
    write_file(directory, "KORVALIS.INI", format_settings(stored));
    PlacedSession at_sea(directory, {});
    EXPECT_EQ(at_sea.state().site_zone, "Etc/GMT+2");
    EXPECT_NE(at_sea.outcome.message.find("the nautical zone of the longitude, Etc/GMT+2, is used"),
              std::string::npos)
        << at_sea.outcome.message;
}

}  // namespace
}  // namespace korvalis
