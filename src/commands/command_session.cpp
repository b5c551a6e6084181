#include "commands/command_session.h"

#include <cmath>
#include <ostream>

#include "commands/calendar_command.h"
#include "commands/ephemeris_command.h"
#include "commands/now_command.h"
#include "commands/sun_command.h"
#include "console/console.h"
#include "console/scripted_terminal.h"
#include "core/app.h"
#include "core/options_rules.h"
#include "core/screen_calls.h"
#include "location/city_search.h"
#include "platform/failure.h"
#include "platform/platform.h"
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
};

CommandSession::CommandSession(TimeZones& zones, ClockReading now, SessionFolders folders)
    : parts_(std::make_unique<Parts>(zones, now)) {
    parts_->folders = std::move(folders);
    parts_->app.set_executable_directory(parts_->folders.executable_directory);
    parts_->app.set_home_folders(parts_->folders.config_home, parts_->folders.home);
}

CommandSession::~CommandSession() = default;

App& CommandSession::app() { return parts_->app; }

CommandOutcome CommandSession::prepare(const OneShotRequest& request) {
    std::vector<std::string> arguments;
    if (!request.directory.empty()) arguments.push_back(request.directory);
    // A settings file that cannot be read leaves the defaults, as on the screen.
    (void)parts_->app.start_without_screen(parse_command_tail(arguments));
    // Nobody answers a question: anything that waits for a key ends the command.
    parts_->terminal.end_script();
    return place_request(parts_->app, request);
}

namespace {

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
        return CommandOutcome::failure("the city file " + app.state().city_file + ": " + failure.what());
    }
    if (matches.empty())
        return CommandOutcome::bad_argument("no city of " + app.state().city_file + " matches '" + name + "'");
    if (matches.size() > 1) {
        std::string message = "'" + name + "' matches " + std::to_string(matches.size()) + " cities; say which:";
        for (std::size_t i = 0; i < matches.size() && i < listed_candidates; ++i) message += "\n  " + matches[i].name;
        if (matches.size() > listed_candidates) message += "\n  ...";
        return CommandOutcome::bad_argument(message);
    }
    const CityRecord& record = matches.front();
    site = {site_name_for_storage(record.name), record.longitude, record.latitude, record.elevation_m};
    return CommandOutcome::done();
}


// The clocks stopped at an instant of the computer's clock, to the fraction
// of a second (the running clock reads whole seconds): the program takes the
// clock's reading as UT, as it does while the clocks run, so every value is
// the one the screens show when the clock reads that instant.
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

}  // namespace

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
    if (request.city || request.site) {
        Site site;
        if (request.site) {
            site = *request.site;
        } else if (const CommandOutcome found = find_city(app, *request.city, site); found.status != 0) {
            return found;
        }
        state.local_site = site;
        state.zone_correction = 0.0;
        give_site_its_zone(app);
    }
    if (request.zone) {
        if (!app.platform().zones.at(*request.zone, 0.0))
            return CommandOutcome::bad_argument("--zone: the tz database knows no zone '" + *request.zone + "'");
        state.site_zone = *request.zone;
        state.daylight_mode = daylight_by_zone;
        state.zone_correction = 0.0;
    }
    state.clock_state = clocks_on;
    derive_zone_and_instant(app);
    const ClockReading now = app.platform().clock.now();
    hold_instant_at(app, request.at ? utc_unix_seconds_of(app, *request.at)
                                        : static_cast<double>(days_from_civil(now.year, now.month, now.day)) * 86400.0 +
                                              now.seconds);
    state.calendar_month = state.instant.local_month;
    state.calendar_year = state.instant.local_year;
    return CommandOutcome::done();
}

CommandOutcome run_one_shot_mode(App& app, const OneShotRequest& request, std::ostream& out) {
    const std::unique_ptr<TableWriter> table = make_table_writer(
        request.format, out, request.mode == OneShotMode::now ? TextLayout::record : TextLayout::rows);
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
