#include "commands/ephemeris_command.h"

#include <cctype>
#include <cmath>

#include "bodies/minor_planet_choice.h"
#include "commands/command_session.h"
#include "output/ephemeris_columns.h"
#include "commands/ephemeris_target.h"
#include "core/app.h"
#include "core/command_tail.h"
#include "core/ephemeris_steps.h"
#include "core/screen_calls.h"
#include "stars/ephemeris_settings.h"
#include "stars/star_table_epoch.h"

namespace korvalis {

namespace {

// The epochs the table is referred to: years of four digits, as F8 names
// them ("B-0000" is no epoch), up to where the precession stays sound.
constexpr double earliest_epoch_year = 1.0;
constexpr double latest_epoch_year = 8000.0;

// 0h UT of 10000 January 1 (Gregorian): no step of the one-shot ephemeris
// reaches it, as no --at does.
constexpr double first_jd_after_shown_years = 5373484.5;

// A number: digits, then a fraction or not.
std::size_t number_length(std::string_view text) {
    // Gives the length of the number at the front of the text, so the caller can tell whether
    // anything follows it: "2025.5" gives 6, and "2025x" gives 4 of its 5 characters.
    std::size_t n = 0;
    while (n < text.size() && std::isdigit(static_cast<unsigned char>(text[n]))) ++n;
    // A digit must come before the point: ".5" gives 0.
    if (n == 0) return 0;
    if (n < text.size() && text[n] == '.') {
        ++n;
        while (n < text.size() && std::isdigit(static_cast<unsigned char>(text[n]))) ++n;
    }
    return n;
}

// The star-table epoch as F8 names them: "J2000", "B1950", "2000" (a bare
// year is Julian after 1950, Besselian up to it).
std::optional<TableEpoch> table_epoch_of(std::string_view text) {
    // The letter is set aside only to check the digits; the whole text is converted below, since
    // the letter selects the kind of epoch.
    const bool lettered = !text.empty() && std::string_view("JjBb").find(text[0]) != std::string_view::npos;
    const std::string_view year = lettered ? text.substr(1) : text;
    if (year.empty() || number_length(year) != year.size()) return std::nullopt;
    const EclipticEpoch epoch = ecliptic_epoch_of_text(text);
    // Written as a negated range so that a year that is not a number is refused too.
    if (!(epoch.year >= earliest_epoch_year && epoch.year <= latest_epoch_year)) return std::nullopt;
    return TableEpoch{epoch.jd, std::string(epoch_letter(epoch))};
}

}  // namespace

CommandOutcome write_ephemeris(App& app, const OneShotRequest& request, TableWriter& table) {
    ProgramState& state = app.state();
    double step_days = ephemeris_interval_from_entry("");
    if (request.step) {
        const std::optional<double> days = ephemeris_interval_of_option(*request.step);
        if (!days)
            return CommandOutcome::bad_argument("--step " + quoted_value(*request.step) +
                                                ": a positive number of days, or with Y (years of 365 days), "
                                                "H (hours) or M (minutes), up to a thousand years: 1, 2.5D, 1Y, 6H, 30M");
        step_days = *days;
    }
    const int count = request.count.value_or(ephemeris_default_count);
    if (count < 1 || count > ephemeris_largest_count)
        return CommandOutcome::bad_argument("--count " + std::to_string(count) + ": from 1 to " +
                                            std::to_string(ephemeris_largest_count));
    std::optional<TableEpoch> epoch;
    if (request.epoch && !(epoch = table_epoch_of(*request.epoch)))
        return CommandOutcome::bad_argument("--epoch " + quoted_value(*request.epoch) +
                                            ": J2000, B1950 or a year such as 2025.5, from 1 to 8000");

    if (const CommandOutcome made = make_ephemeris_target(app, request.target); made.status != 0) return made;
    // The epoch after the Target, as F8 would: the Target is precessed with it.
    if (epoch) set_table_epoch(state.targets, state.tracking.precession, *epoch);
    if (request.start || request.start_word) {
        OneShotRequest at_start;
        at_start.at = request.start;
        at_start.at_word = request.start_word;
        if (const CommandOutcome placed = place_request(app, at_start); placed.status != 0) return placed;
    }
    state.ephemeris_start_jd = state.instant.utc_jd;
    // The last step stays within the years --at takes.
    const double last_jd = state.ephemeris_start_jd + (count - 1) * step_days;
    if (last_jd >= first_jd_after_shown_years) {
        const long fitting = static_cast<long>(std::floor((first_jd_after_shown_years - state.ephemeris_start_jd) /
                                                          step_days - 1e-9)) + 1;
        return CommandOutcome::bad_argument("--count " + std::to_string(count) +
                                            ": the steps run past the end of 9999, the last year --at takes; " +
                                            std::to_string(std::max(0L, fitting)) + " fit");
    }
    state.ephemeris_interval_days = step_days;
    state.ephemeris_count = count;
    state.ephemeris_equinox = 1;

    table.begin(ephemeris_columns(epoch_column_label(state.targets.epoch_jd, state.targets.epoch_prefix)));
    EphemerisCells cells;
    for_each_ephemeris_step(app, true, [&](int, const EphemerisStep& step) { table.row(cells.of(step)); });
    return CommandOutcome::done();
}

}  // namespace korvalis
