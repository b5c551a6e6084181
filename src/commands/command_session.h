#pragma once
// The program set up without a terminal for one command: the user's settings
// read but never written, then the site, the zone and the instant of the
// request in force, as they would be after F6 and F3 on the screen.
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "commands/command_options.h"
#include "commands/command_outcome.h"
#include "platform/clock.h"
#include "platform/time_zone_rules.h"

namespace korvalis {

class App;

struct SessionFolders {
    std::string executable_directory;
    std::string config_home;  // XDG_CONFIG_HOME
    std::string home;         // HOME
};

class CommandSession {
public:
    // `now` is the computer's UTC, read once, the instant without --at.
    CommandSession(TimeZones& zones, ClockReading now, SessionFolders folders);
    ~CommandSession();
    CommandSession(const CommandSession&) = delete;
    CommandSession& operator=(const CommandSession&) = delete;

    // Start-up without the screen, then the request's site, zone and instant.
    CommandOutcome prepare(const OneShotRequest& request);
    App& app();
    // What standard error should hear though the command goes on (a settings
    // file that could not be read, with the site given on the command line);
    // empty when nothing.
    const std::string& warning() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// The request's --city, --site, --zone and --at on a program already started
// (the session's, or a test's on the scripted terminal): the observer and
// its zone as F6 sets them, and the clocks running at the instant, held.
CommandOutcome place_request(App& app, const OneShotRequest& request);

// The clocks stopped at an instant of the computer's clock (seconds of UTC
// since 1970), to the fraction of a second (the running clock reads whole
// seconds): the program takes the clock's reading as UT, as it does while the
// clocks run, so every value is the one the screens show when the clock
// reads that instant.
void hold_instant_at(App& app, double unix_seconds);

// The UTC of a typed date and time, in seconds since 1970: as typed with Z,
// less its offset, or a local time of the observer's zone (the offset in
// force at that instant while the zone's rules are in force).
double utc_unix_seconds_of(App& app, const TypedDateTime& typed);

// 0h local time of the observer's date at `unix_seconds` (seconds of UTC
// since 1970), or of a day after it; nothing past the year 9999.
std::optional<TypedDateTime> local_midnight_of(App& app, double unix_seconds, int days_after);

// The mode of the request, its table written to `out` in the request's format.
CommandOutcome run_one_shot_mode(App& app, const OneShotRequest& request, std::ostream& out);

}  // namespace korvalis
