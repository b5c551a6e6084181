#include "commands/sun_command.h"

#include <array>
#include <cmath>
#include <utility>

#include "astro/rise_set.h"
#include "astro/rise_set_dates.h"
#include "commands/command_session.h"
#include "output/iso_time_text.h"
#include "commands/sun_columns.h"
#include "core/app.h"
#include "core/screen_calls.h"
#include "platform/clock.h"

namespace korvalis {

namespace {

constexpr double local_noon_seconds = 43200.0;

// ISO 8601 dates are proleptic Gregorian, also before the calendar reform.
std::string gregorian_date_text(double date_jd) {
    const ClockReading date = civil_date_of_julian_date(date_jd);
    return iso_date_text(date.year, date.month, date.day);
}

// The clocks held at the same local clock time on another local date (the
// instant stepped by days as the screen's date entry steps it), so every
// row is what the two pages show on its date, in that date's own offset.
void hold_clocks_at_local(App& app, double local_date_jd, double local_seconds) {
    const ClockReading day = civil_date_of_julian_date(local_date_jd);
    OneShotRequest moved;
    moved.at = TypedDateTime{day.year, day.month, day.day, local_seconds, true, TypedDateTime::Zone::local, 0};
    (void)place_request(app, moved);
}

void hold_clocks_at_utc(App& app, const ClockReading& utc) {
    OneShotRequest moved;
    moved.at = TypedDateTime{utc.year, utc.month, utc.day, utc.seconds, true, TypedDateTime::Zone::utc, 0};
    (void)place_request(app, moved);
}

}  // namespace

CommandOutcome write_sun(App& app, const OneShotRequest& request, TableWriter& table) {
    if (request.days < 1) return CommandOutcome::bad_argument("--days wants at least one day");
    const MissingEvents missing =
        request.format == OutputFormat::text ? MissingEvents::words_in_place : MissingEvents::state_columns;
    table.begin(sun_columns(missing, app.state().local_site.latitude));

    ProgramState& state = app.state();
    const ClockReading session_utc = app.platform().clock.now();
    // A date typed alone is that whole date: its row takes the Moon's phase
    // and the zone of its noon, the middle of the day it describes.
    const bool date_alone = request.at && !request.at->has_time;
    const double first_date_jd =
        date_alone ? unix_epoch_jd + static_cast<double>(days_from_civil(request.at->year, request.at->month,
                                                                         request.at->day))
                   : state.instant.local_date_jd;
    const double local_seconds = date_alone ? local_noon_seconds : state.instant.local_seconds;
    // The rise/set tables of the date before, the date and the next, moved
    // on a date at a time: each date's events are the ones falling on it.
    std::array<RiseSetTable, 3> tables;
    double tables_date_jd = 0;
    for (int day = 0; day < request.days; ++day) {
        if (day > 0 || date_alone) hold_clocks_at_local(app, first_date_jd + day, local_seconds);
        const double date_jd = state.instant.local_date_jd;
        const bool next_date = day > 0 && date_jd == tables_date_jd + 1;
        tables_date_jd = date_jd;
        if (!next_date) {
            tables[0] = rise_set_table_of_date(app, date_jd - 1);
            tables[1] = rise_set_table_of_date(app, date_jd);
        } else {
            tables[0] = std::move(tables[1]);
            tables[1] = std::move(tables[2]);
        }
        tables[2] = rise_set_table_of_date(app, date_jd + 1);
        const SunEventsOfDate sun = sun_events_of_date(tables[0], tables[1], tables[2]);
        const SunDay row{gregorian_date_text(date_jd), written_zone_abbreviation(app), state.zone_offset_seconds,
                         sun, update_lunar_data(app)};
        for (const std::vector<TableCell>& cells : sun_day_rows(row, missing)) table.row(cells);
    }
    // The program is left at the instant of the request.
    if (request.days > 1 || date_alone) hold_clocks_at_utc(app, session_utc);
    return CommandOutcome::done();
}

}  // namespace korvalis
