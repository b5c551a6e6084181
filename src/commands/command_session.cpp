#include "commands/command_session.h"

#include <cmath>
#include <ostream>

#include "commands/calendar_command.h"
#include "commands/ephemeris_command.h"
#include "commands/now_command.h"
#include "commands/sun_command.h"
#include "console/console.h"
#include "console/cp437.h"
#include "console/scripted_terminal.h"
#include "core/app.h"
#include "core/command_tail.h"
#include "core/options_rules.h"
#include "core/screen_calls.h"
#include "location/city_search.h"
#include "platform/failure.h"
#include "platform/platform.h"
#include "output/iso_time_text.h"
#include "timekeeping/leap_second_table.h"
#include "timekeeping/local_time_reading.h"

namespace korvalis {

struct CommandSession::Parts {
    Parts(TimeZones& zones_in, ClockReading now) : clock(now), zones(zones_in) {}
    // The instant stands still, so every value of the command is of one instant.
    FakeClock clock;
    FakeSleeper sleeper{clock};
    FakeRunner runner;
    FakeSound sound;
    FakePrinter printer;
    TimeZones& zones;
    Platform platform{clock, sleeper, runner, sound, printer, zones};
    Screen screen;
    ScriptedTerminal terminal;
    ProgramState state;
    Console console{screen, terminal, [] {}};
    App app{console, platform, state};
    SessionFolders folders;
    std::string warning;
};

CommandSession::CommandSession(TimeZones& zones, ClockReading now, SessionFolders folders)
    : parts_(std::make_unique<Parts>(zones, now)) {
    parts_->folders = std::move(folders);
    parts_->app.set_executable_directory(parts_->folders.executable_directory);
    parts_->app.set_home_folders(parts_->folders.config_home, parts_->folders.home);
}

CommandSession::~CommandSession() = default;

App& CommandSession::app() { return parts_->app; }

const std::string& CommandSession::warning() const { return parts_->warning; }

CommandOutcome CommandSession::prepare(const OneShotRequest& request) {
    std::vector<std::string> arguments;
    if (!request.directory.empty()) arguments.push_back(request.directory);
    // A settings file that cannot be read leaves the defaults, as on the screen,
    // and is said: the site it would have given is the command's answer's.
    const std::string unreadable =
        parts_->app.start_without_screen(parse_command_tail(arguments), request.site.has_value() || request.city.has_value());
    // Nobody answers a question: anything that waits for a key ends the command.
    parts_->terminal.end_script();
    if (!unreadable.empty()) {
        const std::string said = "the settings file " + parts_->app.state().settings_file + " cannot be read (" +
                                 unreadable + ")";
        if (!request.site && !request.city)
            return CommandOutcome::failure(said + "; give the site with --site or --city");
        parts_->warning = said + "; its options were not used";
    }
    CommandOutcome outcome = place_request(parts_->app, request);
    // The settings file's unknown zone is told unless the command line set the site or the zone.
    const std::string& notice = parts_->app.state().zone_notice;
    if (outcome.status == 0 && !notice.empty() && !request.zone && !request.city && !request.site)
        outcome.message = "KORVALIS.INI: " + notice;
    return outcome;
}

namespace {

// The observer from the towns of the world, when the city file has none:
// the most populous that fits, named on stderr with its state and country.
CommandOutcome find_town(App& app, const std::string& name, Site& site) {
    constexpr std::size_t listed_others = 10;
    const TownChoice choice = choose_town(places(app), name);
    if (choice.town == nullptr)
        return CommandOutcome::bad_argument("no city of " + app.state().city_file + " and no town matches " +
                                            quoted_value(name));
    const PopulatedPlace& town = *choice.town;
    // The town's name is UTF-8; a site keeps it in cp437, and whole beside it.
    site = {site_name_for_storage(cp437(town_site_name(town))), town.longitude, town.latitude, 0.0f};
    site.full_name = full_name_beside(site.name, town_full_name(town));
    CommandOutcome outcome = CommandOutcome::done();
    outcome.message = "the site is " + town_full_name(town) + " (" + town.zone + ")";
    if (!choice.others.empty()) {
        outcome.message += "; also " + quoted_value(name) + ":";
        for (std::size_t i = 0; i < choice.others.size() && i < listed_others; ++i)
            outcome.message += "\n  " + town_full_name(*choice.others[i]);
        if (choice.others.size() > listed_others) outcome.message += "\n  ...";
    }
    return outcome;
}

// The observer from the city file: the first city whose name (or its part
// before the first comma) is the whole text, else the one city whose name
// starts with it (F6's search, case-insensitive); several give the candidates.
CommandOutcome find_city(App& app, const std::string& name, Site& site) {
    constexpr std::size_t listed_candidates = 10;
    const std::string wanted = city_query_of(name).text;
    auto same = [&wanted](std::string_view text) { return city_query_of(text).text == wanted; };
    std::vector<CityRecord> matches;
    try {
        CitySearch search = start_city_search(app.state().city_file, name);
        while (true) {
            const CitySearchStep step = search.next([] { return false; }, [](int) {});
            if (step.kind != CitySearchStep::Kind::match) break;
            const std::string_view full = step.record.name;
            if (same(full) || same(full.substr(0, full.find(',')))) {
                matches.assign(1, step.record);
                break;
            }
            matches.push_back(step.record);
        }
    } catch (const Failure& failure) {
        // Without a city file of the user's the towns of the world still answer.
        constexpr int file_not_found = 53;
        if (failure.category() != file_not_found)
            return CommandOutcome::failure("the city file " + app.state().city_file + ": " + failure.what());
    }
    if (matches.empty()) return find_town(app, name, site);
    if (matches.size() > 1) {
        std::string message = quoted_value(name) + " matches " + std::to_string(matches.size()) + " cities; say which:";
        for (std::size_t i = 0; i < matches.size() && i < listed_candidates; ++i) message += "\n  " + matches[i].name;
        if (matches.size() > listed_candidates) message += "\n  ...";
        return CommandOutcome::bad_argument(message);
    }
    const CityRecord& record = matches.front();
    // The city file is UTF-8; a site's name is kept in cp437, as F6 keeps it.
    site = {site_name_for_storage(cp437(record.name)), record.longitude, record.latitude, record.elevation_m};
    site.full_name = full_name_beside(site.name, record.name);
    return CommandOutcome::done();
}

}  // namespace

void hold_instant_at(App& app, double unix_seconds) {
    const double days = std::floor(unix_seconds / 86400.0);
    app.platform().clock.set(civil_from_days(static_cast<long>(days), unix_seconds - days * 86400.0));
    derive_zone_and_instant(app);
    // A whole second is read from the clock itself, exactly as the running
    // program reads it; a fraction only through a Julian Date, whose
    // round trip could move a whole second across its edge.
    if (unix_seconds == std::floor(unix_seconds)) return;
    apply_entered_julian_date(app, unix_epoch_jd + unix_seconds / 86400.0);
    derive_zone_and_instant(app);
}

namespace {

// A typed second 60: the leap second that ends the UTC day before TAI - UTC
// steps up, counted in `utc_unix_seconds` as the next day's first second.
// The clocks are held at it, as a clock that read 23:59:60 would show it.
CommandOutcome hold_leap_second(App& app, double utc_unix_seconds) {
    const double days = std::floor(utc_unix_seconds / 86400.0);
    const double fraction = utc_unix_seconds - days * 86400.0;
    const ClockReading day = civil_from_days(static_cast<long>(days), 0.0);
    const ClockReading before = civil_from_days(static_cast<long>(days) - 1, 0.0);
    const LeapSecondTable& table = app.state().leap_seconds;
    const bool leap = fraction < 1.0 && day.day == 1 && day.year >= 1972 &&
                      tai_minus_utc_seconds(table, day.year, day.month) -
                              tai_minus_utc_seconds(table, before.year, before.month) ==
                          1;
    if (!leap) {
        const double minute = std::floor((utc_unix_seconds - 60.0) / 60.0) * 60.0;
        const double minute_days = std::floor(minute / 86400.0);
        const ClockReading named = civil_from_days(static_cast<long>(minute_days), minute - minute_days * 86400.0);
        return CommandOutcome::bad_argument(
            "--at: no leap second ends the minute " +
            iso_utc_text(named.year, named.month, named.day, named.seconds).substr(0, 16) +
            "Z (UTC): second 60 is only 23:59:60 UTC of a day before TAI - UTC steps up, the last "
            "2016-12-31T23:59:60Z");
    }
    app.platform().clock.set(civil_from_days(static_cast<long>(days) - 1, 86400.0 + fraction));
    derive_zone_and_instant(app);
    return CommandOutcome::done();
}

}  // namespace

std::optional<TypedDateTime> local_midnight_of(App& app, double unix_seconds, int days_after) {
    const ZoneOffsetAt offset_at = zone_offset_at(app);
    const double offset = offset_at ? std::round(offset_at(unix_epoch_jd + unix_seconds / 86400.0))
                                    : static_cast<double>(app.state().zone_offset_seconds);
    const ClockReading date =
        civil_from_days(static_cast<long>(std::floor((unix_seconds + offset) / 86400.0)) + days_after, 0.0);
    if (date.year > latest_shown_year) return std::nullopt;
    TypedDateTime midnight;
    midnight.year = date.year;
    midnight.month = date.month;
    midnight.day = date.day;
    return midnight;
}

double utc_unix_seconds_of(App& app, const TypedDateTime& typed) {
    const double typed_seconds =
        static_cast<double>(days_from_civil(typed.year, typed.month, typed.day)) * 86400.0 + typed.seconds;
    switch (typed.zone) {
        case TypedDateTime::Zone::utc: return typed_seconds;
        case TypedDateTime::Zone::offset: return typed_seconds - static_cast<double>(typed.offset_seconds);
        case TypedDateTime::Zone::local: break;
    }
    const ZoneOffsetAt offset_at = zone_offset_at(app);
    if (!offset_at) return typed_seconds - static_cast<double>(app.state().zone_offset_seconds);
    // The offset in force at the instant itself, as the tz database reads a
    // local time: after the change in a skipped hour, the first of a repeated one.
    return read_local_time(typed_seconds, [&offset_at](double utc_unix_seconds) {
               return std::lround(offset_at(unix_epoch_jd + utc_unix_seconds / 86400.0));
           }).utc_unix_seconds;
}

CommandOutcome place_request(App& app, const OneShotRequest& request) {
    ProgramState& state = app.state();
    CommandOutcome found = CommandOutcome::done();
    if (request.city || request.site) {
        Site site;
        if (request.site) {
            site = *request.site;
        } else {
            found = find_city(app, *request.city, site);
            if (found.status != 0) return found;
        }
        state.local_site = site;
        state.zone_correction = 0.0;
        // A zone given with the site is the site's: the towns need not be
        // read for the zone they would have chosen.
        if (!request.zone) give_site_its_zone(app);
    }
    if (request.zone && !choose_site_zone(app, *request.zone))
        return CommandOutcome::bad_argument("--zone: the tz database knows no zone " + quoted_value(*request.zone));
    if (request.theory) state.theory = *request.theory;
    state.clock_state = clocks_on;
    derive_zone_and_instant(app);
    const ClockReading now = app.platform().clock.now();
    double instant = static_cast<double>(days_from_civil(now.year, now.month, now.day)) * 86400.0 + now.seconds;
    if (request.at) {
        instant = utc_unix_seconds_of(app, *request.at);
    } else if (request.at_word && *request.at_word != InstantWord::now) {
        const std::optional<TypedDateTime> midnight =
            local_midnight_of(app, instant, *request.at_word == InstantWord::tomorrow ? 1 : 0);
        if (!midnight) return CommandOutcome::bad_argument("--at: tomorrow is past 9999, the last year the program shows");
        instant = utc_unix_seconds_of(app, *midnight);
    }
    if (request.at && request.at->leap_second) {
        if (const CommandOutcome held = hold_leap_second(app, instant); held.status != 0) return held;
    } else {
        hold_instant_at(app, instant);
    }
    state.calendar_month = state.instant.local_month;
    state.calendar_year = state.instant.local_year;
    return found;  // with the town taken, where one was
}

CommandOutcome run_one_shot_mode(App& app, const OneShotRequest& request, std::ostream& out) {
    const std::unique_ptr<TableWriter> table = make_table_writer(
        request.format, out, request.mode == OneShotMode::now ? TextLayout::record : TextLayout::rows,
        {{"theory", std::string(theory_key(app.state().theory))}});
    CommandOutcome outcome = CommandOutcome::bad_argument("no mode given");
    switch (request.mode) {
        case OneShotMode::now: outcome = write_now(app, request, *table); break;
        case OneShotMode::sun: outcome = write_sun(app, request, *table); break;
        case OneShotMode::ephemeris: outcome = write_ephemeris(app, request, *table); break;
        case OneShotMode::calendar: outcome = write_calendar(app, request, *table); break;
        case OneShotMode::none: break;
    }
    if (outcome.status == 0) table->end();
    return outcome;
}

}  // namespace korvalis
