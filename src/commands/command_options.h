#pragma once
// The one-shot command line: a mode (--now, --sun, --ephemeris TARGET,
// --calendar [YEAR [MONTH]]) with its options, read with getopt_long and
// checked before anything is computed, so a bad argument is exit status 2.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "output/table_output.h"
#include "location/site.h"
#include "precise/theory_choice.h"

namespace korvalis {

enum class OneShotMode { none, now, sun, ephemeris, calendar };

// A date and time as typed for --at or --start (ISO 8601): "2027-01-05",
// "2027-01-05T21:00", "2027-01-05 21:00:30", "...Z" or "...+01:00".
struct TypedDateTime {
    int year = 2000, month = 1, day = 1;
    double seconds = 0.0;   // of the day, as typed
    bool has_time = false;  // a date alone
    enum class Zone { local, utc, offset };
    Zone zone = Zone::local;  // no suffix: the local time of the site's zone
    long offset_seconds = 0;  // Zone::offset: local time minus UTC
    bool leap_second = false;  // the seconds typed were 60: a leap second's, or refused
};

// Reads an ISO 8601 date or date and time; nothing when it is not one or
// names a day that does not exist.
std::optional<TypedDateTime> parse_typed_date_time(const std::string& text);

// A word typed for --at or --start in place of a date and time: the
// computer's clock now, or 0h local time of the site's date today or tomorrow.
enum class InstantWord { now, today, tomorrow };

// "now", "today" or "tomorrow" (any case); nothing for any other text.
std::optional<InstantWord> instant_word_of(std::string_view text);

struct OneShotRequest {
    OneShotMode mode = OneShotMode::none;
    OutputFormat format = OutputFormat::text;
    std::string directory;            // DIR, as typed; empty: the user's own files
    std::optional<Site> site;         // --site LON,LAT[,ELEV] (east and north positive, metres)
    std::optional<std::string> city;  // --city NAME
    std::optional<TypedDateTime> at;  // --at; nothing: now
    std::optional<InstantWord> at_word;  // --at now, today or tomorrow (then `at` is empty)
    std::optional<std::string> zone;  // --zone: a tz database zone name
    int days = 1;                     // --days N (--sun)
    std::string target;               // --ephemeris TARGET, as typed
    std::optional<TypedDateTime> start;  // --start (--ephemeris); nothing: the instant of --at
    std::optional<InstantWord> start_word;  // --start now, today or tomorrow
    std::optional<std::string> step;     // --step, an F2 interval form ("1D", "6H", "30M"), checked by the mode
    std::optional<int> count;            // --count (--ephemeris)
    std::optional<std::string> epoch;    // --epoch (--ephemeris), checked by the mode
    std::optional<int> year;             // --calendar YEAR
    std::optional<int> month;            // --calendar YEAR MONTH
    std::optional<Theory> theory;        // --theory precise|classic; nothing: the settings file's
    bool holidays = true;                // --calendar without --no-holidays
};

struct OneShotParse {
    enum class Outcome {
        not_one_shot,  // no one-shot option: the arguments are the full-screen program's
        run,
        help,
        refuse,  // `message` says why; the caller adds the usage line
    };
    Outcome outcome = Outcome::not_one_shot;
    OneShotRequest request;
    std::string message;
};

// The arguments after the program name.
OneShotParse parse_one_shot_options(const std::vector<std::string>& arguments);

// The usage line written after a refusal, and the --help text of the modes.
extern const char* const one_shot_usage_text;
extern const char* const one_shot_help_text;

}  // namespace korvalis
