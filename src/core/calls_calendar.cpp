// The calendar and date-information displays, the alarm and the interval timer.
#include <algorithm>
#include <cmath>
#include <string>

#include "precise/place_theory.h"
#include "astro/epochs.h"
#include "console/big_digits.h"
#include "console/colours.h"
#include "console/text_forms.h"
#include "core/app.h"
#include "core/screen_calls.h"
#include "timekeeping/alarm.h"
#include "timekeeping/current_instant.h"
#include "timekeeping/calendar_page.h"
#include "timekeeping/date_info.h"
#include "timekeeping/interval_timer_display.h"
#include "timekeeping/sky_alarm.h"
#include "timekeeping/time_entry.h"

namespace korvalis {

namespace {

// Draws the calendar, the date information, the alarm and the interval timer, and takes the entry
// that sets an alarm or starts the timer. An alarm is either a time of day, counted down on the
// computer's clock, or a sky event, counted down on the program's instant; alarm_set says that one
// is active and sky_alarm, when filled, takes precedence. Both countdowns come from one helper,
// whose text is kept in the program state for the timer line and the large display alike. A typed
// line is tried as a sky event before it is read as a time.
DateInfoInstant date_info_instant(const ProgramState& s) {
    const CurrentInstant& now = s.instant;
    DateInfoInstant info;
    info.jd = now.jd;
    info.delta_t = now.delta_t;
    info.julian_epoch = julian_epoch_from_jd(now.jd);
    info.besselian_epoch = besselian_epoch_from_jd(now.jd);
    info.ut_year = now.ut_year;
    info.ut_month = now.ut_month;
    info.ut_day = now.ut_day;
    info.ut_seconds = now.ut_seconds;
    info.local_year = now.local_year;
    info.local_month = now.local_month;
    info.local_day = now.local_day;
    info.zone_offset_seconds = s.zone_offset_seconds;
    info.calendar_flag = s.calendar_flag;
    return info;
}

double clock_seconds_of_day(App& app) {
    const ProgramState& s = app.state();
    return read_system_time(app.platform().clock, s.zone_offset_seconds);
}

// The countdown of the alarm field: to the time of day of a time alarm on
// the computer's clock, to the ring of a sky alarm on the program's instant.
std::string draw_alarm_countdown_now(App& app) {
    const ProgramState& s = app.state();
    if (s.sky_alarm) {
        // While the ring of a sky alarm is unknown nothing is drawn, and the empty text tells the
        // caller so.
        if (!sky_alarm_ring_known(s)) return {};
        return draw_alarm_countdown_of_remaining(app.screen(), sky_alarm_seconds_left(s));
    }
    return draw_alarm_countdown(app.screen(), s.alarm_seconds, clock_seconds_of_day(app));
}

// Where the countdown display names a sky alarm's event.
constexpr int sky_event_line_row = 15, sky_event_line_width = 46;

}  // namespace

void draw_alarm_area(App& app, int mode) {
    draw_alarm_area(app.screen(), mode, app.state().alarm_text, sky_alarm_field_title(app.state()));
}

void draw_interval_timer_line(App& app) {
    ProgramState& s = app.state();
    const IntervalTimer& timer = s.interval_timer;
    draw_interval_timer_field(app.screen());
    // The time shown is the sum of earlier runs and the present one: 90 seconds accumulated and 15
    // running give 105.
    draw_interval_timer(app.screen(), s.display_mode, {timer.accumulated_seconds + timer.running_seconds, timer.running()},
                        s.last_hundreds_digit);
    if (s.alarm_set) s.alarm_countdown_text = draw_alarm_countdown_now(app);
}

CalendarPageRequest calendar_page_request(App& app, int month, int year, int view) {
    const ProgramState& s = app.state();
    CalendarPageRequest page{s.instant.local_day, s.instant.local_month, s.instant.local_year, month,
                             year, view, s.calendar_flag, s.greeting_day,
                             s.greeting_month, true, static_cast<double>(s.zone_offset_seconds)};
    page.zone_offset_at = zone_offset_at(app);
    const PlaceTheory& theory = place_theory(s.theory);
    // The page is returned with this function inside it, and the function holds the theory by
    // reference, so the theory object must live as long as the page is used.
    page.sun_longitude = [&theory](double jd_tt) { return theory.sun_apparent_longitude(jd_tt); };
    // The days on which the zone changes can be searched for only when there is an offset rule to
    // ask; otherwise daylight_days is left as it was constructed.
    if (page.zone_offset_at)
        page.daylight_days = zone_change_days(year, calendar_rule_from_flag(s.calendar_flag), page.zone_offset_at);
    return page;
}

void draw_calendar_display(App& app) {
    const ProgramState& s = app.state();
    draw_calendar_frame(app.screen());
    draw_calendar_page(app.screen(), calendar_page_request(app, s.calendar_month, s.calendar_year, s.calendar_view));
}

void draw_date_info_frame(App& app) {
    draw_date_info_frame(app.screen(), app.state().calendar_flag, date_info_instant(app.state()).ut_year);
}

void draw_date_info_values(App& app) { draw_date_info_values(app.screen(), date_info_instant(app.state())); }

void draw_alarm_countdown(App& app) {
    ProgramState& s = app.state();
    if (!s.alarm_set) return;
    Screen& screen = app.screen();
    s.alarm_countdown_text = draw_alarm_countdown_now(app);
    // The text above is renewed on whatever display is up; the big digits belong to the countdown
    // display alone.
    if (s.display_mode != alarm_countdown) return;
    screen.set_colours(colour::light_red, colour::blue);
    screen.move_cursor(7, 6);
    if (!s.sky_alarm) {
        draw_big_time(screen, s.alarm_countdown_text);
        return;
    }
    if (!sky_alarm_ring_known(s)) return;
    // A sky event may be days ahead: the big digits count the hours of the
    // last day, the line below says the days, the event and its local time.
    const double left = std::max(sky_alarm_seconds_left(s), 0.0);
    // For 187200 seconds left, the remainder after whole days is 14400, so the digits show four
    // hours and the line below begins with "2 days + ".
    draw_big_time(screen, time_of_day_text(std::fmod(left, 86400.0), 0, 1, "0"));
    const long days = static_cast<long>(left / 86400.0);
    std::string line = sky_alarm_ring_text(s);
    if (days > 0) line = std::to_string(days) + (days == 1 ? " day + " : " days + ") + line;
    screen.set_colours(colour::yellow, colour::blue);
    screen.move_cursor(sky_event_line_row, 3);
    screen.print(line.substr(0, sky_event_line_width));
    // Pads the line to its full width so that a shorter text wipes out a longer one before it: 30
    // characters are followed by 16 spaces, 46 or more by none.
    screen.print_spaces(sky_event_line_width - static_cast<int>(std::min<std::size_t>(line.size(), sky_event_line_width)));
}

void enter_alarm_or_timer(App& app) {
    ProgramState& s = app.state();
    Screen& screen = app.screen();
    draw_alarm_area(app, alarm_area_entry);
    screen.move_cursor(14, 3);
    screen.show_cursor();
    const std::string line =
        read_time_line(app.console(), "Enter ALARM or TIMER time:  ", colour::bright_white, colour::yellow, colour::cyan);
    screen.hide_cursor();
    // Whatever result other than not_an_event goes to the sky alarm entry, so the time parser
    // below never sees such a line.
    if (const ParsedSkyAlarm sky = parse_sky_alarm(line); sky.result != SkyAlarmParse::not_an_event) {
        enter_sky_alarm(app, sky);
        return;
    }
    const TimeEntry entry = parse_time_entry(line);
    switch (entry.kind) {
        // An empty entry clears both forms of alarm; the interval timer is not touched.
        case time_nothing:
            s.sky_alarm.reset();
            s.alarm_set = false;
            draw_alarm_area(app, alarm_area_cleared);
            return;
        case time_tdt: {
            // T (or E) here is the interval timer's local start time, not dynamical time.
            const ClockReading now = app.platform().clock.now();
            // The timer runs on the computer's clock, which keeps UTC.
            const double clock_minus_local = -static_cast<double>(s.zone_offset_seconds);
            const TimerStart start = timer_start_of_entry(entry.hours, day_number_of(now.year, now.month, now.day),
                                                          std::floor(now.seconds), clock_minus_local);
            s.interval_timer.state = 1;
            s.interval_timer.start_seconds = start.start_seconds;
            s.interval_timer.start_day = start.start_day;
            // Starting the timer does not change an alarm, but the entry has taken over its area
            // of the screen, so a set alarm is drawn again.
            if (s.alarm_set) draw_alarm_area(app, alarm_area_shown);
            return;
        }
        default:
            // A sky alarm left in place would win over the new time in the countdown.
            s.sky_alarm.reset();
            s.alarm_seconds = alarm_seconds_of_entry(entry.kind, entry.hours, s.zone_offset_seconds);
            s.alarm_set = true;
            // The text has to be stored before the area is drawn, because the drawing reads it
            // from the state.
            s.alarm_text = time_of_day_text(s.alarm_seconds, 0, 1, "0");
            draw_alarm_area(app, alarm_area_shown);
            return;
    }
}

}  // namespace korvalis
