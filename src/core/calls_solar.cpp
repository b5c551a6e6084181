// The precision time and solar data pages of display 8, and the refresh of
// the program-wide solar record that every astronomical display starts from.
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "astro/lunar_data_page.h"
#include "astro/precision_data_pages.h"
#include "astro/rise_set.h"
#include "astro/rise_set_page.h"
#include "console/colours.h"
#include "console/frames.h"
#include "console/text_forms.h"
#include "core/app.h"
#include "core/screen_calls.h"
#include "timekeeping/calendar.h"
#include "timekeeping/current_instant.h"
#include "precise/apparent_clock.h"
#include "timekeeping/precision_time_labels.h"

namespace korvalis {

namespace {

// Keeps the solar, rise and set, and Moon records in the program state up to date and draws the
// pages of display 8 from them. Drawing comes in two halves that both branch on state.solar_page:
// the frame with its labels, and the values written into it on later passes. Since the frame is
// not redrawn in between, a value has to cover whatever the previous one left. The update
// functions are shared with other displays; they write into the state, and those that return a
// reference point into it.
constexpr int precision_time_pages = 2;  // pages 0 and 1
constexpr int rise_set_page = 5;
// Values start here; signs go one column to the left, so the digits of signed and unsigned times
// line up.
constexpr int value_column = 36;

// Time-of-day text of the precision pages: the form of the angles and hours,
// with more decimals the coarser the unit.
std::string precision_time_text(double seconds, int format_option) {
    const int decimals = format_option < 0 ? 8 : format_option == 0 ? 6 : 4;
    return time_of_day_text(seconds, decimals, format_option, " ");
}

void print_time_at(Screen& screen, int row, double seconds, int format_option) {
    screen.move_cursor(row, value_column);
    screen.print_text(precision_time_text(seconds, format_option));
}

// A signed time (the equation of time, Delta T): the sign just before the
// value column, then the magnitude as a time of day.
void print_signed_time_at(Screen& screen, int row, double seconds, int format_option, std::string_view plus) {
    screen.move_cursor(row, value_column - 1);
    // The positive case prints its mark too, be it "+" or a blank, which wipes out a minus left
    // from an earlier pass.
    screen.print(seconds < 0.0 ? "-" : plus);
    screen.print_text(precision_time_text(std::fabs(seconds), format_option));
}

void draw_greenwich_time_values(Screen& screen, const CurrentInstant& now, const SolarData& solar,
                                const ApparentClock& apparent, int format) {
    print_time_at(screen, 5, now.utc_seconds, format);
    print_time_at(screen, 6, now.ut1_seconds, format);
    // Without atomic time the row is left untouched, as there is no value to show.
    if (now.atomic_time_kept) print_time_at(screen, 7, now.tai_seconds, format);
    print_time_at(screen, 8, now.tdt_seconds, format);
    print_time_at(screen, 9, now.ut1_seconds, format);
    print_time_at(screen, 10, apparent.greenwich_apparent_solar, format);
    print_time_at(screen, 11, now.gmst_seconds, format);
    print_time_at(screen, 12, apparent.gast, format);
    screen.move_cursor(14, value_column - 1);
    screen.print_text(format_picture("#######.######", solar.greenwich_sidereal_date));
}

void draw_local_time_values(Screen& screen, const CurrentInstant& now, const ApparentClock& apparent, int format) {
    print_time_at(screen, 5, now.local_seconds, format);
    print_time_at(screen, 6, now.lmt_seconds, format);
    print_time_at(screen, 7, apparent.local_apparent_solar, format);
    print_time_at(screen, 8, now.lmst_seconds, format);
    print_time_at(screen, 9, apparent.last, format);
    print_signed_time_at(screen, 11, apparent.equation_of_time, format, "+");
    // Delta T fell a few seconds below zero around 1900: it gets a sign like
    // the equation of time instead of reading as a time of the day before.
    // Both the days and the sign are written every pass, since stepping the
    // date redraws no frame.
    screen.move_cursor(12, 31);
    // Whole days are split off once Delta T reaches 86400 seconds: 200000 seconds gives 2 days.
    // The four blanks are as wide as the picture "###d", so they clear a day count left from
    // another date.
    screen.print_text(now.delta_t >= 86400.0 ? format_picture("###d", std::trunc(now.delta_t / 86400.0))
                                             : std::string(4, ' '));
    print_signed_time_at(screen, 12, now.delta_t, format, " ");
    if (now.atomic_time_kept) print_time_at(screen, 13, now.tai_minus_utc, format);
}

// The theory the apparent times come from, on the window's lower edge.
void draw_theory_mark(Screen& screen, std::string_view theory_name) {
    draw_frame_mark(screen, 16, 38, colour::blue, theory_name);
}

DataAge data_age_of(const ProgramState& state) {
    const CurrentInstant& now = state.instant;
    return {now.delta_t_extrapolated, now.tai_minus_utc_predicted, now.atomic_time_kept, state.leap_seconds.expires_jd};
}

// Gathers what the rise and set table depends on: date, site, zone offset and theory. The time of
// day is left out, so the key stays equal through a local date. The Moon's record and the day
// graph use the same key, so a new dependency belongs in here.
RiseSetKey rise_set_key_of(const ProgramState& state) {
    const CurrentInstant& now = state.instant;
    RiseSetKey key;
    key.date_jd = now.local_date_jd;
    key.latitude = state.local_site.latitude;
    key.longitude = state.local_site.longitude;
    key.elevation_m = state.local_site.elevation_m;
    key.zone_offset_seconds = static_cast<double>(state.zone_offset_seconds);
    key.theory = state.theory;
    return key;
}

}  // namespace

SolarInstant solar_instant_of(const ProgramState& state) {
    const CurrentInstant& now = state.instant;
    return {now.jd, now.ut1_seconds, now.delta_t, now.gmst_seconds};
}

// Fills the shared records in place for the current instant and longitude. Code that reads
// state.solar or state.sun has to call this first in the same pass, or it works with the values of
// an earlier instant.
void update_solar_data(App& app) {
    ProgramState& state = app.state();
    update_solar_data(solar_instant_of(state), state.local_site.longitude, state.targets.epoch_jd, state.solar,
                      state.sun, state.solar_precession);
}

// The returned reference is to the state's own table, so a later call can change what it shows;
// copy what must outlast that.
const RiseSetTable& update_rise_set_table(App& app) {
    ProgramState& state = app.state();
    compute_rise_set(state.rise_set, rise_set_key_of(state), zone_offset_at(app));
    return state.rise_set;
}

RiseSetTable rise_set_table_of_date(App& app, double date_jd) {
    RiseSetKey key = rise_set_key_of(app.state());
    key.date_jd = date_jd;
    // A local table, because computing another date into state.rise_set would replace the current
    // date's table that callers still hold by reference.
    RiseSetTable table;
    compute_rise_set(table, key, zone_offset_at(app));
    return table;
}

// Refreshes the state's Moon record for the instant, with its rise and set under the same key as
// the Sun's, and returns a reference into the state.
const MoonData& update_lunar_data(App& app) {
    ProgramState& state = app.state();
    const CurrentInstant& now = state.instant;
    update_moon_data(state.moon, now.jd, now.delta_t, rise_set_key_of(state), zone_offset_at(app));
    return state.moon;
}

void draw_solar_page_frame(App& app) {
    ProgramState& state = app.state();
    Screen& screen = app.screen();
    const int page = state.solar_page;
    if (page < precision_time_pages) {
        // Pages count from 0 in the state but from 1 in the labels.
        draw_precision_time_labels(app, page + 1);
        draw_theory_mark(screen, place_theory(state.theory).name());
    } else if (page == lunar_data_page) {
        draw_lunar_data_frame(screen);
    } else if (page == rise_set_page) {
        draw_rise_set_frame(screen);
        // Drawing the frame starts the page afresh, so nothing remembered from an earlier showing
        // is applied to an empty frame.
        state.rise_set_page = RiseSetPageState{};
    } else {
        draw_precision_data_frame(screen, page, state.format_option);
        draw_theory_mark(screen, place_theory(state.theory).name());
    }
}

void draw_solar_page_values(App& app) {
    ProgramState& state = app.state();
    Screen& screen = app.screen();
    const int page = state.solar_page;
    if (page == rise_set_page) {
        const RiseSetTable& table = update_rise_set_table(app);
        const double date_jd = state.instant.local_date_jd;
        // The events are put together from three dates, the day before, the day itself and the day
        // after. The reference to the middle table stays good, as the neighbours are computed into
        // tables of their own.
        const SunEventsOfDate date_events = sun_events_of_date(rise_set_table_of_date(app, date_jd - 1), table,
                                                               rise_set_table_of_date(app, date_jd + 1));
        draw_rise_set_values(screen, table, state.local_site.name, calendar_rule_from_flag(state.calendar_flag),
                             state.rise_set_page, &date_events);
        return;
    }
    if (page == lunar_data_page) {
        draw_lunar_data_values(screen, update_lunar_data(app),
                               {state.format_option, calendar_rule_from_flag(state.calendar_flag),
                                static_cast<double>(state.zone_offset_seconds), zone_offset_at(app)});
        return;
    }
    // The rise and set page and the Moon page have returned by now with their own records; the
    // pages below read the solar record, so it is refreshed here.
    update_solar_data(app);
    if (page < precision_time_pages) {
        // Takes the solar record as input, which is why it follows the update. Both time pages
        // draw on this one result, so their apparent times agree.
        const ApparentClock apparent =
            apparent_clock(place_theory(state.theory), solar_instant_of(state), state.local_site.longitude, state.solar);
        screen.set_colours(colour::yellow, colour::blue);
        if (page == 0) draw_greenwich_time_values(screen, state.instant, state.solar, apparent, state.format_option);
        else {
            draw_local_time_values(screen, state.instant, apparent, state.format_option);
            draw_data_age_marks(screen, data_age_of(state));
        }
        return;
    }
    PrecisionDataContext context;
    context.format_option = state.format_option;
    context.table_epoch_jd = state.targets.epoch_jd;
    context.table_epoch_kind = state.targets.epoch_prefix;
    // The record stays the classic chain's; the pages show the theory's.
    SolarData solar = state.solar;
    // Copied after the update, so the theory starts from the values of this instant and fills in
    // the copies, not the shared record.
    SunOfDate sun = state.sun;
    place_theory(state.theory).precision_pages(state.instant.jd, state.instant.delta_t, state.targets.epoch_jd, solar, sun);
    draw_precision_data_values(screen, page, solar, sun, context);
}

}  // namespace korvalis
