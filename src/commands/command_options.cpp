/*
 * Turns the command line of the one-shot modes into a OneShotRequest, a refusal with its message,
 * or a call for help. parse_one_shot_options first looks for a word that belongs to these modes
 * and returns at once when there is none. Otherwise getopt_long reads the options, the words left
 * over become the directory or the calendar's year and month, and last come the checks that need
 * the whole line, such as whether --days goes with the mode. The small parsers return an empty
 * optional for bad text, which the main routine words as a refusal. getopt_long works on global
 * variables, so two parses must not run at once.
 */
#include "commands/command_options.h"

#include <getopt.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <sys/stat.h>

#include "core/command_tail.h"
#include "platform/clock.h"
#include "stars/ephemeris_settings.h"

namespace korvalis {

const char* const one_shot_usage_text =
    "Usage: korvalis [DIR] --now | --sun | --ephemeris TARGET\n"
    "                | --calendar [YEAR [MONTH]]\n"
    "                [--site LON,LAT[,ELEV] | --city NAME] [--zone ZONE]\n"
    "                [--at DATE-TIME] [--format text|csv|tsv|json]\n"
    "                [--theory precise|classic]\n"
    "                (korvalis --help tells more)\n";

// This text is kept by hand beside long_options: an option added to the table shows up here only
// when it is written in too.
const char* const one_shot_help_text =
    "\n"
    "One-shot modes (no terminal needed; the table goes to standard output):\n"
    "  --now             the clocks and precision times of the instant: UTC, UT1,\n"
    "                    TAI, TT, Delta T, TAI-UTC, local time and zone, GMST,\n"
    "                    GAST, LMST, LAST, local mean and apparent solar time,\n"
    "                    JD, MJD, equation of time\n"
    "  --sun [--days N]  sunrise, sunset, civil, nautical and astronomical\n"
    "                    twilight, and the Moon's rise, transit, set and phase,\n"
    "                    for the local date of the instant and the N-1 days after\n"
    "  --ephemeris TARGET [--start DATE-TIME] [--step STEP] [--count N]\n"
    "                    [--epoch EPOCH]\n"
    "                    the ephemeris of a star of the table (name or number),\n"
    "                    sun, moon, a planet (mercury ... pluto), comet (Halley),\n"
    "                    mp:NUMBER or mp:NAME (a minor planet of the catalog) or\n"
    "                    cat:ENTRY (a star of the external catalog); STEP as in\n"
    "                    F2: 30M, 6H, 1D, 1Y; EPOCH as F8 takes it: J2000, B1950\n"
    "  --calendar [YEAR [MONTH]]\n"
    "                    the month's events: holidays (the United States'),\n"
    "                    equinoxes and solstices, daylight changes, the Moon's\n"
    "                    phases; --no-holidays leaves the holidays out\n"
    "Options of every mode:\n"
    "  --site LON,LAT[,ELEV]\n"
    "                    the observer: degrees east and north, metres\n"
    "  --city NAME       the observer: a city of the city file (F6's search;\n"
    "                    several matches list the candidates), else the most\n"
    "                    populous town of that name (\"NAME, CC\" or \"NAME, STATE\"\n"
    "                    picks one), named on stderr\n"
    "  --zone ZONE       the zone of the local times, a tz database name in any\n"
    "                    case (europe/berlin); default: the nearest town's\n"
    "  --at DATE-TIME    the instant, ISO 8601: 2027-01-05T21:00Z is UTC, +01:00\n"
    "                    an offset, no suffix the local time of the site's zone;\n"
    "                    now, or today or tomorrow (0h local time of that date)\n"
    "  --format FORMAT   text (an aligned table, the default), csv or tsv (one\n"
    "                    header row, decimal hours and degrees), json (one object\n"
    "                    a line)\n"
    "  --theory THEORY   precise (VSOP87 and ERFA) or classic (the mean\n"
    "                    elements), over the settings file's THEORY; json rows\n"
    "                    name it in \"theory\"\n"
    "Without them the site and options of the settings file are used (never\n"
    "written) and the instant is now. Exit status: 0 done, 1 a failure (a missing\n"
    "catalog, an unreadable settings file), 2 a wrong argument.\n";

namespace {

// The codes start at 1000 to stay clear of character codes, because getopt_long returns 'h', ':'
// and '?' through the same int.
enum OptionCode : int {
    option_now = 1000, option_sun, option_ephemeris, option_calendar, option_site, option_city, option_at,
    option_zone, option_format, option_days, option_start, option_step, option_count, option_epoch, option_help,
    option_theory,
    option_no_holidays,
};

// With a null flag pointer getopt_long returns the last field as the option's code. --calendar is
// listed without an argument because its year and month are optional plain words, picked up after
// the option loop. The row of nulls ends the table for getopt_long and for the loop in
// is_one_shot_word.
const option long_options[] = {
    {"now", no_argument, nullptr, option_now},
    {"sun", no_argument, nullptr, option_sun},
    {"ephemeris", required_argument, nullptr, option_ephemeris},
    {"calendar", no_argument, nullptr, option_calendar},
    {"site", required_argument, nullptr, option_site},
    {"city", required_argument, nullptr, option_city},
    {"at", required_argument, nullptr, option_at},
    {"zone", required_argument, nullptr, option_zone},
    {"format", required_argument, nullptr, option_format},
    {"days", required_argument, nullptr, option_days},
    {"start", required_argument, nullptr, option_start},
    {"step", required_argument, nullptr, option_step},
    {"count", required_argument, nullptr, option_count},
    {"epoch", required_argument, nullptr, option_epoch},
    {"theory", required_argument, nullptr, option_theory},
    {"no-holidays", no_argument, nullptr, option_no_holidays},
    {"help", no_argument, nullptr, option_help},
    {nullptr, 0, nullptr, 0},
};

// Decides whether a word asks for the one-shot modes. A value joined with '=' is cut off first:
// "--at=now" has its '=' at 4, so substr(2, 2) leaves "at"; without one the count is huge and the
// rest of the word is taken. The name must be complete here, although getopt_long itself also
// accepts unambiguous abbreviations.
bool is_one_shot_word(const std::string& argument) {
    if (argument.rfind("--", 0) != 0) return false;
    const std::string name = argument.substr(2, argument.find('=') - 2);
    // --help is passed over, so on its own it does not start the one-shot parse.
    for (const option* o = long_options; o->name != nullptr; ++o)
        if (name == o->name && o->val != option_help) return true;
    return false;
}

// Whole digits only, within [low, high].
std::optional<long> whole_number(std::string_view text, long low, long high) {
    if (text.empty() || text.size() > 12) return std::nullopt;
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses trailing text such as "12x", and the error test covers a number too
    // large for long.
    if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
    return value;
}

std::optional<double> decimal_number(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // from_chars does not accept a leading plus sign, so one is dropped to let "+13.4" through.
    if (text.front() == '+') text.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reads "inf" and "nan" as numbers; the isfinite test turns them away.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Splits the text at its commas and needs two or three parts. "13.4,52.5" gives longitude 13.4,
// latitude 52.5 and elevation 0, while "13.4,52.5," is refused because its third part is empty.
std::optional<Site> site_of(const std::string& text) {
    std::vector<std::string_view> parts;
    std::string_view rest(text);
    while (true) {
        const auto comma = rest.find(',');
        parts.push_back(rest.substr(0, comma));
        // The last part is stored before the loop ends, so text without a comma still gives one
        // part and fails the count below.
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
    const auto longitude = decimal_number(parts[0]);
    const auto latitude = decimal_number(parts[1]);
    const auto elevation = parts.size() == 3 ? decimal_number(parts[2]) : std::optional<double>(0.0);
    if (!longitude || !latitude || !elevation) return std::nullopt;
    // The limits themselves are allowed, so 180 and -180 degrees both pass. The elevation may be
    // negative, for places below sea level.
    if (std::fabs(*longitude) > 180.0 || std::fabs(*latitude) > 90.0 || std::fabs(*elevation) > 100000.0)
        return std::nullopt;
    Site site;
    site.longitude = *longitude;
    site.latitude = *latitude;
    site.elevation_m = static_cast<float>(*elevation);
    return site;
}

// stat follows symbolic links, so a link to a directory counts as one. A path that cannot be
// examined counts as no directory.
bool is_directory(const std::string& path) {
    struct stat status{};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool all_digits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

const char* mode_option_name(OneShotMode mode) {
    switch (mode) {
        case OneShotMode::now: return "--now";
        case OneShotMode::sun: return "--sun";
        case OneShotMode::ephemeris: return "--ephemeris";
        case OneShotMode::calendar: return "--calendar";
        case OneShotMode::none: break;
    }
    return "";
}

// "-10000": a negative number, which getopt_long takes for options.
bool is_negative_number(std::string_view text) {
    // A lone "-" and "-1.5" are not taken for negative numbers; a minus sign followed by digits
    // alone is.
    return text.size() > 1 && text[0] == '-' && text.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

// The word getopt_long could not use: a short option's letter, or the
// whole negative number the letter began.
std::string refused_word(const std::vector<std::string>& arguments, const std::string& long_word) {
    // The option loop sets optopt to 0 before each call and getopt_long stores the letter of an
    // unknown short option in it, so 0 means that the long word itself was refused. For "-10000"
    // getopt_long reports the letter '1', and the search finds the argument that begins with "-1"
    // so that the message can quote it whole.
    if (optopt == 0) return long_word;
    for (const std::string& argument : arguments)
        if (is_negative_number(argument) && argument[1] == static_cast<char>(optopt)) return argument;
    return std::string("-") + static_cast<char>(optopt);
}

// These words do mean something to the program, so they get an explanation instead of "unknown
// option".
std::string colour_option_refusal(const std::string& word) {
    return quoted_value(word) + " chooses the colours of the full-screen clock; the one-shot modes write no screen";
}

// Shared by the two refusals that can meet a wrong calendar argument: a negative number inside the
// option loop and a stray word after it.
const char* const calendar_arguments = "--calendar takes a year from 1 to 9999 and a month from 1 to 12";

}  // namespace

std::optional<InstantWord> instant_word_of(std::string_view text) {
    std::string lower;
    // tolower is undefined for negative values other than EOF, so a byte above 127 has to pass
    // through unsigned char first.
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "now") return InstantWord::now;
    if (lower == "today") return InstantWord::today;
    if (lower == "tomorrow") return InstantWord::tomorrow;
    return std::nullopt;
}

// Reads the text from left to right, with the unread part in rest, and returns as soon as a
// complete form ends. A date alone leaves has_time unset, and a time without a suffix leaves zone
// at its default. "2027-01-05T21:00+01:00" gives 75600 seconds and an offset of 3600. Text left
// over after a complete form is a refusal, never ignored.
std::optional<TypedDateTime> parse_typed_date_time(const std::string& text) {
    // YYYY-MM-DD
    if (text.size() < 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    // The length test above makes the fixed positions valid to read.
    const auto year = whole_number(std::string_view(text).substr(0, 4), 1, 9999);
    const auto month = whole_number(std::string_view(text).substr(5, 2), 1, 12);
    const auto day = whole_number(std::string_view(text).substr(8, 2), 1, 31);
    if (!year || !month || !day) return std::nullopt;
    TypedDateTime typed;
    typed.year = static_cast<int>(*year);
    typed.month = static_cast<int>(*month);
    typed.day = static_cast<int>(*day);
    // The range check lets 31 pass for every month, so the date is turned into a day count and
    // back: 2027-02-30 returns as 2 March, differs from what was typed and is refused.
    const ClockReading back = civil_from_days(days_from_civil(typed.year, typed.month, typed.day), 0.0);
    if (back.day != typed.day || back.month != typed.month) return std::nullopt;
    std::string_view rest = std::string_view(text).substr(10);
    if (rest.empty()) return typed;
    if (rest.front() != 'T' && rest.front() != 't' && rest.front() != ' ') return std::nullopt;
    rest.remove_prefix(1);
    // hh:mm[:ss[.fff]]
    if (rest.size() < 5 || rest[2] != ':') return std::nullopt;
    const auto hours = whole_number(rest.substr(0, 2), 0, 23);
    const auto minutes = whole_number(rest.substr(3, 2), 0, 59);
    if (!hours || !minutes) return std::nullopt;
    double seconds = 0.0;
    rest.remove_prefix(5);
    if (!rest.empty() && rest.front() == ':') {
        rest.remove_prefix(1);
        std::size_t length = 0;
        // Collects digits and points together; the two tests that follow sort out the form.
        while (length < rest.size() && (std::isdigit(static_cast<unsigned char>(rest[length])) || rest[length] == '.'))
            ++length;
        const bool two_digits = length >= 2 && std::isdigit(static_cast<unsigned char>(rest[0])) &&
                                std::isdigit(static_cast<unsigned char>(rest[1]));
        // "05" and "05.25" pass. "5" lacks its second digit, "051" has no point after two digits
        // and "05." has nothing behind the point. "05.2.5" gets past this line and fails in
        // decimal_number.
        if (!two_digits || (length > 2 && (rest[2] != '.' || length == 3))) return std::nullopt;
        const auto value = decimal_number(rest.substr(0, length));
        // 60 is a leap second's.
        if (!value || *value >= 61.0) return std::nullopt;
        seconds = *value;
        // Seconds from 60 up to but not including 61 are accepted at any hour and minute and
        // merely flagged here.
        typed.leap_second = seconds >= 60.0;
        rest.remove_prefix(length);
    }
    typed.has_time = true;
    // With a leap second the sum can reach the length of a day: 23:59:60 gives 86340 + 60 = 86400.
    typed.seconds = static_cast<double>(*hours * 3600 + *minutes * 60) + seconds;
    if (rest.empty()) return typed;
    if (rest == "Z" || rest == "z") {
        typed.zone = TypedDateTime::Zone::utc;
        return typed;
    }
    // +hh:mm, +hhmm or +hh
    if (rest.front() != '+' && rest.front() != '-') return std::nullopt;
    const long sign = rest.front() == '-' ? -1 : 1;
    rest.remove_prefix(1);
    std::string digits;
    for (char c : rest)
        if (c != ':') digits += c;
    // Colons are dropped and the number of characters left decides the form, two for hours and
    // four for hours and minutes. In a five-character offset the colon must follow the hours, so
    // "0:100" is refused.
    if ((digits.size() != 2 && digits.size() != 4) || (rest.size() == 5 && rest[2] != ':')) return std::nullopt;
    // Civil time runs at most 14 hours ahead of UTC, hence the limit on the hours.
    const auto offset_hours = whole_number(std::string_view(digits).substr(0, 2), 0, 14);
    const auto offset_minutes = digits.size() == 4 ? whole_number(std::string_view(digits).substr(2, 2), 0, 59)
                                                   : std::optional<long>(0);
    if (!offset_hours || !offset_minutes) return std::nullopt;
    typed.zone = TypedDateTime::Zone::offset;
    // Positive means ahead of UTC, as in ISO 8601: "-03:30" gives -(10800 + 1800) = -12600
    // seconds.
    typed.offset_seconds = sign * (*offset_hours * 3600 + *offset_minutes * 60);
    return typed;
}

// Options may come in any order. Each refusal ends the parse at once, so the message speaks of the
// first problem met; conflicts between options are looked for only after every word has been read.
OneShotParse parse_one_shot_options(const std::vector<std::string>& arguments) {
    OneShotParse parse;
    bool any = false;
    for (const std::string& argument : arguments) any = any || is_one_shot_word(argument);
    if (!any) return parse;

    // getopt_long wants writable strings and reorders the pointers it is given, so it works on
    // copies and the caller's arguments stay as they were. The first word stands for the program
    // name, which getopt_long skips. words must not change once argv points into it.
    std::vector<std::string> words;
    words.reserve(arguments.size() + 1);
    words.emplace_back("korvalis");
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    // Hands back a copy of parse, so a case can end with return refuse(...). The copy still
    // carries whatever the request had gathered so far.
    auto refuse = [&parse](std::string why) {
        parse.outcome = OneShotParse::Outcome::refuse;
        parse.message = std::move(why);
        return parse;
    };
    OneShotRequest& request = parse.request;
    // Giving the same mode twice is accepted; a second, different mode is refused and the first
    // stays in the request.
    auto set_mode = [&request](OneShotMode mode) {
        if (request.mode != OneShotMode::none && request.mode != mode) return false;
        request.mode = mode;
        return true;
    };
    std::vector<std::string> used;  // the mode-bound options given, for the check after the loop
    bool help = false;
    // getopt_long keeps its place in globals: 0 starts it afresh, and the
    // leading "+" would stop at DIR, so the arguments are permuted (GNU's way).
    optind = 0;
    // Keeps getopt_long from printing its own messages, since the refusals are worded here.
    opterr = 0;
    const int argc = static_cast<int>(words.size());
    int code = 0;
    // The comma expression clears optopt before every call, which refused_word relies on. The
    // colon at the start of ":h" makes a missing value come back as ':' instead of '?'.
    while ((optopt = 0, code = getopt_long(argc, argv.data(), ":h", long_options, nullptr)) != -1) {
        // optarg is null for an option without a value; an option typed as "--city=" also ends up
        // with an empty string, so the cases that need text test for it.
        const std::string value = optarg != nullptr ? optarg : "";
        // The word just read; getopt_long moves the words of argv about, never those of `words`.
        const std::string word = optind > 0 && optind <= argc ? argv[static_cast<std::size_t>(optind - 1)] : "";
        switch (code) {
            case option_now:
            case option_sun:
            case option_calendar:
            case option_ephemeris: {
                const OneShotMode mode = code == option_now ? OneShotMode::now
                                         : code == option_sun ? OneShotMode::sun
                                         : code == option_calendar ? OneShotMode::calendar
                                                                   : OneShotMode::ephemeris;
                // request.mode still holds the earlier mode at this point, so the message names
                // the two in the order they were typed.
                if (!set_mode(mode))
                    return refuse(std::string("one mode at a time: ") + mode_option_name(request.mode) + " and " +
                                  mode_option_name(mode));
                if (mode == OneShotMode::ephemeris) {
                    if (value.empty()) return refuse("--ephemeris needs a target");
                    request.target = value;
                }
                break;
            }
            case option_site:
                // The result is stored and tested in one step; a failed parse ends the run of
                // options, so the empty value goes no further.
                if (!(request.site = site_of(value)))
                    return refuse("--site wants LON,LAT[,ELEV]: degrees east (-180 to 180), north (-90 to 90), "
                                  "metres; not " + quoted_value(value));
                break;
            case option_city:
                if (value.empty()) return refuse("--city needs a name");
                request.city = value;
                break;
            case option_at:
                // The words now, today and tomorrow are tried first, and what is none of them must
                // then be a date.
                if ((request.at_word = instant_word_of(value))) break;
                if (!(request.at = parse_typed_date_time(value)))
                    return refuse("--at wants an ISO 8601 date and time (2027-01-05T21:00, ...Z, ...+01:00), now, "
                                  "today or tomorrow; not " + quoted_value(value));
                break;
            case option_zone:
                if (value.empty()) return refuse("--zone needs a tz database zone name");
                request.zone = value;
                break;
            case option_format: {
                const auto format = output_format_named(value);
                if (!format) return refuse("--format is text, csv, tsv or json; not " + quoted_value(value));
                request.format = *format;
                break;
            }
            case option_days: {
                const auto days = whole_number(value, 1, 3660);
                if (!days) return refuse("--days wants a whole number of days from 1 to 3660; not " + quoted_value(value));
                request.days = static_cast<int>(*days);
                // The mode may not be known yet, as in "--days 7 --sun", so the option is noted
                // here and judged after the loop.
                used.emplace_back("--days");
                break;
            }
            case option_start:
                // Noted before the value is read, because a word such as now leaves the case
                // early.
                used.emplace_back("--start");
                if ((request.start_word = instant_word_of(value))) break;
                if (!(request.start = parse_typed_date_time(value)))
                    return refuse("--start wants an ISO 8601 date and time, now, today or tomorrow; not " +
                                  quoted_value(value));
                break;
            case option_step:
                if (value.empty()) return refuse("--step needs an interval (30M, 6H, 1D)");
                // The interval is kept as typed; beyond being non-empty it is not checked here.
                request.step = value;
                used.emplace_back("--step");
                break;
            case option_count: {
                const auto count = whole_number(value, 1, ephemeris_largest_count);
                if (!count)
                    return refuse("--count wants a whole number from 1 to " + std::to_string(ephemeris_largest_count) +
                                  "; not " + quoted_value(value));
                request.count = static_cast<int>(*count);
                used.emplace_back("--count");
                break;
            }
            case option_epoch:
                if (value.empty()) return refuse("--epoch needs an epoch (2000, J2000, B1950)");
                request.epoch = value;
                used.emplace_back("--epoch");
                break;
            case option_theory:
                if (!(request.theory = theory_of_name(value)))
                    return refuse("--theory is precise or classic; not '" + value + "'");
                break;
            case option_no_holidays: used.emplace_back("--no-holidays"); request.holidays = false; break;
            case 'h':
            // Help is only remembered, so a wrong option later on the line is still refused.
            case option_help: help = true; break;
            // A value can be missing only when the option is the last word, so word is the option
            // itself and not a value.
            case ':': return refuse(word.substr(0, word.find('=')) + " needs a value");
            default: {
                const std::string wrong = refused_word(arguments, word);
                if (colour_option_of_argument(wrong) >= 0)
                    return refuse(colour_option_refusal(wrong));
                // Only a --calendar already read counts here: "--calendar -5" is told the allowed
                // years, while "-5 --calendar" is an unknown option.
                if (is_negative_number(wrong) && request.mode == OneShotMode::calendar)
                    return refuse(std::string(calendar_arguments) + "; not " + quoted_value(wrong));
                return refuse("unknown option " + quoted_value(wrong));
            }
        }
    }
    // getopt_long has moved the words that are not options to the end of argv, and optind is the
    // first of them.
    for (int i = optind; i < argc; ++i) {
        const std::string word = argv[static_cast<std::size_t>(i)];
        // A directory whose name is all digits wins over a number, so with a directory named 2027
        // at hand the word 2027 is DIR and not the year.
        if (request.mode == OneShotMode::calendar && all_digits(word) && !is_directory(word)) {
            // The first number is the year and the second the month, so "--calendar 5" means the
            // year 5 and a month cannot be given alone.
            if (!request.year) {
                const auto year = whole_number(word, 1, 9999);
                if (!year) return refuse("--calendar wants a year from 1 to 9999; not " + quoted_value(word));
                request.year = static_cast<int>(*year);
            } else if (!request.month) {
                const auto month = whole_number(word, 1, 12);
                if (!month) return refuse("--calendar wants a month from 1 to 12; not " + quoted_value(word));
                request.month = static_cast<int>(*month);
            } else {
                return refuse("--calendar takes a year and a month, no more: " + quoted_value(word));
            }
            continue;
        }
        if (is_directory(word)) {
            if (!request.directory.empty()) return refuse("more than one directory: " + quoted_value(word));
            request.directory = word;
            continue;
        }
        // Not a directory: say what the word could have been.
        if (colour_option_of_argument(word) >= 0)
            return refuse(colour_option_refusal(word));
        if (request.mode == OneShotMode::calendar)
            return refuse(std::string(calendar_arguments) + "; " + quoted_value(word) +
                          " is neither a number nor a directory");
        return refuse(quoted_value(word) + " is not a directory (DIR) nor an argument of " +
                      (request.mode == OneShotMode::none ? std::string("any option")
                                                         : std::string(mode_option_name(request.mode))));
    }
    // Comes before the check for a mode, so "--format csv --help" gives the help and not a demand
    // for a mode.
    if (help) {
        parse.outcome = OneShotParse::Outcome::help;
        return parse;
    }
    if (request.mode == OneShotMode::none)
        return refuse("say what to compute: --now, --sun, --ephemeris TARGET or --calendar");
    if (request.site && request.city) return refuse("--site and --city both name the observer; give one");
    for (const std::string& option : used) {
        // Whatever is not named here falls to the ephemeris, as --start, --step, --count and
        // --epoch do. An option noted in used for another mode needs its own line.
        const OneShotMode wanted = option == "--days"          ? OneShotMode::sun
                                   : option == "--no-holidays" ? OneShotMode::calendar
                                                               : OneShotMode::ephemeris;
        const bool fits = request.mode == wanted;
        if (!fits) return refuse(option + " does not go with " + mode_option_name(request.mode));
    }
    // Set last, so a request marked to run has passed all the checks above.
    parse.outcome = OneShotParse::Outcome::run;
    return parse;
}

}  // namespace korvalis
